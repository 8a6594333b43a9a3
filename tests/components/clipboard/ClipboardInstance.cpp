// A copy of the application's in a process of its own on the xcb platform,
// for the clipboard tests: it copies FILE's bytes as the application copies
// text (setClipboardUtf8) and prints "copied" once Qt's clipboard tells of
// the change. Then it takes commands on its standard input, one a line, its
// GUI thread waiting for each, so serving nothing in between:
//   paste OUT   writes the clipboard's text as a paste in the application
//               reads it (QClipboard::text()) to OUT, then prints "pasted"
//   quit        quits through the event loop, as File > Quit does, and ends
//               as the application ends (its QApplication destroyed)
//
//   clipboard_instance FILE

#include "components/ClipboardText.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: clipboard_instance FILE\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray text = in.readAll();
    bool changed = false;
    QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, [&] { changed = true; });
    quorvane::setClipboardUtf8(text);
    if (!QTest::qWaitFor([&] { return changed; }, 10000)) {
        std::fputs("the clipboard did not change\n", stderr);
        return 1;
    }
    std::puts("copied");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
        if (line.rfind("paste ", 0) == 0) {
            QFile out(QString::fromStdString(line.substr(6)));
            const QByteArray pasted = QApplication::clipboard()->text().toUtf8();
            if (!out.open(QIODevice::WriteOnly) || out.write(pasted) != pasted.size() || !out.flush()) {
                std::fputs("cannot write the paste\n", stderr);
                return 1;
            }
            std::puts("pasted");
            std::fflush(stdout);
        } else if (line == "quit") {
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
            return QApplication::exec();
        }
    }
    return 1;
}
