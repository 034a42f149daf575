#pragma once
// When the homework list is synced with the student's CalDAV task list, and
// what becomes of each answer: at the start, a few seconds after the last
// change, every 15 minutes while the program runs, and at the close, which
// waits a few seconds at most. The network is never waited on otherwise; a
// sync runs beside the window and its answer is merged with whatever the user
// changed meanwhile. Without a sync set up, nothing is scheduled at all.
//
// The list is reached only through the homework page's rows snapshot, its
// apply of merged rows and its status line.

#include "homeworksync.h"
#include "syncstate.h"

#include <QObject>
#include <QSet>
#include <QTimer>

#include <memory>
#include <optional>

class DataFiles;
class HomeworkPage;
class Timekeeper;

namespace platform
{
class Services;
}

class HomeworkSyncer : public QObject
{
    Q_OBJECT

public:
    HomeworkSyncer(platform::Services& services, DataFiles& files, Timekeeper& timekeeper,
                   HomeworkPage& page);
    ~HomeworkSyncer() override;

    // After the rows are loaded: reads what the sync remembers and, where it
    // is set up, syncs once the event loop runs.
    void start();
    // The run ends: sends what is left, waiting msecs at most; what could
    // not be sent waits in hw.dat and the state for the next start.
    void finish(int msecs = 3000);

    bool active() const { return state.has_value(); }
    // "Synced 10:42", or why not; empty while no sync is set up.
    QString status() const { return statusText; }

    // Where the sync is set up: the server, the user and the task list.
    std::optional<core::SyncSettings> settings() const;

    // A sync set up anew (the setup dialog): writes its state and syncs,
    // with the password known for this run; false where the state could not
    // be written (nothing changed then).
    bool setUp(const core::SyncState& fresh, const QString& password);
    // Stops syncing: the state and the password are forgotten.
    void stop();

    // Starts a sync now, or right after the one running.
    void syncNow();

signals:
    void statusChanged(const QString& status);
    // Something the user should hear of once, beside the status line.
    void notice(const QString& summary, const QString& body);

private:
    void rowsEdited();
    void rowDeleted(const QString& name, const QString& uid);
    void periodMoment(const QDateTime& now);
    void wantPassword();
    void run();
    void answered(const core::SyncResult& result);
    void applied(const core::SyncResult& result);
    void askAboutStop(const core::SyncResult& result);
    void tellSkipped(const QStringList& skipped);
    void failed(const core::DavFailure& failure);
    void setStatus(const QString& text);
    void scheduleNext();
    QString statePath() const;

    platform::Services& services;
    DataFiles& files;
    Timekeeper& timekeeper;
    HomeworkPage& page;
    std::optional<core::SyncState> state;
    // Known for this run only; none until the store or the user gave it.
    std::optional<QString> password;
    bool askedPassword = false;
    bool passwordRefused = false;
    bool readingSecret = false;
    // The sync running, with the rows it started from.
    std::unique_ptr<core::CalDav> dav;
    std::unique_ptr<core::HomeworkSync> running;
    QList<core::LocalRow> snapshot;
    bool again = false;
    bool acceptDeletions = false;
    bool finishing = false;
    QTimer debounce;
    QString statusText;
    // The failure last told in the status, so each is said once.
    std::optional<core::DavFailure::Kind> lastFailure;
    // The unreadable items told of this run, so none is named at each sync.
    QSet<QString> toldSkipped;
};
