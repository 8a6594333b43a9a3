/*
 * Builds a scrolling pane with one switch above three wrapped paragraphs and ties the switch to
 * the settings in both directions. A click runs from the toggled signal into the settings setter.
 * A change of the setting comes back through its changed signal, and the switch then reads the
 * value again from the settings. The constructor does all the building, and the two connections at
 * its end do all later work.
 */
#include "app/settings/DiagnosticsSettingsView.h"

#include "app/diagnostics/DiagnosticsStyle.h"
#include "app/settings/ToggleSwitch.h"
#include "state/SettingsState.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quorvane {

namespace st = diagnosticsStyle;

DiagnosticsSettingsView::DiagnosticsSettingsView(SettingsState& settings, QWidget* parent)
    : QScrollArea(parent)
    , settings_(settings) {
    setObjectName(QStringLiteral("diagnosticsSettings"));
    setMinimumSize(460, 320);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // With the vertical bar permanently shown, the wrapped text keeps the same width whether or
    // not it overflows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(20);

    switch_ = new ToggleSwitch(tr("Capture parser unknowns"), content);
    switch_->setObjectName(QStringLiteral("captureSwitch"));
    // Set before the connections below exist, so opening the pane does not write the setting back.
    switch_->setChecked(settings_.diagnosticUnknownsEnabled());
    column->addWidget(switch_, 0, Qt::AlignLeft);

    const QPalette& pal = palette();
    auto addText = [&](const QString& text, const QFont& font, const QColor& color) {
        auto* label = new QLabel(text, content);
        label->setWordWrap(true);
        label->setFont(font);
        label->setStyleSheet(st::colorStyle(color));
        column->addWidget(label);
    };
    addText(
        tr("When enabled, parsers record log lines they could not fully interpret — unrecognized "
           "severities, malformed timestamps, message patterns that did not match expected shapes. Captures "
           "appear in a new 'Diagnostics' sidebar item."),
        st::calloutFont(font()), st::secondaryText(pal));
    addText(
        tr("This is a developer aid: it surfaces lines the parser silently dropped or partially parsed, so "
           "they can be reported back and the parser improved. Turning it off clears any captured entries."),
        st::calloutFont(font()), st::secondaryText(pal));
    addText(tr("Instrumented: Event Log, Access Log, Script Events, Script Errors, FAC, Data API, OData, Web "
               "Publishing, Server Stats, Top Call Stats, Client Stats, WPE, Load Schedules."),
            st::captionFont(font()), st::tertiaryText(pal));
    // Takes up the spare height, so the text stays at the top in a tall window.
    column->addStretch(1);
    setWidget(content);

    connect(switch_, &ToggleSwitch::toggled, &settings_, &SettingsState::setDiagnosticUnknownsEnabled);
    connect(&settings_, &SettingsState::diagnosticUnknownsEnabledChanged, switch_, [this] {
        // Without the blocker, setChecked would emit toggled and call the setter again from inside
        // its own change signal.
        const QSignalBlocker block(switch_);
        switch_->setChecked(settings_.diagnosticUnknownsEnabled());
    });
}

} // namespace quorvane
