/*
 * Carries out the Services interface with Qt, the system and a set of helper objects. Helpers that
 * hold state, such as the sound output, the wall clock timer and the notifications, are made at
 * first use, and their signals are passed on as signals of Services. Calls such as stopSound() and
 * disarmWallClock() do nothing while their helper has not been made. The boxes and file dialogs
 * are modal and return once the user has answered. The claim on the data folder lives in
 * singleCopy: claimDataFolder() or claimDataFolderQuietly() makes it, and takeOverDataFolder()
 * needs it to exist.
 */
#include "systemservices.h"

#include "appinfo.h"
#include "autostart.h"
#include "caldavclient.h"
#include "executable.h"
#include "fonts.h"
#include "keepawake.h"
#include "languages.h"
#include "notifications.h"
#include "ownership.h"
#include "secretstore.h"
#include "singlecopy.h"
#include "soundoutput.h"
#include "termination.h"
#include "waker.h"
#include "wallclocktimer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#ifdef TAVELIN_WITH_DBUS
#include "statusnotifieritem.h"
#endif

#include <exception>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace platform
{

// Throws the exception being handled again to learn its type, so it may only be called from within
// a catch block: a bare throw with no exception in flight ends the program.
void Services::showCurrentError()
{
    try {
        throw;
    } catch (const std::exception& error) {
        showError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // Something other than a std::exception carries no text to show, so the box opens with an
        // empty one.
        showError(QString());
    }
}

SystemServices::SystemServices(QObject* parent) : Services(parent) {}

SystemServices::~SystemServices() = default;

void SystemServices::errorBox(const QString& caption, const QString& text)
{
    // No parent: the box belongs to the application, as a load failure can
    // come before the window is shown.
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.exec();
}

void SystemServices::showError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok);
    box.exec();
}

namespace
{
#ifdef Q_OS_UNIX
// The user's home. HOME counts only where it names a folder by its full
// path, as XDG_DATA_HOME does: a relative one would be taken from the
// working directory. Without one, the home the system keeps for the user.
QString HomeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty() && !QDir::isRelativePath(home))
        return QDir::cleanPath(home);
    // Reached with HOME unset, empty or relative, such as "data". The entry is looked up by the
    // effective user and may be missing. Its text lies in storage that a later lookup can
    // overwrite, so it is copied straight away.
    const passwd* user = ::getpwuid(::geteuid());
    if (user && user->pw_dir && user->pw_dir[0] == '/')
        return QDir::cleanPath(QFile::decodeName(user->pw_dir));
    // Empty means no home is known; userDataFolder() checks for this.
    return QString();
}
#else
QString HomeFolder()
{
    return QDir::homePath();
}
#endif

// "BMP Images|*.bmp|All|*.*" -> "BMP Images (*.bmp);;All (*.*)"
QString QtFilter(const QString& filter)
{
    // The parts come in pairs of description and patterns. An empty filter splits into one empty
    // part, so the loop does not run and the result is empty.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // The bound i + 1 drops a last description that has no patterns. Several patterns are split by
    // semicolons on the way in and by spaces for Qt: "Images|*.bmp;*.png" gives "Images (*.bmp
    // *.png)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out.append(parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(';', ' ') +
                   QLatin1Char(')'));
    return out.join(QStringLiteral(";;"));
}

// Qt's file dialog keeps its history in "QtProject.conf" in the user's
// settings folder, a settings file the program otherwise never has. It is
// kept in a folder of the run's own instead, removed at exit: the dialog
// still remembers from one opening to the next. Where no such folder can
// be made, Qt keeps its own.
void KeepFileDialogHistoryForTheRun()
{
    // Static so that the folder lasts until the program exits, when QTemporaryDir deletes it with
    // its contents.
    static QTemporaryDir folder;
    // The initializer of a static runs once, so later dialogs find the paths already set.
    static const bool kept = [] {
        if (!folder.isValid())
            return false;
        // setPath() affects only QSettings objects made afterwards, so this has to run before the
        // first dialog. It holds for the whole process: a user-scope QSettings of these formats
        // made later by file lookup lands in the same folder and is lost at exit.
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, folder.path());
        return true;
    }();
    Q_UNUSED(kept)
}
} // namespace

