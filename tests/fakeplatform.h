#pragma once
// Replaces every platform service with a recorder for one test: message boxes
// and error boxes are collected instead of shown, file dialogs answer from a
// script, the clock is set by the test, sound and URL calls are recorded, and
// the program directory is a fresh temporary directory.

#include "platform/platform.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

struct FakePlatform {
    struct Box {
        QString caption;
        QString text;
    };

    QTemporaryDir dir;
    QList<Box> boxes;          // ErrorBox calls
    QStringList errors;        // ShowError calls
    QStringList dialogFilters; // filter of each file dialog run
    QStringList dialogAnswers; // answered in order; an empty entry, or none, is Cancel
    QStringList sounds;        // "play <path>" or "stop"
    QList<QUrl> urls;
    QDateTime clock = QDateTime(QDate(2026, 12, 15), QTime(7, 0, 0));
    bool trayAvailable = true;

    FakePlatform()
    {
        auto& h = platform::Hooks();
        h.errorBox = [this](const QString& c, const QString& t) { boxes.append({c, t}); };
        h.showError = [this](const QString& t) { errors.append(t); };
        h.chooseFileToOpen = [this](const QString& filter) -> std::optional<QString> {
            dialogFilters.append(filter);
            const QString answer = dialogAnswers.isEmpty() ? QString() : dialogAnswers.takeFirst();
            if (answer.isEmpty())
                return std::nullopt;
            return answer;
        };
        h.executablePath = [this] { return QDir::toNativeSeparators(dir.filePath("tavelin")); };
        h.now = [this] { return clock; };
        h.playSound = [this](const QString& p) { sounds.append("play " + p); };
        h.stopSound = [this] { sounds.append("stop"); };
        h.openUrl = [this](const QUrl& u) { urls.append(u); };
        h.systemTrayAvailable = [this] { return trayAvailable; };
    }
    ~FakePlatform() { platform::Hooks() = platform::Services(); }
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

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
    // Writes every data file the program loads, so a start shows no box.
    void seedEmptyDataFiles() const
    {
        for (const char* name :
             {"student_info.dat", "notes.txt", "hw.dat", "alarm.dat", "alarmfile.dat"})
            write(QString::fromLatin1(name), QByteArray());
    }
};
