#include "alarmpage.h"

#include "alarmfiles.h"
#include "alarmstatus.h"
#include "datafiles.h"
#include "labelled.h"
#include "pickers.h"
#include "place.h"
#include "regional.h"
#include "services.h"
#include "startfolder.h"
#include "textfit.h"
#include "timekeeper.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>

#include <limits>

AlarmPage::AlarmPage(platform::Services& services, DataFiles& files, Timekeeper& timekeeper,
                     QWidget* parent)
    : QWidget(parent), services(services), files(files), timekeeper(timekeeper),
      schedule(services.now())
{
    alarm1 = buildAlarm(1, 15);
    alarm2 = buildAlarm(2, 52);
    snoozeButton = PlaceButton(this, "snoozeButton", {316, 15, 95, 61}, tr("Snooze"));
    connect(snoozeButton, &QPushButton::clicked, this, &AlarmPage::snooze);
    // In the empty band between the alarms and the sound, over the choices.
    status = Place<QLabel>(this, "status", {43, 80, 468, 40});
    status->setWordWrap(true);
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status->setAccessibleName(tr("No alarm is armed"));
    buildChoices();
    buildSoundRow();

    // An alarm must ring although the computer went to sleep.
    timekeeper.serve(Timekeeper::For::Alarms,
                     {[this](const QDateTime& now) { ringWhatIsDue(now); },
                      [this](const QDateTime& now) { clockSet(now); }, true});
    connect(&services, &platform::Services::soundRefused, this, &AlarmPage::tellSoundRefused);
    reschedule();
}

// One alarm's row: "Alarm[n] Time", its time picker and its arm button.
AlarmPage::Alarm AlarmPage::buildAlarm(int number, int y)
{
    const QString n = QString::number(number);
    const int index = number - 1;
    Alarm alarm;
    alarm.label = PlaceLabel(this, qPrintable("alarm" + n + "Label"), {43, y + 4, 84, 16},
                             tr("Alarm[%1] Time").arg(number));
    alarm.time = Place<TimePicker>(this, qPrintable("alarm" + n + "Time"), {133, y + 1, 98, 24});
    // What the user sees is exactly what is saved and compared.
    alarm.time->setDisplayFormat(core::LongTimeFormat());
    alarm.time->setTime(core::AlarmPickerStart);
    // Screen readers tell the two rows apart by what each control acts on;
    // the visible texts stay as they are.
    alarm.time->setAccessibleName(tr("Alarm %1 time").arg(number));
    connect(alarm.time, &QTimeEdit::timeChanged, this, [this, index] { timeChanged(index); });
    alarm.armButton =
        PlaceButton(this, qPrintable("arm" + n + "Button"), {237, y, 74, 24}, armText(false));
    AlsoFits(alarm.armButton, {armText(true)});
    alarm.armButton->setAccessibleName(ArmButtonName(false, number));
    connect(alarm.armButton, &QPushButton::clicked, this, [this, index] { toggleArmed(index); });
    buildDays(alarm, number, y);
    return alarm;
}

// Seven toggles right of Snooze, in the week's order of the user's locale,
// each named by the day's first letter as the locale writes it; all on,
// which is every day, until the user chooses.
void AlarmPage::buildDays(Alarm& alarm, int number, int y)
{
    const QLocale locale;
    // The C locale names its days by number; its texts are English.
    const QLocale names = locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
    const int index = number - 1;
    const int first = int(locale.firstDayOfWeek());
    for (int shown = 0; shown < 7; ++shown) {
        const int day = (first - 1 + shown) % 7 + 1;
        auto* toggle = Place<QToolButton>(
            this, qPrintable(QStringLiteral("alarm%1Day%2").arg(number).arg(day)),
            {416 + shown * 19, y, 19, 24});
        toggle->setText(names.standaloneDayName(day, QLocale::NarrowFormat));
        toggle->setCheckable(true);
        toggle->setChecked(true);
        toggle->setAccessibleName(tr("Alarm %1 rings on %2").arg(number).arg(names.dayName(day)));
        toggle->setToolTip(toggle->accessibleName());
        connect(toggle, &QToolButton::toggled, this, [this, index] { daysChanged(index); });
        alarm.days[size_t(day - 1)] = toggle;
    }
}

