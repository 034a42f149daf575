// The Alarm Clock page as a user meets it: its controls, the arm, snooze and
// preview buttons and what they ask of the sound service, the tick against a
// fake clock, and the two data files through a close and the next start.

#include "alarmschedule.h"
#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "pseudotranslation.h"
#include "regional.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

namespace
{
// A window whose real timer stays out of the way: the test ticks by hand.
struct AlarmWindow {
    // Declared before form so that it is destroyed after it: the window is built on a reference to
    // this platform and must not outlive it.
    FakePlatform fake;
    std::unique_ptr<MainWindow> form;

    // The data files must be in place before the window is constructed, because the window reads
    // them as it starts. Tests that need other file contents build FakePlatform and MainWindow
    // themselves, since writing a file after this constructor would come too late.
    AlarmWindow()
    {
        fake.seedEmptyDataFiles();
        form = std::make_unique<MainWindow>(fake, fake.dataFolder());
    }
    // The lookup is limited to the alarm page because object names repeat across pages:
    // "browseButton" exists on the student page too.
    template <typename T> T* find(const char* name) const
    {
        return Find<T>(*form, "alarmPage", name);
    }
    QTimeEdit* alarm1() const { return find<QTimeEdit>("alarm1Time"); }
    QTimeEdit* alarm2() const { return find<QTimeEdit>("alarm2Time"); }
    QLineEdit* soundPath() const { return find<QLineEdit>("soundPath"); }
    void click(const char* button) const
    {
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
    }
    // The program looks at time, if a wall-clock moment is due by then; a
    // whole second stands for the moment just after it begins, when a look
    // lands.
    void tickAt(QTime time)
    {
        // Without the margin a look at exactly 07:30:00.000 would come before the moment the page
        // arms, which is the second plus TickMarginMsecs, and nothing would be due. A time with
        // milliseconds of its own, such as 07:30:01.400, is used as it stands.
        if (time.msec() == 0)
            time = time.addMSecs(core::TickMarginMsecs);
        // The date stays the clock's own, so a test can only move within one day and has to pass
        // its times in ascending order.
        fake.jumpTo(QDateTime(fake.clock.date(), time));
    }
    // The entry expected in fake.sounds when the path field is empty. The log holds "play " plus a
    // path for a start and "stop" for a stop, so tests compare the whole sequence of requests and
    // not just the last state.
    QString defaultSound() const { return "play " + fake.path("alarm.wav"); }
};
} // namespace

class TestAlarmPage : public QObject
{
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void pickersShowTheUsersTimeFormat();
    void armButtonsToggle_data();
    void armButtonsToggle();
    void previewPlaysChosenOrDefaultSound();
    void previewCaptionOutlivesASoundStoppedElsewhere();
    void captionsDecideNothing_data();
    void captionsDecideNothing();
    void browseSwitchesFilterAndBack_data();
    void browseSwitchesFilterAndBack();
    void soundDialogOpensWhereTheSoundIs_data();
    void soundDialogOpensWhereTheSoundIs();
    void alarmRingsOnceInItsSecond();
    void lateTickStillRings();
    void ringsWhileHiddenInTheTray();
    void bothAlarmsAtOnceRingOnce();
    void snoozeRestartsSound599TicksLater();
    void alarm2RingsWhileSnoozing();
    void disarmingEndsItsOwnSnooze_data();
    void disarmingEndsItsOwnSnooze();
    void earlyTickInTheSameSecondDoesNothing();
    void wakesOnlyWhenSomethingIsDue();
    void keptAwakeWhileRinging();
    void savesBothFilesByteExact();
    void loadAlarmTimes_data();
    void loadAlarmTimes();
    void loadSoundPathLastLineWins_data();
    void loadSoundPathLastLineWins();
};

