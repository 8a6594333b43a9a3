/*
 * Builds the import screen once and then keeps it in step with two sources: the window's DataStore
 * and the model of staged files. Their change signals lead to refresh, which sets texts,
 * visibility and enabled states anew. Dropped or chosen paths go through addFiles into a queue,
 * are checked batch by batch and land in the model; beginParsing empties the model and passes on
 * those paths that the application's record of loaded files grants. Large batches are checked or
 * identified in the background, and the notice label tells which files were turned away.
 */
#include "app/import/FileImportView.h"

#include "app/import/DropZone.h"
#include "app/import/ImportScreenSections.h"
#include "app/import/LogFilePicker.h"
#include "app/import/SampleLogConfigSheet.h"
#include "app/import/StagedFileList.h"
#include "app/shell/Application.h"
#include "app/shell/ShellLook.h"
#include "components/OutsideText.h"
#include "components/style/Palette.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "state/LoadedFileRecord.h"

#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane {

namespace {
constexpr int kStandardMargin = 20;
} // namespace

// The parts' builders are called here and not kept. The build methods must run before the members
// they set are wrapped by centeredColumn, and all of them before refresh, which uses these widgets
// without null checks.
FileImportView::FileImportView(WindowContext& context, EmbeddedParts parts, QWidget* parent)
    : QScrollArea(parent)
    , context_(context)
    , model_(new StagedFileModel(this)) {
    setObjectName(QStringLiteral("importScreen"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("importContent"));
    content->setMinimumHeight(600);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(24);
    column->setContentsMargins(kStandardMargin, kStandardMargin, kStandardMargin, kStandardMargin);

    if (parts.languagePicker) {
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 8, 4, 0);
        row->addStretch(1);
        row->addWidget(parts.languagePicker(context_, content));
        column->addLayout(row);
    }
    column->addStretch(1);
    column->addWidget(makeImportHeader(content), 0, Qt::AlignHCenter);
    buildDropZone(content);
    column->addWidget(centeredColumn(dropZone_, 580, content));
    notice_ = new QLabel(content);
    notice_->setObjectName(QStringLiteral("loadNotice"));
    notice_->setTextFormat(Qt::PlainText); // file names, shown as they are
    styleLabel(notice_, TextStyle::caption, textColor(SystemColor::orange, palette()));
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignHCenter);
    column->addWidget(centeredColumn(notice_, 700, content));
    // Wrapping has given the label a new parent, the centred column, and that is what is hidden
    // here and in setNotice. Before the wrapping the parent is the content widget, and the same
    // call would hide the whole screen.
    notice_->parentWidget()->hide();
    stagedPanel_ = buildStagedPanel(content);
    column->addWidget(centeredColumn(stagedPanel_, 700, content));
    progressSection_ = buildProgress(content);
    column->addWidget(progressSection_);
    errorsSection_ = buildParseErrors(content);
    column->addWidget(centeredColumn(errorsSection_, 700, content));
    if (parts.serverPanel)
        column->addWidget(centeredColumn(buildServerSection(content, parts.serverPanel), 600, content));

    sampleButton_ = new QPushButton(shellSymbol(QStringLiteral("dice")), tr("Generate Sample Logs"), content);
    sampleButton_->setObjectName(QStringLiteral("generateSampleLogsButton"));
    connect(sampleButton_, &QPushButton::clicked, this, &FileImportView::showSampleLogSheet);
    column->addWidget(sampleButton_, 0, Qt::AlignHCenter);

    column->addWidget(centeredColumn(makeSupportedTypesSection(content), 600, content));
    column->addWidget(centeredColumn(makeResourcesSection(content), 600, content));
    column->addWidget(centeredColumn(makePrivacyNote(content), 600, content));
    column->addWidget(centeredColumn(makeAffiliationNote(content), 500, content));
    if (QLabel* note = makeTranslationNote(content)) column->addWidget(centeredColumn(note, 500, content));
    column->addStretch(1);
    // QScrollArea takes ownership of the content, whose layout has to be in place before this call
    // for the content to show.
    setWidget(content);

    DataStore& store = context_.appState.data();
    connect(&store, &DataStore::isParsingChanged, this, &FileImportView::refresh);
    connect(&store, &DataStore::parseProgressChanged, this, &FileImportView::refresh);
    connect(&store, &DataStore::parseStatusMessageChanged, this, &FileImportView::refresh);
    connect(&store, &DataStore::parseErrorsChanged, this, &FileImportView::refresh);
    // These two signals share one signature and so one pointer type, which lets them stand in one
    // list; modelReset takes no row arguments and is connected apart.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model_, signal, this, &FileImportView::refresh);
    connect(model_, &QAbstractItemModel::modelReset, this, &FileImportView::refresh);
    // No signal has led here yet, so the first texts and hidden sections come from this call.
    refresh();
}