void AlarmPage::buildChoices()
{
    keepArmed = Place<QCheckBox>(this, "keepArmed", {43, 122, 228, 20});
    keepArmed->setText(tr("Keep armed after a restart"));
    keepArmed->setAccessibleName(tr("Keep alarms armed after a restart"));
    startAtLogin = Place<QCheckBox>(this, "startAtLogin", {277, 122, 270, 20});
    startAtLogin->setText(tr("Start Tavelin at login"));
    startAtLogin->setAccessibleName(tr("Start Tavelin at login"));
    // The entry itself is the choice: one the user made by hand shows too.
    startAtLogin->setChecked(services.startsAtLogin());
    connect(startAtLogin, &QCheckBox::toggled, this, &AlarmPage::startAtLoginToggled);
}

core::WeekDays AlarmPage::daysOf(int index) const
{
    core::WeekDays days = 0;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        if (alarm(index).days[size_t(day - 1)]->isChecked())
            days |= core::DayBit(day);
    return days;
}

void AlarmPage::daysChanged(int index)
{
    ring(schedule.setDays(index, daysOf(index), services.now()));
    reschedule();
}

void AlarmPage::startAtLoginToggled(bool on)
{
    if (services.setStartsAtLogin(on))
        return;
    services.showError(on ? tr("Tavelin could not add itself to the programs started at login.")
                          : tr("Tavelin could not remove itself from the programs started at "
                               "login."));
    const QSignalBlocker quiet(startAtLogin);
    startAtLogin->setChecked(services.startsAtLogin());
}

// What the arm button offers: to disable an armed alarm, to activate one
// that is not.
QString AlarmPage::armText(bool armed)
{
    return armed ? tr("Disable") : tr("Activate");
}

// The preview button shows a play sign, and a stop sign once it started one.
QString AlarmPage::previewText(bool started)
{
    if (started)
        //: The preview button's stop sign while the preview plays: a symbol, not a word.
        return tr("#");
    //: The preview button's play sign: a symbol, not a word.
    return tr(">");
}

void AlarmPage::buildSoundRow()
{
    soundLabel = PlaceLabel(this, "soundLabel", {5, 166, 79, 16}, tr("Alarm Sound:"));
    // The path is chosen with "Brows...", never typed; read-only rather than
    // disabled, so it reads in full contrast and can be selected and copied.
    soundPath = Place<QLineEdit>(this, "soundPath", {87, 163, 316, 24});
    soundPath->setReadOnly(true);
    soundPath->setFocusPolicy(Qt::ClickFocus);
    // A path read from the file is kept whole, however long.
    soundPath->setMaxLength(std::numeric_limits<int>::max());
    connect(soundPath, &QLineEdit::textChanged, this, [this] { soundChanged = true; });
    NameAfterLabel(soundPath, soundLabel);
    //: The program's own spelling of "Browse..."; a translation spells it correctly.
    const QString browse = tr("Brows...");
    browseButton = PlaceButton(this, "browseButton", {408, 163, 75, 22}, browse);
    browseButton->setAccessibleName(tr("Choose the alarm sound"));
    previewButton = PlaceButton(this, "previewButton", {489, 162, 30, 22}, previewText(false));
    AlsoFits(previewButton, {previewText(true)});
    QFont bold = previewButton->font();
    bold.setBold(true);
    previewButton->setFont(bold);
    previewButton->setAccessibleName(tr("Preview alarm sound"));
    previewButton->setAccessibleDescription(tr("Plays the alarm sound; press again to stop"));
    connect(browseButton, &QPushButton::clicked, this, &AlarmPage::chooseSound);
    connect(previewButton, &QPushButton::clicked, this, &AlarmPage::togglePreview);
}

QString AlarmPage::soundToPlay() const
{
    // Another user's link in the data folder is not followed even to play
    // it; with no file the built-in tone rings.
    if (soundPath->text().isEmpty() && files.refusal(core::DataFile::DefaultSound))
        return QString();
    return core::SoundToPlay(soundPath->text(), files.folder());
}

void AlarmPage::reschedule()
{
    timekeeper.want(Timekeeper::For::Alarms, schedule.nextDueMsecs());
    // Set only when it changes: a snooze looks at the clock every second,
    // the line need not be drawn that often.
    const QString text = statusText();
    if (status->text() != text) {
        status->setText(text);
        // Setting the name announces the line to a screen reader; an empty
        // line still says something.
        status->setAccessibleName(text.isEmpty() ? tr("No alarm is armed") : text);
        emit statusChanged(text);
    }
}

