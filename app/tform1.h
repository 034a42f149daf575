#pragma once
// The main window. Its controls are the program's data: texts, pictures, list
// rows, picker times and even button captions are read back from them when the
// data files are written. Each group of members is defined in the file named
// beside it.

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSystemTrayIcon;
class QTabWidget;
class QTimeEdit;
class QTimer;

namespace platform
{
class OpenDialog;
}

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // app/tform1.cpp: the frame, page switching, the load and save sequences.
    QTabWidget* TabControl1 = nullptr;
    QFrame* Panel0 = nullptr; // Student Information
    QFrame* Panel1 = nullptr; // Time Table
    QFrame* Panel2 = nullptr; // Note Taker
    QFrame* Panel3 = nullptr; // Home Work Reminder
    QFrame* Panel4 = nullptr; // Alarm Clock
    QFrame* Panel5 = nullptr; // About
    QPushButton* Button8 = nullptr;
    QTimer* Timer1 = nullptr;
    platform::OpenDialog* OpenDialog1 = nullptr;
    QSystemTrayIcon* TrayIcon1 = nullptr;

    void FormCreate();
    void FormClose();
    void TabControl1Change();
    void LoadAll();
    void SaveAll();

    // pages/student.cpp: Student Information and Time Table pages.
    void LoadStudentInfo();
    void SaveStudentInfo();

    // pages/notepad.cpp: Note Taker page.
    QPlainTextEdit* Note = nullptr;
    void LoadNotes();
    void SaveNotes();

    // pages/homework.cpp: Home Work Reminder page.
    void LoadHomework();
    void SaveHomework();

    // alarm/alarmpage.cpp: Alarm Clock page, its sound, schedule and tick.
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QTimeEdit* DateTimePicker3 = nullptr; // alarm 2
    QTimeEdit* DateTimePicker4 = nullptr; // alarm 1
    QPushButton* Button5 = nullptr;       // arms alarm 1
    QPushButton* Button6 = nullptr;       // snooze
    QPushButton* Button7 = nullptr;       // preview
    QPushButton* Button9 = nullptr;       // arms alarm 2
    QPushButton* Button11 = nullptr;      // chooses the sound
    QLineEdit* Edit6 = nullptr;           // the sound's path
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button9Click();
    void Button11Click();
    void Timer1Timer();
    void AlarmTick();
    void LoadAlarmTimes();
    void SaveAlarmTimes();
    void LoadAlarmFile();
    void SaveAlarmFile();

    // app/tray.cpp: hiding to the notification area.
    void Button8Click();
    void TrayIcon1DblClick();

    // app/about.cpp: About page.
    void SetAboutText();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void buildNotePage();
    void buildStudentPage();
    void buildTimeTablePage();
    void buildTray();
    void buildAlarmPage();
    void armTimer1();
    qint64 lastTickSecond = -1; // the clock's second at the previous AlarmTick
    void buildHomeworkPage();
    void buildAboutPage();
    QFrame* buildPanel(const char* name);

    bool saved = false;
};
