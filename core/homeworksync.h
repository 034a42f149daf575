#pragma once
// The homework list and a CalDAV task list kept the same, by three-way
// comparison: each side against the state both last agreed on (SyncState),
// as robust synchronisers do.
//
// - A change on one side goes to the other. Changes to different parts of a
//   task (the name here, the due moment there) are both kept.
// - Both sides changed the same part differently: both versions are kept,
//   the server's in the task's row and this side's as a new row and task
//   whose name carries the conflict mark. Nothing is dropped silently.
// - Delete here marks the task completed on the server, never removes it;
//   a task completed or removed elsewhere leaves the list. An edit beats a
//   deletion on the other side: the edited task stays.
// - A row and a task that nobody knew as one but read the same are one
//   (after an interrupted sync, a sync set up again, a hw.dat edited by hand).
// - One side that lost every task (three or more) is not taken as "delete
//   them all": the sync stops and says so, until the user accepts it.
//
// Writes are conditional (If-Match, If-None-Match), so nothing on the server
// is overwritten blind: a write refused because the item changed meanwhile
// (412) is followed by another round that reads and merges the change. Any
// write may fail or be cut off: what the state then says still leads the
// next sync to the same end, without losing or doubling anything.

#include "caldav.h"
#include "homeworktask.h"
#include "syncstate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace core
{

// A row of the list and the task it is; uid is empty for a row that is no
// task yet (or whose task is not known), as every row read from hw.dat.
struct LocalRow {
    QString uid;
    QString text; // the row's line in hw.dat

    bool operator==(const LocalRow& other) const { return uid == other.uid && text == other.text; }
};

// The rows' lines, as hw.dat holds them.
QStringList RowTexts(const QList<LocalRow>& rows);

// The tasks the rows of hw.dat are: a row whose line is the one last agreed
// for a task is that task, identical lines taken in turn. A row changed
// since (by hand, or by an older copy of the program) is the task that stood
// in its place, between the same known rows, where as many rows as tasks
// stand there; any other row is new.
QList<LocalRow> MatchRows(const QStringList& texts, const QList<SyncedTask>& tasks);

struct SyncOptions {
    QDateTime now;
    // Ends the name of the row that keeps this side's version of a task both
    // sides changed: " (conflict)" in the user's language.
    QString conflictMark;
    // Take one side's loss of every task as deletions.
    bool acceptDeletions = false;
};

// One write to the server.
struct SyncWrite {
    enum Kind {
        Create,   // If-None-Match: *
        Update,   // If-Match
        Complete, // Delete here: the task marked done, If-Match
    };
    Kind kind = Create;
    QString uid;
    QString href;
    QString ifMatch;
    QByteArray item;
    // Update, Complete: what the state holds for the task should the write
    // fail.
    std::optional<SyncedTask> before;
};

struct SyncPlan {
    enum class Stop {
        None,
        ServerEmptied, // the server has none of the tasks agreed on
        ListEmptied,   // the list here has none
    };
    Stop stop = Stop::None;
    qsizetype lost = 0; // the tasks that side no longer has

    QList<LocalRow> rows; // the list after the sync
    SyncState state;      // the state once every write succeeded
    QList<SyncWrite> writes;
    int received = 0; // rows added, changed or removed here
    int conflicts = 0;
    QStringList skipped; // items that could not be read: where and why
};

// The items a listing names that must be read: new, or changed since the
// state's ETag.
QStringList HrefsToFetch(const DavListing& listing, const SyncState& state);

// What to do, from the rows as they are, the state last agreed, the
// server's listing and the items fetched after it.
SyncPlan PlanSync(const QList<LocalRow>& rows, const SyncState& state, const DavListing& listing,
                  const QList<DavItem>& fetched, const SyncOptions& options);

// The state after the server answered a write: with its new ETag, or
// (nothing) failed.
void SettleWrite(SyncState& state, const SyncWrite& write, const std::optional<QString>& etag);

// The list after a sync that ran while the user went on changing it: synced
// is what the sync made of snapshot, current what the user made of it
// meanwhile. A row the user left alone takes the sync's version; a row the
// user changed stays, and where the sync changed its task too, the user's
// version joins as a new row with the conflict mark; a row the user added
// stays; a row the user deleted stays deleted unless the sync brought a
// change to it.
QList<LocalRow> MergeSyncedRows(const QList<LocalRow>& current, const QList<LocalRow>& snapshot,
                                const QList<LocalRow>& synced, const QString& conflictMark);

struct SyncResult {
    enum class Outcome {
        Synced,  // both sides the same
        Partly,  // some changes could not be sent: they wait for the next sync
        Failed,  // nothing changed (failure says why; none: the checkpoint refused)
        Stopped, // one side lost every task: stop says which
    };
    Outcome outcome = Outcome::Failed;
    std::optional<DavFailure> failure;
    SyncPlan::Stop stop = SyncPlan::Stop::None;
    qsizetype lost = 0;

    QList<LocalRow> rows;
    SyncState state;
    int sent = 0;
    int received = 0;
    int conflicts = 0;
    QStringList skipped;
};

// The rows and the state as they stand before a round's writes, with every
// write of the round taken as failed: the tasks about to be created are
// pending under the UIDs they are sent with. Kept on disk, they let a sync
// cut off in the middle (the process killed) send the same tasks again
// under the same UIDs, so a create the server carries out after the next
// sync has listed it cannot become a second task.
SyncState StateBeforeWrites(const SyncPlan& plan);

// Keeps the rows and state of StateBeforeWrites; false when they could not
// be kept (the caller has said why), and the round then writes nothing.
using SyncCheckpoint = std::function<bool(const QList<LocalRow>&, const SyncState&)>;

// One sync against a server: reads what changed there, decides, writes
// (a few at a time), and goes round again after a 412, three rounds at
// most. Answers once, through done, from the event loop. Where checkpoint is
// given, a round that creates tasks calls it before its first write; a
// refusal ends the sync as Failed without a failure of the server's.
class HomeworkSync
{
public:
    HomeworkSync(CalDav& dav, QList<LocalRow> rows, SyncState state, SyncOptions options);
    ~HomeworkSync();
    HomeworkSync(const HomeworkSync&) = delete;
    HomeworkSync& operator=(const HomeworkSync&) = delete;

    void start(std::function<void(const SyncResult&)> done, SyncCheckpoint checkpoint = {});

private:
    struct Run;
    std::shared_ptr<Run> run;
};

} // namespace core
