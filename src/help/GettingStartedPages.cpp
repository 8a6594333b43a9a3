// First steps: what the application is for, how logs get in, and the sample logs.

#include "help/HelpPageCatalogue.h"

#include <QtGlobal>

namespace quorvane::helppages {

// Unlike the other pages in these sources, this one has an introduction, and one of its blocks
// depends on the interface language. With "en" helpPageBlocks returns 10 entries: the title, one
// introductory paragraph, two headings and six section blocks. With "de" it returns 11, because
// the translation note is added.
const HelpPage& gettingStarted() {
    // The second block is written out field by field because paragraph() always sets
    // translationOnly to false. The values follow the order of the fields in HelpBlock: kind,
    // text, no step number, insert, translationOnly. Its %1 is filled from
    // HelpEnvironment::supportAddress, so an empty address there would leave a gap in the
    // sentence.
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Quorvane parses and visualizes FileMaker Server log files to help you diagnose "
                        "performance problems, follow client activity and understand how your server "
                        "behaves.")),
        // Shown only in a translated interface.
        {HelpBlockKind::paragraph,
         QT_TRANSLATE_NOOP("HelpView",
                           "Quorvane is developed in English, and this translation was produced with "
                           "the help of technology. If you notice wording or grammar that could be "
                           "better, please tell us at %1."),
         nullptr, HelpInsert::supportAddress, true},
    };
    // The numbers are strings that are shown as written, so reordering or inserting steps means
    // editing them by hand. The order matters to the reader too: files are staged in step 2, and
    // step 4 parses what is staged.
    static constexpr HelpBlock quickStart[] = {
        step("1",
             QT_TRANSLATE_NOOP("HelpView", "Download the log files from the FileMaker Server Admin Console, "
                                           "in its \"Logging\" section.")),
        step("2", QT_TRANSLATE_NOOP("HelpView",
                                    "Drag the log files onto the import area, or click Choose Files.")),
        step("3", QT_TRANSLATE_NOOP(
                      "HelpView",
                      "Review the staged files. Quorvane detects the log type of each file by itself.")),
        step("4",
             QT_TRANSLATE_NOOP("HelpView", "Click Begin Parsing to load and analyze the staged log files.")),
        step("5",
             QT_TRANSLATE_NOOP("HelpView", "Use the sidebar to move between the views of the loaded logs.")),
    };
    // A single paragraph in an array of its own, because a section refers to its blocks through a
    // span.
    static constexpr HelpBlock whatYouSee[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "After parsing, the Overview dashboard shows one card for each loaded log type, "
                        "with its entry count and date range. Click a card, or use the sidebar, to open "
                        "that log's detailed analysis view with charts, filters and a searchable data "
                        "table.")),
    };
    // The introduction is not listed here: it has no heading and is passed to the page separately.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Quick Start"), quickStart},
        {QT_TRANSLATE_NOOP("HelpView", "What You'll See"), whatYouSee},
    };
    // The third value is the introduction, which helpPageBlocks places between the title and the
    // first section heading. The null before it means that no badge line is drawn.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Getting Started"), nullptr, intro,
                                   sections};
    return page;
}

// Follows the path of a file: choosing it, checking it in the staging area, and adding more later.
// It has no language-dependent block, so the result is the same 12 entries in every language: 1
// title, 3 headings and 8 blocks.
const HelpPage& importingFiles() {
    static constexpr HelpBlock howTo[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Drag .log or .txt files onto the import area, or click Choose Files to pick "
                        "them in the file browser. You can import several files at once.")),
    };
    // The size limit and the sample file names are fixed text, not values read from the importer,
    // so a change to the limit or to the detection rules has to be repeated here. By the rule for
    // duplicates, two files called Event.log from different folders count as the same file, since
    // only the name is compared.
    static constexpr HelpBlock staging[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Before parsing, the chosen log files wait in a staging area that shows each "
                        "file's detected log type, file size and modification date. You can remove "
                        "single files there before parsing.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Quorvane detects the log type from the file name or from the file's content.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Duplicate files (files with the same file name) are prevented automatically.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Files of up to 200 MB are supported.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Log files whose names were changed by hand or by log rolling are still "
                                 "detected automatically, for example Event_old.log, Event_1.log or "
                                 "fmodata.log.1.")),
        bullet(
            QT_TRANSLATE_NOOP("HelpView", "A file that is not recognized shows an Unknown type indicator.")),
    };
    // Says that new entries are merged with the loaded data, which sets this apart from the first
    // import described above.
    static constexpr HelpBlock addingMore[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "After the first import, Add More Files in the sidebar imports further logs "
                        "without clearing the data already loaded. The new entries are merged with the "
                        "data loaded before.")),
    };
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "How to Import"), howTo},
        {QT_TRANSLATE_NOOP("HelpView", "File Staging"), staging},
        {QT_TRANSLATE_NOOP("HelpView", "Adding More Files"), addingMore},
    };
    // The empty braces stand for the introduction and cannot simply be dropped: the values are
    // assigned by position, and the sections come last.
    static constexpr HelpPage page{
        QT_TRANSLATE_NOOP("HelpView", "Importing Log Files"), nullptr, {}, sections};
    return page;
}

// The same construction as the pages above: static blocks, then the section table, then the page.
// It yields 14 entries: 1 title, 3 headings and 10 blocks.
const HelpPage& sampleLogs() {
    // The count of log types is typed into the sentence and does not follow the program, so a new
    // log type means editing this text and its translations.
    static constexpr HelpBlock whatItDoes[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The generator produces realistic but fake log data for all 13 log types, so you "
                        "can explore Quorvane's features without real FileMaker Server log files. The "
                        "generated data includes correlated performance spikes that work with the "
                        "Troubleshooter's drill-down.")),
    };
    // The range is part of the source text, including the comma in "100,000"; nothing formats it
    // for the reader's language, so a translation writes the number in its own way.
    static constexpr HelpBlock howToUse[] = {
        step("1", QT_TRANSLATE_NOOP("HelpView", "Click Generate Sample Logs on the home screen.")),
        step("2",
             QT_TRANSLATE_NOOP("HelpView",
                               "Choose how many entries to generate per log type, from 100 up to 100,000.")),
        step("3",
             QT_TRANSLATE_NOOP("HelpView", "Click Generate and wait a moment until parsing has finished.")),
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "Quorvane generates 14 days of data and then moves to the Overview, "
                                    "just as after importing real files.")),
    };
    // The opening paragraph ends in "so that:" and the four bullets complete its sentence. Keep it
    // first, and word any new bullet so that it still follows on from that opening.
    static constexpr HelpBlock correlated[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "The generator creates one shared set of clients, databases and "
                                    "performance spike windows, so that:")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "The same client names appear in Client Stats and in Top Call Stats.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Performance spikes in Server Stats have matching activity in Client "
                                 "Stats and in Top Call Stats.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "The Performance Troubleshooter can drill down from the spikes to the "
                                 "clients and on to single operations.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "The Event log and the Access log refer to the same databases and "
                                 "clients.")),
    };
    // Each row pairs a heading with its blocks. The heading is a translation key as well, so
    // rewording it detaches its existing translations.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "What It Does"), whatItDoes},
        {QT_TRANSLATE_NOOP("HelpView", "How To Use"), howToUse},
        {QT_TRANSLATE_NOOP("HelpView", "Correlated Data"), correlated},
    };
    static constexpr HelpPage page{
        QT_TRANSLATE_NOOP("HelpView", "Sample Log Generator"), nullptr, {}, sections};
    return page;
}

} // namespace quorvane::helppages
