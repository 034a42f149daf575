// The desktop notifications of a ringing alarm and what their buttons do,
// the tray icon's menu and tooltip, a missed alarm and a missing tray, all
// against the fake clock and the fake notification server.

#include "alarmschedule.h"
#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "regional.h"
#include "tabs.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTimeEdit>
#include <QtTest>

namespace
{
const QTime Alarm1At(7, 30, 0);
const QTime Alarm2At(7, 45, 0);

// How the window stands when the alarm starts ringing.
enum class Where { Active, Behind, Minimised, InTray };
// How the user ends a ringing alarm.
enum class Ending { NotificationStop, TrayStop, TraySnooze, PageDisable, Preview };

struct AlarmWindow {
    FakePlatform fake;
    std::unique_ptr<MainWindow> form;
    // Another program's window, for the main window to be behind.
    QWidget other;

    AlarmWindow()
    {
        fake.seedEmptyDataFiles();
        form = std::make_unique<MainWindow>(fake, fake.dataFolder());
        Find<QTimeEdit>(*form, "alarmPage", "alarm1Time")->setTime(Alarm1At);
        Find<QTimeEdit>(*form, "alarmPage", "alarm2Time")->setTime(Alarm2At);
    }
    QPushButton* button(const char* name) const
    {
        return Find<QPushButton>(*form, "alarmPage", name);
    }
    QSystemTrayIcon* tray() const { return Find<QSystemTrayIcon>(*form, "trayIcon"); }
    QAction* trayAction(const char* name) const { return Find<QAction>(*form, name); }
    QString status() const { return Find<QLabel>(*form, "alarmPage", "status")->text(); }
    QDateTime at(QTime time) const { return QDateTime(fake.clock.date(), time); }
    // The window as the user left it before the alarm.
    bool place(Where where)
    {
        if (!ShowActive(*form))
            return false;
        switch (where) {
        case Where::Active:
            return true;
        case Where::Behind:
            return ShowActive(other);
        case Where::Minimised:
            form->showMinimized();
            return form->isMinimized();
        case Where::InTray:
            Find<QPushButton>(*form, "minimizeToTrayButton")->click();
            return form->isHidden() && tray()->isVisible();
        }
        return false;
    }
    // Alarm 1 armed, and the clock run to half a second into its ring.
    void ringAlarm1()
    {
        button("arm1Button")->click();
        fake.runUntil(at(Alarm1At.addMSecs(500)));
    }
    QString defaultSound() const { return "play " + fake.path("alarm.wav"); }
};

QStringList Keys(const platform::Notification& notification)
{
    QStringList keys;
    for (const auto& [key, label] : notification.actions)
        keys.append(key);
    return keys;
}
} // namespace

Q_DECLARE_METATYPE(Where)
Q_DECLARE_METATYPE(Ending)

class TestNotifications : public QObject
{
    Q_OBJECT
private slots:
    void alarmNotifiedWhenTheWindowIsNotLookedAt_data();
    void alarmNotifiedWhenTheWindowIsNotLookedAt();
    void snoozeActionRingsAgain599SecondsLater_data();
    void snoozeActionRingsAgain599SecondsLater();
    void stopActionKeepsTheAlarm_data();
    void stopActionKeepsTheAlarm();
    void ringingEndedInTheWindowWithdraws_data();
    void ringingEndedInTheWindowWithdraws();
    void buttonsOfAnEndedRingingDoNothing();
    void defaultActionShowsTheAlarmPage();
    void withoutServer_data();
    void withoutServer();
    void statusSaysWhatRings_data();
    void statusSaysWhatRings();
    void trayAsksForAttentionWhileRinging_data();
    void trayAsksForAttentionWhileRinging();
    void trayMenu();
    void trayQuitSavesAsClosing();
    void missedAlarmIsTold();
    void noTrayToldOnce();
};

void TestNotifications::alarmNotifiedWhenTheWindowIsNotLookedAt_data()
{
    QTest::addColumn<Where>("where");
    QTest::addColumn<bool>("notified");
    QTest::newRow("active window") << Where::Active << false;
    QTest::newRow("behind another window") << Where::Behind << true;
    QTest::newRow("minimised") << Where::Minimised << true;
    QTest::newRow("hidden in the tray") << Where::InTray << true;
}

