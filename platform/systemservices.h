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
    QString standardFolder(StandardFolder kind) override;
    std::optional<QString> executableDirectory() override;
    QString userDataFolder() override;
    QDateTime now() override;
    void playSoundLooping(const QString& path) override;
    void stopSound() override;
    void prepareSound(const QString& path) override;
    SoundStatus soundStatus() const override;
    bool askYesNo(const QString& text) override;
    FolderClaim claimDataFolder(const QString& folder) override;
    FolderClaim takeOverDataFolder() override;
    void stopAnsweringStarts() override;
    PathOwners ownersOf(const QString& path) override;
    void openUrl(const QUrl& url) override;
    bool systemTrayAvailable() override;
    bool trayReportsDoubleClick() override;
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
