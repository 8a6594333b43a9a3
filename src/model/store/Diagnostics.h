#pragma once

// Lines the parsers could not interpret, and the process-wide capture that
// groups them by kind for the diagnostics report.

#include "model/LogEntries.h"
#include "model/work/BackgroundWork.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quorvane {

struct DiagnosticEntry {
    EntryId id = 0;
    QString parser;
    QString reason;
    QString sampleRawLine; // as written in a parse result; anonymised in the capture
    std::int64_t count = 1;
    QDateTime firstSeen;
    QDateTime lastSeen;

    friend bool operator==(const DiagnosticEntry&, const DiagnosticEntry&) = default;
};

// A sample line holds at most this many bytes of the line's start, "…" in
// place of the rest: a damaged line may run to a million characters, and
// every sample is grouped and shown on the GUI thread.
inline constexpr std::size_t kDiagnosticSampleBytes = 40'000;

// A fresh diagnostic for one line, stamped with the current time.
DiagnosticEntry makeDiagnostic(const char* parser, const QString& reason, std::string_view line);

// Every maximal run of numeric characters (Unicode sense) becomes one "N".
QString diagnosticLinePattern(const QString& text);
// Masks quoted texts (straight, German, curly, guillemets) and IPv4/IPv6 addresses.
QString anonymizeDiagnosticLine(const QString& line);

// Groups uninterpreted lines by kind: lines that differ only in numbers, quoted
// text or addresses count as one kind. At most kMaxKinds kinds are kept; known
// kinds keep counting after that. Used from the GUI thread; the lines of a
// whole parse are grouped on a worker (recordInBackground): grouping the few
// thousand lines of a large load during its merge held the window up for a
// quarter of a second.
class DiagnosticCapture : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)
public:
    static constexpr std::size_t kMaxKinds = 1000;

    explicit DiagnosticCapture(QObject* parent = nullptr);
    ~DiagnosticCapture() override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    const std::vector<DiagnosticEntry>& entries() const { return entries_; }

    void record(const QString& parser, const QString& line, const QString& reason);
    // Records each diagnostic of a parse result in order; notifies once.
    void recordAll(const std::vector<DiagnosticEntry>& diagnostics);
    // The same on a worker, after whatever was handed over before; entries()
    // and entriesChanged follow once the worker has gone through them. A
    // clear() before then drops what is left of them.
    void recordInBackground(std::vector<DiagnosticEntry> diagnostics);
    // True until what recordInBackground was given is shown in entries().
    bool isRecording() const { return work_.isRunning(); }
    // Blocks until the worker is through; its entries arrive through the
    // event loop afterwards. For tests and shutdown.
    void waitForBackgroundWork() const { work_.waitForDone(); }
    void clear();

signals:
    void isEnabledChanged(bool enabled);
    void entriesChanged();
    // The worker is through and entries() shows all it was given.
    void recordingFinished();

private:
    struct Kinds; // the kinds and their keys, shared with the worker
    struct Shown {
        std::vector<DiagnosticEntry> entries;
        std::uint64_t version = 0;
    };
    void show(Shown shown);

    bool enabled_ = false;
    std::shared_ptr<Kinds> kinds_;
    std::vector<DiagnosticEntry> entries_; // what the kinds held at version shownVersion_
    std::uint64_t shownVersion_ = 0;
    BackgroundWork work_{this};
};

} // namespace quorvane