// The text column is compared only for buttons, labels and the line edit. For the two time pickers
// it stays empty and unchecked here, as their text depends on the user's time format.
void TestAlarmPage::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("alarm1Label") << "alarm1Label"
                                 << "Alarm[1] Time" << QRect(43, 19, 84, 16);
    QTest::newRow("arm1Button") << "arm1Button"
                                << "Activate" << QRect(237, 15, 74, 24);
    QTest::newRow("alarm2Label") << "alarm2Label"
                                 << "Alarm[2] Time" << QRect(43, 56, 84, 16);
    QTest::newRow("arm2Button") << "arm2Button"
                                << "Activate" << QRect(237, 52, 74, 24);
    QTest::newRow("snoozeButton") << "snoozeButton"
                                  << "Snooze" << QRect(316, 15, 95, 61);
    QTest::newRow("soundLabel") << "soundLabel"
                                << "Alarm Sound:" << QRect(5, 166, 79, 16);
    QTest::newRow("browseButton") << "browseButton"
                                  << "Brows..." << QRect(408, 163, 75, 22);
    QTest::newRow("previewButton") << "previewButton"
                                   << ">" << QRect(489, 162, 30, 22);
    QTest::newRow("soundPath") << "soundPath"
                               << "" << QRect(87, 163, 316, 24);
    QTest::newRow("alarm1Time") << "alarm1Time"
                                << "" << QRect(133, 16, 98, 24);
    QTest::newRow("alarm2Time") << "alarm2Time"
                                << "" << QRect(133, 53, 98, 24);
}

void TestAlarmPage::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    AlarmWindow w;
    // qPrintable points into a temporary that lives until the end of the full expression, so its
    // result is passed straight on here and in the other tests, never stored.
    auto* widget = w.find<QWidget>(qPrintable(name));
    // Geometry is relative to the parent, so the expected rectangles mean something only if the
    // control sits directly on the page.
    QCOMPARE(widget->parentWidget(), Find<QWidget>(*w.form, "alarmPage"));
    QCOMPARE(widget->geometry(), geometry);
    if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), text);
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // With both data files empty the field starts empty, which is how the page says "default
        // sound".
        QCOMPARE(edit->text(), text);
        // Read-only, not disabled: it reads in full contrast.
        QVERIFY(edit->isReadOnly() && edit->isEnabled());
    }
    if (name == "previewButton")
        QVERIFY(widget->font().bold());
}

// Both pickers start at 12:09:22 when the file gives them no time. The text is compared with
// core::TimeText and not with a literal, so the test holds under a 12-hour and a 24-hour locale
// alike.
void TestAlarmPage::pickersShowTheUsersTimeFormat()
{
    AlarmWindow w;
    for (const char* name : {"alarm2Time", "alarm1Time"}) {
        auto* picker = w.find<QTimeEdit>(name);
        QCOMPARE(picker->time(), QTime(12, 9, 22));
        QCOMPARE(picker->text(), core::TimeText(QTime(12, 9, 22)));
    }
}

void TestAlarmPage::armButtonsToggle_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("alarm 1") << "arm1Button";
    QTest::newRow("alarm 2") << "arm2Button";
}

// Arming is silent; disarming always stops the sound, even a preview.
void TestAlarmPage::armButtonsToggle()
{
    QFETCH(QString, button);
    AlarmWindow w;
    auto* arm = w.find<QPushButton>(qPrintable(button));
    // The preview gives the test a sound to interrupt. Arming must add nothing to the log after
    // its "play", and the second press must add exactly one "stop".
    w.click("previewButton");
    w.click(qPrintable(button));
    QCOMPARE(arm->text(), QString("Disable"));
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
    w.click(qPrintable(button));
    QCOMPARE(arm->text(), QString("Activate"));
    QCOMPARE(w.fake.sounds, (QStringList{w.defaultSound(), "stop"}));
}

void TestAlarmPage::previewPlaysChosenOrDefaultSound()
{
    AlarmWindow w;
    auto* preview = w.find<QPushButton>("previewButton");
    w.click("previewButton");
    QCOMPARE(preview->text(), QString("#"));
    w.click("previewButton");
    QCOMPARE(preview->text(), QString(">"));
    // The path is read when the preview starts, so text set after the window was built takes
    // effect on the next press. The log then reads default, stop, bell.wav.
    w.soundPath()->setText("/music/bell.wav");
    w.click("previewButton");
    QCOMPARE(w.fake.sounds, (QStringList{w.defaultSound(), "stop", "play /music/bell.wav"}));
}

