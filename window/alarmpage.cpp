#include "alarmpage.h"

#include "alarmfiles.h"
#include "datafiles.h"
#include "labelled.h"
#include "place.h"
#include "regional.h"
#include "services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>

#include <limits>

namespace
{
const QString Armed = QStringLiteral("Disable");
const QString Disarmed = QStringLiteral("Activate");
const QString PreviewIdle = QStringLiteral(">");
const QString PreviewPlaying = QStringLiteral("#");
const QString SoundFilter = QStringLiteral("WAV Files|*.wav");
const QTime PickerStart(12, 9, 22);

void SetTimeFromLine(QTimeEdit* picker, const QStringList& lines, int index)
{
    if (index >= lines.size())
        return;
    // A line that is not a time leaves the picker as it was.
    if (const std::optional<QTime> time = core::ParseAlarmTime(lines[index]))
        picker->setTime(*time);
}

core::AlarmSlot SlotOf(const QTimeEdit* time, const QPushButton* armButton)
{
    return {core::TimeText(time->time()), armButton->text() == Armed};
}
} // namespace

AlarmPage::AlarmPage(platform::Services& services, DataFiles& files, QWidget* parent)
    : QWidget(parent), services(services), files(files)
{
    alarm1 = buildAlarm(1, 15);
    alarm2 = buildAlarm(2, 52);
    snoozeButton = PlaceButton(this, "snoozeButton", {316, 15, 95, 61}, QStringLiteral("Snooze"));
    connect(snoozeButton, &QPushButton::clicked, this, &AlarmPage::snooze);
    buildSoundRow();
    connect(&services, &platform::Services::soundRefused, this, &AlarmPage::tellSoundRefused);
    startTicking();
}

// One alarm's row: "Alarm[n] Time", its time picker and its arm button.
AlarmPage::Alarm AlarmPage::buildAlarm(int number, int y)
{
    const QString n = QString::number(number);
    Alarm alarm;
    alarm.label = PlaceLabel(this, qPrintable("alarm" + n + "Label"), {43, y + 4, 84, 16},
                             QStringLiteral("Alarm[%1] Time").arg(number));
    alarm.time = Place<QTimeEdit>(this, qPrintable("alarm" + n + "Time"), {133, y + 1, 98, 24});
    // What the user sees is exactly what is saved and compared.
    alarm.time->setDisplayFormat(core::LongTimeFormat());
    alarm.time->setTime(PickerStart);
    NameAfterLabel(alarm.time, alarm.label);
    connect(alarm.time, &QTimeEdit::timeChanged, this, [this] { timesChanged = true; });
    alarm.armButton =
        PlaceButton(this, qPrintable("arm" + n + "Button"), {237, y, 74, 24}, Disarmed);
    connect(alarm.armButton, &QPushButton::clicked, this,
            [this, number] { toggleArmed(number == 1 ? alarm1 : alarm2); });
    return alarm;
}

void AlarmPage::buildSoundRow()
{
    soundLabel = PlaceLabel(this, "soundLabel", {5, 166, 79, 16}, QStringLiteral("Alarm Sound:"));
    soundPath = Place<QLineEdit>(this, "soundPath", {87, 163, 316, 24});
    soundPath->setEnabled(false);
    // A path read from the file is kept whole, however long.
    soundPath->setMaxLength(std::numeric_limits<int>::max());
    connect(soundPath, &QLineEdit::textChanged, this, [this] { soundChanged = true; });
    NameAfterLabel(soundPath, soundLabel);
    browseButton =
        PlaceButton(this, "browseButton", {408, 163, 75, 22}, QStringLiteral("Brows..."));
    browseButton->setAccessibleDescription(QStringLiteral("Choose the alarm sound"));
    previewButton = PlaceButton(this, "previewButton", {489, 162, 30, 22}, PreviewIdle);
    QFont bold = previewButton->font();
    bold.setBold(true);
    previewButton->setFont(bold);
    previewButton->setAccessibleName(QStringLiteral("Preview alarm sound"));
    previewButton->setAccessibleDescription(
        QStringLiteral("Plays the alarm sound; press again to stop"));
    connect(browseButton, &QPushButton::clicked, this, &AlarmPage::chooseSound);
    connect(previewButton, &QPushButton::clicked, this, &AlarmPage::togglePreview);
}

