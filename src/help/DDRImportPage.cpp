// Database Design Reports: what importing one adds, and how.

#include "help/HelpPageCatalogue.h"

#include <QtGlobal>

namespace quorvane::helppages {

// Spans between backticks are shown as code.
const HelpPage& ddrImport() {
    // Static, like the other arrays here, because the section table below stores only a pointer to
    // it and its length. The joined literals form one translation key, so a changed word or space
    // needs a new translation.
    static constexpr HelpBlock whatItDoes[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "A Database Design Report (DDR) is an XML export of the complete schema of your FileMaker file: "
            "tables, "
            "fields, scripts, accounts and relationships. Importing a DDR lets Quorvane turn the opaque IDs "
            "in your "
            "logs into meaningful names and bring up schema context that explains performance problems.")),
    };
    // The step numbers are typed, not counted: a step added in the middle means renumbering those
    // after it. step() takes the number first and the text second, and as both are plain strings
    // the compiler cannot notice a swap. The closing paragraph has no number and follows step 3.
    static constexpr HelpBlock exporting[] = {
        step("1", QT_TRANSLATE_NOOP("HelpView",
                                    "Open the database in FileMaker Pro with full access privileges.")),
        step("2", QT_TRANSLATE_NOOP("HelpView", "Tools \u2192 Database Design Report")),
        step("3",
             QT_TRANSLATE_NOOP("HelpView", "Select the file or files, choose the XML format, and save.")),
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The result is a file named `<dbname>_fmp12.xml`. Larger schemas produce larger files; DDRs "
            "of several hundred megabytes are normal and supported.")),
    };
    // By the matching rule in the last bullet, "Sales.fmp12" and "SALES" count as the same
    // database. The backticks stay in the string that helpBlockText returns, so they are also part
    // of the key and translations have to keep them.
    static constexpr HelpBlock importing[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView", "Open DDR Import in the sidebar, in its Schema section.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Drag a DDR XML file onto the drop zone, or click Choose Files\u2026")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "You can load several DDRs, one per database.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Database names are matched without regard to case, with `.fmp12` "
                                 "stripped.")),
    };
    // The IDs 204 and 7 are only examples inside the text; nothing is looked up here. The arrows
    // and dashes are written as escapes but belong to the source text.
    static constexpr HelpBlock enriched[] = {
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Top Call Stats \u2014 the Target column resolves targets to real names: "
                        "`table(204)` \u2192 the table name; `field definitions(7)` \u2192 the field "
                        "name.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Top Call Stats top targets panel \u2014 gains the columns Records, Unstored Calcs "
                        "and Unindexed. Expanding a row shows field-level details with the type, indexing "
                        "and validation flags.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Performance Troubleshooter Step 3 \u2014 the same resolution of table "
                                 "and field names, and the same health columns.")),
    };
    // The bullet about importing again after a restart and the one about raw IDs describe how the
    // program treats DDR data, so a change to that behaviour has to be carried over to these texts
    // by hand.
    static constexpr HelpBlock limitations[] = {
        bullet(QT_TRANSLATE_NOOP(
            "HelpView",
            "A DDR is a snapshot taken at the time of export. Schema changes made afterwards (renamed "
            "tables, new fields, modified validations) are not reflected until you export and import it "
            "again.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "DDR data is not kept between launches of Quorvane; import it again "
                                 "after a restart.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Logs from databases without an imported DDR go on showing raw IDs, as "
                                 "a graceful fallback.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Beta: this feature is new in version 1.3 and will grow in future "
                                 "releases (a script step viewer, account privilege sets, a full schema "
                                 "browser).")),
    };
    // Sets the reading order: purpose, export, import, result, limits. The export section has to
    // stay ahead of the import section, which starts from the XML file that the export produces.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "What It Does"), whatItDoes},
        {QT_TRANSLATE_NOOP("HelpView", "Exporting a DDR from FileMaker Pro"), exporting},
        {QT_TRANSLATE_NOOP("HelpView", "Importing into Quorvane"), importing},
        {QT_TRANSLATE_NOOP("HelpView", "What Gets Enriched"), enriched},
        {QT_TRANSLATE_NOOP("HelpView", "Limitations"), limitations},
    };
    // There is no badge, as the page documents no log file, and no introduction. The five sections
    // hold 16 blocks, so helpPageBlocks returns 1 + 5 + 16 = 22 entries.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "DDR Import (Beta)"), nullptr, {}, sections};
    // Refers to static data, so callers may keep the reference.
    return page;
}

} // namespace quorvane::helppages