void TestAlarmPage::previewCaptionOutlivesASoundStoppedElsewhere()
{
    AlarmWindow w;
    auto* preview = w.find<QPushButton>("previewButton");
    w.click("previewButton");
    // Snooze stops the sound but leaves the preview button in its playing state. The next preview
    // press therefore still counts as a stop: the caption returns to ">" and a second "stop" is
    // logged, although nothing was playing any more.
    w.click("snoozeButton");
    QCOMPARE(preview->text(), QString("#"));
    w.click("previewButton");
    QCOMPARE(preview->text(), QString(">"));
    QCOMPARE(w.fake.sounds, (QStringList{w.defaultSound(), "stop", "stop"}));
}

// A caption is only what the user reads (a translation may say anything):
// with every button's text replaced before each click, the buttons still
// arm, ring, disarm, preview and stop.
void TestAlarmPage::captionsDecideNothing_data()
{
    QTest::addColumn<bool>("translated");
    QTest::newRow("captions changed under the buttons") << false;
    QTest::newRow("in another language") << true;
}

// Neither a caption changed behind the page's back nor a translated one
// changes what the buttons do.
void TestAlarmPage::captionsDecideNothing()
{
    QFETCH(bool, translated);
    // Declared before the window, so it outlives it. QTranslator's destructor takes it off the
    // application again, which keeps the captions of later tests plain.
    PseudoTranslator translation;
    if (translated)
        QCoreApplication::installTranslator(&translation);
    // The window is built after the translator is installed, so its captions are already
    // translated when they are first set.
    AlarmWindow w;
    // In the untranslated run every button in the window is wrapped in quotation marks before each
    // press, including the captions the page itself has just set. Code that compared a caption
    // with "Activate" or ">" to find its state would take the wrong branch.
    const auto click = [&](const char* name) {
        if (!translated)
            for (QPushButton* button : w.form->findChildren<QPushButton*>())
                button->setText("\u00ab" + button->text() + "\u00bb");
        w.click(name);
    };
    w.alarm1()->setTime(QTime(7, 30, 0));
    click("arm1Button");
    w.tickAt(QTime(7, 30, 0));
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
    // The second press must disarm: it logs "stop" and, with no alarm or snooze left, leaves no
    // wall-clock moment armed.
    click("arm1Button");
    w.tickAt(QTime(7, 30, 1));
    QVERIFY(!w.fake.wallClockArmedFor);
    click("previewButton");
    click("previewButton");
    // Alarm 2 still has its start time of 12:09:22, which lies ahead of the clock. Arming it must
    // set a wake-up and add no sound.
    click("arm2Button");
    QVERIFY(w.fake.wallClockArmedFor);
    QCOMPARE(w.fake.sounds, (QStringList{w.defaultSound(), "stop", w.defaultSound(), "stop"}));
    // Guards the test itself: the translated run proves nothing unless the caption really came
    // through the translator, and the other run must show no trace of it.
    QCOMPARE(PseudoTranslator::Marked(w.find<QPushButton>("arm2Button")->text()), translated);
}

void TestAlarmPage::browseSwitchesFilterAndBack_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("edit");
    QTest::newRow("chosen") << "/home/me/Sounds/bell.wav"
                            << "/home/me/Sounds/bell.wav";
    QTest::newRow("cancelled") << ""
                               << "/old.wav";
}

// An empty dialog answer means the user cancelled, and the path already in the field has to
// survive that.
void TestAlarmPage::browseSwitchesFilterAndBack()
{
    QFETCH(QString, answer);
    QFETCH(QString, edit);
    AlarmWindow w;
    w.soundPath()->setText("/old.wav");
    w.fake.dialogAnswers = {answer};
    w.click("browseButton");
    // Every format the alarm plays, and WAV alone as it always was.
    const QString sounds = "Sound Files|*.wav;*.flac;*.ogg;*.oga;*.opus;*.mp3|WAV Files|*.wav";
    QCOMPARE(w.fake.dialogFilters, QStringList{sounds});
    QCOMPARE(w.soundPath()->text(), edit);
    // The picture dialogs keep their own filter.
    Find<QPushButton>(*w.form, "studentPage", "browseButton")->click();
    // The second filter belongs to the student page's dialog. It shows that the sound filter is
    // not left behind in state the dialogs share.
    QCOMPARE(w.fake.dialogFilters.size(), 2);
    QVERIFY(w.fake.dialogFilters[1].startsWith("Pictures|"));
    QVERIFY(w.fake.dialogFilters[1].endsWith("|BMP Images|*.bmp"));
}

