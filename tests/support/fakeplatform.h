#pragma once
// The platform's seam with every service scripted or recorded, for one test:
// message boxes and error boxes are collected instead of shown, file dialogs
// answer from a script, the clock is set by the test, sound and URL calls
// and keeping the computer awake are recorded, and the program's folder is a
// fresh temporary directory (no bin folder, so the data files live there
// too), which is also the user's home. Notifications are recorded, and the
// test chooses their buttons or has them go unsent as without a server. The
// data folder's claim, who owns a file, the user's languages and the design
// font answer as the test scripts them; nothing reaches the real system
// unless the test asks for the real piece by name: realSound plays through
// the real sound output as well, realOwners asks the system who owns a file.
// The homework sync's CalDAV server is one in memory (davServer), and the
// desktop's secret store a map the test fills or empties.

#include "datafolder.h"
#include "datalocation.h"
#include "memorydav.h"
#include "ownership.h"
#include "services.h"
#include "soundoutput.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class FakePlatform : public platform::Services
{
public:
    struct Box {
        QString caption;
        QString text;
    };
    struct Sent {
        platform::Notification notification;
        bool withdrawn = false;
    };

    QTemporaryDir dir;
    // Nothing: the system would not tell where the program is.
    std::optional<QString> executableDir = QDir::toNativeSeparators(dir.path() + "/");
    QString userData = QDir::toNativeSeparators(dir.filePath("user-data") + "/");
    QList<Box> boxes;              // errorBox calls
    QStringList errors;            // showError calls
    QStringList questions;         // askYesNo calls
    QList<bool> answers;           // answered in order; none left is Yes, the default
    QStringList choiceQuestions;   // askChoice calls
    QList<int> choices;            // answered in order; none left is the last, the way out
    QStringList passwordQuestions; // askPassword calls
    // Given in order; none left, or an empty entry, is Cancel.
    QList<std::optional<QString>> passwords;
    QStringList dialogFilters; // filter of each file dialog run
    QStringList dialogAnswers; // answered in order; an empty entry, or none, is Cancel
    QStringList dialogFolders; // the folder each file dialog was to open in
    // The user's standard folders as the system names them; only home is
    // made. An empty one is a folder the system names none for.
    QString homeFolder = dir.path();
    QString picturesFolder = dir.filePath("Pictures");
    QString musicFolder = dir.filePath("Music");
    QStringList sounds; // "play <path>" or "stop"
    QList<QUrl> urls;
    QDateTime clock = QDateTime(QDate(2026, 12, 15), QTime(7, 0, 0));
    bool trayAvailable = true;
    bool trayDoubleClicks = true; // false: a D-Bus status-item tray
    // The real sound output plays each sound too (and reports on it).
    bool realSound = false;
    std::optional<qint64> wallClockArmedFor; // msecs since the epoch
    std::optional<qint64> computerWakesFor;  // msecs since the epoch
    QList<bool> keptAwake;                   // keepAwake calls
    QList<Sent> notifications;               // notify calls; the handle is the index + 1
    bool notificationServer = true;          // false: each notification goes unsent
    QStringList trayMessages;                // summary of each showTrayMessage call
    // How the tray icon was last asked to stand.
    platform::TrayStatus trayStatus = platform::TrayStatus::Active;
    // The data folder's claim: each folder claimed, and how the claim and a
    // take-over come out.
    QStringList claimedFolders;
    platform::FolderClaim claim;
    platform::FolderClaim takeOverClaim;
    int takenOver = 0;
    bool stoppedAnswering = false;
    // Who owns what stands at a path: nothing of anyone else's unless listed
    // here, or realOwners asks the system.
    QHash<QString, platform::PathOwners> owners;
    bool realOwners = false;
    QStringList languages; // the desktop's, most wanted first; none as under C
    int designFontsRegistered = 0;
    // The CalDAV server every calDav() client talks to, and each client's
    // "url user password plainHttp" as asked for.
    std::shared_ptr<MemoryDav> davServer = std::make_shared<MemoryDav>();
    QStringList davClients;
    // The secret store: the secrets kept by key; without a store (secretStore
    // false) every call answers NoStore. Each call is recorded as
    // "read <key>", "write <key>" or "forget <key>".
    QHash<QString, QString> secrets;
    bool secretStore = true;
    QStringList secretCalls;
    bool loginStart = false;       // the program starts at login
    bool loginStartChanges = true; // false: the system refuses to change it

    void errorBox(const QString& caption, const QString& text) override
    {
        boxes.append({caption, text});
    }
    void showError(const QString& text) override { errors.append(text); }
    bool askYesNo(const QString& text) override
    {
        questions.append(text);
        return answers.isEmpty() || answers.takeFirst();
    }
    int askChoice(const QString& text, const QStringList& offered) override
    {
        choiceQuestions.append(text);
        return choices.isEmpty() ? int(offered.size()) - 1 : choices.takeFirst();
    }
    std::optional<QString> askPassword(const QString& text) override
    {
        passwordQuestions.append(text);
        return passwords.isEmpty() ? std::nullopt : passwords.takeFirst();
    }
    std::optional<QString> chooseFileToOpen(QWidget*, const QString& filter,
                                            const QString& startFolder) override
    {
        dialogFilters.append(filter);
        dialogFolders.append(startFolder);
        const QString answer = dialogAnswers.isEmpty() ? QString() : dialogAnswers.takeFirst();
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }
    // A save dialog answers from the same script; it records the path it
    // proposed in dialogFolders.
    std::optional<QString> chooseFileToSave(QWidget* parent, const QString& filter,
                                            const QString& suggested) override
    {
        return chooseFileToOpen(parent, filter, suggested);
    }
    QString standardFolder(platform::StandardFolder kind) override
    {
        switch (kind) {
        case platform::StandardFolder::Home:
            return homeFolder;
        case platform::StandardFolder::Pictures:
            return picturesFolder;
        case platform::StandardFolder::Music:
            return musicFolder;
        }
        return QString();
    }
    std::optional<QString> executableDirectory() override { return executableDir; }
    QString userDataFolder() override { return userData; }
    QDateTime now() override { return clock; }
    void playSoundLooping(const QString& path) override
    {
        sounds.append("play " + path);
        if (realSound)
            realOutput().play(path);
    }
    void stopSound() override
    {
        sounds.append("stop");
        // Nothing to stop before the first sound; no audio is opened for it.
        if (output)
            output->stop();
    }
    void prepareSound(const QString& path) override
    {
        if (realSound)
            realOutput().prepare(path);
    }
    platform::SoundStatus soundStatus() const override
    {
        return output ? output->status() : platform::SoundStatus();
    }
    platform::FolderClaim claimDataFolder(const QString& folder) override
    {
        claimedFolders.append(folder);
        return claim;
    }
    platform::FolderClaim takeOverDataFolder() override
    {
        ++takenOver;
        return takeOverClaim;
    }
    void stopAnsweringStarts() override { stoppedAnswering = true; }
    platform::PathOwners ownersOf(const QString& path) override
    {
        if (realOwners)
            return platform::OwnersOf(path);
        return owners.value(path);
    }
    QList<int> registerDesignFont() override
    {
        ++designFontsRegistered;
        return {};
    }
    QStringList userLanguages() override { return languages; }
    void openUrl(const QUrl& url) override { urls.append(url); }
    bool systemTrayAvailable() override { return trayAvailable; }
    bool trayReportsDoubleClick() override { return trayDoubleClicks; }
    void showTrayIcon(QSystemTrayIcon& icon, bool shown, platform::TrayStatus status) override
    {
        icon.setVisible(shown);
        trayStatus = status;
    }
    quint32 notify(const platform::Notification& notification) override
    {
        notifications.append({notification});
        const quint32 handle = quint32(notifications.size());
        if (!notificationServer)
            QMetaObject::invokeMethod(
                this,
                [this, handle, notification] { emit notificationUnsent(handle, notification); },
                Qt::QueuedConnection);
        return handle;
    }
    void withdrawNotification(quint32 handle) override
    {
        if (handle >= 1 && handle <= quint32(notifications.size()))
            notifications[qsizetype(handle) - 1].withdrawn = true;
    }
    void showTrayMessage(QSystemTrayIcon& icon, const platform::Notification& notification) override
    {
        // A hidden icon shows no message.
        trayMessages.append((icon.isVisible() ? QString() : QStringLiteral("(hidden icon) ")) +
                            notification.summary);
    }
    // The summaries of the notifications sent, and of those still shown.
    QStringList notified() const
    {
        QStringList summaries;
        for (const Sent& sent : notifications)
            summaries.append(sent.notification.summary);
        return summaries;
    }
    QStringList shown() const
    {
        QStringList summaries;
        for (const Sent& sent : notifications)
            if (!sent.withdrawn)
                summaries.append(sent.notification.summary);
        return summaries;
    }
    // The user chooses a button of the last notification sent.
    void choose(const QString& key) { emit notificationAction(quint32(notifications.size()), key); }
    void armWallClock(qint64 msecsSinceEpoch) override { wallClockArmedFor = msecsSinceEpoch; }
    void disarmWallClock() override { wallClockArmedFor.reset(); }
    void wakeComputerFor(std::optional<qint64> msecsSinceEpoch) override
    {
        computerWakesFor = msecsSinceEpoch;
    }
    void keepAwake(bool awake) override { keptAwake.append(awake); }

    // The clock jumps to at (the computer slept, the process stood still):
    // the wall-clock moment armed for by then comes now, late if it was due
    // earlier.
    void jumpTo(const QDateTime& at)
    {
        clock = at;
        if (wallClockArmedFor && *wallClockArmedFor <= at.toMSecsSinceEpoch()) {
            wallClockArmedFor.reset();
            emit wallClockDue();
        }
    }
    // Time passes until at, every wall-clock moment armed coming on time.
    void runUntil(const QDateTime& at)
    {
        while (wallClockArmedFor && *wallClockArmedFor <= at.toMSecsSinceEpoch()) {
            clock = QDateTime::fromMSecsSinceEpoch(*wallClockArmedFor);
            wallClockArmedFor.reset();
            emit wallClockDue();
        }
        clock = at;
    }
    // Someone sets the clock.
    void setClock(const QDateTime& at)
    {
        clock = at;
        emit clockChanged();
    }
    void watchTerminationRequests() override {}
    bool startsAtLogin() override { return loginStart; }
    bool setStartsAtLogin(bool start) override
    {
        if (loginStartChanges)
            loginStart = start;
        return loginStartChanges;
    }

    std::unique_ptr<core::CalDav> calDav(const QUrl& url, const QString& user,
                                         const QString& password, bool plainHttp) override
    {
        davClients.append(QStringList{url.toString(), user, password,
                                      plainHttp ? QStringLiteral("plain") : QStringLiteral("tls")}
                              .join(QLatin1Char(' ')));
        // As the real client: plain HTTP to another computer only where the
        // user accepted it.
        const bool local =
            url.host() == QLatin1String("localhost") || url.host() == QLatin1String("127.0.0.1");
        if (url.scheme() == QLatin1String("http") && !local && !plainHttp)
            return std::make_unique<MemoryDavClient>(
                davServer, core::DavFailure{core::DavFailure::PlainHttp, QString()});
        return std::make_unique<MemoryDavClient>(davServer);
    }
    void readSecret(const QString& key,
                    std::function<void(const platform::SecretAnswer&)> done) override
    {
        secretCalls.append(QStringLiteral("read ") + key);
        platform::SecretAnswer answer = storeAnswer();
        if (secretStore) {
            answer.status = secrets.contains(key) ? platform::SecretAnswer::Done
                                                  : platform::SecretAnswer::NotFound;
            answer.secret = secrets.value(key);
        }
        answerLater(std::move(done), answer);
    }
    void writeSecret(const QString& key, const QString& secret,
                     std::function<void(const platform::SecretAnswer&)> done) override
    {
        secretCalls.append(QStringLiteral("write ") + key);
        if (secretStore)
            secrets.insert(key, secret);
        answerLater(std::move(done), storeAnswer());
    }
    void forgetSecret(const QString& key,
                      std::function<void(const platform::SecretAnswer&)> done) override
    {
        secretCalls.append(QStringLiteral("forget ") + key);
        if (secretStore)
            secrets.remove(key);
        answerLater(std::move(done), storeAnswer());
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // The data folder a start would find and ready for this platform, as
    // the program's start does; none (said in a box) when the system would
    // not tell where the program is.
    core::DataFolder dataFolder()
    {
        const std::optional<core::DataLocation> location = FindDataFolder(*this);
        return location ? location->folder : core::DataFolder();
    }
    // Writes every data file the program loads, so a start shows no box.
    void seedEmptyDataFiles() const
    {
        for (const char* name :
             {"student_info.dat", "notes.txt", "hw.dat", "alarm.dat", "alarmfile.dat"})
            write(QString::fromLatin1(name), QByteArray());
    }

private:
    platform::SecretAnswer storeAnswer() const
    {
        platform::SecretAnswer answer;
        answer.status =
            secretStore ? platform::SecretAnswer::Done : platform::SecretAnswer::NoStore;
        if (!secretStore)
            answer.detail = QStringLiteral("no secret store");
        return answer;
    }
    void answerLater(std::function<void(const platform::SecretAnswer&)> done,
                     const platform::SecretAnswer& answer)
    {
        QTimer::singleShot(0, this, [done = std::move(done), answer] { done(answer); });
    }
    platform::SoundOutput& realOutput()
    {
        if (!output) {
            output = std::make_unique<platform::SoundOutput>();
            connect(output.get(), &platform::SoundOutput::unheard, this,
                    &platform::Services::soundUnheard);
            connect(output.get(), &platform::SoundOutput::refused, this,
                    &platform::Services::soundRefused);
        }
        return *output;
    }
    // The real sound output, once realSound has played or prepared a sound.
    std::unique_ptr<platform::SoundOutput> output;
};
