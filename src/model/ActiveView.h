#pragma once

// What a window shows: the import screen or one screen of the detail area.

#include "model/LogType.h"

#include <QHash>

namespace quorvane {

struct ActiveView {
    enum class Kind {
        logView,
        fileImport,
        overview,
        troubleshooter,
        logCorrelation,
        ganttChart,
        aiAssistant,
        server,
        ddrImport,
        diagnostics,
    };

    Kind kind = Kind::fileImport;
    LogType logType = LogType::event; // meaningful for logView only

    static constexpr ActiveView log(LogType type) { return ActiveView{Kind::logView, type}; }
    static constexpr ActiveView of(Kind kind) { return ActiveView{kind, LogType::event}; }

    friend constexpr bool operator==(const ActiveView& a, const ActiveView& b) {
        return a.kind == b.kind && (a.kind != Kind::logView || a.logType == b.logType);
    }
};

inline size_t qHash(const ActiveView& v, size_t seed = 0) {
    const int logPart = v.kind == ActiveView::Kind::logView ? static_cast<int>(v.logType) + 1 : 0;
    return ::qHash(static_cast<int>(v.kind) * 64 + logPart, seed);
}

} // namespace quorvane
