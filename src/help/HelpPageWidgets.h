#pragma once

// The drawing of a help page: its blocks stacked with 16 points between them
// and 24 points of padding, each section a heading (headline) over its blocks
// 8 points apart; the title in bold title 2, the log file's badge in a faint
// capsule, bullet points behind a dimmed "•", numbered steps behind their
// number in a blue circle. Every text is a label the user can select and copy.
// GUI thread.

#include "help/HelpPage.h"

class QWidget;

namespace quorvane {

// The page of a topic as a widget that fills the width it is given.
QWidget* makeHelpPageWidget(HelpTopic topic, const HelpEnvironment& environment, QWidget* parent);
// The page shown while no topic is chosen: "Select a topic", dimmed.
QWidget* makeHelpPlaceholderWidget(QWidget* parent);

} // namespace quorvane
