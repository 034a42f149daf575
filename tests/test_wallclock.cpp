// The real wall-clock timer: it fires on the moment it was armed for (at once
// for a moment already past), not at all once disarmed, and a change of the
// time zone's link is reported as a clock change. Setting the machine's clock
// is never done here; the schedule's answer to a set clock is tested through
// the platform seam (test_alarmschedule, test_alarmpage).

#include "wallclocktimer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

class TestWallClock : public QObject
{
    Q_OBJECT
private slots:
    void firesOnItsMoment_data();
    void firesOnItsMoment();
    void disarmedStaysQuiet();
    void zoneChangeIsAClockChange();
};

void TestWallClock::firesOnItsMoment_data()
{
    QTest::addColumn<int>("ahead"); // milliseconds from now
    QTest::newRow("soon") << 300;
    QTest::newRow("already past") << -5000;
}

void TestWallClock::firesOnItsMoment()
{
    QFETCH(int, ahead);
    platform::WallClockTimer timer;
    QSignalSpy due(&timer, &platform::WallClockTimer::due);
    const qint64 moment = QDateTime::currentMSecsSinceEpoch() + ahead;
    timer.arm(moment);
    QVERIFY(due.wait(30000));
    // Never early: the moment is on the wall clock.
    QVERIFY(QDateTime::currentMSecsSinceEpoch() >= moment);
    QCOMPARE(due.size(), 1);
}

void TestWallClock::disarmedStaysQuiet()
{
    platform::WallClockTimer timer;
    QSignalSpy due(&timer, &platform::WallClockTimer::due);
    timer.arm(QDateTime::currentMSecsSinceEpoch() + 200);
    timer.disarm();
    QVERIFY(!due.wait(600));
}

void TestWallClock::zoneChangeIsAClockChange()
{
#ifdef Q_OS_LINUX
    QTemporaryDir dir;
    const QString zone = dir.filePath("localtime");
    QVERIFY(QFile::link("/usr/share/zoneinfo/UTC", zone));
    platform::WallClockTimer timer(nullptr, zone);
    QSignalSpy changed(&timer, &platform::WallClockTimer::clockChanged);
    // A neighbour changing leaves it quiet.
    QFile other(dir.filePath("hostname"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("laptop\n");
    other.close();
    QVERIFY(!changed.wait(300));
    // As the system sets a zone: a new link renamed over the old one.
    QVERIFY(QFile::link("/usr/share/zoneinfo/Europe/Berlin", dir.filePath("localtime.new")));
    QVERIFY(::rename(QFile::encodeName(dir.filePath("localtime.new")).constData(),
                     QFile::encodeName(zone).constData()) == 0);
    QVERIFY(changed.wait(20000));
    // And again: the new link is watched too.
    const int seen = changed.size();
    QVERIFY(QFile::link("/usr/share/zoneinfo/Asia/Tokyo", dir.filePath("localtime.new")));
    QVERIFY(::rename(QFile::encodeName(dir.filePath("localtime.new")).constData(),
                     QFile::encodeName(zone).constData()) == 0);
    QTRY_VERIFY(changed.size() > seen);
    // As `ln -sf` sets it: the link removed, and only then made anew. The
    // zone is watched across the gap, and after it.
    const int beforeGap = changed.size();
    QVERIFY(QFile::remove(zone));
    QTest::qWait(200);
    QVERIFY(QFile::link("/usr/share/zoneinfo/America/New_York", zone));
    QTRY_VERIFY(changed.size() > beforeGap);
    const int afterGap = changed.size();
    QVERIFY(QFile::link("/usr/share/zoneinfo/Europe/Paris", dir.filePath("localtime.new")));
    QVERIFY(::rename(QFile::encodeName(dir.filePath("localtime.new")).constData(),
                     QFile::encodeName(zone).constData()) == 0);
    QTRY_VERIFY(changed.size() > afterGap);
#else
    QSKIP("the zone's link is watched on Linux");
#endif
}

QTEST_GUILESS_MAIN(TestWallClock)
#include "test_wallclock.moc"
