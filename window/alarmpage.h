#pragma once
// The Alarm Clock page: two daily alarms with their arm buttons, the snooze,
// a line saying what is armed and when it rings, and the chosen sound with
// its preview. The two alarm times are kept in "alarm.dat", the sound's path
// in "alarmfile.dat". The program sleeps until the schedule says something
// is due.

#include "alarmschedule.h"

#include <QWidget>

class DataFiles;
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
    AlarmPage(platform::Services& services, DataFiles& files, QWidget* parent = nullptr);

    void loadTimes();
    void saveTimes();
    void loadSound();
    void saveSound();

    // An alarm (or the end of a snooze) is sounding and nobody has stopped
    // it yet.
    bool ringing() const { return alarmSounding; }

signals:
    void ringingChanged(bool ringing);

private:
    struct Alarm {
        QLabel* label = nullptr;
        QTimeEdit* time = nullptr;
        QPushButton* armButton = nullptr;
    };
    static QString armText(bool armed);
    static QString previewText(bool started);
    Alarm buildAlarm(int number, int y);
    void buildSoundRow();

    void toggleArmed(int index);
    void timeChanged(int index);
    void snooze();
    void chooseSound();
    void togglePreview();

    void tellSoundRefused(const QString& text);
    void wake();
    void clockChanged();
    void ring(const QList<core::Ring>& rings);
    void stopSound();
    void setSounding(bool sounding);
    void reschedule();
    const Alarm& alarm(int index) const { return index == 0 ? alarm1 : alarm2; }
    QString soundToPlay() const;
    static QString ArmButtonName(bool armed, int number);

    platform::Services& services;
    DataFiles& files;
    Alarm alarm1;
    Alarm alarm2;
    QPushButton* snoozeButton = nullptr;
    QLabel* status = nullptr;
    QLabel* soundLabel = nullptr;
    QLineEdit* soundPath = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* previewButton = nullptr;
    core::AlarmSchedule schedule;
    bool alarmSounding = false;
    bool previewStarted = false;
    bool tellingSoundRefused = false;
    bool timesChanged = false;
    bool soundChanged = false;
};