// The folder the sound dialog opens in for the path the field shows, then
// again after the first dialog was answered (an empty answer cancels).
// "@" marks a path in the test's folder, which the listed folders are in;
// "~" is the user's home.
void TestAlarmPage::soundDialogOpensWhereTheSoundIs_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("music"); // the system's Music folder; empty: it names none
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QString>("answer");
    // Two folders for each row, one for each of the two presses of the browse button.
    QTest::addColumn<QStringList>("opened");

    QTest::newRow("the shown sound's folder, though the file is not there")
        << "@m/s/bell.wav"
        << "Music" << QStringList{"m/s", "Music"} << "" << QStringList{"m/s", "m/s"};
    QTest::newRow("no sound chosen: Music")
        << ""
        << "Music" << QStringList{"Music"} << "" << QStringList{"Music", "Music"};
    // Same path as the first row, but m/s is not created. The folder has to exist for the dialog
    // to open there, while the sound file itself need not.
    QTest::newRow("the shown sound's folder gone: Music")
        << "@m/s/bell.wav"
        << "Music" << QStringList{"Music"} << "" << QStringList{"Music", "Music"};
    QTest::newRow("a relative path: Music, not the working directory")
        << "bell.wav"
        << "Music" << QStringList{"Music"} << "" << QStringList{"Music", "Music"};
    // Music is named here but never created, so the fallback goes one step further. The order is
    // the shown sound's folder, then Music, then home, taking the first that exists.
    QTest::newRow("no Music folder: home")
        << ""
        << "Music" << QStringList{} << "" << QStringList{"~", "~"};
    QTest::newRow("the system names no Music folder: home")
        << "@m/s/bell.wav"
        << "" << QStringList{} << "" << QStringList{"~", "~"};
    // The answer replaces the path in the field, so the second dialog starts from x/y. That folder
    // is created as well, otherwise the second dialog would fall back to Music.
    QTest::newRow("a sound chosen: the next dialog opens in its folder")
        << "@m/s/bell.wav"
        << "Music" << QStringList{"m/s", "Music", "x/y"} << "@x/y/chime.wav"
        << QStringList{"m/s", "x/y"};
}

void TestAlarmPage::soundDialogOpensWhereTheSoundIs()
{
    QFETCH(QString, shown);
    QFETCH(QString, music);
    QFETCH(QStringList, made);
    QFETCH(QString, answer);
    QFETCH(QStringList, opened);

    AlarmWindow w;
    // A path without the mark passes through unchanged. That matters for the empty string, which
    // has to stay empty to mean "no sound chosen" in the field and "cancelled" as an answer.
    const auto inTestFolder = [&w](const QString& path) {
        return path.startsWith('@') ? w.fake.path(path.mid(1)) : path;
    };
    // An empty name is handed over as an empty string and not joined to the test folder, so the
    // fake can play a system that names no Music folder.
    w.fake.musicFolder = music.isEmpty() ? QString() : w.fake.path(music);
    QDir folder(w.fake.dir.path());
    // mkpath creates the parents too, so "m/s" needs no separate entry for "m".
    for (const QString& name : made)
        QVERIFY(folder.mkpath(name));
    w.soundPath()->setText(inTestFolder(shown));
    // One answer is queued for two presses: the test needs the second dialog only for the folder
    // it opens in.
    w.fake.dialogAnswers = {inTestFolder(answer)};
    w.click("browseButton");
    w.click("browseButton");

    QStringList expected;
    for (const QString& name : opened)
        expected.append(name == QLatin1String("~") ? w.fake.homeFolder : w.fake.path(name));
    QCOMPARE(w.fake.dialogFolders, expected);
}

void TestAlarmPage::alarmRingsOnceInItsSecond()
{
    AlarmWindow w;
    w.alarm1()->setTime(QTime(7, 30, 0));
    w.click("arm1Button");
    // The second before the alarm is looked at as well, to catch a ring that comes early. The two
    // looks after 07:30:00 catch one that repeats.
    w.tickAt(QTime(7, 29, 59));
    QVERIFY(w.fake.sounds.isEmpty());
    w.tickAt(QTime(7, 30, 0));
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
    w.tickAt(QTime(7, 30, 1));
    w.tickAt(QTime(7, 30, 2));
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
}

