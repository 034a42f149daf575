// Alarm Clock page: two daily alarms, the snooze, the chosen sound and its
// preview, and the one-second tick that rings them.

#include "alarmfiles.h"
#include "alarmsound.h"
#include "app/datasteps.h"
#include "app/tform1.h"
#include "platform/opendialog.h"
#include "platform/platform.h"
#include "platform/regional.h"
#include "platform/sound.h"
#include "tick.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimeEdit>
#include <QTimer>

namespace
{
const QString Armed = QStringLiteral("Disable");
const QString Disarmed = QStringLiteral("Activate");
const QString PreviewIdle = QStringLiteral(">");
const QString PreviewPlaying = QStringLiteral("#");
const QString PictureFilter = QStringLiteral("BMP Images|*.bmp");
const QString SoundFilter = QStringLiteral("WAV Files|*.wav");
const QTime PickerStart(12, 9, 22);

template <typename Widget>
Widget* Place(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

QLabel* AddLabel(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h)
{
    auto* label = Place<QLabel>(parent, name, x, y, w, h);
    label->setText(QString::fromLatin1(text));
    return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* text, int x, int y, int w,
                       int h)
{
    auto* button = Place<QPushButton>(parent, name, x, y, w, h);
    button->setText(QString::fromLatin1(text));
    return button;
}

QTimeEdit* AddPicker(QWidget* parent, const char* name, int x, int y)
{
    auto* picker = Place<QTimeEdit>(parent, name, x, y, 98, 24);
    // What the user sees is exactly what is saved and compared.
    picker->setDisplayFormat(platform::LongTimeFormat());
    picker->setTime(PickerStart);
    return picker;
}

void SetTimeFromLine(QTimeEdit* picker, const QStringList& lines, int index)
{
    if (index >= lines.size())
        return;
    // A line that is not a time leaves the picker as it was.
    if (const std::optional<QTime> time = ParseAlarmTime(lines[index]))
        picker->setTime(*time);
}
} // namespace

void TForm1::buildAlarmPage()
{
    Panel4 = buildPanel("Panel4");

    Label10 = AddLabel(Panel4, "Label10", "Alarm[1] Time", 43, 19, 84, 16);
    DateTimePicker4 = AddPicker(Panel4, "DateTimePicker4", 133, 16);
    Button5 = AddButton(Panel4, "Button5", "Activate", 237, 15, 74, 24);
    Label9 = AddLabel(Panel4, "Label9", "Alarm[2] Time", 43, 56, 84, 16);
    DateTimePicker3 = AddPicker(Panel4, "DateTimePicker3", 133, 53);
    Button9 = AddButton(Panel4, "Button9", "Activate", 237, 52, 74, 24);
    Button6 = AddButton(Panel4, "Button6", "Snooze", 316, 15, 95, 61);

    Label11 = AddLabel(Panel4, "Label11", "Alarm Sound:", 5, 166, 79, 16);
    Edit6 = Place<QLineEdit>(Panel4, "Edit6", 87, 163, 316, 24);
    Edit6->setEnabled(false);
    Button11 = AddButton(Panel4, "Button11", "Brows...", 408, 163, 75, 22);
    Button7 = AddButton(Panel4, "Button7", ">", 489, 162, 30, 22);
    QFont bold = Button7->font();
    bold.setBold(true);
    Button7->setFont(bold);

    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);

    // Where no sound can be heard, the window itself has to wake the user.
    platform::SetSilentSoundHandler([window = QPointer<TForm1>(this)] {
        if (!window)
            return;
        // Out of the tray the usual way, so the tray icon goes too.
        if (window->isHidden() && window->TrayIcon1->isVisible())
            window->TrayIcon1DblClick();
        window->show();
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
        QApplication::alert(window);
    });

    // A fixed 1000 ms interval drifts against the wall clock's seconds and,
    // near a boundary, skips some; each tick instead aims just past the next
    // second.
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    armTimer1();
}

void TForm1::armTimer1()
{
    Timer1->start(MsecsToNextTick(platform::Now().time().msec()));
}

void TForm1::Timer1Timer()
{
    armTimer1();
    AlarmTick();
}

void TForm1::AlarmTick()
{
    // Every second since the previous tick is compared, so a tick delayed by
    // a busy machine still rings for the second it jumped over.
    const qint64 now = platform::Now().toSecsSinceEpoch();
    QStringList clockTexts;
    for (qint64 second : SecondsToCompare(lastTickSecond, now))
        clockTexts.append(platform::TimeText(QDateTime::fromSecsSinceEpoch(second).time()));
    lastTickSecond = now;
    // A tick that came early, before the clock reached a new second, only
    // re-arms the timer: it must neither ring twice nor shorten a snooze.
    if (clockTexts.isEmpty())
        return;

    const AlarmSlot alarm1{platform::TimeText(DateTimePicker4->time()), Button5->text() == Armed};
    const AlarmSlot alarm2{platform::TimeText(DateTimePicker3->time()), Button9->text() == Armed};
    const QList<Ring> rings = DecideTick(clockTexts, alarm1, alarm2, Snoozing, SnoozeCounter);
    for (qsizetype i = 0; i < rings.size(); ++i)
        PlayAlarmSound(Edit6->text());
}

void TForm1::Button5Click()
{
    if (Button5->text() == Disarmed) {
        Button5->setText(Armed);
        PrepareAlarmSound(Edit6->text());
        return;
    }
    StopSound();
    Button5->setText(Disarmed);
}

void TForm1::Button9Click()
{
    if (Button9->text() == Disarmed) {
        Button9->setText(Armed);
        PrepareAlarmSound(Edit6->text());
        return;
    }
    StopSound();
    Button9->setText(Disarmed);
}

void TForm1::Button6Click()
{
    Snoozing = true;
    StopSound();
}

void TForm1::Button11Click()
{
    struct RestoreFilter {
        platform::OpenDialog* dialog;
        ~RestoreFilter() { dialog->Filter = PictureFilter; }
    } restore{OpenDialog1};
    OpenDialog1->Filter = SoundFilter;
    if (OpenDialog1->Execute(this))
        Edit6->setText(OpenDialog1->FileName);
}

void TForm1::Button7Click()
{
    // The caption only remembers that a preview was started; a sound stopped
    // elsewhere leaves it at "#" until the next click.
    if (Button7->text() == PreviewIdle) {
        PlayAlarmSound(Edit6->text());
        Button7->setText(PreviewPlaying);
        return;
    }
    Button7->setText(PreviewIdle);
    StopSound();
}

void TForm1::SaveAlarmTimes()
{
    SaveDataText(AlarmTimesFile, AlarmTimesText(DateTimePicker4->time(), DateTimePicker3->time()));
}

void TForm1::LoadAlarmTimes()
{
    const std::optional<QStringList> lines = LoadDataLines(AlarmTimesFile);
    if (!lines)
        return;
    SetTimeFromLine(DateTimePicker4, *lines, 0);
    SetTimeFromLine(DateTimePicker3, *lines, 1);
}

void TForm1::SaveAlarmFile()
{
    SaveDataText(AlarmSoundFile, Edit6->text());
}

void TForm1::LoadAlarmFile()
{
    const std::optional<QStringList> lines = LoadDataLines(AlarmSoundFile);
    if (!lines)
        return;
    for (const QString& line : *lines)
        Edit6->setText(line);
}
