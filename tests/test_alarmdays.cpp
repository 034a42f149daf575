// The alarm clock a student relies on every school day, as the user meets
// it: the days each alarm rings on, alarms kept armed across a restart (with
// the file that keeps them), Stop that leaves tomorrow's alarm armed,
// starting at login, the tray's tooltip and shortcut, and the word on closing
// with an alarm armed. The clock is the fake's: Tuesday 15 December 2026.

#include "alarmchoices.h"
#include "alarmfiles.h"
#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "regional.h"
#include "tabs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

namespace
{
const QTime Morning(6, 45, 0);

struct AlarmWindow {
    FakePlatform fake;
    std::unique_ptr<MainWindow> form;

    AlarmWindow()
    {
        fake.seedEmptyDataFiles();
        start();
    }
    // A start on the data folder as the last run left it.
    void start()
    {
        form.reset();
        form = std::make_unique<MainWindow>(fake, fake.dataFolder());
    }
    template <typename T> T* find(const char* name) const
    {
        return Find<T>(*form, "alarmPage", name);
    }
    QAbstractButton* day(int alarm, int dayOfWeek) const
    {
        return find<QAbstractButton>(qPrintable(QString("alarm%1Day%2").arg(alarm).arg(dayOfWeek)));
    }
    // The alarm's days as the toggles show them, Monday first.
    QString days(int alarm) const
    {
        QString shown;
        for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
            shown += day(alarm, d)->isChecked() ? '1' : '0';
        return shown;
    }
    void setDays(int alarm, const QString& mondayFirst) const
    {
        for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
            if (day(alarm, d)->isChecked() != (mondayFirst[d - 1] == '1'))
                QTest::mouseClick(day(alarm, d), Qt::LeftButton);
    }
    QPushButton* armButton(int alarm) const
    {
        return find<QPushButton>(alarm == 1 ? "arm1Button" : "arm2Button");
    }
    void arm(int alarm, QTime time) const
    {
        find<QTimeEdit>(alarm == 1 ? "alarm1Time" : "alarm2Time")->setTime(time);
        QTest::mouseClick(armButton(alarm), Qt::LeftButton);
    }
    QString status() const { return find<QLabel>("status")->text(); }
    // Stop in the tray menu, as the notification's Stop does.
    void stop() const { Find<QAction>(*form, "trayStop")->trigger(); }
    QDateTime on(int dayOfMonth, QTime time) const
    {
        return QDateTime(QDate(2026, 12, dayOfMonth), time);
    }
    QString defaultSound() const { return "play " + fake.path("alarm.wav"); }
};
} // namespace

class TestAlarmDays : public QObject
{
    Q_OBJECT
private slots:
    void dayTogglesInTheLocalesWeek_data();
    void dayTogglesInTheLocalesWeek();
    void ringsOnItsDaysOnly();
    void missedOnlyOnItsDays_data();
    void missedOnlyOnItsDays();
    void statusNamesTheDay_data();
    void statusNamesTheDay();
    void restart_data();
    void restart();
    void choicesFile_data();
    void choicesFile();
    void damagedChoicesFile_data();
    void damagedChoicesFile();
    void nothingChosenWritesNoNewFile();
    void stopInTheTrayKeepsTheAlarm();
    void disableStillDisarms();
    void startAtLogin_data();
    void startAtLogin();
    void hideToTrayFromEveryPage();
    void closingWithAnAlarmArmed_data();
    void closingWithAnAlarmArmed();
};

void TestAlarmDays::dayTogglesInTheLocalesWeek_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QString>("mondayName");
    QTest::newRow("English (US): Sunday first")
        << "en_US" << int(Qt::Sunday) << "Alarm 1 rings on Monday";
    QTest::newRow("German: Monday first")
        << "de_DE" << int(Qt::Monday) << "Alarm 1 rings on Montag";
    QTest::newRow("Arabic (Egypt): Saturday first") << "ar_EG" << int(Qt::Saturday) << "";
}