void TestNotifications::alarmNotifiedWhenTheWindowIsNotLookedAt()
{
    QFETCH(Where, where);
    QFETCH(bool, notified);
    AlarmWindow w;
    QVERIFY(w.place(where));
    w.ringAlarm1();
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
    if (!notified) {
        QVERIFY(w.fake.notifications.isEmpty());
        return;
    }
    QCOMPARE(w.fake.notifications.size(), 1);
    const platform::Notification& sent = w.fake.notifications[0].notification;
    QCOMPARE(sent.summary, "Alarm 1 — " + core::TimeText(Alarm1At));
    QCOMPARE(sent.body, QString("Alarm 1 is ringing."));
    QVERIFY(sent.urgent);
    QCOMPARE(Keys(sent), (QStringList{"default", "snooze", "stop"}));
    // The window stays where it was: the notification is how it is found.
    QCOMPARE(w.form->isHidden(), where == Where::InTray);
}

void TestNotifications::snoozeActionRingsAgain599SecondsLater_data()
{
    QTest::addColumn<bool>("fromNotification"); // false: the page's Snooze button
    QTest::newRow("Snooze button") << false;
    QTest::newRow("notification's Snooze") << true;
}

// Either way the same: silent at once, and the sound again on the 599th tick,
// 07:39:59; hidden in the tray, that ring is notified anew.
void TestNotifications::snoozeActionRingsAgain599SecondsLater()
{
    QFETCH(bool, fromNotification);
    AlarmWindow w;
    QVERIFY(w.place(Where::InTray));
    w.ringAlarm1();
    if (fromNotification)
        w.fake.choose("snooze");
    else
        w.button("snoozeButton")->click();
    QCOMPARE(w.fake.sounds, (QStringList{w.defaultSound(), "stop"}));
    QVERIFY(w.fake.shown().isEmpty());
    QCOMPARE(w.status(), "Snoozed until " + core::TimeText(QTime(7, 39, 59)));
    w.fake.runUntil(w.at(QTime(7, 39, 58, 999)));
    QCOMPARE(w.fake.sounds.size(), 2);
    w.fake.runUntil(w.at(QTime(7, 39, 59, 100)));
    QCOMPARE(w.fake.sounds, (QStringList{w.defaultSound(), "stop", w.defaultSound()}));
    QCOMPARE(w.fake.shown(), QStringList{"Snooze over — " + core::TimeText(QTime(7, 39, 59))});
    QCOMPARE(w.fake.notifications.last().notification.body, QString("The snooze is ringing."));
}

void TestNotifications::stopActionKeepsTheAlarm_data()
{
    QTest::addColumn<int>("alarm");
    QTest::addColumn<bool>("snoozedFirst");
    QTest::newRow("alarm 1") << 1 << false;
    QTest::newRow("alarm 2") << 2 << false;
    QTest::newRow("alarm 1 again after its snooze") << 1 << true;
}

// Stop silences this ring only: the alarm stays armed, its button still
// reads "Disable", and it rings again the next day. The button says so.
void TestNotifications::stopActionKeepsTheAlarm()
{
    QFETCH(int, alarm);
    QFETCH(bool, snoozedFirst);
    AlarmWindow w;
    QVERIFY(w.place(Where::InTray));
    const char* arm = alarm == 1 ? "arm1Button" : "arm2Button";
    const QTime ringsAt = alarm == 1 ? Alarm1At : Alarm2At;
    w.button(arm)->click();
    w.fake.runUntil(w.at(ringsAt.addMSecs(500)));
    if (snoozedFirst) {
        w.fake.choose("snooze");
        w.fake.runUntil(w.at(ringsAt.addSecs(600)));
    }
    QCOMPARE(w.fake.shown().size(), 1);
    QCOMPARE(
        w.fake.notifications.last().notification.actions.last(),
        std::pair(QString("stop"), "Stop — rings again tomorrow at " + core::TimeText(ringsAt)));
    w.fake.sounds.clear();
    w.fake.choose("stop");
    QCOMPARE(w.fake.sounds, QStringList{"stop"});
    QVERIFY(w.fake.shown().isEmpty());
    QCOMPARE(w.button(arm)->text(), QString("Disable"));
    QCOMPARE(w.status(), QString("Alarm %1 is armed and rings tomorrow at %2.")
                             .arg(alarm)
                             .arg(core::TimeText(ringsAt)));
    const QDateTime tomorrow = w.at(ringsAt).addDays(1);
    QCOMPARE(w.fake.wallClockArmedFor, tomorrow.toMSecsSinceEpoch() + core::TickMarginMsecs);
    w.fake.runUntil(tomorrow.addMSecs(-1000));
    QCOMPARE(w.fake.sounds, QStringList{"stop"});
    w.fake.runUntil(tomorrow.addMSecs(500));
    QCOMPARE(w.fake.sounds, (QStringList{"stop", w.defaultSound()}));
}

