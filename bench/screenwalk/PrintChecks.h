#pragma once

// What the print walk checks in each PDF file it wrote, read back as a reader
// of the paper or of the file meets it (poppler's pdftotext):
//  - no figure cut ("16,088,…") or broken after its decimal mark ("6." over
//    "9 ms"), no time split across lines (the -layout text);
//  - no value broken inside a number, a %-escape or an address ("param=1"
//    over "2", "Layout%2" over "0(JSON)", "8a2e:" over "0370:7334") unless
//    its line ends in the continuation mark
//    (kPrintContinuationMark), read from where each word stands (-bbox);
//  - every table cell shows its value whole (its characters, blanks aside,
//    in order), "…" only at the end of a value cut there and the
//    continuation mark only at a line's end, a line broken inside a word
//    (after "-", ".", ",", a single ":") always with the mark, read from
//    where the print drew each cell (printedcells) and where pdftotext
//    places each word; a value cut at its end is listed, and a fault when
//    the cut falls inside a %-escape or an address;
//  - no ligature glyph (U+FB00-U+FB06) in the text, so that it copies and
//    searches as written;
//  - the scale each sheet was printed at, from the height of its header's
//    first word (the product name, 10 pt at full scale).
//
// Used by `screen_bench --print` and the layout tests alike. GUI thread (it
// measures the header's font).

#include "components/print/PrintedCells.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace quorvane::inspect {

// One word of a PDF as pdftotext -bbox places it, in points from the sheet's top left.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
    double pageWidth = 612; // of its sheet
};

// The words of `bboxXhtml`, the output of `pdftotext -bbox`.
std::vector<PdfWord> pdfWords(const QString& bboxXhtml);

// Values broken inside a number or a %-escape without the continuation mark,
// one line each ("page 2: number broken: …param=1 / 2"); `continued` counts
// the lines that end in the mark.
QStringList brokenValues(const std::vector<PdfWord>& words, int* continued = nullptr);

// The table cells `cells` (as the print reported them) whose text on the
// page does not show their value as it should, one line each ("page 2:
// characters lost: integration.service…affiliate.example.com / value …"):
// characters lost, "…" inside the value, the mark inside a line, a line
// broken inside a word without the mark, a value cut inside a %-escape or
// an address. `checked` counts the cells found on their sheets; `cut` gets
// one line for each value cut where its cell ends ("page 2: cut at its end:
// …"), which is no fault: the cell shows its start and "…".
QStringList cellFaults(const std::vector<PdfWord>& words, const std::vector<printedcells::Cell>& cells,
                       int* checked = nullptr, QStringList* cut = nullptr);

// Cut figures, figures broken after their decimal mark and split times in a
// document's text as pdftotext -layout writes it, one line each.
QStringList layoutFaults(const QString& layoutText);

// The ligature glyphs (U+FB00-U+FB06) in `text`.
int ligatureCount(const QString& text);

// The scale of each sheet, from the height of its header's product name.
std::vector<double> sheetScales(const std::vector<PdfWord>& words);

struct PrintCheck {
    bool read = false;     // pdftotext read the file
    QStringList faults;    // every fault, one line each
    int brokenValues = 0;  // of those, values broken without the mark
    int ligatures = 0;     // ligature glyphs in the text
    int cellsChecked = 0;  // table cells compared with their values
    int cellsNotWhole = 0; // of those, cells that do not show their value whole
    int continued = 0;     // lines ending in the continuation mark
    QStringList cut;       // table cells cut at their end, one line each (no fault)
    double leastScale = 0; // the smallest sheet scale; 0 when not read
};

// Reads `pdfPath` with pdftotext and checks it, its table cells against
// `cells`, the cells its print reported.
PrintCheck checkPrintedFile(const QString& pdfPath, const std::vector<printedcells::Cell>& cells = {});

} // namespace quorvane::inspect