void TestAlarmPage::ringsWhileHiddenInTheTray()
{
    AlarmWindow w;
    // A window that was never shown already reports isHidden, so without this the check after the
    // tray button would pass whatever the button did.
    w.form->show();
    w.alarm1()->setTime(QTime(7, 45, 0));
    w.click("arm1Button");
    Find<QPushButton>(*w.form, "minimizeToTrayButton")->click();
    QVERIFY(w.form->isHidden());
    w.tickAt(QTime(7, 45, 0));
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
    // Ringing must not bring the window back out of the tray.
    QVERIFY(w.form->isHidden());
}

// A busy machine delays the tick meant for 07:30:00 into the next second.
void TestAlarmPage::lateTickStillRings()
{
    AlarmWindow w;
    w.alarm2()->setTime(QTime(7, 30, 0));
    w.soundPath()->setText("/s/bell.wav");
    w.click("arm2Button");
    w.tickAt(QTime(7, 29, 59));
    // The look comes 1.4 seconds after the alarm time. A test for equality with the current second
    // would miss it; the alarm has to ring for a moment that has passed since the last look.
    w.tickAt(QTime(7, 30, 1, 400));
    QCOMPARE(w.fake.sounds, QStringList{"play /s/bell.wav"});
}

void TestAlarmPage::bothAlarmsAtOnceRingOnce()
{
    AlarmWindow w;
    w.alarm2()->setTime(QTime(7, 30, 0));
    w.alarm1()->setTime(QTime(7, 30, 0));
    w.click("arm1Button");
    w.click("arm2Button");
    // Two alarms due in the same look give one "play", not two.
    w.tickAt(QTime(7, 30, 0));
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
}

// Snooze pressed at tick t (here with no alarm sounding) silences at once and
// the sound comes back on tick t + 599.
void TestAlarmPage::snoozeRestartsSound599TicksLater()
{
    AlarmWindow w;
    QTime t(8, 0, 0);
    w.tickAt(t);
    w.click("snoozeButton");
    QCOMPARE(w.fake.sounds, QStringList{"stop"});
    // Ticks 1 to 598 pass in silence. The size of the log is not checked in the loop, but a sound
    // at any of them would show up in the comparison after it.
    for (int i = 1; i < 599; ++i)
        w.tickAt(t.addSecs(i));
    w.click("snoozeButton"); // pressed again: the countdown is not restarted
    QCOMPARE(w.fake.sounds, (QStringList{"stop", "stop"}));
    w.tickAt(t.addSecs(599));
    QCOMPARE(w.fake.sounds, (QStringList{"stop", "stop", w.defaultSound()}));
    // Back to idle: the next snooze counts a full 599 ticks again.
    for (int i = 600; i < 1300; ++i)
        w.tickAt(t.addSecs(i));
    QCOMPARE(w.fake.sounds.size(), 3);
    // Pressed after tick 1299, so the sound is due at 1299 + 599 = 1898. The press adds the fourth
    // log entry, "stop", and the loop up to 1897 must add no more.
    w.click("snoozeButton");
    for (int i = 1300; i < 1898; ++i)
        w.tickAt(t.addSecs(i));
    QCOMPARE(w.fake.sounds.size(), 4);
    w.tickAt(t.addSecs(1898));
    QCOMPARE(w.fake.sounds.last(), w.defaultSound());
}

// Alarm 1 falling due during a snooze makes no sound of its own, while alarm 2 does. Neither ends
// the snooze. The countdown counts looks and not elapsed seconds: the jumps to 07:30:00 and
// 07:31:00 count one each, so 599 - 2 = 597 remain and the snooze rings at 07:40:57.
void TestAlarmPage::alarm2RingsWhileSnoozing()
{
    AlarmWindow w;
    w.alarm1()->setTime(QTime(7, 30, 0));
    w.alarm2()->setTime(QTime(7, 31, 0));
    w.click("arm1Button");
    w.click("arm2Button");
    w.tickAt(QTime(7, 29, 0));
    w.click("snoozeButton");
    w.tickAt(QTime(7, 30, 0));
    QCOMPARE(w.fake.sounds, QStringList{"stop"});
    w.tickAt(QTime(7, 31, 0));
    QCOMPARE(w.fake.sounds, (QStringList{"stop", w.defaultSound()}));
    // The countdown went on through both ticks: 597 more and it rings.
    for (int i = 1; i < 597; ++i)
        w.tickAt(QTime(7, 31, 0).addSecs(i));
    QCOMPARE(w.fake.sounds.size(), 2);
    w.tickAt(QTime(7, 31, 0).addSecs(597));
    QCOMPARE(w.fake.sounds, (QStringList{"stop", w.defaultSound(), w.defaultSound()}));
}

