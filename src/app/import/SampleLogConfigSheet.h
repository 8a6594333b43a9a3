#pragma once

// The sheet from which the user generates sample logs: a base volume and
// "Generate". The generation runs in the store; the sheet shows its progress
// and closes when it ends. Closing it earlier stops nothing: the store owns the
// run and merges its results all the same.

#include <QDialog>
#include <cstdint>

class QButtonGroup;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace quorvane {

class AppState;

class SampleLogConfigSheet : public QDialog {
    Q_OBJECT
public:
    // Opened window-modally over the import screen with open().
    explicit SampleLogConfigSheet(AppState& appState, QWidget* parent = nullptr);

    std::int64_t entriesPerType() const { return entriesPerType_; }
    void setEntriesPerType(std::int64_t count); // one of kSampleBaseCounts
    bool isGenerating() const { return generating_; }

    // Starts the generation with the chosen base volume.
    void generate();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showProgress();
    void fitPicker();
    // As tall as its wrapped texts are at its width (a window does not ask
    // its layout for that by itself).
    void fitHeight();

    AppState& appState_;
    std::int64_t entriesPerType_;
    bool generating_ = false;
    QButtonGroup* segments_ = nullptr;
    QWidget* picker_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* generateButton_ = nullptr;
    QWidget* progressSection_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* progressLabel_ = nullptr;
};

} // namespace quorvane
