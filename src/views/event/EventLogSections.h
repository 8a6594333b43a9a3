#pragma once

// The finding sections of the Event log screen: a collapsible card with a
// disclosure header (chevron, title, optional count pill), the alerts of
// crashes, schedule aborts and client disconnects, and the list of the most
// frequent error event IDs. GUI thread only.

#include "analysis/EventLogAnalysis.h"
#include "components/cards/CardPanel.h"

#include <QAbstractButton>
#include <QColor>
#include <QWidget>
#include <optional>

class QVBoxLayout;

namespace quorvane {

class AlertBox;

// The header row of a section: the whole row is the button.
class SectionHeaderButton : public QAbstractButton {
    Q_OBJECT
public:
    SectionHeaderButton(QString title, QWidget* parent = nullptr);

    void setExpandedLook(bool expanded);
    bool expandedLook() const { return expanded_; }
    void setTitle(const QString& title);
    QString title() const { return title_; }
    // No count: no pill (the Server Schedules header).
    void setCount(std::optional<std::int64_t> count, QColor color);
    std::optional<std::int64_t> count() const { return count_; }
    QColor pillColor() const { return color_; }
    // The pill's text: the count as plain digits.
    QString pillText() const;

    // The title on one line; where the row is narrower it wraps between
    // words, never narrower than its longest word.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the row holds beside the title: the chevron, and the count's pill.
    int besideTitle() const;
    // The room beside the chevron and the pill left for the title in a row `width` wide.
    int titleRoom(int width) const;
    // The title's lines' box in `room`.
    QRect titleBox(int room) const;

    QString title_;
    std::optional<std::int64_t> count_;
    QColor color_;
    bool expanded_ = true;
};

// A rounded card holding a header and, while expanded, its content. The
// expansion outlives content changes: a section closed by the user stays
// closed when new figures arrive.
class SectionCard : public CardPanel {
    Q_OBJECT
public:
    explicit SectionCard(const QString& title, QWidget* parent = nullptr);

    SectionHeaderButton* header() const { return header_; }
    // Replaces the content (deleting the old one); null leaves the card bare.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    void toggle() { setExpanded(!expanded_); }
    // Whether the content is shown at all (besides the expansion).
    void setContentAllowed(bool allowed);

signals:
    void expandedChanged(bool expanded);

private:
    void updateContentVisibility();

    SectionHeaderButton* header_;
    QVBoxLayout* layout_;
    QWidget* content_ = nullptr;
    bool expanded_ = true;
    bool contentAllowed_ = true;
};

// "<timestamp>: <first 100 characters of the description>".
QString eventAlertDetailLine(const EventLogEntry& entry);

AlertBox* makeCrashAlert(const EventSummary& summary, QWidget* parent = nullptr);
AlertBox* makeAbortAlert(const EventSummary& summary, QWidget* parent = nullptr);
AlertBox* makeDisconnectAlert(std::size_t count, bool clustered, QWidget* parent = nullptr);

// One row per error event ID: "Event <id>", the grouped count in red and the sample.
class ErrorEventList : public QWidget {
    Q_OBJECT
public:
    explicit ErrorEventList(const std::vector<ErrorEventCount>& rows, QWidget* parent = nullptr);
    // The texts of each row: label, count, sample.
    const std::vector<QStringList>& rowTexts() const { return texts_; }

private:
    std::vector<QStringList> texts_;
};

} // namespace quorvane
