#pragma once

// The bar above a filtered table: a filter symbol, one pill per active filter,
// the number of matching rows and one button that clears every filter. Never
// wider than it is given: its items wrap, a pill's text is cut at its end
// (whole in its tool tip). It
// decides nothing itself: the view that shows it supplies the texts, the count
// and the clearing action, and hides the bar while no filter is active.
// GUI thread only.

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace quorvane {

class FlowLayout;

class FilterIndicatorBar : public QWidget {
    Q_OBJECT
public:
    // `filters` are shown as given (already localized by the caller), in order;
    // a repeated text is shown once. No `matchCount` means no count text at all.
    FilterIndicatorBar(QStringList filters, std::optional<std::int64_t> matchCount, QString clearLabel,
                       std::function<void()> onClear, QWidget* parent = nullptr);

    // Shows other filters and another count in place, for views that keep one
    // bar and refresh it when their filters change.
    void setFilters(QStringList filters, std::optional<std::int64_t> matchCount);
    // The same with a symbol before each pill's text: `symbols[i]` for
    // `filters[i]`, "" or a missing entry for none.
    void setFilters(QStringList filters, std::optional<std::int64_t> matchCount, QStringList symbols);

    // A caption before the pills ("Filtered by:"); none by default.
    void setLeadingText(const QString& text);
    QString leadingText() const;

    const QStringList& filters() const { return filters_; }
    // The symbol of each pill, in the order of filters(); "" for none.
    const QStringList& filterSymbols() const { return symbols_; }
    std::optional<std::int64_t> matchCount() const { return matchCount_; }

    // "1,234 matching rows", the count grouped in the user's locale.
    static QString matchCountText(std::int64_t count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuildPills();
    void applyColours();

    QStringList filters_;
    QStringList symbols_;
    std::optional<std::int64_t> matchCount_;
    std::function<void()> onClear_;
    FlowLayout* pills_ = nullptr; // the symbol, leading text, pills and count
    QLabel* symbol_ = nullptr;
    QLabel* leading_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* clearButton_ = nullptr;
};

} // namespace quorvane