// Seven toggles per alarm, left to right in the locale's week, all on (every
// day, as the alarm always rang), each named for screen readers.
void TestAlarmDays::dayTogglesInTheLocalesWeek()
{
    QFETCH(QString, locale);
    QFETCH(int, firstDay);
    QFETCH(QString, mondayName);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    AlarmWindow w;
    QLocale::setDefault(before);
    for (int alarm = 1; alarm <= 2; ++alarm) {
        QCOMPARE(w.days(alarm), QString("1111111"));
        QList<int> order;
        for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
            order.append(d);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return w.day(alarm, a)->x() < w.day(alarm, b)->x(); });
        QCOMPARE(order.first(), firstDay);
        QCOMPARE(w.day(alarm, order.first())->text(),
                 QLocale(locale).standaloneDayName(firstDay, QLocale::NarrowFormat));
        // Beside one another, clear of Snooze and of the window's edge.
        const QRect snooze = w.find<QPushButton>("snoozeButton")->geometry();
        for (int i = 0; i < 7; ++i) {
            const QRect toggle = w.day(alarm, order[i])->geometry();
            QVERIFY(!toggle.intersects(snooze));
            QVERIFY(toggle.right() < w.form->width());
            if (i > 0)
                QVERIFY(toggle.left() > w.day(alarm, order[i - 1])->geometry().right());
        }
    }
    if (!mondayName.isEmpty())
        QCOMPARE(w.day(1, Qt::Monday)->accessibleName(), mondayName);
}

// A school-days alarm over a week from Tuesday 07:00: Wednesday to Friday,
// not the week-end, Monday and Tuesday again; an alarm 2 of the week-end
// between.
void TestAlarmDays::ringsOnItsDaysOnly()
{
    AlarmWindow w;
    w.setDays(1, "1111100");
    w.setDays(2, "0000011");
    w.arm(1, Morning);
    w.arm(2, QTime(9, 0));
    QStringList rang;
    for (int day = 15; day <= 22; ++day) {
        for (const QTime time : {Morning, QTime(9, 0)}) {
            const int before = int(w.fake.sounds.size());
            w.fake.runUntil(w.on(day, time.addMSecs(500)));
            if (w.fake.sounds.size() > before)
                rang.append(QLocale::c().toString(w.fake.clock, "ddd HH:mm"));
            w.stop();
        }
    }
    QCOMPARE(rang, (QStringList{"Wed 06:45", "Thu 06:45", "Fri 06:45", "Sat 09:00", "Sun 09:00",
                                "Mon 06:45", "Tue 06:45"}));
    QCOMPARE(w.armButton(1)->text(), QString("Disable"));
    QCOMPARE(w.armButton(2)->text(), QString("Disable"));
}

void TestAlarmDays::missedOnlyOnItsDays_data()
{
    QTest::addColumn<int>("wakeDay"); // the day of December the computer wakes on, at noon
    QTest::addColumn<bool>("missed");
    QTest::addColumn<int>("nextDay"); // the morning the wake helper is then set for
    QTest::newRow("asleep over the week-end's mornings") << 20 << false << 21;
    QTest::newRow("asleep over Monday's morning") << 21 << true << 22;
}

// Asleep from Friday evening: only a morning the alarm rings on is missed,
// and the wake helper is set for the next school morning.
void TestAlarmDays::missedOnlyOnItsDays()
{
    QFETCH(int, wakeDay);
    QFETCH(bool, missed);
    QFETCH(int, nextDay);
    AlarmWindow w;
    w.setDays(1, "1111100");
    w.arm(1, Morning);
    w.fake.runUntil(w.on(18, QTime(20, 0)));
    QCOMPARE(w.fake.computerWakesFor,
             w.on(21, Morning).toMSecsSinceEpoch() + core::TickMarginMsecs);
    w.fake.notifications.clear();
    w.fake.jumpTo(w.on(wakeDay, QTime(12, 0)));
    QCOMPARE(w.fake.notified().contains("Alarm missed"), missed);
    QCOMPARE(w.fake.computerWakesFor,
             w.on(nextDay, Morning).toMSecsSinceEpoch() + core::TickMarginMsecs);
}