// Alarm rings, Snooze, Disable: the snooze was that alarm's and ends with
// it. Disabling the other alarm leaves the snooze to ring.
void TestAlarmPage::disarmingEndsItsOwnSnooze_data()
{
    QTest::addColumn<QString>("ringing");
    QTest::addColumn<QString>("disarmed");
    // Whether the sound returns after the snooze once the button in "disarmed" has been pressed.
    QTest::addColumn<bool>("ringsAgain");
    QTest::newRow("alarm 1 snoozed, alarm 1 disabled") << "arm1Button"
                                                       << "arm1Button" << false;
    QTest::newRow("alarm 2 snoozed, alarm 2 disabled") << "arm2Button"
                                                       << "arm2Button" << false;
    QTest::newRow("alarm 1 snoozed, alarm 2 disabled") << "arm1Button"
                                                       << "arm2Button" << true;
}

// The alarm rings at 07:30:00 and is snoozed, so its sound would return 599 seconds later, at
// 07:39:59. The second run ends 700 seconds after the ring, at 07:41:40: late enough to see that
// sound, and far from the other alarm at 09:00.
void TestAlarmPage::disarmingEndsItsOwnSnooze()
{
    QFETCH(QString, ringing);
    QFETCH(QString, disarmed);
    QFETCH(bool, ringsAgain);
    AlarmWindow w;
    const QTime due(7, 30, 0);
    (ringing == "arm1Button" ? w.alarm1() : w.alarm2())->setTime(due);
    (ringing == "arm1Button" ? w.alarm2() : w.alarm1())->setTime(QTime(9, 0, 0));
    w.click("arm1Button");
    w.click("arm2Button");
    w.fake.runUntil(QDateTime(w.fake.clock.date(), due.addMSecs(500)));
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
    w.click("snoozeButton");
    w.click(qPrintable(disarmed));
    QCOMPARE(w.find<QPushButton>(qPrintable(disarmed))->text(), QString("Activate"));
    // Drops the first ring and the stops from the snooze and the disarming, so that whatever is
    // logged afterwards can only come from the snooze running out.
    w.fake.sounds.clear();
    w.fake.runUntil(QDateTime(w.fake.clock.date(), due.addSecs(700)));
    QCOMPARE(w.fake.sounds, ringsAgain ? QStringList{w.defaultSound()} : QStringList{});
    // Holds in every row: the snooze has either been cancelled or has run out by now, and the
    // status line must not go on announcing it.
    QCOMPARE(w.find<QLabel>("status")->text().startsWith("Snoozed"), false);
}

void TestAlarmPage::earlyTickInTheSameSecondDoesNothing()
{
    AlarmWindow w;
    w.alarm1()->setTime(QTime(7, 30, 0));
    w.click("arm1Button");
    w.tickAt(QTime(7, 30, 0, 5));
    // A second look within 07:30:00 must not ring again: the log still holds one "play".
    w.tickAt(QTime(7, 30, 0, 999));
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
    w.click("snoozeButton");
    w.tickAt(QTime(7, 30, 1, 5));
    w.tickAt(QTime(7, 30, 1, 998));
    // One tick of the snooze counted, not two: it rings 598 seconds on.
    for (int i = 2; i < 599; ++i)
        w.tickAt(QTime(7, 30, 0).addSecs(i));
    // The log holds the ring and the stop from Snooze. Had both looks in 07:30:01 been counted,
    // the 599th count would have fallen on the last pass of the loop and a third entry would be
    // here.
    QCOMPARE(w.fake.sounds.size(), 2);
    w.tickAt(QTime(7, 30, 0).addSecs(599));
    QCOMPARE(w.fake.sounds.last(), w.defaultSound());
}