void AlarmPage::startTicking()
{
    // A fixed 1000 ms interval drifts against the wall clock's seconds and,
    // near a boundary, skips some; each tick instead aims just past the next
    // second.
    tickTimer = new QTimer(this);
    tickTimer->setObjectName(QStringLiteral("tickTimer"));
    tickTimer->setSingleShot(true);
    tickTimer->setTimerType(Qt::PreciseTimer);
    connect(tickTimer, &QTimer::timeout, this, &AlarmPage::tick);
    tickTimer->start(core::MsecsToNextTick(services.now().time().msec()));
}

void AlarmPage::tick()
{
    const QDateTime now = services.now();
    tickTimer->start(core::MsecsToNextTick(now.time().msec()));
    const QList<core::Ring> rings = schedule.tick(now, SlotOf(alarm1.time, alarm1.armButton),
                                                  SlotOf(alarm2.time, alarm2.armButton));
    for (qsizetype i = 0; i < rings.size(); ++i)
        playAlarmSound();
}

void AlarmPage::playAlarmSound()
{
    services.playSoundLooping(core::SoundToPlay(soundPath->text(), files.folder()));
}

// The sound service tells this from the event loop once the tone rings, so
// the box holds up neither the ringing nor the tick. One box at a time: a
// snooze that ends while it is open rings without stacking another.
void AlarmPage::tellSoundRefused(const QString& text)
{
    if (tellingSoundRefused)
        return;
    tellingSoundRefused = true;
    services.showError(text);
    tellingSoundRefused = false;
}

// Arming is silent; disarming always stops the sound, even a preview.
void AlarmPage::toggleArmed(const Alarm& alarm)
{
    if (alarm.armButton->text() == Disarmed) {
        alarm.armButton->setText(Armed);
        services.prepareSound(core::SoundToPlay(soundPath->text(), files.folder()));
        return;
    }
    services.stopSound();
    alarm.armButton->setText(Disarmed);
}

void AlarmPage::snooze()
{
    schedule.snooze();
    services.stopSound();
}

void AlarmPage::chooseSound()
{
    if (const std::optional<QString> path = services.chooseFileToOpen(this, SoundFilter))
        soundPath->setText(*path);
}

void AlarmPage::togglePreview()
{
    // The caption only remembers that a preview was started; a sound stopped
    // elsewhere leaves it at "#" until the next click.
    if (previewButton->text() == PreviewIdle) {
        playAlarmSound();
        previewButton->setText(PreviewPlaying);
        return;
    }
    previewButton->setText(PreviewIdle);
    services.stopSound();
}

void AlarmPage::saveTimes()
{
    if (files.keepUnread(core::DataFile::AlarmTimes, timesChanged))
        return;
    files.saveText(core::DataFile::AlarmTimes,
                   core::AlarmTimesText(alarm1.time->time(), alarm2.time->time()));
}

void AlarmPage::loadTimes()
{
    const std::optional<QStringList> lines = files.loadLines(core::DataFile::AlarmTimes);
    if (!lines)
        return;
    SetTimeFromLine(alarm1.time, *lines, 0);
    SetTimeFromLine(alarm2.time, *lines, 1);
}

void AlarmPage::saveSound()
{
    if (files.keepUnread(core::DataFile::AlarmSound, soundChanged))
        return;
    files.saveText(core::DataFile::AlarmSound, soundPath->text());
}

void AlarmPage::loadSound()
{
    const std::optional<QStringList> lines = files.loadLines(core::DataFile::AlarmSound);
    if (lines && !lines->isEmpty())
        soundPath->setText(core::SoundPathFromLines(*lines));
}