void TestAlarmDays::statusNamesTheDay_data()
{
    QTest::addColumn<QString>("days1");
    QTest::addColumn<QTime>("time1");
    QTest::addColumn<bool>("arm2");
    QTest::addColumn<QString>("status");
    const QString morning = core::TimeText(Morning);
    QTest::newRow("later today") << "1111111" << QTime(7, 30) << false
                                 << "Alarm 1 is armed and rings today at " +
                                        core::TimeText(QTime(7, 30)) + ".";
    QTest::newRow("tomorrow") << "1111111" << Morning << false
                              << "Alarm 1 is armed and rings tomorrow at " + morning + ".";
    QTest::newRow("Friday, not tomorrow")
        << "0000100" << Morning << false
        << "Alarm 1 is armed and rings on Friday at " + morning + ".";
    QTest::newRow("next Tuesday, a week on")
        << "0100000" << Morning << false
        << "Alarm 1 is armed and rings on Tuesday at " + morning + ".";
    QTest::newRow("armed on no day") << "0000000" << Morning << false << "Alarm 1 is armed.";
    QTest::newRow("both armed, alarm 2 first")
        << "0000100" << Morning << true
        << "Alarms 1 and 2 are armed; alarm 2 rings next, tomorrow at " +
               core::TimeText(QTime(8, 0)) + ".";
}

// The clock reads Tuesday 07:00.
void TestAlarmDays::statusNamesTheDay()
{
    QFETCH(QString, days1);
    QFETCH(QTime, time1);
    QFETCH(bool, arm2);
    QFETCH(QString, status);
    AlarmWindow w;
    w.setDays(1, days1);
    w.arm(1, time1);
    if (arm2) {
        w.setDays(2, "1111111");
        w.arm(2, QTime(8, 0));
        w.fake.runUntil(w.on(15, QTime(8, 0, 1)));
        w.stop();
    }
    QCOMPARE(w.status(), status);
    QCOMPARE(Find<QSystemTrayIcon>(*w.form, "trayIcon")->toolTip(),
             "Tavelin Organizer | QERN\n" + status);
}

void TestAlarmDays::restart_data()
{
    QTest::addColumn<bool>("keepArmed");
    QTest::addColumn<bool>("inTray"); // started as the autostart entry starts it
    QTest::newRow("kept armed, started at login in the tray") << true << true;
    QTest::newRow("kept armed, started in the window") << true << false;
    QTest::newRow("not kept: both disarmed, as always") << false << true;
}

// Alarm 1 armed on school days, alarm 2 on the week-end but disarmed; the
// program closed on Tuesday evening and started again. The days always come
// back; the armed state only when asked, and then the alarm rings on its
// next day without a click.
void TestAlarmDays::restart()
{
    QFETCH(bool, keepArmed);
    QFETCH(bool, inTray);
    AlarmWindow w;
    w.setDays(1, "1111100");
    w.setDays(2, "0000011");
    w.arm(1, Morning);
    if (keepArmed)
        QTest::mouseClick(w.find<QCheckBox>("keepArmed"), Qt::LeftButton);
    w.fake.runUntil(w.on(15, QTime(20, 0)));
    w.form->close();

    w.start();
    if (inTray)
        w.form->startHiddenInTray();
    QCOMPARE(w.days(1), QString("1111100"));
    QCOMPARE(w.days(2), QString("0000011"));
    QCOMPARE(w.find<QCheckBox>("keepArmed")->isChecked(), keepArmed);
    QCOMPARE(w.armButton(1)->text(), QString(keepArmed ? "Disable" : "Activate"));
    QCOMPARE(w.armButton(2)->text(), QString("Activate"));
    QCOMPARE(w.armButton(1)->accessibleName(),
             QString(keepArmed ? "Disable alarm 1" : "Activate alarm 1"));
    w.fake.sounds.clear();
    w.fake.runUntil(w.on(16, Morning.addMSecs(500)));
    QCOMPARE(w.fake.sounds, keepArmed ? QStringList{w.defaultSound()} : QStringList{});
    QVERIFY(w.fake.boxes.isEmpty());
    QVERIFY(w.fake.errors.isEmpty());
}

void TestAlarmDays::choicesFile_data()
{
    QTest::addColumn<QString>("days1");
    QTest::addColumn<QString>("days2");
    QTest::addColumn<bool>("keepArmed");
    QTest::addColumn<bool>("arm1");
    QTest::addColumn<bool>("arm2");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("school days, kept armed")
        << "1111100"
        << "1111111" << true << true << false
        << QByteArray("days1=1111100\r\ndays2=1111111\r\nkeep-armed=1\r\narmed1=1\r\narmed2=0");
    QTest::newRow("armed but not kept: the armed state is not written")
        << "1111111"
        << "0000011" << false << true << true
        << QByteArray("days1=1111111\r\ndays2=0000011\r\nkeep-armed=0\r\narmed1=0\r\narmed2=0");
    QTest::newRow("no days, both kept armed")
        << "0000000"
        << "0000000" << true << true << true
        << QByteArray("days1=0000000\r\ndays2=0000000\r\nkeep-armed=1\r\narmed1=1\r\narmed2=1");
}

