/*
 * Turns a help topic into the list of blocks to draw, and each block into its final text. helpPage
 * picks the constant page, and helpPageBlocks flattens it into one list, dropping the translation
 * note where it does not apply. helpBlockText is then called for a single block and does the
 * translating and filling in. Nothing is cached, so a change of language takes effect when the
 * blocks and their texts are requested again with a new environment.
 */
#include "help/HelpPage.h"

#include "help/HelpPageCatalogue.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>

namespace quorvane {

namespace {

// The first key binding of a standard shortcut as this platform writes it
// ("Ctrl+N", "⌘N"); empty where the platform has none.
QString nativeKeys(QKeySequence::StandardKey key) {
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    // first() needs a non-empty list, hence the check. The empty string tells the caller that
    // there is no shortcut.
    return bindings.isEmpty() ? QString() : bindings.first().toString(QKeySequence::NativeText);
}

QString insertText(HelpInsert insert, const HelpEnvironment& environment) {
    switch (insert) {
    case HelpInsert::supportAddress:
        return environment.supportAddress;
    case HelpInsert::newWindowKeys:
        return nativeKeys(QKeySequence::New);
    case HelpInsert::printKeys:
        return nativeKeys(QKeySequence::Print);
    // The one shortcut with a fallback, since its sentence would otherwise show empty parentheses.
    // The fallback is translated here because arg() inserts it as it stands.
    case HelpInsert::settingsKeys: {
        // Desktops without a Settings shortcut (most Linux ones) reach it from the menu.
        const QString keys = nativeKeys(QKeySequence::Preferences);
        return keys.isEmpty() ? helpText(QT_TRANSLATE_NOOP("HelpView", "File \u2192 Settings\u2026")) : keys;
    }
    // There is no default label, so compilers that check switches can report a newly added insert
    // that is not handled.
    case HelpInsert::none:
        break;
    }
    return {};
}

// Appends copies in their original order. A block is left out only if it is marked translationOnly
// and the note is off.
void appendVisible(std::vector<HelpBlock>& out, std::span<const HelpBlock> blocks, bool translationNote) {
    for (const HelpBlock& block : blocks)
        if (!block.translationOnly || translationNote) out.push_back(block);
}

} // namespace

// The tips page doubles as the fallback: its case only leaves the switch, so every path returns a
// page.
const HelpPage& helpPage(HelpTopic topic) {
    using namespace helppages;
    switch (topic) {
    case HelpTopic::gettingStarted:
        return gettingStarted();
    case HelpTopic::importingFiles:
        return importingFiles();
    case HelpTopic::sampleLogs:
        return sampleLogs();
    case HelpTopic::dateFiltering:
        return dateFiltering();
    case HelpTopic::dataTables:
        return dataTables();
    case HelpTopic::eventLog:
        return eventLog();
    case HelpTopic::accessLog:
        return accessLog();
    case HelpTopic::topCallStats:
        return topCallStats();
    case HelpTopic::clientStats:
        return clientStats();
    case HelpTopic::serverStats:
        return serverStats();
    case HelpTopic::dataAPI:
        return dataAPI();
    case HelpTopic::odata:
        return odata();
    case HelpTopic::adminConsole:
        return adminConsole();
    case HelpTopic::scriptEvents:
        return scriptEvents();
    case HelpTopic::scriptErrors:
        return scriptErrors();
    case HelpTopic::wpeCrashes:
        return wpeCrashes();
    case HelpTopic::wpeLog:
        return wpeLog();
    case HelpTopic::loadSchedules:
        return loadSchedules();
    case HelpTopic::troubleshooter:
        return troubleshooter();
    case HelpTopic::logCorrelation:
        return logCorrelation();
    case HelpTopic::scriptTimeline:
        return scriptTimeline();
    case HelpTopic::aiAssistant:
        return aiAssistant();
    case HelpTopic::serverConnection:
        return serverConnection();
    case HelpTopic::ddrImport:
        return ddrImport();
    case HelpTopic::tips:
        break;
    }
    return tips();
}

// Compares the beginning of the code, so "en" and "en_US" both count as English. An unknown, empty
// language hides the note, while "de" shows it.
bool showsTranslationNote(const HelpEnvironment& environment) {
    return !environment.interfaceLanguage.isEmpty() &&
           !environment.interfaceLanguage.startsWith(QLatin1String("en"));
}

std::vector<HelpBlock> helpPageBlocks(HelpTopic topic, const HelpEnvironment& environment) {
    const HelpPage& page = helpPage(topic);
    const bool note = showsTranslationNote(environment);
    std::vector<HelpBlock> out;
    out.push_back({HelpBlockKind::topicTitle, page.title});
    if (page.badge) out.push_back({HelpBlockKind::logFileBadge, page.badge});
    appendVisible(out, page.intro, note);
    for (const HelpPageSection& section : page.sections) {
        // The heading is added without looking at its blocks, so a section made up only of
        // translationOnly blocks would leave a bare heading in English.
        out.push_back({HelpBlockKind::sectionHeading, section.heading});
        appendVisible(out, section.blocks, note);
    }
    return out;
}

QString helpBlockText(const HelpBlock& block, const HelpEnvironment& environment) {
    // Comes before the translation below so that a file name is never looked up as a text.
    if (block.kind == HelpBlockKind::logFileBadge) return QString::fromUtf8(block.text);
    QString text = helpText(block.text);
    // arg() replaces the lowest-numbered marker, here %1. That is why a text has either an insert
    // or labels: with both, the marker for the first label would already be used up.
    if (block.insert != HelpInsert::none) text = text.arg(insertText(block.insert, environment));
    if (block.labels.empty()) return text;
    // One pass, so that a label with a percent sign ("Cache %") is never
    // read as a placeholder; a placeholder may stand more than once.
    QString out;
    // 16 characters per label is only an estimate to save reallocations; the string still grows if
    // the labels are longer.
    out.reserve(text.size() + 16 * static_cast<qsizetype>(block.labels.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A percent sign counts only when a digit from 1 upwards follows, so "100% of" is copied
        // unchanged. The length check keeps text[i + 1] inside the string when the sign comes
        // last.
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit() && text[i + 1] != u'0') {
            qsizetype end = i + 2;
            // Takes at most two digits: "%12" means label 12, not label 1 followed by a 2, and in
            // "%123" the 3 stays ordinary text.
            if (end < text.size() && text[end].isDigit()) ++end;
            const auto n = static_cast<std::size_t>(QStringView(text).sliced(i + 1, end - i - 1).toInt());
            // A number beyond the labels is not replaced: the percent sign is copied below and its
            // digits follow in the next rounds, so the marker stays visible.
            if (n <= block.labels.size()) {
                const HelpLabel& label = block.labels[n - 1];
                out += QCoreApplication::translate(label.context, label.source);
                // Stops on the marker's last character because the loop adds one more. For "%1" at
                // index 5, end is 7, i becomes 6, and the scan goes on at 7.
                i = end - 1;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Blocks other than numbered steps have a null number and give an empty string.
QString helpStepNumber(const HelpBlock& block) {
    return block.number ? QString::fromUtf8(block.number) : QString();
}

} // namespace quorvane
