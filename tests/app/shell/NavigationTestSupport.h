#pragma once

// An application over a store with the built-in parsers and settings in a
// temporary file, one window state and its context, for the sidebar and
// overview tests.

#include "app/shell/Application.h"
#include "support/ScreenTestSupport.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace quorvane::test {

class NavigationFixture : public ::testing::Test {
protected:
    void load(std::initializer_list<LogType> types) {
        for (LogType type : types)
            store().ingest(sampleLog(type));
    }
    DataStore& store() { return app.data(); }

    QTemporaryDir dir;
    Application app{std::make_unique<DataStore>(builtinLogParsers()),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(
                        dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat))};
    AppState state{app.data()};
    WindowContext context{state, app.settings(), app};
};

} // namespace quorvane::test