FileImportView::~FileImportView() = default;

void FileImportView::buildDropZone(QWidget* parent) {
    dropZone_ = new DropZone(parent);
    auto* column = new QVBoxLayout(dropZone_);
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(12);
    column->addWidget(
        makeSymbolLabel(QStringLiteral("arrow.down.doc"), secondaryTextColor(dropZone_), 32, dropZone_), 0,
        Qt::AlignHCenter);
    dropTitle_ = new QLabel(dropZone_);
    dropTitle_->setObjectName(QStringLiteral("dropTitle"));
    styleLabel(dropTitle_, TextStyle::headline);
    // Wrapped and centred within the zone: a long language's title at a large
    // font is wider than the zone.
    dropTitle_->setWordWrap(true);
    dropTitle_->setAlignment(Qt::AlignHCenter);
    column->addWidget(dropTitle_);
    auto* caption = new QLabel(tr(".log files, up to 200 MB per file"), dropZone_);
    caption->setObjectName(QStringLiteral("fileLimitCaption"));
    styleLabel(caption, TextStyle::caption, secondaryTextColor(dropZone_));
    column->addWidget(caption, 0, Qt::AlignHCenter);
    auto* choose = new QPushButton(tr("Choose Files..."), dropZone_);
    choose->setObjectName(QStringLiteral("chooseFilesButton"));
    makeProminent(choose);
    connect(choose, &QPushButton::clicked, this, &FileImportView::chooseFiles);
    column->addWidget(choose, 0, Qt::AlignHCenter);
    connect(dropZone_, &DropZone::urlsDropped, this, &FileImportView::handleDrop);
}

QWidget* FileImportView::buildStagedPanel(QWidget* parent) {
    auto* panel = new RoundedPanel(12, parent);
    panel->setObjectName(QStringLiteral("stagedFilesPanel"));
    auto* header = new QHBoxLayout();
    auto* title = new QLabel(tr("Files to Parse"), panel);
    styleLabel(title, TextStyle::headline);
    header->addWidget(title);
    header->addStretch(1);
    summary_ = new QLabel(panel);
    summary_->setObjectName(QStringLiteral("stagedSummary"));
    styleLabel(summary_, TextStyle::caption, secondaryTextColor(panel));
    header->addWidget(summary_);
    panel->column()->addLayout(header);

    auto* list = new StagedFileListView(panel);
    auto* delegate = new StagedFileDelegate(list);
    list->setItemDelegate(delegate);
    // The list and the screen share one model, so a file removed through the delegate also changes
    // the summary and the Begin button, by way of the model's signals and refresh.
    list->setModel(model_);
    connect(delegate, &StagedFileDelegate::removeRequested, this, &FileImportView::removeStagedFile);
    panel->column()->addWidget(list);

    unidentifiedWarning_ = new QWidget(panel);
    unidentifiedWarning_->setObjectName(QStringLiteral("unidentifiedWarning"));
    auto* warning = new QHBoxLayout(unidentifiedWarning_);
    warning->setContentsMargins(0, 0, 0, 0);
    warning->setSpacing(6);
    const QColor orange = systemColor(SystemColor::orange);
    warning->addWidget(makeSymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), orange, 12, panel));
    auto* warningText =
        new QLabel(tr("Some files could not be identified. They will be skipped during parsing."), panel);
    styleLabel(warningText, TextStyle::caption, textColor(SystemColor::orange, palette()));
    warningText->setWordWrap(true);
    warning->addWidget(warningText, 1);
    panel->column()->addWidget(unidentifiedWarning_);

    auto* buttons = new QHBoxLayout();
    auto* clear = new QPushButton(tr("Clear All"), panel);
    clear->setObjectName(QStringLiteral("clearStagedButton"));
    connect(clear, &QPushButton::clicked, this, &FileImportView::clearStagedFiles);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    beginButton_ = new QPushButton(shellSymbol(QStringLiteral("play.fill")), tr("Begin Parsing"), panel);
    beginButton_->setObjectName(QStringLiteral("beginParsingButton"));
    makeProminent(beginButton_);
    connect(beginButton_, &QPushButton::clicked, this, &FileImportView::beginParsing);
    buttons->addWidget(beginButton_);
    panel->column()->addLayout(buttons);
    return panel;
}

