#pragma once

// What a widget shows of the texts it draws: of every run of glyphs it
// paints (DrawnText.h), the letters that lie whole inside the painter's clip
// and the widget. A date field too narrow for its text shows "12/16/2026 7:1" of
// "12/16/2026 7:15 PM"; a badge past a list's side shows "C" of "Completed".

#include "support/DrawnText.h"

#include <QAbstractSpinBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <algorithm>
#include <vector>

namespace quorvane::test {

struct ShownRun {
    QString text;  // the whole run
    QString shown; // its letters inside the clip and the widget, in order
    QRectF box;    // where the whole run lies, in the widget's coordinates
};

// Every run of text `widget` (and its children) draws, left to right.
inline std::vector<ShownRun> shownRuns(QWidget& widget) {
    TextRecorder recorder(widget.size());
    widget.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    std::vector<DrawnRun> runs = recorder.runs();
    std::stable_sort(runs.begin(), runs.end(),
                     [](const auto& a, const auto& b) { return a.at.x() < b.at.x(); });
    std::vector<ShownRun> out;
    for (const DrawnRun& run : runs) {
        const QFontMetricsF metrics(run.font);
        QRectF clip = QRectF(widget.rect());
        if (!run.clip.isEmpty()) clip = clip.intersected(run.clip);
        ShownRun shown{run.text,
                       {},
                       QRectF(run.at.x(), run.at.y() - metrics.ascent(), metrics.horizontalAdvance(run.text),
                              metrics.height())};
        for (qsizetype i = 0; i < run.text.size(); ++i) {
            const double left = run.at.x() + metrics.horizontalAdvance(run.text.left(i));
            const double right = run.at.x() + metrics.horizontalAdvance(run.text.left(i + 1));
            if (left >= clip.left() - 0.5 && right <= clip.right() + 1.0) shown.shown += run.text.at(i);
        }
        out.push_back(std::move(shown));
    }
    return out;
}

// The letters of a date field's text (or any spin box's) that its line edit
// draws inside what it shows, left to right.
inline QString drawnDateFieldText(QAbstractSpinBox& field) {
    QLineEdit* edit = field.findChild<QLineEdit*>();
    if (!edit) return {};
    QString shown;
    for (const ShownRun& run : shownRuns(*edit))
        shown += run.shown;
    return shown;
}

} // namespace quorvane::test
