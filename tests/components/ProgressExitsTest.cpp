// Leaving while work shows its progress: the window's Quit key pressed in a
// window-modal progress dialog, and the window manager's request to close the
// window (Qt drops both for a window a modal dialog blocks), each stop the
// work and leave. Every progress dialog of long work: a table's copy or export
// and a print's pages or file.

#include "components/ProgressExits.h"

#include "components/print/PrintJob.h"
#include "components/table/rows/RowWorkProgress.h"
#include "support/Eventually.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#if defined(QUORVANE_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace quorvane {
namespace {

#if defined(QUORVANE_HAVE_XCB)
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}
#endif

// What an X window manager sends when the user closes `window` (its title
// bar's close button): WM_PROTOCOLS / WM_DELETE_WINDOW. False off X11.
bool closeAsTheWindowManagerDoes(QWidget& window) {
#if defined(QUORVANE_HAVE_XCB)
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window.winId());
    event.type = atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    return true;
#else
    Q_UNUSED(window);
    return false;
#endif
}

// The progress shown over `window`.
QProgressDialog* shownProgress(const QWidget& window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible() &&
                                                              dialog->parentWidget() &&
                                                              dialog->parentWidget()->window() == &window)
            return dialog;
    return nullptr;
}

enum class Leave { quitKey, windowClose };

// A window with the application's Quit (its key on X11; the offscreen
// platform binds none), which closes the window and then every other as the
// application's Quit does before it ends.
struct QuitWindow {
    QMainWindow window;
    QAction* quit = nullptr;
    int quits = 0;
    QuitWindow() {
        quit = window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
        quit->setMenuRole(QAction::QuitRole);
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        QObject::connect(quit, &QAction::triggered, [this] {
            ++quits;
            window.close();
            QApplication::closeAllWindows();
        });
        window.resize(700, 500);
        window.show();
    }
};

// Where the work is: not begun, running, or stopped when told to.
enum class Stage { notBegun, running, stopped };
using WorkStage = std::shared_ptr<std::atomic<Stage>>;

// The work whose progress shows, started over `window`.
struct Work {
    const char* name;
    std::function<void(QMainWindow& window, WorkStage stage)> start;
};

const std::vector<Work>& works() {
    static const std::vector<Work> all = {
        {"TableRows",
         [](QMainWindow& window, WorkStage stage) {
             auto counters = std::make_shared<RowWorkCounters>();
             auto* owner = new QObject(&window);
             new RowWorkProgress(&window, owner, QStringLiteral("copyProgress"), QStringLiteral("Copy"),
                                 QStringLiteral("Copying 1,000 rows\u2026"), 1000, counters);
             // The worker, as the copy's: it looks at the flag between rows.
             QThread* worker = QThread::create([counters, stage] {
                 *stage = Stage::running;
                 while (!counters->cancelled)
                     QThread::msleep(1);
                 *stage = Stage::stopped;
             });
             QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
             worker->start();
         }},
        {"PrintPages",
         [](QMainWindow& window, WorkStage stage) {
             static QTemporaryDir dir;
             const PageBuild endless =
                 [stage](const TablePagesProgress& progress) -> std::optional<std::vector<PrintPage>> {
                 *stage = Stage::running;
                 while (progress(0.5))
                     QThread::msleep(1);
                 *stage = Stage::stopped;
                 return std::nullopt;
             };
             PrintJob::writePdf(&window,
                                {QStringLiteral("Quorvane \u2014 Test"), false, endless,
                                 QStringLiteral("Preparing 9,999 rows")},
                                dir.filePath(QStringLiteral("report.pdf")));
         }},
    };
    return all;
}

class ProgressExits : public testing::TestWithParam<std::tuple<std::size_t, Leave>> {};

TEST_P(ProgressExits, StopTheWorkAndLeave) {
    const Work& work = works()[std::get<0>(GetParam())];
    const Leave leave = std::get<1>(GetParam());
    auto window = std::make_unique<QuitWindow>();
    // As a window manager gives the focus (an X display of a test's own has none).
    window->window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window->window));
    auto stage = std::make_shared<std::atomic<Stage>>(Stage::notBegun);
    work.start(window->window, stage);
    // The user leaves while the work runs.
    EXPECT_EVENTUALLY(stage->load() == Stage::running);
    QProgressDialog* progress = nullptr;
    EXPECT_EVENTUALLY((progress = shownProgress(window->window)) != nullptr);
    ASSERT_NE(progress, nullptr);
    progress->activateWindow();
    EXPECT_EVENTUALLY(QApplication::activeWindow() == progress);
    EXPECT_TRUE(QApplication::activeModalWidget() == progress) << "the window is held";

    if (leave == Leave::quitKey) {
        QTest::keyClick(progress, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(window->quits, 1);
    } else {
        if (!closeAsTheWindowManagerDoes(window->window))
            GTEST_SKIP() << "a window manager's close needs X11 (run under Xvfb with QT_QPA_PLATFORM=xcb)";
        EXPECT_EVENTUALLY(!window->window.isVisible());
        EXPECT_EQ(window->quits, 0) << "a close is no quit";
    }
    EXPECT_FALSE(window->window.isVisible());
    EXPECT_EVENTUALLY(stage->load() == Stage::stopped);
    EXPECT_EQ(shownProgress(window->window), nullptr);
}

std::string caseName(const testing::TestParamInfo<ProgressExits::ParamType>& info) {
    return std::string(works()[std::get<0>(info.param)].name) +
           (std::get<1>(info.param) == Leave::quitKey ? "_QuitKey" : "_WindowClose");
}

INSTANTIATE_TEST_SUITE_P(EveryProgress, ProgressExits,
                         testing::Combine(testing::Range<std::size_t>(0, 2),
                                          testing::Values(Leave::quitKey, Leave::windowClose)),
                         caseName);

} // namespace
} // namespace quorvane