QWidget* FileImportView::buildProgress(QWidget* parent) {
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("parsingProgress"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    progressBar_ = new QProgressBar(section);
    progressBar_->setRange(0, 1000);
    progressBar_->setTextVisible(false);
    progressBar_->setMaximumWidth(400);
    progressBar_->setMinimumWidth(300);
    column->addWidget(progressBar_, 0, Qt::AlignHCenter);
    statusLabel_ = new QLabel(section);
    statusLabel_->setObjectName(QStringLiteral("parseStatus"));
    styleLabel(statusLabel_, TextStyle::caption, secondaryTextColor(section));
    column->addWidget(statusLabel_, 0, Qt::AlignHCenter);
    return section;
}

QWidget* FileImportView::buildParseErrors(QWidget* parent) {
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("parseErrors"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const QColor red = systemColor(SystemColor::red);
    auto* title = new QLabel(tr("Parse Errors:"), section);
    styleLabel(title, TextStyle::caption, red, QFont::DemiBold);
    column->addWidget(title);
    errorsLabel_ = new QLabel(section);
    errorsLabel_->setObjectName(QStringLiteral("parseErrorList"));
    // Parse messages can hold text from outside, and the plain format keeps markup in them from
    // being interpreted.
    errorsLabel_->setTextFormat(Qt::PlainText);
    errorsLabel_->setWordWrap(true);
    errorsLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    styleLabel(errorsLabel_, TextStyle::caption2, red);
    column->addWidget(errorsLabel_);
    return section;
}

QWidget* FileImportView::buildServerSection(QWidget* parent, const Builder& serverPanel) {
    auto* panel = new RoundedPanel(12, parent);
    panel->setObjectName(QStringLiteral("serverSection"));
    auto* label = new QHBoxLayout();
    label->setSpacing(6);
    label->addWidget(
        makeSymbolLabel(QStringLiteral("server.rack"), palette().color(QPalette::WindowText), 16, panel));
    auto* text = new QLabel(tr("Connect to FileMaker Server (Optional)"), panel);
    styleLabel(text, TextStyle::callout, {}, QFont::Medium);
    label->addWidget(text, 1);
    panel->column()->addLayout(label);
    panel->column()->addWidget(serverPanel(context_, panel));
    return panel;
}

// --- state ---

const std::vector<StagedFile>& FileImportView::stagedFiles() const {
    return model_->files();
}
bool FileImportView::isDragOver() const {
    return dropZone_->isDragOver();
}
QString FileImportView::totalSizeText() const {
    // Qualified because the member of the same name hides the free function; unqualified, the call
    // would find the member, which takes no arguments, and not compile.
    return quorvane::totalSizeText(model_->files());
}
QString FileImportView::loadNotice() const {
    // isHidden asks whether the column itself was hidden, so the answer holds also while the
    // screen as a whole is not shown; isVisible would then say false.
    return notice_->parentWidget()->isHidden() ? QString() : notice_->text();
}

// Works the whole state out afresh and keeps nothing between calls, so it may run as often as
// signals arrive once the widgets exist. Sections wrapped by centeredColumn are shown or hidden
// through their parent, so that the wrapper goes too and leaves no gap.
void FileImportView::refresh() {
    const DataStore& store = context_.appState.data();
    const auto& files = model_->files();
    const bool parsing = store.isParsing();

    dropTitle_->setText(files.empty() ? tr("Drop log files here or click to browse")
                                      : tr("Drop more files or click to add"));
    stagedPanel_->parentWidget()->setVisible(!files.empty());
    const auto count = static_cast<qlonglong>(files.size());
    // Whole texts for one file and for more, so that each language words its own plural.
    const QString countText = formatDecimal(count);
    summary_->setText(count == 1 ? tr("%1 file (%2)").arg(countText, totalSizeText())
                                 : tr("%1 files (%2)").arg(countText, totalSizeText()));
    unidentifiedWarning_->setVisible(
        std::any_of(files.cbegin(), files.cend(), [](const StagedFile& f) { return !f.detectedType; }));
    beginButton_->setEnabled(!parsing && !files.empty());

    progressSection_->setVisible(parsing);
    // Clamped before scaling: 0.4567 sets 457 and 1.2 sets 1000, where the bar would ignore a
    // value outside its range.
    progressBar_->setValue(qRound(std::clamp(store.parseProgress(), 0.0, 1.0) * 1000));
    setOutsideText(statusLabel_, store.parseStatusMessage());

    const QStringList errors = store.parseErrors();
    errorsSection_->parentWidget()->setVisible(!errors.isEmpty());
    setOutsideText(errorsLabel_, errors.join(QLatin1Char('\n')));

    sampleButton_->setEnabled(!parsing);
}

// Each call replaces the previous notice, and with nothing to tell it hides the column. Two loaded
// files and one refused one give two lines: the loaded names joined by commas, then the refused
// name with its reason. The tooltip lists the full paths in the same order, as bare names may be
// alike in different folders.
void FileImportView::setNotice(const QStringList& alreadyLoaded, const std::vector<RefusedFile>& notStaged) {
    if (alreadyLoaded.isEmpty() && notStaged.empty()) {
        notice_->clear();
        notice_->setToolTip(QString());
        notice_->parentWidget()->hide();
        return;
    }
    QStringList lines;
    QStringList paths = alreadyLoaded;
    if (!alreadyLoaded.isEmpty()) {
        QStringList names;
        for (const QString& path : alreadyLoaded)
            names.append(QFileInfo(path).fileName());
        lines.append(
            tr("Not loaded again, already loaded and unchanged: %1").arg(names.join(QStringLiteral(", "))));
    }
    for (const RefusedFile& refused : notStaged) {
        // One substitution pass: a file name may hold "%1"-like text.
        lines.append(
            tr("Not added: %1")
                .arg(QStringLiteral("%1 \u2014 %2").arg(refused.filename, refusalReason(refused.reason))));
        paths.append(refused.path);
    }
    setOutsideText(notice_, lines.join(QLatin1Char('\n')));
    setOutsideToolTip(notice_, paths.join(QLatin1Char('\n')));
    notice_->parentWidget()->show();
}

// --- actions ---

void FileImportView::addFiles(const QStringList& paths) {
    // Queued even when nothing is pending, so that a small batch cannot overtake a large one in
    // the background. With a check running, that check's completion picks up the queue.
    waitingBatches_.push_back(paths);
    if (!stagingInBackground_) stageWaitingBatches();
}

// Takes batches from the front until the queue is empty or one is too large to check at once. With
// batches of 10, 300 and 5 files, the first is listed straight away, the second goes to the
// background and ends the loop, and the third waits until the completion below calls this method
// again.
void FileImportView::stageWaitingBatches() {
    while (!waitingBatches_.empty() && !stagingInBackground_) {
        const QStringList paths = std::move(waitingBatches_.front());
        waitingBatches_.pop_front();
        // The names staged before this batch, those of the batches before it included.
        QStringList stagedNames;
        // Collected anew for each batch, since the one before may have added names; a list taken
        // once would miss those.
        for (const StagedFile& file : model_->files())
            stagedNames.append(file.filename);
        if (paths.size() <= kStagedAtOnce) {
            showStaged(stageFiles(paths, stagedNames, &context_.application.loadedFiles()), false);
            continue;
        }
        // Thousands of files take a while to check: the window answers meanwhile.
        stagingInBackground_ = true;
        // The work holds copies of the paths and names and touches no member. The record of loaded
        // files is left out of it; showStaged makes that comparison when the result is back, which
        // is what its true argument asks for.
        staging_.start([paths, stagedNames](const WorkToken&) { return stageFiles(paths, stagedNames); },
                       [this](StagingResult&& result) {
                           // Cleared first: stageWaitingBatches does nothing while the flag is
                           // set, and the waiting batches would stay where they are.
                           stagingInBackground_ = false;
                           showStaged(std::move(result), true);
                           stageWaitingBatches();
                       });
    }
}

// Lists the accepted files and words the refusals. The result comes by value because the
// comparison rewrites it: of 300 accepted files with 2 already loaded, 298 stay accepted and 2
// join the refusals.
void FileImportView::showStaged(StagingResult result, bool checkLoaded) {
    const LoadedFileRecord& loaded = context_.application.loadedFiles();
    if (checkLoaded && loaded.size() > 0) {
        std::vector<StagedFile> accepted;
        for (StagedFile& file : result.accepted) {
            if (loaded.contains(file.path))
                result.refused.push_back(RefusedFile{file.path, file.filename, FileRefusal::alreadyLoaded});
            else
                accepted.push_back(std::move(file));
        }
        result.accepted = std::move(accepted);
    }
    model_->append(result.accepted);
    // Every refused file is named with the reason, so none vanishes unexplained.
    QStringList alreadyLoaded;
    std::vector<RefusedFile> notStaged;
    for (const RefusedFile& refused : result.refused) {
        if (refused.reason == FileRefusal::alreadyLoaded)
            alreadyLoaded.append(refused.path);
        else
            notStaged.push_back(refused);
    }
    // Called also without refusals, which clears the notice left by an earlier batch.
    setNotice(alreadyLoaded, notStaged);
}

// URLs that are not local files have no path to stage and are left out. A drop with none left
// still goes on as an empty batch.
void FileImportView::handleDrop(const QList<QUrl>& urls) {
    QStringList paths;
    // Every local file goes to staging, which names those it refuses.
    for (const QUrl& url : urls)
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    addFiles(paths);
}

void FileImportView::removeStagedFile(const QUuid& id) {
    model_->remove(id);
}

void FileImportView::clearStagedFiles() {
    // Batches still being checked are dropped with the list.
    waitingBatches_.clear();
    // The flag is reset by hand and not left to the batch's completion; if it stayed set, addFiles
    // would queue later batches without starting them.
    staging_.cancel();
    stagingInBackground_ = false;
    model_->clear();
}

// Takes the staged paths out of the list, claims them and hands them to the store. Up to 200 files
// this is done before the method returns; beyond that the identities are read in the background
// first. Nothing happens with an empty list, during a parse or while an earlier hand-over runs.
void FileImportView::beginParsing() {
    if (model_->files().empty() || context_.appState.data().isParsing() || handingOver_.isRunning()) return;
    QStringList paths;
    for (const StagedFile& file : model_->files())
        paths.append(file.path);
    model_->clear();
    // Files without a guessed type go too: the store names each it cannot read.
    const auto handOver = [this](const QStringList& paths,
                                 const std::vector<std::optional<LoadedFileRecord::Identity>>& identities) {
        // Claiming waits until the hand-over, as files may have been loaded since they were
        // staged. Of 5 paths with 2 already loaded, 3 are granted and go to the store while 2 are
        // named in the notice; with none granted the store is not called.
        QStringList alreadyLoaded;
        const QStringList granted =
            context_.application.loadedFiles().claim(paths, identities, &alreadyLoaded);
        setNotice(alreadyLoaded);
        if (!granted.isEmpty()) context_.appState.loadFiles(granted);
    };
    if (paths.size() <= kStagedAtOnce) {
        handOver(paths, LoadedFileRecord::identifyAll(paths));
        return;
    }
    // Reading thousands of files' identities takes a while: the window answers meanwhile.
    beginButton_->setEnabled(false);
    // beginParsing has returned by the time the completion runs, so paths and handOver are
    // captured by copy. The record is claimed in the completion and not in the work, which uses
    // nothing but the paths.
    handingOver_.start([paths](const WorkToken&) { return LoadedFileRecord::identifyAll(paths); },
                       [this, paths, handOver](std::vector<std::optional<LoadedFileRecord::Identity>>&& ids) {
                           handOver(paths, ids);
                           // Sets the Begin button back to what the list and the store now call
                           // for; files may have been staged meanwhile.
                           refresh();
                       });
}

void FileImportView::chooseFiles() {
    openLogFilePicker(this, [this](const QStringList& paths) { addFiles(paths); });
}

SampleLogConfigSheet* FileImportView::sampleLogSheet() const {
    // The cast holds because showSampleLogSheet is the one place that sets the pointer; once the
    // sheet is deleted the QPointer gives null.
    return static_cast<SampleLogConfigSheet*>(sampleSheet_.data());
}

void FileImportView::showSampleLogSheet() {
    // One sheet at a time: the pointer stays set until the closed sheet is deleted, which
    // WA_DeleteOnClose sees to.
    if (sampleSheet_) return;
    auto* sheet = new SampleLogConfigSheet(context_.appState, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sampleSheet_ = sheet;
    sheet->open();
}

} // namespace quorvane