// Nothing armed, nothing wakes the program; an armed alarm wakes it on its
// second, a snooze on each second it counts.
void TestAlarmPage::wakesOnlyWhenSomethingIsDue()
{
    AlarmWindow w;
    const QDate today = w.fake.clock.date();
    QCOMPARE(w.fake.wallClockArmedFor, std::nullopt);
    w.alarm1()->setTime(QTime(6, 30, 0));
    w.click("arm1Button");
    // The fake clock starts at 07:00:00.000, so 06:30 has already passed today and the alarm is
    // set for tomorrow.
    QCOMPARE(
        w.fake.wallClockArmedFor,
        QDateTime(today.addDays(1), QTime(6, 30, 0, core::TickMarginMsecs)).toMSecsSinceEpoch());
    // Changing the time of an armed alarm moves the wake-up at once, without disarming and arming
    // again. As 07:45:10 is still ahead, the date goes back to today.
    w.alarm1()->setTime(QTime(7, 45, 10));
    QCOMPARE(w.fake.wallClockArmedFor,
             QDateTime(today, QTime(7, 45, 10, core::TickMarginMsecs)).toMSecsSinceEpoch());
    w.click("arm1Button");
    QCOMPARE(w.fake.wallClockArmedFor, std::nullopt);
    // Snoozed at 07:00:00.000, the first second it counts is this one.
    w.click("snoozeButton");
    QCOMPARE(w.fake.wallClockArmedFor,
             QDateTime(today, QTime(7, 0, 0, core::TickMarginMsecs)).toMSecsSinceEpoch());
}

// The computer stays awake from the first ring to whatever stops it (a
// snooze, disarming) and again while the snooze's end rings; a preview is
// no alarm, and a ring going on keeps the one request.
void TestAlarmPage::keptAwakeWhileRinging()
{
    AlarmWindow w;
    w.alarm1()->setTime(QTime(7, 30, 0));
    w.alarm2()->setTime(QTime(7, 30, 5));
    w.click("previewButton");
    // The preview is started and stopped before anything is armed, so a request it made would show
    // in the empty list checked below.
    w.click("previewButton");
    w.click("arm1Button");
    w.click("arm2Button");
    QCOMPARE(w.fake.keptAwake, QList<bool>{});
    w.tickAt(QTime(7, 30, 0));
    QCOMPARE(w.fake.keptAwake, QList<bool>{true});
    // Alarm 2 starts the sound again while alarm 1 is still ringing. That logs another "play" but
    // no second true: each entry in keptAwake is a change, and the requests have to stay paired.
    w.tickAt(QTime(7, 30, 5));
    QCOMPARE(w.fake.sounds,
             (QStringList{w.defaultSound(), "stop", w.defaultSound(), w.defaultSound()}));
    QCOMPARE(w.fake.keptAwake, QList<bool>{true});
    w.click("snoozeButton");
    QCOMPARE(w.fake.keptAwake, (QList<bool>{true, false}));
    // Snoozed after the second 07:30:05, the sound returns 599 seconds later at 07:40:04, well
    // inside this run, and asks again to keep the computer awake.
    w.fake.runUntil(QDateTime(w.fake.clock.date(), QTime(7, 45, 0)));
    QCOMPARE(w.fake.sounds.last(), w.defaultSound());
    QCOMPARE(w.fake.keptAwake, (QList<bool>{true, false, true}));
    w.click("arm1Button");
    QCOMPARE(w.fake.keptAwake, (QList<bool>{true, false, true, false}));
}

void TestAlarmPage::savesBothFilesByteExact()
{
    AlarmWindow w;
    w.alarm1()->setTime(QTime(6, 45, 0));
    w.alarm2()->setTime(QTime(7, 0, 0));
    w.soundPath()->setText("C:\\Sounds\\bell.wav");
    w.form->close();
    // The two times are joined by CR LF with no line break after the last, 8 + 2 + 8 = 18 bytes.
    // The sound file likewise holds the bare path.
    QCOMPARE(w.fake.read("alarm.dat"), QByteArray("06:45:00\r\n07:00:00"));
    QCOMPARE(w.fake.read("alarmfile.dat"), QByteArray("C:\\Sounds\\bell.wav"));
    QCOMPARE(w.fake.read("alarmfile.dat").size(), 18);

    // A second window on the same platform and folder stands for the next start of the program. It
    // can get the values only from the files just written.
    MainWindow again(w.fake, w.fake.dataFolder());
    QCOMPARE(Find<QTimeEdit>(again, "alarmPage", "alarm1Time")->time(), QTime(6, 45, 0));
    QCOMPARE(Find<QTimeEdit>(again, "alarmPage", "alarm2Time")->time(), QTime(7, 0, 0));
    QCOMPARE(Find<QLineEdit>(again, "alarmPage", "soundPath")->text(),
             QString("C:\\Sounds\\bell.wav"));
    QVERIFY(w.fake.boxes.isEmpty());
    QVERIFY(w.fake.errors.isEmpty());
}

