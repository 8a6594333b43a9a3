#pragma once

// The landing screen of a content window: the drop zone and file chooser, the
// staged files and "Begin Parsing", the store's parse progress and errors, the
// server form, the sample logs, the supported types and the notes. Staged
// files are view state: they start empty each time the screen is built.

#include "app/import/FileStaging.h"
#include "components/style/ButtonStyles.h"
#include "model/work/BackgroundWork.h"
#include "state/WindowContext.h"

#include <QPointer>
#include <QScrollArea>
#include <QUrl>
#include <deque>
#include <functional>

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;

namespace quorvane {

class DropZone;
class SampleLogConfigSheet;
class StagedFileModel;

class FileImportView : public QScrollArea {
    Q_OBJECT
public:
    using Builder = std::function<QWidget*(WindowContext& context, QWidget* parent)>;
    // Parts of other features shown on this screen; a missing one leaves its place out.
    struct EmbeddedParts {
        Builder languagePicker; // top right corner
        Builder serverPanel;    // the live server's connection form
    };

    explicit FileImportView(WindowContext& context, EmbeddedParts parts = {}, QWidget* parent = nullptr);
    ~FileImportView() override;

    const std::vector<StagedFile>& stagedFiles() const;
    bool isDragOver() const;
    QString totalSizeText() const;
    // What the screen last told about files it did not take (empty when nothing).
    QString loadNotice() const;
    SampleLogConfigSheet* sampleLogSheet() const; // while the sheet is open

    // A batch of more files than this is checked in the background (each
    // file's attributes and type guess): it appears on the list once checked.
    static constexpr qsizetype kStagedAtOnce = 200;

    // Stages a batch of files (extension and size rule, one name once, files
    // already loaded are named in the notice). Batches are staged in the
    // order they come, each after the one before it.
    void addFiles(const QStringList& paths);
    // Whether a batch is still being checked.
    bool isStaging() const { return stagingInBackground_ || !waitingBatches_.empty(); }
    // The local files among dropped URLs, as one batch.
    void handleDrop(const QList<QUrl>& urls);
    void removeStagedFile(const QUuid& id);
    void clearStagedFiles();
    // Hands every staged file to the window's AppState and empties the list;
    // more than kStagedAtOnce files are first told apart from the loaded ones
    // in the background.
    void beginParsing();
    // Whether staged files are on their way to the store, not handed over yet.
    bool isHandingOver() const { return handingOver_.isRunning(); }
    // Opens the file chooser; the chosen files are staged.
    void chooseFiles();
    void showSampleLogSheet();

private:
    void buildDropZone(QWidget* parent);
    QWidget* buildStagedPanel(QWidget* parent);
    QWidget* buildProgress(QWidget* parent);
    QWidget* buildParseErrors(QWidget* parent);
    QWidget* buildServerSection(QWidget* parent, const Builder& serverPanel);
    // What was not staged or loaded: files already loaded, and every other
    // refused file with its reason.
    void setNotice(const QStringList& alreadyLoaded, const std::vector<RefusedFile>& notStaged = {});
    void refresh();
    // Stages the waiting batches in turn until one goes to the background.
    void stageWaitingBatches();
    // Lists a checked batch; `checkLoaded`: its files were not yet compared
    // with the loaded ones.
    void showStaged(StagingResult result, bool checkLoaded);

    WindowContext& context_;
    StagedFileModel* model_;
    DropZone* dropZone_ = nullptr;
    QLabel* dropTitle_ = nullptr;
    QWidget* stagedPanel_ = nullptr;
    QLabel* summary_ = nullptr;
    QWidget* unidentifiedWarning_ = nullptr;
    QPushButton* beginButton_ = nullptr;
    QLabel* notice_ = nullptr;
    QWidget* progressSection_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QWidget* errorsSection_ = nullptr;
    QLabel* errorsLabel_ = nullptr;
    QPushButton* sampleButton_ = nullptr;
    QPointer<QDialog> sampleSheet_;
    std::deque<QStringList> waitingBatches_;
    BackgroundWork staging_{this};
    bool stagingInBackground_ = false;
    BackgroundWork handingOver_{this};
};

} // namespace quorvane
