#pragma once
// The Alarm Clock page: two daily alarms with their arm buttons, the snooze,
// the chosen sound with its preview, and the tick that rings them. The two
// alarm times are kept in "alarm.dat", the sound's path in "alarmfile.dat".

#include "alarmschedule.h"

#include <QWidget>

class DataFiles;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QTimer;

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

private:
    struct Alarm {
        QLabel* label;
        QTimeEdit* time;
        QPushButton* armButton;
    };
    Alarm buildAlarm(int number, int y);
    void buildSoundRow();

    void toggleArmed(const Alarm& alarm);
    void snooze();
    void chooseSound();
    void togglePreview();
    void playAlarmSound();
    void tellSoundRefused(const QString& text);
    void startTicking();
    void tick();

    platform::Services& services;
    DataFiles& files;
    Alarm alarm1;
    Alarm alarm2;
    QPushButton* snoozeButton;
    QLabel* soundLabel;
    QLineEdit* soundPath;
    QPushButton* browseButton;
    QPushButton* previewButton;
    QTimer* tickTimer;
    core::AlarmSchedule schedule;
    bool tellingSoundRefused = false;
    bool timesChanged = false;
    bool soundChanged = false;
};
