// The Alarm Clock page as a user meets it: its controls, the arm, snooze and
// preview buttons and what they ask of the sound service, the tick against a
// fake clock, and the two data files through a close and the next start.

#include "alarm/tick.h"
#include "app/tform1.h"
#include "fakeplatform.h"
#include "platform/opendialog.h"
#include "platform/regional.h"

#include <QFrame>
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
    FakePlatform fake;
    std::unique_ptr<TForm1> form;

    AlarmWindow()
    {
        fake.seedEmptyDataFiles();
        ResetSnooze();
        form = std::make_unique<TForm1>();
        form->Timer1->stop();
    }
    template <typename T> T* find(const char* name) const
    {
        T* child = form->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no %s", name);
        return child;
    }
    void click(const char* button) const
    {
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
    }
    void tickAt(const QTime& time)
    {
        fake.clock.setTime(time);
        form->Timer1Timer();
    }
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
    void browseSwitchesFilterAndBack_data();
    void browseSwitchesFilterAndBack();
    void alarmRingsOnceInItsSecond();
    void lateTickStillRings();
    void ringsWhileHiddenInTheTray();
    void bothAlarmsAtOnceRingOnce();
    void snoozeRestartsSound599TicksLater();
    void alarm2RingsWhileSnoozing();
    void earlyTickInTheSameSecondDoesNothing();
    void timerStaysArmedAfterATick();
    void savesBothFilesByteExact();
    void loadAlarmTimes_data();
    void loadAlarmTimes();
    void loadSoundPathLastLineWins_data();
    void loadSoundPathLastLineWins();
};

void TestAlarmPage::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Label10") << "Label10"
                             << "Alarm[1] Time" << QRect(43, 19, 84, 16);
    QTest::newRow("Button5") << "Button5"
                             << "Activate" << QRect(237, 15, 74, 24);
    QTest::newRow("Label9") << "Label9"
                            << "Alarm[2] Time" << QRect(43, 56, 84, 16);
    QTest::newRow("Button9") << "Button9"
                             << "Activate" << QRect(237, 52, 74, 24);
    QTest::newRow("Button6") << "Button6"
                             << "Snooze" << QRect(316, 15, 95, 61);
    QTest::newRow("Label11") << "Label11"
                             << "Alarm Sound:" << QRect(5, 166, 79, 16);
    QTest::newRow("Button11") << "Button11"
                              << "Brows..." << QRect(408, 163, 75, 22);
    QTest::newRow("Button7") << "Button7"
                             << ">" << QRect(489, 162, 30, 22);
    QTest::newRow("Edit6") << "Edit6"
                           << "" << QRect(87, 163, 316, 24);
    QTest::newRow("DateTimePicker4") << "DateTimePicker4"
                                     << "" << QRect(133, 16, 98, 24);
    QTest::newRow("DateTimePicker3") << "DateTimePicker3"
                                     << "" << QRect(133, 53, 98, 24);
}

void TestAlarmPage::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    AlarmWindow w;
    auto* widget = w.find<QWidget>(qPrintable(name));
    QCOMPARE(widget->parentWidget(), w.form->Panel4);
    QCOMPARE(widget->geometry(), geometry);
    if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), text);
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(edit->text(), text);
        QVERIFY(!edit->isEnabled());
    }
    if (name == "Button7")
        QVERIFY(widget->font().bold());
}

void TestAlarmPage::pickersShowTheUsersTimeFormat()
{
    AlarmWindow w;
    for (const char* name : {"DateTimePicker3", "DateTimePicker4"}) {
        auto* picker = w.find<QTimeEdit>(name);
        QCOMPARE(picker->time(), QTime(12, 9, 22));
        QCOMPARE(picker->text(), platform::TimeText(QTime(12, 9, 22)));
    }
}

void TestAlarmPage::armButtonsToggle_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("alarm 1") << "Button5";
    QTest::newRow("alarm 2") << "Button9";
}