QString AlarmPage::ArmButtonName(bool armed, int number)
{
    return armed ? tr("Disable alarm %1").arg(number) : tr("Activate alarm %1").arg(number);
}

// The sound service tells this from the event loop once the tone rings, so
// the box holds up neither the ringing nor the schedule. One box at a time: a
// snooze that ends while it is open rings without stacking another.
void AlarmPage::tellSoundRefused(const QString& text)
{
    if (tellingSoundRefused)
        return;
    tellingSoundRefused = true;
    services.showError(text);
    tellingSoundRefused = false;
}

void AlarmPage::ringWhatIsDue(const QDateTime& now)
{
    ring(schedule.catchUp(now));
    reschedule();
}

void AlarmPage::clockSet(const QDateTime& now)
{
    schedule.clockChanged(now);
    reschedule();
}

void AlarmPage::ring(const QList<core::Ring>& rings)
{
    for (const core::MissedAlarm& missed : schedule.takeMissed())
        emit this->missed(
            tr("Alarm %1 (%2) was missed while the computer was asleep or stopped.")
                .arg(missed.alarm == core::Owner::Alarm1 ? 1 : 2)
                .arg(core::TimeText(QDateTime::fromSecsSinceEpoch(missed.second).time())));
    if (rings.isEmpty())
        return;
    setSounding(true);
    for (qsizetype i = 0; i < rings.size(); ++i)
        services.playSoundLooping(soundToPlay());
    emit rang();
}

QString AlarmPage::ringingSummary() const
{
    const std::optional<core::Ring> ring = schedule.sounding().ring();
    if (!alarmSounding || !ring)
        return QString();
    switch (*ring) {
    case core::Ring::Alarm1:
        return tr("Alarm 1 — %1").arg(core::TimeText(alarm1.time->time()));
    case core::Ring::Alarm2:
        return tr("Alarm 2 — %1").arg(core::TimeText(alarm2.time->time()));
    case core::Ring::SnoozeOver:
        break;
    }
    return tr("Snooze over — %1").arg(core::TimeText(services.now().time()));
}

QString AlarmPage::statusText() const
{
    // From the schedule, not the label: asked for in the middle of a change,
    // before the label is set.
    return core::AlarmStatusText(core::StatusOf(schedule, services.now().date()));
}

void AlarmPage::stopRinging()
{
    if (!alarmSounding)
        return;
    ring(schedule.stop(services.now()));
    stopSound();
    reschedule();
}

QString AlarmPage::stopText() const
{
    const core::Owner owner = schedule.sounding().owner();
    const int index = owner == core::Owner::Alarm1 ? 0 : owner == core::Owner::Alarm2 ? 1 : -1;
    const std::optional<qint64> next =
        index >= 0 && schedule.armed(index) ? schedule.nextRingOf(index) : std::nullopt;
    if (!next)
        return tr("Stop");
    const QDateTime at = QDateTime::fromSecsSinceEpoch(*next);
    //: %1 is "today", "tomorrow" or "on Monday"; %2 the alarm's time.
    return tr("Stop — rings again %1 at %2")
        .arg(core::RingDayText(at.date(), services.now().date()), core::TimeText(at.time()));
}

void AlarmPage::stopSound()
{
    services.stopSound();
    setSounding(false);
}

void AlarmPage::setSounding(bool sounding)
{
    if (alarmSounding == sounding)
        return;
    alarmSounding = sounding;
    // A computer that fell asleep mid-ring would stop the sound.
    services.keepAwake(sounding);
    emit ringingChanged(sounding);
}

// Arming is silent; disarming always stops the sound, even a preview, and
// ends a snooze of that alarm.
void AlarmPage::toggleArmed(int index)
{
    setArmed(index, !schedule.armed(index));
}

void AlarmPage::setArmed(int index, bool arming)
{
    alarm(index).armButton->setText(armText(arming));
    alarm(index).armButton->setAccessibleName(ArmButtonName(arming, index + 1));
    ring(schedule.setAlarm(index, alarm(index).time->time(), arming, services.now()));
    if (arming)
        services.prepareSound(soundToPlay());
    else
        stopSound();
    reschedule();
}

