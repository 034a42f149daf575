#pragma once
// The Alarm Clock page: two daily alarms with their arm buttons, the snooze,
// a line saying what is armed and when it rings, and the chosen sound with
// its preview. The two alarm times are kept in "alarm.dat", the sound's path
// in "alarmfile.dat". The program sleeps until the schedule says something
// is due.

#include "alarmchoices.h"
#include "alarmschedule.h"

#include <QWidget>

#include <array>

class DataFiles;
class Timekeeper;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace platform
{
class Services;
}

class AlarmPage : public QWidget
{
    Q_OBJECT

public:
    AlarmPage(platform::Services& services, DataFiles& files, Timekeeper& timekeeper,
              QWidget* parent = nullptr);

    void loadTimes();
    void saveTimes();
    void loadSound();
    void saveSound();
    // The days of each alarm, and whether the armed alarms are armed again
    // at the next start (then which are). Loaded after the times.
    void loadChoices();
    void saveChoices();
    // An alarm is armed that closing the program silences: none is kept
    // armed for the next start.
    bool armedAlarmEndsWithRun() const;

    // An alarm (or the end of a snooze) is sounding and nobody has stopped
    // it yet.
    bool ringing() const { return alarmSounding; }
    // What rings, as a notification's line says it ("Alarm 1 — 07:30:00");
    // empty while nothing rings.
    QString ringingSummary() const;
    // The status line under the alarms.
    QString statusText() const;

    // What the Snooze button does.
    void snooze();
    // Stops this ring: the alarm stays armed for its next day, its snooze
    // ends; a snooze of no alarm is silenced. Nothing while nothing rings.
    void stopRinging();
    // What that Stop offers, for its button: when the ringing alarm rings
    // again.
    QString stopText() const;

signals:
    void ringingChanged(bool ringing);
    // The status line changed (the text it now reads).
    void statusChanged(const QString& text);
    // An alarm or the snooze has just started ringing, also while the sound
    // of another still rang.
    void rang();
    // An armed alarm's second passed while the program could not look
    // (text: what the user is told); it does not ring late.
    void missed(const QString& text);

private:
    struct Alarm {
        QLabel* label = nullptr;
        QTimeEdit* time = nullptr;
        QPushButton* armButton = nullptr;
        // By Qt's day of the week, Monday first whatever the locale shows.
        std::array<QAbstractButton*, 7> days = {};
    };
    static QString armText(bool armed);
    static QString previewText(bool started);
    Alarm buildAlarm(int number, int y);
    void buildSoundRow();
    void buildDays(Alarm& alarm, int number, int y);
    void buildChoices();
    core::WeekDays daysOf(int index) const;
    void daysChanged(int index);
    void setArmed(int index, bool armed);
    void startAtLoginToggled(bool on);

    void toggleArmed(int index);
    void timeChanged(int index);
    void chooseSound();
    void togglePreview();

    void tellSoundRefused(const QString& text);
    // The timekeeper's calls: the schedule's moment came, the clock was set.
    void ringWhatIsDue(const QDateTime& now);
    void clockSet(const QDateTime& now);
    void ring(const QList<core::Ring>& rings);
    void stopSound();
    void setSounding(bool sounding);
    void reschedule();
    const Alarm& alarm(int index) const { return index == 0 ? alarm1 : alarm2; }
    QString soundToPlay() const;
    static QString ArmButtonName(bool armed, int number);

    platform::Services& services;
    DataFiles& files;
    Timekeeper& timekeeper;
    Alarm alarm1;
    Alarm alarm2;
    QPushButton* snoozeButton = nullptr;
    QLabel* status = nullptr;
    QLabel* soundLabel = nullptr;
    QLineEdit* soundPath = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* previewButton = nullptr;
    QCheckBox* keepArmed = nullptr;
    QCheckBox* startAtLogin = nullptr;
    core::AlarmSchedule schedule;
    // As read at start: saved again only when they change or the file was
    // there, so a folder of a user who never chose leaves no new file.
    core::AlarmChoices loadedChoices;
    bool choicesFileRead = false;
    bool alarmSounding = false;
    bool previewStarted = false;
    bool tellingSoundRefused = false;
    bool timesChanged = false;
    bool soundChanged = false;
};
