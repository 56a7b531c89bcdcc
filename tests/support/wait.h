// Waiting in GUI tests for what the program does in its own time: the condition is polled while
// events are processed, and a timeout fails the GoogleTest test, saying what it waited for.
// (Qt Test's QTRY_ macros cannot fail a GoogleTest test: on a timeout they only return.)
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

// How long a test waits for something that takes milliseconds when the program works.
constexpr int WaitTimeoutMs = 5000;

// True as soon as the condition holds, false when it still does not after timeoutMs.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = WaitTimeoutMs) {
  return QTest::qWaitFor(condition, timeoutMs);
}

// Waits for the condition; when it does not come true in time the test fails and stops.
#define WAIT_UNTIL(condition) WAIT_UNTIL_WITHIN(condition, WaitTimeoutMs)
#define WAIT_UNTIL_WITHIN(condition, timeoutMs)                                               \
  ASSERT_TRUE(WaitUntil([&]() -> bool { return static_cast<bool>(condition); }, (timeoutMs))) \
      << "waited " << (timeoutMs) << " ms for: " #condition
