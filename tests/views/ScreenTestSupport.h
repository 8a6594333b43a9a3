#pragma once

// What the analysis screen tests read back: the cards as "Title=value" and
// printed pages as text (written to a PDF, read with pdftotext).

#include "components/StatCard.h"
#include "components/print/PrintRenderer.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace quorvane::test {

inline QStringList cardValues(const QList<StatCard*>& cards) {
    QStringList values;
    for (const StatCard* card : cards)
        values << card->title() + QLatin1Char('=') + card->value();
    return values;
}

inline QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString printedText(const std::vector<PrintPage>& pages, bool landscape = false) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    EXPECT_TRUE(writePagesToPDF(pages, landscape, path).ok);
    return pdfText(path);
}

} // namespace quorvane::test