void TestAlarmPage::loadAlarmTimes_data()
{
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<QTime>("alarm1");
    QTest::addColumn<QTime>("alarm2");
    // The value the pickers hold before any file is read, expected wherever a line is absent or
    // unusable.
    const QTime start(12, 9, 22);
    QTest::newRow("two times") << QByteArray("06:45:00\r\n07:00:00") << QTime(6, 45) << QTime(7, 0);
    QTest::newRow("later lines ignored")
        << QByteArray("06:45:00\r\n07:00:00\r\n08:00:00\r\n") << QTime(6, 45) << QTime(7, 0);
    QTest::newRow("one line") << QByteArray("06:45:00") << QTime(6, 45) << start;
    QTest::newRow("empty file") << QByteArray() << start << start;
    // Each line fills its own picker: a bad first line leaves alarm 1 alone and does not move the
    // second line up into its place.
    QTest::newRow("first line not a time")
        << QByteArray("quarter past\r\n07:00:00") << start << QTime(7, 0);
    // The length is given because the data begins with a zero byte. Without it QByteArray would
    // stop there and the row would only repeat the empty file.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\x13\n\x80", 5) << start << start;
    QTest::newRow("out of range") << QByteArray("25:61:00\r\n07:00:99") << start << start;
    QTest::newRow("written under a 12-hour format")
        << QByteArray("6:45:00 AM\r\n7:00:00 PM") << QTime(6, 45) << QTime(19, 0);
}

// A damaged file leaves the pickers it cannot fill at their start value,
// says nothing, and the sound path after it still loads.
void TestAlarmPage::loadAlarmTimes()
{
    QFETCH(QByteArray, disk);
    QFETCH(QTime, alarm1);
    QFETCH(QTime, alarm2);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("alarm.dat", disk);
    // A known path in the other file shows that loading goes on after the alarm times, however
    // damaged they are.
    fake.write("alarmfile.dat", "/s/bell.wav");
    MainWindow form(fake, fake.dataFolder());
    QCOMPARE(Find<QTimeEdit>(form, "alarmPage", "alarm1Time")->time(), alarm1);
    QCOMPARE(Find<QTimeEdit>(form, "alarmPage", "alarm2Time")->time(), alarm2);
    QCOMPARE(Find<QLineEdit>(form, "alarmPage", "soundPath")->text(), QString("/s/bell.wav"));
    QVERIFY(fake.boxes.isEmpty());
    QVERIFY(fake.errors.isEmpty());
}

void TestAlarmPage::loadSoundPathLastLineWins_data()
{
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<QString>("edit");
    QTest::newRow("one path") << QByteArray("/s/a.wav") << "/s/a.wav";
    // The line break at the end does not count as a further, empty line, which would otherwise win
    // and clear the path.
    QTest::newRow("last line wins") << QByteArray("/s/a.wav\r\n/s/b.wav\r\n") << "/s/b.wav";
    QTest::newRow("empty file means default") << QByteArray() << "";
}

void TestAlarmPage::loadSoundPathLastLineWins()
{
    QFETCH(QByteArray, disk);
    QFETCH(QString, edit);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    // Written after seeding, which would otherwise put an empty file over it, and before the
    // window exists, as the path is read at its start.
    fake.write("alarmfile.dat", disk);
    MainWindow form(fake, fake.dataFolder());
    QCOMPARE(Find<QLineEdit>(form, "alarmPage", "soundPath")->text(), edit);
}

QTEST_MAIN(TestAlarmPage)
#include "test_alarmpage.moc"
