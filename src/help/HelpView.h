#pragma once

// The "User Guide": a sidebar of the 25 help topics under the headers
// "General", "Log Types" and "Tools" (which cannot be chosen), and the page
// of the chosen topic in a scrolling column beside it. It starts on "Getting
// Started"; with no topic chosen the column reads "Select a topic". It reads
// nothing of the application's state. GUI thread.

#include "help/HelpPage.h"

#include <QWidget>
#include <optional>

class QListWidget;
class QScrollArea;

namespace quorvane {

class HelpView : public QWidget {
    Q_OBJECT
public:
    explicit HelpView(HelpEnvironment environment, QWidget* parent = nullptr);

    std::optional<HelpTopic> selectedTopic() const { return selectedTopic_; }
    // Selects the topic's row (none clears the selection) and shows its page.
    void selectTopic(std::optional<HelpTopic> topic);

    QListWidget* sidebar() const { return sidebar_; }
    // The page (or the "choose a topic" note) the column shows now.
    QWidget* page() const;

signals:
    void selectedTopicChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onSelectionChanged();
    void showPage();

    HelpEnvironment environment_;
    std::optional<HelpTopic> selectedTopic_ = HelpTopic::gettingStarted;
    QListWidget* sidebar_;
    QScrollArea* detail_;
};

} // namespace quorvane