// The file's bytes, and the same choices after the next start; alarm.dat
// and alarmfile.dat as they always were.
void TestAlarmDays::choicesFile()
{
    QFETCH(QString, days1);
    QFETCH(QString, days2);
    QFETCH(bool, keepArmed);
    QFETCH(bool, arm1);
    QFETCH(bool, arm2);
    QFETCH(QByteArray, bytes);
    AlarmWindow w;
    w.setDays(1, days1);
    w.setDays(2, days2);
    w.find<QCheckBox>("keepArmed")->setChecked(keepArmed);
    if (arm1)
        w.arm(1, Morning);
    if (arm2)
        w.arm(2, QTime(7, 0));
    w.form->close();
    QCOMPARE(w.fake.read("alarmchoices.dat"), bytes);
    QCOMPARE(w.fake.read("alarm.dat"), (core::TimeText(Morning) + "\r\n" +
                                        core::TimeText(arm2 ? QTime(7, 0) : core::AlarmPickerStart))
                                           .toUtf8());
    QCOMPARE(QFileInfo(w.fake.path("alarmchoices.dat")).permissions() & 0x0077,
             QFileDevice::Permissions());

    w.start();
    QCOMPARE(w.days(1), days1);
    QCOMPARE(w.days(2), days2);
    QCOMPARE(w.armButton(1)->text(), QString(keepArmed && arm1 ? "Disable" : "Activate"));
    QCOMPARE(w.armButton(2)->text(), QString(keepArmed && arm2 ? "Disable" : "Activate"));
    w.form->close();
    QCOMPARE(w.fake.read("alarmchoices.dat"), bytes);
}

void TestAlarmDays::damagedChoicesFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = "days1=1111100\r\ndays2=1111111\r\nkeep-armed=1\r\narmed1=1\r\n";
    QTest::newRow("a line missing") << good;
    QTest::newRow("a day not 0 or 1")
        << QByteArray(good).replace("1111100", "11x1100") + "armed2=0";
    QTest::newRow("six days") << QByteArray(good).replace("1111100", "111110") + "armed2=0";
    QTest::newRow("a name repeated") << good + "armed1=0";
    QTest::newRow("an unknown name") << good + "armed3=0";
    QTest::newRow("a flag of 2") << good + "armed2=2";
    QTest::newRow("no equals sign") << good + "armed2";
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe days1=\x01", 11);
}

// Defaults (every day, nothing armed), told once in the program's words;
// the next close writes a sound one in its place.
void TestAlarmDays::damagedChoicesFile()
{
    QFETCH(QByteArray, bytes);
    AlarmWindow w;
    w.fake.write("alarmchoices.dat", bytes);
    w.start();
    QCOMPARE(w.fake.errors.size(), 1);
    QVERIFY(w.fake.errors[0].contains("alarmchoices.dat"));
    QVERIFY(w.fake.boxes.isEmpty());
    QCOMPARE(w.days(1), QString("1111111"));
    QCOMPARE(w.days(2), QString("1111111"));
    QCOMPARE(w.armButton(1)->text(), QString("Activate"));
    QVERIFY(!w.find<QCheckBox>("keepArmed")->isChecked());
    w.form->close();
    QCOMPARE(core::AlarmChoicesFromLines(
                 QString::fromUtf8(w.fake.read("alarmchoices.dat")).split("\r\n")),
             core::AlarmChoices());
}

// A user who never chose keeps the data folder exactly as it was.
void TestAlarmDays::nothingChosenWritesNoNewFile()
{
    AlarmWindow w;
    w.arm(1, Morning);
    w.form->close();
    QVERIFY(!QFileInfo::exists(w.fake.path("alarmchoices.dat")));
}

