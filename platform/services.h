#pragma once
// The program's one seam to the operating system: message boxes, the
// file-open dialog, the program's own folder, the user's data folder and
// standard folders, the clock, sound output, the desktop's URL opener,
// notification area and notifications, fonts, the user's languages and
// termination requests. The window asks these of a Services object and of
// nothing else, which is how the tests record boxes, script dialogs, drive a
// fake clock and record sounds and notifications without ever blocking on a
// modal window, a sound card or a desktop.

#include "caldav.h"
#include "servicetypes.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QSystemTrayIcon;
class QWidget;

namespace platform
{

class Services : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Modal box with the error icon and one OK button, owned by the
    // application.
    virtual void errorBox(const QString& caption, const QString& text) = 0;
    // The application's standard error display: a box with the text and the
    // application's name as its caption.
    virtual void showError(const QString& text) = 0;
    // Shows the exception being handled with showError (any thrown value
    // that is no exception object shows an empty message). Call only inside
    // a catch.
    void showCurrentError();

    // Runs a modal file-open dialog with a Windows-style filter
    // ("BMP Images|*.bmp") that opens in startFolder (where the toolkit
    // chooses when it is empty). The chosen file's full path, or nothing
    // when the user cancels.
    virtual std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& filter,
                                                    const QString& startFolder) = 0;
    // Runs a modal save dialog with such a filter, proposing the path
    // suggested; the path chosen (the dialog asked before replacing a file),
    // or nothing when the user cancels.
    virtual std::optional<QString> chooseFileToSave(QWidget* parent, const QString& filter,
                                                    const QString& suggested) = 0;
    // Where the system keeps the user's folder of the kind, which need not
    // exist; empty when the system names none.
    virtual QString standardFolder(StandardFolder kind) = 0;

    // The real folder of the running executable (links followed), with
    // native separators and a trailing one, as a path the program's file
    // calls reach it by; nothing when the system will not tell.
    virtual std::optional<QString> executableDirectory() = 0;
    // The user's own folder for the program's data, named by the program's
    // desktop id (~/.local/share/<id>/ on Linux), with a trailing
    // separator; empty when the system has none.
    virtual QString userDataFolder() = 0;

    // The wall clock.
    virtual QDateTime now() = 0;

    // Plays the WAV at path looping and asynchronously, replacing whatever
    // the program is playing; a file that cannot be played gives a built-in
    // tone. Returns at once: the file is decoded away from the caller's
    // thread and sounds as soon as that is done. Where no audio output takes
    // the sound, soundUnheard() follows; a file too large to decode rings the
    // tone at once and soundRefused() says why.
    virtual void playSoundLooping(const QString& path) = 0;
    virtual void stopSound() = 0;
    // Readies the sound output for a coming play of the same path, so the
    // first alarm of a run starts as quickly as the later ones.
    virtual void prepareSound(const QString& path) = 0;
    virtual SoundStatus soundStatus() const = 0;

    // A modal question with Yes (the default) and No; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // A modal question with a button for each choice, the last one being
    // the way out; the index chosen (closing the box chooses the last).
    virtual int askChoice(const QString& text, const QStringList& choices) = 0;
    // A modal box asking for a password, its text hidden; nothing when the
    // user cancels.
    virtual std::optional<QString> askPassword(const QString& text) = 0;

    // One running copy per data folder: claims the folder (with its
    // trailing separator) for this run, or asks the copy that owns it to
    // come forward. Until the run ends, anotherStart() reports each later
    // start on the folder.
    virtual FolderClaim claimDataFolder(const QString& folder) = 0;
    // Claims the folder although its lock names another computer, as the
    // user decided.
    virtual FolderClaim takeOverDataFolder() = 0;
    // Before the last save: later starts are no longer handed over to this
    // run, which is ending, but wait for it to end and start on their own.
    virtual void stopAnsweringStarts() = 0;

    // Who owns what stands at path (a data file, a picture, the lock).
    virtual PathOwners ownersOf(const QString& path) = 0;

    // Asks the desktop's standard URL opener to show the address; not
    // reported.
    virtual void openUrl(const QUrl& url) = 0;

    // Whether the desktop has a notification area for a tray icon.
    virtual bool systemTrayAvailable() = 0;
    // Whether the notification area reports double-clicks on the icon. An
    // area that shows icons as D-Bus status items (KDE Plasma, GNOME's
    // AppIndicator, LXQt, Xfce...) only ever reports an activation.
    virtual bool trayReportsDoubleClick() = 0;

    // Puts the icon in the notification area (shown) or takes it out, with
    // the icon, tooltip and menu it has now, and tells how it stands; asked
    // again after each change of them. A desktop with a tray of D-Bus status
    // items gets a status item of the program's own, any other the icon
    // itself.
    virtual void showTrayIcon(QSystemTrayIcon& icon, bool shown, TrayStatus status) = 0;

    // Shows a desktop notification and returns its handle. Where no
    // notification server takes it, notificationUnsent() follows, always
    // from the event loop and never from within this call.
    virtual quint32 notify(const Notification& notification) = 0;
    // Takes the notification off the desktop, if it is still there.
    virtual void withdrawNotification(quint32 handle) = 0;
    // The notification as a message from the tray icon, where the desktop
    // shows one (a balloon of the classic notification area, Windows).
    virtual void showTrayMessage(QSystemTrayIcon& icon, const Notification& notification) = 0;

    // One timer on the wall clock: wallClockDue() once the clock reads the
    // moment armed for (also after a suspend across it). A setting of the
    // clock or of its zone gives clockChanged() instead and the moment must
    // be armed again. Arming again replaces the moment. The timer does not
    // wake a sleeping computer: it comes once the computer is on again.
    virtual void armWallClock(qint64 msecsSinceEpoch) = 0;
    virtual void disarmWallClock() = 0;
    // Where the system lets the program, a sleeping computer is woken by the
    // moment (milliseconds since the epoch), so the wall-clock timer armed
    // for it comes on time; nothing: no moment wakes it. Replaces the moment
    // given before.
    virtual void wakeComputerFor(std::optional<qint64> msecsSinceEpoch) = 0;

    // While an alarm rings (true) the computer is kept from falling asleep,
    // until told it may again (false); where the system cannot, nothing
    // happens.
    virtual void keepAwake(bool awake) = 0;

    // Makes the window's design font available where the system lacks it;
    // returns the application font ids registered.
    virtual QList<int> registerDesignFont() = 0;

    // The languages the user reads the desktop in, most wanted first, as
    // BCP 47 names ("fr", "de-DE"); none where texts stay as they are
    // written (the C locale).
    virtual QStringList userLanguages() = 0;

    // Whether the program starts hidden in the notification area at the
    // user's login; setting it adds or removes that start, false when the
    // system would not.
    virtual bool startsAtLogin() = 0;
    virtual bool setStartsAtLogin(bool start) = 0;

    // From now on, a termination request from the system (SIGTERM, SIGINT,
    // SIGHUP on POSIX) arrives as terminationRequested(), between events.
    virtual void watchTerminationRequests() = 0;

    // A CalDAV client for the server at url, as user with password; the
    // user accepted plain HTTP to another computer where plainHttp. Nothing
    // is sent before it is asked.
    virtual std::unique_ptr<core::CalDav> calDav(const QUrl& url, const QString& user,
                                                 const QString& password, bool plainHttp) = 0;
    // The desktop's secret store, under the program's name; each answer
    // comes later, from the event loop.
    virtual void readSecret(const QString& key, std::function<void(const SecretAnswer&)> done) = 0;
    virtual void writeSecret(const QString& key, const QString& secret,
                             std::function<void(const SecretAnswer&)> done) = 0;
    virtual void forgetSecret(const QString& key,
                              std::function<void(const SecretAnswer&)> done) = 0;

signals:
    // A sound should be playing but no audio output took it.
    void soundUnheard();
    // The file asked for will not be played, in words for the user; the
    // built-in tone rings in its place.
    void soundRefused(const QString& text);
    void terminationRequested();
    // A later start on the data folder asked this run to come forward.
    void anotherStart();
    void wallClockDue();
    void clockChanged();
    // The user chose a notification's button (or the notification itself:
    // "default").
    void notificationAction(quint32 handle, const QString& key);
    void notificationUnsent(quint32 handle, const platform::Notification& notification);
};

} // namespace platform