void AlarmPage::timeChanged(int index)
{
    timesChanged = true;
    ring(
        schedule.setAlarm(index, alarm(index).time->time(), schedule.armed(index), services.now()));
    reschedule();
}

void AlarmPage::snooze()
{
    ring(schedule.snooze(services.now()));
    stopSound();
    reschedule();
}

// The dialog opens in the folder of the sound the field shows, else in the
// user's Music folder, else in the home folder. A relative path in the field
// names no folder of its own: it would be the working directory's.
void AlarmPage::chooseSound()
{
    const QString shown = soundPath->text();
    const QString start = FirstExistingFolder(
        {QDir::isAbsolutePath(shown) ? QFileInfo(shown).absolutePath() : QString(),
         services.standardFolder(platform::StandardFolder::Music),
         services.standardFolder(platform::StandardFolder::Home)});
    // Only the descriptions are the user's language; the patterns are the
    // dialog's. Every format the sound output decodes comes first, WAV
    // alone after it.
    const QString filter = tr("Sound Files") +
                           QStringLiteral("|*.wav;*.flac;*.ogg;*.oga;*.opus;*.mp3|") +
                           tr("WAV Files") + QStringLiteral("|*.wav");
    if (const std::optional<QString> path = services.chooseFileToOpen(this, filter, start))
        soundPath->setText(*path);
}

void AlarmPage::togglePreview()
{
    // Only remembers that a preview was started: a sound stopped elsewhere
    // (an alarm disarmed, a snooze) leaves the button showing "stop" until
    // the next click, which then only stops.
    schedule.silenced();
    previewStarted = !previewStarted;
    previewButton->setText(previewText(previewStarted));
    if (previewStarted) {
        services.playSoundLooping(soundToPlay());
        setSounding(false);
    } else {
        stopSound();
    }
    // The status line no longer says that an alarm rings.
    reschedule();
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
    const std::array<QTime, 2> times =
        core::AlarmTimesFromLines(*lines, {alarm1.time->time(), alarm2.time->time()});
    alarm1.time->setTime(times[0]);
    alarm2.time->setTime(times[1]);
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

bool AlarmPage::armedAlarmEndsWithRun() const
{
    return !keepArmed->isChecked() && (schedule.armed(0) || schedule.armed(1));
}

// A file missing is the first run's: every day, nothing kept. A damaged one
// gives the same and says so; it is written anew at close.
void AlarmPage::loadChoices()
{
    const std::optional<QStringList> lines = files.loadLinesIfThere(core::DataFile::AlarmChoices);
    if (!lines)
        return;
    choicesFileRead = true;
    const std::optional<core::AlarmChoices> choices = core::AlarmChoicesFromLines(*lines);
    if (!choices) {
        services.showError(
            tr("The alarm choices in %1 are damaged. Both alarms ring every day and none is "
               "armed; your choices will be saved anew when Tavelin closes.")
                .arg(core::DataFile::AlarmChoices));
        return;
    }
    loadedChoices = *choices;
    for (int index = 0; index < 2; ++index) {
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
            QAbstractButton* toggle = alarm(index).days[size_t(day - 1)];
            const QSignalBlocker quiet(toggle);
            toggle->setChecked(choices->days[size_t(index)] & core::DayBit(day));
        }
        ring(schedule.setDays(index, choices->days[size_t(index)], services.now()));
    }
    keepArmed->setChecked(choices->keepArmed);
    for (int index = 0; index < 2; ++index)
        if (choices->armed[size_t(index)] && !schedule.armed(index))
            setArmed(index, true);
    reschedule();
}

void AlarmPage::saveChoices()
{
    core::AlarmChoices choices;
    choices.days = {daysOf(0), daysOf(1)};
    choices.keepArmed = keepArmed->isChecked();
    choices.armed = {schedule.armed(0), schedule.armed(1)};
    if (!choices.keepArmed)
        choices.armed = {false, false};
    if (!choicesFileRead && choices == core::AlarmChoices())
        return;
    if (files.keepUnread(core::DataFile::AlarmChoices, choices != loadedChoices))
        return;
    files.saveText(core::DataFile::AlarmChoices, core::AlarmChoicesText(choices));
}