void TestNotifications::ringingEndedInTheWindowWithdraws_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Snooze") << "snoozeButton";
    QTest::newRow("Disable") << "arm1Button";
    QTest::newRow("preview") << "previewButton";
}

void TestNotifications::ringingEndedInTheWindowWithdraws()
{
    QFETCH(QString, button);
    AlarmWindow w;
    QVERIFY(w.place(Where::Behind));
    w.ringAlarm1();
    QCOMPARE(w.fake.shown().size(), 1);
    w.button(qPrintable(button))->click();
    QVERIFY(w.fake.shown().isEmpty());
    QCOMPARE(w.fake.notifications.size(), 1);
}

// A notification left on the desktop after its ringing ended: its Snooze
// must not start a snooze nor its Stop disarm.
void TestNotifications::buttonsOfAnEndedRingingDoNothing()
{
    AlarmWindow w;
    QVERIFY(w.place(Where::InTray));
    w.ringAlarm1();
    w.fake.runUntil(w.at(Alarm1At.addSecs(1)));
    // The ringing ends in the window, while the server still shows the
    // notification.
    w.button("previewButton")->click();
    w.button("previewButton")->click();
    const QStringList sounds = w.fake.sounds;
    w.fake.choose("snooze");
    w.fake.choose("stop");
    QCOMPARE(w.fake.sounds, sounds);
    QCOMPARE(w.button("arm1Button")->text(), QString("Disable"));
    QVERIFY(!w.status().startsWith("Snoozed"));
}

void TestNotifications::defaultActionShowsTheAlarmPage()
{
    AlarmWindow w;
    QVERIFY(w.place(Where::InTray));
    ShowPage(*w.form, Page::TimeTable);
    w.ringAlarm1();
    w.fake.choose("default");
    QVERIFY(w.form->isVisible());
    QVERIFY(!w.tray()->isVisible());
    QCOMPARE(ShownPage(*w.form), Page::AlarmClock);
    // Brought forward, it still rings until the user stops it.
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
}

void TestNotifications::withoutServer_data()
{
    QTest::addColumn<Where>("where");
    QTest::addColumn<bool>("classicTray"); // false: a D-Bus status-item tray
    QTest::addColumn<QStringList>("trayMessages");
    QTest::addColumn<bool>("cameForward");
    const QString summary = "Alarm 1 — " + core::TimeText(Alarm1At);
    QTest::newRow("classic tray: its own balloon")
        << Where::InTray << true << QStringList{summary} << false;
    QTest::newRow("status-item tray: the window comes forward")
        << Where::InTray << false << QStringList{} << true;
    QTest::newRow("minimised: the window comes forward")
        << Where::Minimised << true << QStringList{} << true;
}

