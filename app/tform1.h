#pragma once
// The main window. Its controls are the program's data: texts, pictures, list
// rows, picker times and even button captions are read back from them when the
// data files are written. Each group of members is defined in the file named
// beside it.

#include <QWidget>

class QDateEdit;
class NotePad;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSystemTrayIcon;
class QTabWidget;
class QTableWidget;
class QTimeEdit;
class QTimer;
class PictureBox;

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
    // Saves once at the end of the run, whichever way it ends.
    void FormClose();
    // Saves without ending the run: the session may still be cancelled.
    void SaveForSessionEnd();
    void TabControl1Change();
    void LoadAll();
    void SaveAll();

    // pages/student.cpp: Student Information and Time Table pages. Label5 and
    // Label6 hidden is the record that Image1 and Image2 hold a picture.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    PictureBox* Image1 = nullptr;
    PictureBox* Image2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void LoadStudentInfo();
    void SaveStudentInfo();

    // pages/notepad.cpp: Note Taker page.
    NotePad* Note = nullptr;
    void LoadNotes();
    void SaveNotes();

    // pages/homework.cpp: Home Work Reminder page.
    QTableWidget* ValueListEditor1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QTimeEdit* DateTimePicker2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button4 = nullptr;
    void Button4Click();
    void ValueListEditor1KeyDown(int key);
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
    QLabel* Image3 = nullptr;
    QLabel* Label13 = nullptr; // link to the web site's about page
    QLabel* Label14 = nullptr; // link to the web site's contact page
    QLabel* Label15 = nullptr;
    void Label13Click();
    void Label14Click();
    void SetAboutText();

signals:
    // The user closed the window: the run ends.
    void windowClosed();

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
    void buildAccessibility(); // app/accessibility.cpp
    QFrame* buildPanel(const char* name);

    bool saving = false;
    bool closed = false;
};
