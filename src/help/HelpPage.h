#pragma once

// The pages of the "User Guide" as plain data. A page is its title, the log
// file it documents (the 13 log-type pages only), introductory paragraphs and
// sections; a section is a heading and the paragraphs, bullet points and
// numbered steps under it. Texts are the English source texts, which are also
// their translation keys (context kHelpContext); a badge's file name and a
// step's number are shown as written. No widgets.

#include "help/HelpTopic.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvane {

enum class HelpBlockKind : std::uint8_t {
    topicTitle,
    logFileBadge,
    paragraph,
    sectionHeading,
    bulletPoint,
    numberedStep,
};

// What a text's "%1" stands for: something this build or platform decides.
enum class HelpInsert : std::uint8_t {
    none,
    supportAddress, // where feedback goes
    newWindowKeys,  // the New Window shortcut as the platform writes it
    printKeys,      // the Print shortcut
    settingsKeys,   // the Settings shortcut, or its menu path where the platform has none
};

// A screen's own label (a column, a card) that a text quotes: the context and
// source it is translated with on the screen, so that the page and the screen
// name it alike in every language.
struct HelpLabel {
    const char* context;
    const char* source;
};

struct HelpBlock {
    HelpBlockKind kind = HelpBlockKind::paragraph;
    const char* text = "";
    const char* number = nullptr; // numbered steps: "1", "2", …
    HelpInsert insert = HelpInsert::none;
    bool translationOnly = false; // shown only while the interface is not in English
    // What the text's %1, %2, … stand for (a text quotes labels or has an insert).
    std::span<const HelpLabel> labels = {};
};

constexpr HelpBlock paragraph(const char* text, HelpInsert insert = HelpInsert::none) {
    return {HelpBlockKind::paragraph, text, nullptr, insert, false};
}
// A paragraph that quotes screen labels as %1, %2, …
constexpr HelpBlock paragraph(const char* text, std::span<const HelpLabel> labels) {
    return {HelpBlockKind::paragraph, text, nullptr, HelpInsert::none, false, labels};
}
constexpr HelpBlock bullet(const char* text, HelpInsert insert = HelpInsert::none) {
    return {HelpBlockKind::bulletPoint, text, nullptr, insert, false};
}
constexpr HelpBlock step(const char* number, const char* text) {
    return {HelpBlockKind::numberedStep, text, number, HelpInsert::none, false};
}

struct HelpPageSection {
    const char* heading;
    std::span<const HelpBlock> blocks;
};

struct HelpPage {
    const char* title;
    const char* badge; // null on pages that document no log file
    std::span<const HelpBlock> intro;
    std::span<const HelpPageSection> sections;
};

// The page of a topic.
const HelpPage& helpPage(HelpTopic topic);

// What the pages take from the running application.
struct HelpEnvironment {
    // The language code the interface runs in ("en", "de", …); empty when unknown.
    QString interfaceLanguage;
    // Where the translation note sends feedback.
    QString supportAddress;
};

// True when the interface runs in a language other than English, the only
// condition a page block has.
bool showsTranslationNote(const HelpEnvironment& environment);

// The blocks of a topic's page in drawing order: title, badge, introduction,
// then each heading followed by its section's blocks; blocks whose condition
// does not hold are left out.
std::vector<HelpBlock> helpPageBlocks(HelpTopic topic, const HelpEnvironment& environment);

// A block's text as the page shows it: translated, with its insert or the
// screen's translated labels put in; a badge's file name and a step's number
// as written.
QString helpBlockText(const HelpBlock& block, const HelpEnvironment& environment);
QString helpStepNumber(const HelpBlock& block);

} // namespace quorvane
