#pragma once

// "Parser Unknowns": the lines the parsers could not interpret, as captured by
// the store's DiagnosticCapture, most frequent first, with a chip row to show
// one parser only. The shown entries make a plain-text report that can be
// copied to the clipboard or handed to a new e-mail to support, and the
// capture can be emptied. Copying and opening the e-mail report their outcome
// in a message under the header; a failure is never passed over.

#include "model/store/Diagnostics.h"
#include "state/WindowContext.h"

#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QListView;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QHBoxLayout;

namespace quorvane {

class DiagnosticsListModel;

class DiagnosticsView : public QWidget {
    Q_OBJECT
public:
    // The platform services the report goes through, replaceable in tests.
    struct ReportServices {
        // Empties the clipboard and puts `text` on it; true when the clipboard
        // then holds exactly that text.
        std::function<bool(const QString& text)> copyText;
        // Hands `url` to the desktop (QDesktopServices::openUrl); true on success.
        std::function<bool(const QUrl& url)> openUrl;

        static ReportServices system();
    };

    DiagnosticsView(WindowContext& context, ReportServices services, QWidget* parent = nullptr);
    DiagnosticsView(WindowContext& context, QWidget* parent = nullptr);

    const std::optional<QString>& selectedParser() const { return selectedParser_; }
    void setSelectedParser(const std::optional<QString>& parser);
    // The entries shown: sorted, limited to the selected parser.
    std::vector<DiagnosticEntry> visibleEntries() const;

    // "Copy All", "Email to Developer", "Clear".
    void copyReport();
    void emailReport();
    void clearCaptured();

    // The outcome of the last copy or e-mail, empty when none is shown.
    QString message() const;
    bool messageIsFailure() const { return messageIsFailure_; }

private:
    QWidget* buildHeader();
    QWidget* buildEmptyState();
    void refresh();
    void rebuildChips(const std::vector<DiagnosticEntry>& sorted);
    void showMessage(const QString& text, bool failure);
    void copyLineOfCurrentRow();

    DiagnosticCapture& capture_;
    ReportServices services_;
    std::optional<QString> selectedParser_;
    bool messageIsFailure_ = false;

    QLabel* countsLabel_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* emailButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    QWidget* chipBar_ = nullptr;
    QScrollArea* chipScroll_ = nullptr;
    QHBoxLayout* chipLayout_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QWidget* emptyState_ = nullptr;
    QListView* list_ = nullptr;
    DiagnosticsListModel* model_ = nullptr;
};

} // namespace quorvane
