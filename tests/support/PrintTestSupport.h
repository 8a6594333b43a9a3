#pragma once

// Printed pages checked as real PDF documents with poppler: the page count and
// size with pdfinfo, the text of each page with pdftotext.

#include "components/print/PrintRenderer.h"

#include <QDateTime>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace quorvane::test {

inline QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfInfo {
    int pages = 0;
    QString pageSize; // "612 x 792 pts (letter)"
};

inline PdfInfo pdfInfo(const QString& path) {
    const QString out = runTool(QStringLiteral("pdfinfo"), {path});
    PdfInfo info;
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression size(QStringLiteral("^Page size:\\s+(.*)$"),
                                         QRegularExpression::MultilineOption);
    if (const auto match = pages.match(out); match.hasMatch()) info.pages = match.captured(1).toInt();
    if (const auto match = size.match(out); match.hasMatch()) info.pageSize = match.captured(1).trimmed();
    return info;
}

// The text of the whole document, as pdftotext lays it out.
inline QString pdfText(const QString& path) {
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// The text of each page, as pdftotext lays it out.
inline QStringList pdfPageTexts(const QString& path) {
    QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The pages written to one PDF file and read back as text.
inline QString printedText(const std::vector<PrintPage>& pages, bool landscape = false) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    EXPECT_TRUE(writePagesToPDF(pages, landscape, path).ok);
    return pdfText(path);
}

inline QDateTime fixedDate() {
    return QDateTime(QDate(2025, 3, 5), QTime(14, 7, 42));
}

// Writes pages to PDF files in a temporary folder, in a US English locale.
class PdfFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previousLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(previousLocale_); }

    QString writePdf(const std::vector<PrintPage>& pages, bool landscape,
                     const QString& name = QStringLiteral("out.pdf")) {
        const QString path = dir_.filePath(name);
        const PdfWriteResult result = writePagesToPDF(pages, landscape, path, QStringLiteral("Test"));
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        return path;
    }

    QTemporaryDir dir_;
    QLocale previousLocale_;
};

} // namespace quorvane::test
