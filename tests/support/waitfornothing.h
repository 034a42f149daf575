#pragma once
// The wait before a check that something did not happen: nothing can be
// polled for, so the test waits out the time within which it would have
// happened if it were going to. Anything meant to happen is polled for
// (QTRY_*, QSignalSpy::wait) instead.

#include <QDebug>
#include <QTest>

// Waits msecs with events processed; reason says what would have happened
// by then and why, and is written to the test's log with the wait.
inline void WaitForNothing(int msecs, const char* reason)
{
    qInfo("waiting %d ms: %s", msecs, reason);
    QTest::qWait(msecs);
}
