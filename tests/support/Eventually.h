#pragma once

// Waiting on a condition in a GoogleTest body. Qt's QTRY_* macros report a
// failure to QTest's own log and return, which GoogleTest never sees; these
// process events until the condition holds (20 s at most) and then check it
// the GoogleTest way.

#include "support/Eventually.h"
#include "support/QtTestPrinters.h"

#include <QTest>
#include <gtest/gtest.h>

#define EXPECT_EVENTUALLY(condition)                                                                         \
    EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, 20000)) << #condition

#define EXPECT_EVENTUALLY_EQ(actual, expected)                                                               \
    do {                                                                                                     \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, 20000);                                \
        EXPECT_EQ(actual, expected);                                                                         \
    } while (false)
