#pragma once
// What the homework sync remembers between runs, in a file of its own in
// the data folder ("hwsync.json"), so that hw.dat keeps its format: the
// server and task list, and for each task the row and the server's item as
// both sides last agreed on them. Written like the data files (replaced
// whole, readable by the user alone); a damaged file is never half used.
//
// The password is not in it: it lives in the desktop's secret store.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace core
{

struct SyncSettings {
    QUrl server; // the address the user gave
    QString user;
    QUrl collection; // the task list, a collection on the server
    QString collectionName;
    // The user accepted plain HTTP to a computer other than this one.
    bool plainHttp = false;
    // The collection offers sync-collection reports (RFC 6578).
    bool syncCollection = false;
};

// A task both sides have agreed on, or one made here whose first write has
// not been answered yet (item empty).
struct SyncedTask {
    QString uid;
    QString href; // absolute path on the server
    QString etag; // empty: the server gave none, or not yet known
    QString text; // the row's line in hw.dat
    QByteArray item;

    bool agreed() const { return !item.isEmpty(); }
};

// An item of the collection that is no row here (a task done, an event, an
// item that cannot be read), remembered so it is not fetched again until it
// changes.
struct OtherItem {
    QString href;
    QString etag;
};

struct SyncState {
    SyncSettings settings;
    QString syncToken;
    QDateTime lastSynced; // invalid: never
    QList<SyncedTask> tasks;
    QList<OtherItem> others;
};

// The state as stored, and back; nothing for bytes that are not a state
// this program wrote (damaged, cut short, from a newer version).
QByteArray SyncStateBytes(const SyncState& state);
std::optional<SyncState> SyncStateFromBytes(const QByteArray& bytes);

struct SyncStateFile {
    // Nothing where sync is not set up, or the file could not be used.
    std::optional<SyncState> state;
    // Why the file could not be used, for the user; empty when it could (or
    // there is none).
    QString problem;
};

SyncStateFile ReadSyncState(const QString& path);

// The name the password is kept under in the desktop's secret store.
QString SyncSecretKey(const SyncSettings& settings);
// Replaces the file whole, readable by the user alone; false when that
// failed (the old file then stays).
bool WriteSyncState(const QString& path, const SyncState& state);

} // namespace core
