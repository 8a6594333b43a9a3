#pragma once

// The system font of a desktop, for the life of a scope: GNOME sets 11
// points, KDE 10; without a desktop Qt's own is 9. Every text style of the
// application scales from it, so a layout that fits at 9 points may not at
// 11. Widgets made inside the scope take it; the one before comes back after.

#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvane {

class SystemFontScope {
public:
    // `points` 0 keeps the font as it is.
    explicit SystemFontScope(double points)
        : before_(QApplication::font()) {
        if (points <= 0) return;
        QFont font = before_;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~SystemFontScope() { QApplication::setFont(before_); }
    SystemFontScope(const SystemFontScope&) = delete;
    SystemFontScope& operator=(const SystemFontScope&) = delete;

private:
    QFont before_;
};

// One language at one desktop's system font size: every interface language
// at Qt's own 9 points, GNOME's 11 and a large-text 13.
struct FontCase {
    const char* language;
    int points;
};

inline std::vector<FontCase> languageFontCases() {
    std::vector<FontCase> cases;
    for (const char* language : {"en", "de", "fr", "ja", "es", "it"})
        for (const int points : {9, 11, 13})
            cases.push_back({language, points});
    return cases;
}

// "de_11".
inline std::string fontCaseName(const ::testing::TestParamInfo<FontCase>& info) {
    return std::string(info.param.language) + '_' + std::to_string(info.param.points);
}

} // namespace quorvane