// Arming is silent; disarming always stops the sound, even a preview.
void TestAlarmPage::armButtonsToggle()
{
    QFETCH(QString, button);
    AlarmWindow w;
    auto* arm = w.find<QPushButton>(qPrintable(button));
    w.click("Button7");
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
    auto* preview = w.find<QPushButton>("Button7");
    w.click("Button7");
    QCOMPARE(preview->text(), QString("#"));
    w.click("Button7");
    QCOMPARE(preview->text(), QString(">"));
    w.form->Edit6->setText("/music/bell.wav");
    w.click("Button7");
    QCOMPARE(w.fake.sounds, (QStringList{w.defaultSound(), "stop", "play /music/bell.wav"}));
}

void TestAlarmPage::previewCaptionOutlivesASoundStoppedElsewhere()
{
    AlarmWindow w;
    auto* preview = w.find<QPushButton>("Button7");
    w.click("Button7");
    w.click("Button6");
    QCOMPARE(preview->text(), QString("#"));
    w.click("Button7");
    QCOMPARE(preview->text(), QString(">"));
    QCOMPARE(w.fake.sounds, (QStringList{w.defaultSound(), "stop", "stop"}));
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

void TestAlarmPage::browseSwitchesFilterAndBack()
{
    QFETCH(QString, answer);
    QFETCH(QString, edit);
    AlarmWindow w;
    w.form->Edit6->setText("/old.wav");
    w.fake.dialogAnswers = {answer};
    w.click("Button11");
    QCOMPARE(w.fake.dialogFilters, QStringList{"WAV Files|*.wav"});
    QCOMPARE(w.form->Edit6->text(), edit);
    QCOMPARE(w.form->OpenDialog1->Filter, QString("BMP Images|*.bmp"));
}

void TestAlarmPage::alarmRingsOnceInItsSecond()
{
    AlarmWindow w;
    w.form->DateTimePicker4->setTime(QTime(7, 30, 0));
    w.click("Button5");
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
    w.form->show();
    w.form->DateTimePicker4->setTime(QTime(6, 45, 0));
    w.click("Button5");
    w.click("Button8");
    QVERIFY(w.form->isHidden());
    w.tickAt(QTime(6, 45, 0));
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
    QVERIFY(w.form->isHidden());
}

// A busy machine delays the tick meant for 07:30:00 into the next second.
void TestAlarmPage::lateTickStillRings()
{
    AlarmWindow w;
    w.form->DateTimePicker3->setTime(QTime(7, 30, 0));
    w.form->Edit6->setText("/s/bell.wav");
    w.click("Button9");
    w.tickAt(QTime(7, 29, 59));
    w.tickAt(QTime(7, 30, 1, 400));
    QCOMPARE(w.fake.sounds, QStringList{"play /s/bell.wav"});
}

void TestAlarmPage::bothAlarmsAtOnceRingOnce()
{
    AlarmWindow w;
    w.form->DateTimePicker3->setTime(QTime(7, 30, 0));
    w.form->DateTimePicker4->setTime(QTime(7, 30, 0));
    w.click("Button5");
    w.click("Button9");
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
    w.click("Button6");
    QCOMPARE(w.fake.sounds, QStringList{"stop"});
    for (int i = 1; i < 599; ++i)
        w.tickAt(t.addSecs(i));
    w.click("Button6"); // pressed again: the countdown is not restarted
    QCOMPARE(w.fake.sounds, (QStringList{"stop", "stop"}));
    w.tickAt(t.addSecs(599));
    QCOMPARE(w.fake.sounds, (QStringList{"stop", "stop", w.defaultSound()}));
    QCOMPARE(Snoozing, false);
    QCOMPARE(SnoozeCounter, 1);
}

void TestAlarmPage::alarm2RingsWhileSnoozing()
{
    AlarmWindow w;
    w.form->DateTimePicker4->setTime(QTime(7, 30, 0));
    w.form->DateTimePicker3->setTime(QTime(7, 31, 0));
    w.click("Button5");
    w.click("Button9");
    w.tickAt(QTime(7, 29, 0));
    w.click("Button6");
    w.tickAt(QTime(7, 30, 0));
    QCOMPARE(w.fake.sounds, QStringList{"stop"});
    w.tickAt(QTime(7, 31, 0));
    QCOMPARE(w.fake.sounds, (QStringList{"stop", w.defaultSound()}));
    QCOMPARE(Snoozing, true);
    QCOMPARE(SnoozeCounter, 3);
}

void TestAlarmPage::earlyTickInTheSameSecondDoesNothing()
{
    AlarmWindow w;
    w.form->DateTimePicker4->setTime(QTime(7, 30, 0));
    w.click("Button5");
    w.tickAt(QTime(7, 30, 0, 5));
    w.tickAt(QTime(7, 30, 0, 999));
    QCOMPARE(w.fake.sounds, QStringList{w.defaultSound()});
    w.click("Button6");
    w.tickAt(QTime(7, 30, 1, 5));
    w.tickAt(QTime(7, 30, 1, 998));
    QCOMPARE(SnoozeCounter, 2);
}

void TestAlarmPage::timerStaysArmedAfterATick()
{
    AlarmWindow w;
    w.tickAt(QTime(9, 0, 0, 4));
    QVERIFY(w.form->Timer1->isActive());
    QVERIFY(w.form->Timer1->isSingleShot());
    QCOMPARE(w.form->Timer1->timerType(), Qt::PreciseTimer);
}

void TestAlarmPage::savesBothFilesByteExact()
{
    AlarmWindow w;
    w.form->DateTimePicker4->setTime(QTime(6, 45, 0));
    w.form->DateTimePicker3->setTime(QTime(7, 0, 0));
    w.form->Edit6->setText("C:\\Sounds\\bell.wav");
    w.form->close();
    QCOMPARE(w.fake.read("alarm.dat"), QByteArray("06:45:00\r\n07:00:00"));
    QCOMPARE(w.fake.read("alarmfile.dat"), QByteArray("C:\\Sounds\\bell.wav"));
    QCOMPARE(w.fake.read("alarmfile.dat").size(), 18);

    TForm1 again;
    QCOMPARE(again.DateTimePicker4->time(), QTime(6, 45, 0));
    QCOMPARE(again.DateTimePicker3->time(), QTime(7, 0, 0));
    QCOMPARE(again.Edit6->text(), QString("C:\\Sounds\\bell.wav"));
    QVERIFY(w.fake.boxes.isEmpty());
    QVERIFY(w.fake.errors.isEmpty());
}

void TestAlarmPage::loadAlarmTimes_data()
{
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<QTime>("alarm1");
    QTest::addColumn<QTime>("alarm2");
    const QTime start(12, 9, 22);
    QTest::newRow("two times") << QByteArray("06:45:00\r\n07:00:00") << QTime(6, 45) << QTime(7, 0);
    QTest::newRow("later lines ignored")
        << QByteArray("06:45:00\r\n07:00:00\r\n08:00:00\r\n") << QTime(6, 45) << QTime(7, 0);
    QTest::newRow("one line") << QByteArray("06:45:00") << QTime(6, 45) << start;
    QTest::newRow("empty file") << QByteArray() << start << start;
    QTest::newRow("first line not a time")
        << QByteArray("quarter past\r\n07:00:00") << start << QTime(7, 0);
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
    fake.write("alarmfile.dat", "/s/bell.wav");
    TForm1 form;
    QCOMPARE(form.DateTimePicker4->time(), alarm1);
    QCOMPARE(form.DateTimePicker3->time(), alarm2);
    QCOMPARE(form.Edit6->text(), QString("/s/bell.wav"));
    QVERIFY(fake.boxes.isEmpty());
    QVERIFY(fake.errors.isEmpty());
}

void TestAlarmPage::loadSoundPathLastLineWins_data()
{
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<QString>("edit");
    QTest::newRow("one path") << QByteArray("/s/a.wav") << "/s/a.wav";
    QTest::newRow("last line wins") << QByteArray("/s/a.wav\r\n/s/b.wav\r\n") << "/s/b.wav";
    QTest::newRow("empty file means default") << QByteArray() << "";
}

void TestAlarmPage::loadSoundPathLastLineWins()
{
    QFETCH(QByteArray, disk);
    QFETCH(QString, edit);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("alarmfile.dat", disk);
    TForm1 form;
    QCOMPARE(form.Edit6->text(), edit);
}

QTEST_MAIN(TestAlarmPage)
#include "test_alarmpage.moc"
