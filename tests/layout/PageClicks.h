#pragma once

// Clicks on a screen's page as the pointer makes them: the page scrolled to
// the point first, then a press and release there, then the screens settled.

#include "screenwalk/ScreenWalk.h"

#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace quorvane {

// The scrolling page `widget` lies on (the nearest scroll area around it).
inline QScrollArea* pageOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) return scroll;
    return nullptr;
}

// A screen's page: its widest visible scroll area that is no table.
inline QScrollArea* screenPage(QWidget& screen) {
    QScrollArea* widest = nullptr;
    for (QScrollArea* area : screen.findChildren<QScrollArea*>())
        if (area->isVisible() && area->widget() && (!widest || area->width() > widest->width()))
            widest = area;
    return widest;
}

// Scrolls the page to `widget`'s point and clicks it there.
inline void clickOnPage(QWidget* widget, QPoint at) {
    if (QScrollArea* page = pageOf(widget)) {
        const QPoint inContent = widget->mapTo(page->widget(), at);
        page->ensureVisible(inContent.x(), inContent.y(), 20, 60);
        inspect::settle();
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    inspect::settle();
}

// With QUORVANE_TEST_SHOTS set to a folder, the window as the user sees it
// is saved there as NAME.png, to be looked at.
inline void saveShot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("QUORVANE_TEST_SHOTS");
    if (folder.isEmpty()) return;
    EXPECT_TRUE(window.grab().save(folder + u'/' + name + QStringLiteral(".png")));
}

} // namespace quorvane