// No notification server: nothing fails; a classic tray shows its own
// balloon, and otherwise the window comes forward on the Alarm Clock page.
void TestNotifications::withoutServer()
{
    QFETCH(Where, where);
    QFETCH(bool, classicTray);
    QFETCH(QStringList, trayMessages);
    QFETCH(bool, cameForward);
    AlarmWindow w;
    w.fake.notificationServer = false;
    w.fake.trayDoubleClicks = classicTray;
    QVERIFY(w.place(where));
    w.ringAlarm1();
    // Unsent is told from the event loop.
    QCOMPARE(w.fake.notifications.size(), 1);
    QVERIFY(w.fake.trayMessages.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(w.fake.trayMessages, trayMessages);
    QCOMPARE(w.form->isVisible() && !w.form->isMinimized(), cameForward);
    if (cameForward)
        QCOMPARE(ShownPage(*w.form), Page::AlarmClock);
    QVERIFY(w.fake.errors.isEmpty());
    QVERIFY(w.fake.boxes.isEmpty());
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
}

void TestNotifications::statusSaysWhatRings_data()
{
    QTest::addColumn<QString>("arm");
    QTest::addColumn<QTime>("until");
    QTest::addColumn<bool>("snoozeFirst");
    QTest::addColumn<QString>("status");
    QTest::newRow("alarm 1") << "arm1Button" << Alarm1At << false << "Alarm 1 is ringing.";
    QTest::newRow("alarm 2") << "arm2Button" << Alarm2At << false << "Alarm 2 is ringing.";
    QTest::newRow("the snooze") << "arm1Button" << Alarm1At.addSecs(599) << true
                                << "The snooze is ringing.";
}

// The page's status line says what rings, and the tray icon's tooltip adds
// it under the program's name, as it does when the next alarm rings and
// until when a snooze lasts.
void TestNotifications::statusSaysWhatRings()
{
    QFETCH(QString, arm);
    QFETCH(QTime, until);
    QFETCH(bool, snoozeFirst);
    QFETCH(QString, status);
    AlarmWindow w;
    QVERIFY(w.place(Where::InTray));
    w.button(qPrintable(arm))->click();
    if (snoozeFirst) {
        w.fake.runUntil(w.at(Alarm1At.addMSecs(500)));
        w.button("snoozeButton")->click();
    }
    QCOMPARE(w.tray()->toolTip(), "Tavelin Organizer | QERN\n" + w.status());
    w.fake.runUntil(w.at(until.addMSecs(500)));
    QCOMPARE(w.status(), status);
    QCOMPARE(w.tray()->toolTip(), "Tavelin Organizer | QERN\n" + status);
    w.button("snoozeButton")->click();
    const QString snoozed = "Snoozed until " + core::TimeText(until.addSecs(599));
    QCOMPARE(w.status(), snoozed);
    QCOMPARE(w.tray()->toolTip(), "Tavelin Organizer | QERN\n" + snoozed);
    w.button(qPrintable(arm))->click();
    QCOMPARE(w.tray()->toolTip(), QString("Tavelin Organizer | QERN"));
}

void TestNotifications::trayAsksForAttentionWhileRinging_data()
{
    QTest::addColumn<bool>("snoozeFirst");
    QTest::addColumn<Ending>("ending");
    QTest::newRow("the notification's Stop") << false << Ending::NotificationStop;
    QTest::newRow("the tray's Stop") << false << Ending::TrayStop;
    QTest::newRow("the tray's Snooze") << false << Ending::TraySnooze;
    QTest::newRow("the page's Disable") << false << Ending::PageDisable;
    QTest::newRow("the preview button") << false << Ending::Preview;
    QTest::newRow("the snooze's ring, the tray's Stop") << true << Ending::TrayStop;
    QTest::newRow("the snooze's ring, the page's Disable") << true << Ending::PageDisable;
}

// While an alarm or its snooze rings the icon in the tray asks for the user,
// and stands as usual again once the ringing ends, however it ends; the icon
// stays in the tray throughout.
void TestNotifications::trayAsksForAttentionWhileRinging()
{
    QFETCH(bool, snoozeFirst);
    QFETCH(Ending, ending);
    AlarmWindow w;
    QVERIFY(w.place(Where::InTray));
    w.button("arm1Button")->click();
    QCOMPARE(w.fake.trayStatus, platform::TrayStatus::Active);
    w.fake.runUntil(w.at(Alarm1At.addMSecs(500)));
    QCOMPARE(w.fake.trayStatus, platform::TrayStatus::NeedsAttention);
    if (snoozeFirst) {
        w.fake.choose("snooze");
        QCOMPARE(w.fake.trayStatus, platform::TrayStatus::Active);
        w.fake.runUntil(w.at(Alarm1At.addSecs(600)));
        QCOMPARE(w.fake.trayStatus, platform::TrayStatus::NeedsAttention);
    }
    switch (ending) {
    case Ending::NotificationStop:
        w.fake.choose("stop");
        break;
    case Ending::TrayStop:
        w.trayAction("trayStop")->trigger();
        break;
    case Ending::TraySnooze:
        w.trayAction("traySnooze")->trigger();
        break;
    case Ending::PageDisable:
        w.button("arm1Button")->click();
        break;
    case Ending::Preview:
        w.button("previewButton")->click();
        break;
    }
    QVERIFY(!w.status().endsWith("ringing."));
    QCOMPARE(w.fake.trayStatus, platform::TrayStatus::Active);
    QVERIFY(w.form->isHidden());
    QVERIFY(w.tray()->isVisible());
}

// Show Tavelin, Snooze and Stop while an alarm rings, the homework sync's
// setup and the export, Quit.
void TestNotifications::trayMenu()
{
    AlarmWindow w;
    QMenu* menu = w.tray()->contextMenu();
    QVERIFY(menu);
    QStringList items;
    for (QAction* action : menu->actions())
        items.append(action->text());
    QCOMPARE(items, (QStringList{"Show Tavelin", "Snooze", "Stop", "Sync homework…",
                                 "Export homework…", "Quit"}));
    QVERIFY(!w.trayAction("traySnooze")->isVisible());
    QVERIFY(!w.trayAction("trayStop")->isVisible());

    QVERIFY(w.place(Where::InTray));
    ShowPage(*w.form, Page::TimeTable);
    w.ringAlarm1();
    QVERIFY(w.trayAction("traySnooze")->isVisible());
    QCOMPARE(w.trayAction("trayStop")->text(),
             "Stop — rings again tomorrow at " + core::TimeText(Alarm1At));
    w.trayAction("traySnooze")->trigger();
    QCOMPARE(w.fake.sounds, (QStringList{w.defaultSound(), "stop"}));
    QVERIFY(w.status().startsWith("Snoozed until "));
    QVERIFY(!w.trayAction("traySnooze")->isVisible());
    QVERIFY(w.fake.shown().isEmpty());
    // Still in the tray: snoozing does not bring the window back.
    QVERIFY(w.form->isHidden());

    w.trayAction("trayShow")->trigger();
    QVERIFY(w.form->isVisible());
    QVERIFY(!w.tray()->isVisible());
    QCOMPARE(w.form->windowTitle(), QString("Tavelin >> Time Table"));
}

// Quit from the tray, the window hidden, writes every file as closing the
// window writes it, and ends the run.
void TestNotifications::trayQuitSavesAsClosing()
{
    const QStringList names = {"student_info.dat", "notes.txt", "hw.dat", "alarm.dat",
                               "alarmfile.dat"};
    QList<QByteArray> files[2];
    for (const bool fromTray : {false, true}) {
        FakePlatform fake;
        fake.seedEmptyDataFiles();
        fake.write("notes.txt", "exam friday\nlab");
        fake.write("hw.dat", "Math Ex=1\n");
        fake.write("alarm.dat", "06:45:00\n07:00:00");
        fake.write("alarmfile.dat", "/s/bell.wav\n");
        MainWindow form(fake, fake.dataFolder());
        QVERIFY(ShowActive(form));
        // Gone under the running program: only the save at the end brings
        // them back.
        for (const QString& name : names)
            QVERIFY(QFile::remove(fake.path(name)));
        QSignalSpy ended(&form, &MainWindow::closed);
        if (fromTray) {
            Find<QPushButton>(form, "minimizeToTrayButton")->click();
            QVERIFY(form.isHidden());
            Find<QAction>(form, "trayQuit")->trigger();
        } else {
            form.close();
        }
        QCOMPARE(ended.size(), 1);
        for (const QString& name : names) {
            QVERIFY2(QFile::exists(fake.path(name)), qPrintable(name));
            files[fromTray].append(fake.read(name));
        }
        QVERIFY(fake.boxes.isEmpty());
    }
    QCOMPARE(files[1], files[0]);
    QCOMPARE(files[1][1], QByteArray("exam friday\r\r\nlab"));
}

void TestNotifications::missedAlarmIsTold()
{
    AlarmWindow w;
    QVERIFY(w.place(Where::Active));
    w.button("arm1Button")->click();
    w.button("arm2Button")->click();
    // Asleep from 07:00 to 07:40: alarm 1's second passed unseen; 07:45 is
    // still to come.
    w.fake.jumpTo(w.at(QTime(7, 40, 0)));
    QVERIFY(w.fake.sounds.isEmpty());
    QCOMPARE(w.fake.notifications.size(), 1);
    QCOMPARE(w.fake.notifications[0].notification.body,
             "Alarm 1 (" + core::TimeText(Alarm1At) +
                 ") was missed while the computer was asleep or stopped.");
    w.fake.runUntil(w.at(Alarm2At.addMSecs(500)));
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
    // The window was looked at: no notification of the ringing.
    QCOMPARE(w.fake.notifications.size(), 1);
}

void TestNotifications::noTrayToldOnce()
{
    AlarmWindow w;
    w.fake.trayAvailable = false;
    QVERIFY(ShowActive(*w.form));
    for (int i = 0; i < 2; ++i) {
        w.form->showNormal();
        Find<QPushButton>(*w.form, "minimizeToTrayButton")->click();
        QVERIFY(w.form->isMinimized());
    }
    QCOMPARE(w.fake.notified(), QStringList{"No notification area: Tavelin is minimised instead"});
}

QTEST_MAIN(TestNotifications)
#include "test_notifications.moc"