std::optional<QString> SystemServices::chooseFileToOpen(QWidget* parent, const QString& filter,
                                                        const QString& startFolder)
{
    KeepFileDialogHistoryForTheRun();
    const QString path =
        QFileDialog::getOpenFileName(parent, QString(), startFolder, QtFilter(filter));
    // Qt reports a cancelled dialog as an empty path.
    if (path.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

std::optional<QString> SystemServices::chooseFileToSave(QWidget* parent, const QString& filter,
                                                        const QString& suggested)
{
    KeepFileDialogHistoryForTheRun();
    // Qt's save dialog asks before it accepts an existing file, as that question is not switched
    // off here.
    const QString path =
        QFileDialog::getSaveFileName(parent, QString(), suggested, QtFilter(filter));
    if (path.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

QString SystemServices::standardFolder(StandardFolder kind)
{
    switch (kind) {
    case StandardFolder::Home:
        return HomeFolder();
    case StandardFolder::Pictures:
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    case StandardFolder::Music:
        return QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

std::optional<QString> SystemServices::executableDirectory()
{
    return ExecutableDirectory();
}

QString SystemServices::userDataFolder()
{
    // Named by the desktop id rather than the application name, which stays
    // "Tavelin" for the boxes' captions.
#ifdef Q_OS_UNIX
    // The base directory rules ignore a relative XDG_DATA_HOME, which Qt
    // would take from the working directory: every folder a start was made
    // from would have data of its own.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // With XDG_DATA_HOME unset and HOME=/home/user, base becomes /home/user/.local/share. With no
    // home either, it stays empty.
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        const QString home = HomeFolder();
        base = home.isEmpty() ? QString() : home + QStringLiteral("/.local/share");
    }
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    // Without this check an empty base would give a folder directly under the root.
    if (base.isEmpty())
        return QString();
    // The result ends in a separator, so a file name can be appended as it is.
    return QDir::toNativeSeparators(base + QLatin1Char('/') + core::AppId + QLatin1Char('/'));
}

QDateTime SystemServices::now()
{
    return QDateTime::currentDateTime();
}

SoundOutput& SystemServices::sound()
{
    // The signals are connected when the object is made, before it is given a file, so no report
    // is missed and each is passed on once.
    if (!soundOutput) {
        soundOutput = new SoundOutput(this);
        connect(soundOutput, &SoundOutput::unheard, this, &Services::soundUnheard);
        connect(soundOutput, &SoundOutput::refused, this, &Services::soundRefused);
    }
    return *soundOutput;
}

void SystemServices::playSoundLooping(const QString& path)
{
    sound().play(path);
}

void SystemServices::stopSound()
{
    // Nothing to stop before the first sound; do not open audio just for that.
    if (soundOutput)
        soundOutput->stop();
}

void SystemServices::prepareSound(const QString& path)
{
    sound().prepare(path);
}

SoundStatus SystemServices::soundStatus() const
{
    // Before the first sound there is no output to ask, and a question about the status must not
    // open one.
    return soundOutput ? soundOutput->status() : SoundStatus();
}

bool SystemServices::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No);
    // Enter answers Yes, while Escape or closing the box counts as No.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// Returns the index of the chosen entry. The last choice is the way out: with three choices,
// Escape or closing the box gives 2, the same as pressing the last button.
int SystemServices::askChoice(const QString& text, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text);
    QList<QPushButton*> buttons;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const bool wayOut = i == choices.size() - 1;
        buttons.append(
            box.addButton(choices[i], wayOut ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
        if (wayOut)
            box.setEscapeButton(buttons.last());
    }
    box.exec();
    // Found by its place in the list rather than in the box, as the platform's style may arrange
    // the buttons in another order.
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    // A button not in the list counts as the last choice. With no choices at all the result is -1.
    return chosen < 0 ? int(choices.size()) - 1 : int(chosen);
}

std::optional<QString> SystemServices::askPassword(const QString& text)
{
    bool given = false;
    const QString password = QInputDialog::getText(nullptr, QCoreApplication::applicationName(),
                                                   text, QLineEdit::Password, QString(), &given);
    // The flag tells a cancelled box from an empty password that was accepted; the text is empty
    // in both cases.
    if (!given)
        return std::nullopt;
    return password;
}

FolderClaim SystemServices::claimDataFolder(const QString& folder)
{
    // The earlier object goes first, so two never stand for this process at once. Deleting a null
    // pointer on the first claim does nothing.
    delete singleCopy;
    singleCopy = new SingleCopy(folder, PrivateServerNames(folder), 15000, this);
    // Connected before claim(), so that a start reported from then on is passed on.
    connect(singleCopy, &SingleCopy::anotherStart, this, &Services::anotherStart);
    // Braces evaluate from left to right, so lockHost() is read after claim() has run.
    return {singleCopy->claim(), singleCopy->lockHost()};
}

FolderClaim SystemServices::takeOverDataFolder()
{
    // Without an earlier claim there is nothing to take over, and a default FolderClaim is
    // returned.
    if (!singleCopy)
        return {};
    return {singleCopy->takeOver(), singleCopy->lockHost()};
}

void SystemServices::stopAnsweringStarts()
{
    if (singleCopy)
        singleCopy->stopAnswering();
}

PathOwners SystemServices::ownersOf(const QString& path)
{
    return OwnersOf(path);
}

void SystemServices::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

bool SystemServices::systemTrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

namespace
{
// Whether the desktop's tray shows D-Bus status items, asked once: the
// icon is one for the whole run.
bool StatusItemTray()
{
#ifdef TAVELIN_WITH_DBUS
    // The question waits for the bus, so its answer is kept: a tray that appears after the first
    // call does not change it during this run.
    static const bool present = StatusNotifierItem::trayPresent();
    return present;
#else
    return false;
#endif
}
} // namespace

bool SystemServices::trayReportsDoubleClick()
{
    // StatusNotifierItem passes on Trigger and MiddleClick but no DoubleClick, so callers must not
    // wait for one there.
    return !StatusItemTray();
}

void SystemServices::showTrayIcon(QSystemTrayIcon& icon, bool shown, TrayStatus status)
{
#ifdef TAVELIN_WITH_DBUS
    // Made at the first call that shows the icon; hiding before that has no need of an item. The
    // item keeps the icon of this call, so later calls must pass the same one.
    if (!statusItem && shown && StatusItemTray())
        statusItem = new StatusNotifierItem(icon, this);
    // Returns before setVisible() below, as Qt would otherwise put a second icon in the tray.
    if (statusItem) {
        statusItem->show(shown, status == TrayStatus::NeedsAttention);
        return;
    }
#else
    Q_UNUSED(status)
#endif
    // The classic notification area (XEmbed) and Windows show the ringing
    // icon itself.
    icon.setVisible(shown);
}

quint32 SystemServices::notify(const Notification& notification)
{
    // Both signals are connected before the first send, so a failure reported during it is not
    // lost.
    if (!notifications) {
        notifications = new DesktopNotifications(this);
        connect(notifications, &DesktopNotifications::action, this, &Services::notificationAction);
        connect(notifications, &DesktopNotifications::unsent, this, &Services::notificationUnsent);
    }
    return notifications->send(notification);
}

void SystemServices::withdrawNotification(quint32 handle)
{
    if (notifications)
        notifications->withdraw(handle);
}

void SystemServices::showTrayMessage(QSystemTrayIcon& icon, const Notification& notification)
{
    icon.showMessage(notification.summary, notification.body,
                     notification.urgent ? QSystemTrayIcon::Warning : QSystemTrayIcon::Information);
}

void SystemServices::armWallClock(qint64 msecsSinceEpoch)
{
    // One timer serves all calls: a later moment is armed on the same object, and its signals stay
    // connected once.
    if (!wallClock) {
        wallClock = new WallClockTimer(this);
        connect(wallClock, &WallClockTimer::due, this, &Services::wallClockDue);
        connect(wallClock, &WallClockTimer::clockChanged, this, &Services::clockChanged);
    }
    wallClock->arm(msecsSinceEpoch);
}

void SystemServices::disarmWallClock()
{
    if (wallClock)
        wallClock->disarm();
}

void SystemServices::wakeComputerFor(std::optional<qint64> msecsSinceEpoch)
{
    // No moment means no wake is wanted. A Waker already made is disarmed, but none is made just
    // for that.
    if (!msecsSinceEpoch) {
        if (waker)
            waker->disarm();
        return;
    }
    // The helper program is looked for only when the Waker is made; later calls reuse what was
    // found.
    if (!waker)
        waker = new Waker(FindWakeHelper(ExecutableDirectory()), this);
    waker->wakeFor(*msecsSinceEpoch);
}

void SystemServices::keepAwake(bool awake)
{
    // Made by the first call whichever way it goes, so hold(false) may be the first thing it is
    // asked.
    if (!keeper)
        keeper = new KeepAwake(this);
    keeper->hold(awake);
}

std::optional<QString> SystemServices::whyNoWaking()
{
    // Asks through a static function with its own search for the helper, so it works without a
    // Waker and leaves waker untouched.
    return Waker::whyNoWaking(FindWakeHelper(ExecutableDirectory()));
}

QList<int> SystemServices::registerDesignFont()
{
    return RegisterDesignFont();
}

QStringList SystemServices::userLanguages()
{
    return UserLanguages();
}

std::unique_ptr<core::CalDav> SystemServices::calDav(const QUrl& url, const QString& user,
                                                     const QString& password, bool plainHttp)
{
    // Each call gives a new client, owned by the caller.
    return std::make_unique<CalDavClient>(url, user, password, plainHttp);
}

void SystemServices::readSecret(const QString& key, std::function<void(const SecretAnswer&)> done)
{
    ReadSecret(key, done);
}

void SystemServices::writeSecret(const QString& key, const QString& secret,
                                 std::function<void(const SecretAnswer&)> done)
{
    WriteSecret(key, secret, done);
}

void SystemServices::forgetSecret(const QString& key, std::function<void(const SecretAnswer&)> done)
{
    ForgetSecret(key, done);
}

std::optional<QString> SystemServices::readPassword(const QString& prompt)
{
    return ReadHiddenLine(prompt);
}

bool SystemServices::claimDataFolderQuietly(const QString& folder)
{
    // Shares singleCopy with claimDataFolder(), so a claim made either way replaces the one
    // before. anotherStart is not connected here, as a run without a window has nothing to bring
    // forward.
    delete singleCopy;
    singleCopy = new SingleCopy(folder, PrivateServerName(folder), 15000, this);
    return singleCopy->claimQuietly();
}

void SystemServices::watchTerminationRequests()
{
    // The handler may outlive this object, so it holds a QPointer, and a request that comes after
    // the object is gone is ignored.
    OnTerminationRequest([self = QPointer<SystemServices>(this)] {
        if (self)
            emit self->terminationRequested();
    });
}

bool SystemServices::startsAtLogin()
{
    return StartsAtLogin();
}

bool SystemServices::setStartsAtLogin(bool start)
{
    // The path handed over is that of the program now running.
    return SetStartsAtLogin(start, QCoreApplication::applicationFilePath());
}

} // namespace platform