// The tray menu's Stop is the notification's: this ring only.
void TestAlarmDays::stopInTheTrayKeepsTheAlarm()
{
    AlarmWindow w;
    w.arm(1, QTime(7, 30));
    w.fake.runUntil(w.on(15, QTime(7, 30, 0, 500)));
    auto* stop = Find<QAction>(*w.form, "trayStop");
    QVERIFY(stop->isVisible());
    stop->trigger();
    QCOMPARE(w.fake.sounds.last(), QString("stop"));
    QVERIFY(!stop->isVisible());
    QCOMPARE(w.armButton(1)->text(), QString("Disable"));
    QCOMPARE(w.fake.wallClockArmedFor,
             w.on(16, QTime(7, 30)).toMSecsSinceEpoch() + core::TickMarginMsecs);
}

// The window's Disable keeps its meaning: stopped and disarmed.
void TestAlarmDays::disableStillDisarms()
{
    AlarmWindow w;
    w.arm(1, QTime(7, 30));
    w.fake.runUntil(w.on(15, QTime(7, 30, 0, 500)));
    QTest::mouseClick(w.armButton(1), Qt::LeftButton);
    QCOMPARE(w.fake.sounds, (QStringList{w.defaultSound(), "stop"}));
    QCOMPARE(w.armButton(1)->text(), QString("Activate"));
    QCOMPARE(w.fake.wallClockArmedFor, std::nullopt);
}

void TestAlarmDays::startAtLogin_data()
{
    QTest::addColumn<bool>("startsBefore");
    QTest::addColumn<bool>("systemAgrees");
    QTest::addColumn<bool>("startsAfter");
    QTest::addColumn<int>("errors");
    QTest::newRow("turned on") << false << true << true << 0;
    QTest::newRow("turned off") << true << true << false << 0;
    QTest::newRow("refused: told, and the box shows the truth") << false << false << false << 1;
}

// The check box shows whether the program starts at login, whoever made it
// so, and clicking it adds or removes that start.
void TestAlarmDays::startAtLogin()
{
    QFETCH(bool, startsBefore);
    QFETCH(bool, systemAgrees);
    QFETCH(bool, startsAfter);
    QFETCH(int, errors);
    AlarmWindow w;
    w.fake.loginStart = startsBefore;
    w.fake.loginStartChanges = systemAgrees;
    w.start();
    auto* box = w.find<QCheckBox>("startAtLogin");
    QCOMPARE(box->isChecked(), startsBefore);
    QCOMPARE(box->accessibleName(), QString("Start Tavelin at login"));
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(w.fake.loginStart, startsAfter);
    QCOMPARE(box->isChecked(), startsAfter);
    QCOMPARE(w.fake.errors.size(), errors);
    // Not a data file: nothing of it is written at close.
    w.form->close();
    QVERIFY(!QFileInfo::exists(w.fake.path("alarmchoices.dat")));
}

// Ctrl+M hides the window to the tray from any page, the Alarm Clock page
// too, where no button does.
void TestAlarmDays::hideToTrayFromEveryPage()
{
    for (int page = 0; page < PageCount; ++page) {
        AlarmWindow w;
        QVERIFY(ShowActive(*w.form));
        ShowPage(*w.form, Page(page));
        QTest::keyClick(w.form.get(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY2(w.form->isHidden(), qPrintable(QString::number(page)));
        QVERIFY(Find<QSystemTrayIcon>(*w.form, "trayIcon")->isVisible());
    }
}

void TestAlarmDays::closingWithAnAlarmArmed_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("keepArmed");
    QTest::addColumn<bool>("told");
    QTest::newRow("armed: told it will not ring") << true << false << true;
    QTest::newRow("armed and kept: nothing to tell") << true << true << false;
    QTest::newRow("nothing armed") << false << false << false;
}

void TestAlarmDays::closingWithAnAlarmArmed()
{
    QFETCH(bool, armed);
    QFETCH(bool, keepArmed);
    QFETCH(bool, told);
    AlarmWindow w;
    if (armed)
        w.arm(1, Morning);
    w.find<QCheckBox>("keepArmed")->setChecked(keepArmed);
    w.form->close();
    QCOMPARE(w.fake.notified(),
             told ? QStringList{"Tavelin is closed: the alarm will not ring"} : QStringList{});
}

QTEST_MAIN(TestAlarmDays)
#include "test_alarmdays.moc"
