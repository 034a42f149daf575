#pragma once
// The real operating-system services behind the seam.

#include "services.h"

#include <thread>

namespace platform
{

class KeepAwake;
class DesktopNotifications;
class SingleCopy;
class SoundOutput;
class StatusNotifierItem;
class WallClockTimer;
class Waker;

class SystemServices : public Services
{
    Q_OBJECT

public:
    explicit SystemServices(QObject* parent = nullptr);
    ~SystemServices() override;

    void errorBox(const QString& caption, const QString& text) override;
    void showError(const QString& text) override;
    std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& filter,
                                            const QString& startFolder) override;
    std::optional<QString> chooseFileToSave(QWidget* parent, const QString& filter,
                                            const QString& suggested) override;
    QString standardFolder(StandardFolder kind) override;
    std::optional<QString> executableDirectory() override;
    QString userDataFolder() override;
    QDateTime now() override;
    void playSoundLooping(const QString& path) override;
    void stopSound() override;
    void prepareSound(const QString& path) override;
    SoundStatus soundStatus() const override;
    bool askYesNo(const QString& text) override;
    int askChoice(const QString& text, const QStringList& choices) override;
    std::optional<QString> askPassword(const QString& text) override;
    FolderClaim claimDataFolder(const QString& folder) override;
    FolderClaim takeOverDataFolder() override;
    void stopAnsweringStarts() override;
    PathOwners ownersOf(const QString& path) override;
    void openUrl(const QUrl& url) override;
    bool systemTrayAvailable() override;
    bool trayReportsDoubleClick() override;
    void showTrayIcon(QSystemTrayIcon& icon, bool shown, TrayStatus status) override;
    quint32 notify(const Notification& notification) override;
    void withdrawNotification(quint32 handle) override;
    void showTrayMessage(QSystemTrayIcon& icon, const Notification& notification) override;
    void armWallClock(qint64 msecsSinceEpoch) override;
    void disarmWallClock() override;
    void wakeComputerFor(std::optional<qint64> msecsSinceEpoch) override;
    void keepAwake(bool awake) override;
    QList<int> registerDesignFont() override;
    QStringList userLanguages() override;
    void watchTerminationRequests() override;
    std::unique_ptr<core::CalDav> calDav(const QUrl& url, const QString& user,
                                         const QString& password, bool plainHttp) override;
    void readSecret(const QString& key, std::function<void(const SecretAnswer&)> done) override;
    void writeSecret(const QString& key, const QString& secret,
                     std::function<void(const SecretAnswer&)> done) override;
    void forgetSecret(const QString& key, std::function<void(const SecretAnswer&)> done) override;

    // For the command line. A password typed at the terminal without showing
    // it, or the first line of standard input; nothing at its end.
    std::optional<QString> readPassword(const QString& prompt);
    // Claims the data folder for a run without a window, as a start does,
    // but neither asks a running copy to come forward nor waits for it:
    // false where another copy holds the folder. The claim lasts as long
    // as this object.
    bool claimDataFolderQuietly(const QString& folder);
    bool startsAtLogin() override;
    bool setStartsAtLogin(bool start) override;

    // Nothing where the computer can be woken from sleep for an alarm, else
    // why not. Asks the system and waits for the answer: for --version.
    std::optional<QString> whyNoWaking();

private:
    // Nothing is opened until the first sound.
    SoundOutput& sound();
    SoundOutput* soundOutput = nullptr;
    WallClockTimer* wallClock = nullptr;
    // Started with the first moment the computer is to be woken for.
    Waker* waker = nullptr;
    KeepAwake* keeper = nullptr;
    // Nothing reaches the session bus before the first notification.
    DesktopNotifications* notifications = nullptr;
    // The tray icon where the desktop's tray shows status items.
    StatusNotifierItem* statusItem = nullptr;
    SingleCopy* singleCopy = nullptr;
};

// Reads the system's font configuration and its list of fonts on a thread of
// its own. The first text measured needs them, and reading them is the
// dearest single step of a start: begun before the application object, it
// goes on while the display is connected. wait() returns once it is done (at
// once where there is nothing to read); the destructor waits too.
class FontConfigurationPreload
{
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;
    void wait();

private:
    std::thread reading;
};

} // namespace platform
