/*
 * Plans and runs one sync between the homework rows and a CalDAV task list. PlanSync() has no
 * network in it: a Planner sorts out what the server holds, settles each task against the state
 * last agreed, pairs up what is left and returns rows, state and writes. HomeworkSync::Run does
 * the asynchronous part as a chain of answers: list, fetch, decide, write, and back to list after
 * a 412. The planned state assumes that its writes succeed, so each write has to go through
 * SettleWrite() once its fate is known. MatchRows() comes before a sync, giving plain lines their
 * UIDs, and MergeSyncedRows() after it, bringing in edits made meanwhile.
 */
#include "homeworksync.h"

#include <QHash>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace core
{

namespace
{
// One side that lost this many tasks or more, all it had, is asked about.
constexpr qsizetype EmptiedAt = 3;
// Writes in flight at once: enough to hide the network's round trips, few
// enough for a small server.
constexpr int WritesAtOnce = 4;
// Rounds after writes refused with 412.
constexpr int MaxRounds = 3;

HomeworkRow RowOf(const QString& text)
{
    // A line that parses to no row gives an empty row, so callers need no check of their own.
    const QList<HomeworkRow> rows = HomeworkRowsFromLines({text});
    return rows.isEmpty() ? HomeworkRow{} : rows.constFirst();
}

// Content as a key, for finding equal rows and tasks by the thousand.
QString ContentKey(const TaskContent& content)
{
    // The 0x1f separator keeps name and due from running together. Due moments are compared as
    // milliseconds since the epoch, and the leading u keeps an undated text such as 1000 from
    // matching a moment that prints as 1000.
    return content.name + QChar(0x1f) +
           (content.due ? QString::number(content.due->toMSecsSinceEpoch())
                        : QLatin1Char('u') + content.undated);
}

// Where a row stands among the rows known: the tasks of the known rows
// before and after it.
using Gap = std::pair<QString, QString>;

// Two passes fill each unknown entry with its nearest known neighbours, the first from the front
// and the second from the back. UIDs a, empty, empty, b give both middle entries the gap (a, b).
// An empty half means that no known entry lies on that side; entries that are known themselves
// keep an empty pair.
template <typename Known> QList<Gap> Gaps(qsizetype count, Known known)
{
    QList<Gap> gaps(count);
    QString before;
    for (qsizetype i = 0; i < count; ++i) {
        const QString uid = known(i);
        if (!uid.isEmpty())
            before = uid;
        else
            gaps[i].first = before;
    }
    QString after;
    for (qsizetype i = count - 1; i >= 0; --i) {
        const QString uid = known(i);
        if (!uid.isEmpty())
            after = uid;
        else
            gaps[i].second = after;
    }
    return gaps;
}

// The raw data travels with the parsed task because updates and completions are built from it, and
// because it becomes the base of the next comparison.
struct ServerVersion {
    QString href;
    QString etag;
    QByteArray data;
    ServerTask task;
};

// Which parts of a task changed between two versions of it.
TaskParts ChangedParts(const TaskContent& from, const TaskContent& to)
{
    TaskParts parts = 0;
    if (!from.sameName(to))
        parts |= int(TaskPart::Name);
    if (!from.sameDue(to))
        parts |= int(TaskPart::Due);
    return parts;
}

// Rows are compared by their text as written, while the overload above leaves equality to
// TaskContent. An edit here is therefore seen even where it reads as the same content;
// settleAgreed() sorts that out with its differ mask.
TaskParts ChangedParts(const HomeworkRow& from, const HomeworkRow& to)
{
    TaskParts parts = 0;
    if (from.name != to.name)
        parts |= int(TaskPart::Name);
    if (from.value != to.value)
        parts |= int(TaskPart::Due);
    return parts;
}

// The row with the parts taken from the server's version.
HomeworkRow WithServerParts(const HomeworkRow& row, const TaskContent& server, TaskParts parts)
{
    // The server's content is turned into a row first, so that its parts are in the list's own
    // format before they are mixed with the row's.
    const HomeworkRow serverRow = RowOfContent(server);
    const QString name = (parts & int(TaskPart::Name)) ? serverRow.name : row.name;
    const QString value = (parts & int(TaskPart::Due)) ? serverRow.value : row.value;
    if (name == row.name && value == row.value)
        return row; // a hand-made line keeps its shape
    return MakeHomeworkRow(name, value);
}

// Works out one plan and is then thrown away. plan() drives the rest in a fixed order, since each
// step uses up what the one before left: viewOf() takes known tasks out of fresh, and what remains
// there is new to this side.
class Planner
{
public:
    Planner(const QList<LocalRow>& rows, const SyncState& state, const DavListing& listing,
            const QList<DavItem>& fetched, const SyncOptions& options)
        : input(rows), old(state), listing(listing), fetched(fetched), options(options),
          outcome(rows.size()), after(rows.size())
    {
    }

    SyncPlan plan();

private:
    // Current comes with the version filled in. Unknown means the item was fetched but could not
    // be read, which must not be mistaken for a deletion.
    enum class View { Current, Gone, Unknown };

    void readServer();
    View viewOf(const SyncedTask& task, ServerVersion& version);
    void settleKnown(const SyncedTask& task, qsizetype row, View view, const ServerVersion& server);
    void settleAgreed(const SyncedTask& task, qsizetype row, const ServerVersion& server);
    void settleUnknown(const QList<qsizetype>& rows, QList<ServerVersion> tasks);
    void create(const QString& uid, const QString& text);
    void keep(const QString& uid, const QString& text, const ServerVersion& server);
    QString newHref(const QString& uid) const;
    QList<LocalRow> rowsAfter() const;

    // The inputs are held by reference and must outlive the planner, as they do in PlanSync(),
    // where it lives for a single expression.
    const QList<LocalRow>& input;
    const SyncState& old;
    const DavListing& listing;
    const QList<DavItem>& fetched;
    const SyncOptions& options;
    SyncPlan result;

    QSet<QString> removed;
    // The hrefs of all items fetched this time, whatever they turned out to be; what the old state
    // said of them no longer counts.
    QSet<QString> refetched;
    QSet<QString> unreadable;
    QHash<QString, ServerVersion> fresh; // fetched tasks by UID
    // UIDs that the server or the state already has, or that a row was given in this plan; a row
    // without a task may not take one of these.
    QSet<QString> usedUids;
    // The hash has no order of its own, so the order of fetching is kept here for the rows added
    // at the end.
    QList<QString> freshOrder;

    // What becomes of each input row (nothing: removed), the rows added
    // after it, and those added at the end.
    QList<std::optional<LocalRow>> outcome;
    // Conflict copies, placed directly below the row they came from.
    QList<QList<LocalRow>> after;
    QList<LocalRow> appended;
};

// Sorts the server's answer into tasks, other items and removals. Removals are gathered first, and
// the fetched items then correct them.
void Planner::readServer()
{
    QSet<QString> known;
    for (const SyncedTask& task : old.tasks)
        known.insert(task.href);
    for (const OtherItem& other : old.others)
        known.insert(other.href);
    // A complete listing names all that exists, so a known href missing from it is gone. Otherwise
    // the listing holds changes alone and names its removals itself; an href it leaves out is
    // unchanged.
    if (listing.complete) {
        QSet<QString> listed;
        for (const auto& [href, etag] : listing.items)
            listed.insert(href);
        for (const QString& href : std::as_const(known)) {
            if (!listed.contains(href))
                removed.insert(href);
        }
    } else {
        for (const QString& href : listing.removed)
            removed.insert(href);
    }
    // Listed, but gone before it could be fetched.
    const QStringList wanted = HrefsToFetch(listing, old);
    QSet<QString> got;
    for (const DavItem& item : fetched)
        got.insert(item.href);
    for (const QString& href : wanted) {
        if (!got.contains(href))
            removed.insert(href);
    }

    for (const DavItem& item : fetched) {
        refetched.insert(item.href);
        // An item that could be fetched exists, even if the listing counted it as removed.
        removed.remove(item.href);
        const TaskItem read = ReadTaskItem(item.data);
        // The first item with a UID stands for the task. A second one under the same UID falls
        // through to the other items, so it cannot give a second row.
        if (read.kind == TaskItem::Task && !fresh.contains(read.task.uid)) {
            fresh.insert(read.task.uid, {item.href, item.etag, item.data, read.task});
            freshOrder.append(read.task.uid);
            continue;
        }
        // The item is also recorded among the others below, with its new ETag, so that later syncs
        // do not fetch it again until it changes.
        if (read.kind == TaskItem::Unreadable) {
            unreadable.insert(item.href);
            result.skipped.append(item.href + QStringLiteral(": ") + read.problem);
        }
        result.state.others.append({item.href, item.etag});
    }
    // Other items that were neither removed nor read again are carried over; those read again were
    // sorted anew above.
    for (const OtherItem& other : old.others) {
        if (!removed.contains(other.href) && !refetched.contains(other.href))
            result.state.others.append(other);
    }
}

Planner::View Planner::viewOf(const SyncedTask& task, ServerVersion& version)
{
    // The search is by UID and not by href, so a task that moved to another href is still found.
    // Taking it out of fresh marks it as known; plan() treats the rest as new.
    if (const auto found = fresh.constFind(task.uid); found != fresh.constEnd()) {
        version = *found;
        fresh.remove(task.uid);
        return View::Current;
    }
    // This has to come before the refetched test, which would report the item as gone and cost the
    // user the row.
    if (unreadable.contains(task.href))
        return View::Unknown;
    // Refetched without turning up in fresh under this UID means that the href now holds something
    // else. A task not yet agreed and not fetched has not reached the server.
    if (removed.contains(task.href) || refetched.contains(task.href) || !task.agreed())
        return View::Gone;
    // Nothing was reported for this item, so the copy in the state is the server's version.
    const TaskItem read = ReadTaskItem(task.item);
    if (read.kind != TaskItem::Task)
        return View::Gone;
    version = {task.href, task.etag, task.item, read.task};
    return View::Current;
}

QString Planner::newHref(const QString& uid) const
{
    // The UID is percent-encoded so that it stays one path segment. In the collection /tasks/hw,
    // the UID a b gives /tasks/hw/a%20b.ics.
    QString path = old.settings.collection.path(QUrl::FullyEncoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + QString::fromLatin1(QUrl::toPercentEncoding(uid)) + QStringLiteral(".ics");
}

// Plans the write and puts the task into the state without ETag or item, which marks it as
// pending. SettleWrite() fills both in on success; after a failure it stays pending and the next
// sync tries again.
void Planner::create(const QString& uid, const QString& text)
{
    const QString href = newHref(uid);
    const QByteArray item = NewTaskItem(uid, ContentOfRow(RowOf(text)), options.now);
    result.writes.append({SyncWrite::Create, uid, href, QString(), item, std::nullopt});
    result.state.tasks.append({uid, href, QString(), text, QByteArray()});
}

// Takes the row's text and the server's data as the new common base, with nothing to send.
void Planner::keep(const QString& uid, const QString& text, const ServerVersion& server)
{
    result.state.tasks.append({uid, server.href, server.etag, text, server.data});
}

// Decides on a task the state knows, or that plan() added as pending. A row of -1 means that the
// list no longer has it.
void Planner::settleKnown(const SyncedTask& task, qsizetype row, View view,
                          const ServerVersion& server)
{
    // The old entry is kept as it was and the row is left alone, because nothing can be compared
    // until the item is readable.
    if (view == View::Unknown) {
        result.state.tasks.append(task);
        return;
    }
    if (view == View::Gone) {
        // Gone on both sides, so the task simply drops out of the state.
        if (row < 0)
            return;
        // A pending task counts as changed here: the server never confirmed it, so its absence
        // there is no deletion.
        const bool changedHere = !task.agreed() || input[row].text != task.text;
        if (!changedHere) {
            outcome[row].reset();
            ++result.received;
            return;
        }
        // Edited here, removed there: the edit is kept, as a task of its own.
        const QString uid = task.agreed() ? NewTaskUid() : task.uid;
        // A removed task comes back under a new UID. A pending one keeps its UID, so that an
        // earlier create still on its way ends up at the same href and not as a second task.
        outcome[row] = LocalRow{uid, input[row].text};
        create(uid, input[row].text);
        return;
    }
    if (!task.agreed()) {
        // Written before, its answer lost: what the server holds is what
        // this side sent, so it is where both agreed.
        SyncedTask agreed = task;
        agreed.href = server.href;
        agreed.etag = server.etag;
        agreed.item = server.data;
        // If the row still reads like the server's task, its own line becomes the base and nothing
        // counts as edited. Otherwise the server's version is the base, and the row's difference
        // counts as an edit made here.
        agreed.text = row >= 0 && ContentOfRow(RowOf(input[row].text)) == server.task.content
                          ? input[row].text
                          : RowOfContent(server.task.content).text;
        settleAgreed(agreed, row, server);
        return;
    }
    settleAgreed(task, row, server);
}

// The three-way comparison. The server's version is measured against task.item and the row against
// task.text, each side in its own form, which gives the masks there and here.
void Planner::settleAgreed(const SyncedTask& task, qsizetype row, const ServerVersion& server)
{
    const TaskItem base = ReadTaskItem(task.item);
    const TaskContent baseContent = base.kind == TaskItem::Task ? base.task.content : TaskContent{};
    const HomeworkRow agreedRow = RowOf(task.text);
    const TaskParts there = ChangedParts(baseContent, server.task.content);
    // The row as it stands for the server's version, for a write that fails.
    const HomeworkRow serverRow = WithServerParts(agreedRow, server.task.content, there);
    // Pairs the server's present ETag and data with the row text that matches them. If the write
    // fails, the edit made here still differs from this text, so the next sync finds it and sends
    // it again.
    const SyncedTask before{task.uid, server.href, server.etag, serverRow.text, server.data};

    // The row was deleted here. What happens depends on the server's side: already done, changed
    // since, or unchanged, in which case the task is marked completed.
    if (row < 0) {
        if (server.task.done) {
            result.state.others.append({server.href, server.etag});
        } else if (there) {
            // Deleted here, changed there: the change wins and the row is back.
            appended.append({task.uid, serverRow.text});
            keep(task.uid, serverRow.text, server);
            ++result.received;
        } else if (const auto item = CompletedTaskItem(server.data, options.now)) {
            result.writes.append(
                {SyncWrite::Complete, task.uid, server.href, server.etag, *item, before});
        }
        return;
    }

    const HomeworkRow now = RowOf(input[row].text);
    const TaskParts here = ChangedParts(agreedRow, now);
    const TaskContent local = ContentOfRow(now);
    // The href moves to the other items, where its ETag is remembered but no row belongs to it.
    if (server.task.done) {
        result.state.others.append({server.href, server.etag});
        if (!here) {
            outcome[row].reset();
            ++result.received;
            return;
        }
        // Done there, changed here: the change is kept as a task of its own.
        const QString uid = NewTaskUid();
        // The mark ends the name: Essay with the mark (conflict) becomes Essay (conflict), with
        // its value unchanged.
        const QString text = MakeHomeworkRow(now.name + options.conflictMark, now.value).text;
        outcome[row] = LocalRow{uid, text};
        create(uid, text);
        ++result.conflicts;
        return;
    }
    // The parts in which both sides still disagree. The same edit made on both sides drops out
    // here, so it is neither a conflict nor sent.
    const TaskParts differ = ChangedParts(local, server.task.content);
    // If the due was Monday and is now Tuesday here and Wednesday there, Due is in all three masks
    // and the versions conflict. Tuesday on both sides leaves it out of differ, and the sync goes
    // on.
    if (here & there & differ) {
        // Both changed the same part, each its own way: both versions stay.
        outcome[row] = LocalRow{task.uid, serverRow.text};
        keep(task.uid, serverRow.text, server);
        const QString uid = NewTaskUid();
        const QString text = MakeHomeworkRow(now.name + options.conflictMark, now.value).text;
        after[row].append({uid, text});
        create(uid, text);
        ++result.conflicts;
        return;
    }
    // The server's parts are taken only where this side changed nothing. Renamed here and given a
    // new due there, the row gets the server's due, keeps its own name, and sends the name alone.
    const HomeworkRow merged = WithServerParts(now, server.task.content, there & ~here);
    if (merged.text != input[row].text) {
        outcome[row] = LocalRow{task.uid, merged.text};
        ++result.received;
    }
    const TaskParts send = here & differ;
    if (!send) {
        keep(task.uid, merged.text, server);
        return;
    }
    // The write starts from the server's current data and names the parts to change, so a part
    // merged from the server is not sent back as an edit.
    const auto item = ChangedTaskItem(server.data, ContentOfRow(merged), send, options.now);
    if (!item) {
        keep(task.uid, merged.text, server);
        return;
    }
    // The state already holds the item being sent but no ETag yet. SettleWrite() adds the ETag, or
    // puts before in its place.
    result.writes.append({SyncWrite::Update, task.uid, server.href, server.etag, *item, before});
    result.state.tasks.append({task.uid, server.href, QString(), merged.text, *item});
}

// Pairs rows without a task with tasks without a row. Without this step a sync set up again would
// double the whole list.
void Planner::settleUnknown(const QList<qsizetype>& rows, QList<ServerVersion> tasks)
{
    // A row and a task that read the same are one, identical ones in turn.
    QHash<QString, QList<qsizetype>> byContent;
    for (qsizetype i = 0; i < tasks.size(); ++i)
        byContent[ContentKey(tasks[i].task.content)].append(i);
    QList<bool> adopted(tasks.size(), false);
    // Each task is handed out once, in list order. With two equal rows and one such task, the
    // first row adopts it and the second is created as a task of its own.
    for (qsizetype row : rows) {
        const QString key = ContentKey(ContentOfRow(RowOf(input[row].text)));
        auto found = byContent.find(key);
        if (found != byContent.end() && !found->isEmpty()) {
            const qsizetype i = found->takeFirst();
            adopted[i] = true;
            // The row takes over the task's UID but keeps its own line as written.
            outcome[row] = LocalRow{tasks[i].task.uid, input[row].text};
            keep(tasks[i].task.uid, input[row].text, tasks[i]);
            continue;
        }
        // A row that kept the UID of a write never answered is sent under
        // it again; a UID in use already (a row copied) gets a new one.
        QString uid = input[row].uid;
        if (uid.isEmpty() || usedUids.contains(uid))
            uid = NewTaskUid();
        // Recorded at once, so that a later copy of the same row finds the UID in use.
        usedUids.insert(uid);
        outcome[row] = LocalRow{uid, input[row].text};
        create(uid, input[row].text);
    }
    // New there: added at the end, soonest due first.
    QList<qsizetype> added;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        if (!adopted[i])
            added.append(i);
    }
    // Dated tasks come before undated ones, and the stable sort leaves equal ones in the order
    // they were fetched.
    std::stable_sort(added.begin(), added.end(), [&](qsizetype a, qsizetype b) {
        const auto& first = tasks[a].task.content.due;
        const auto& second = tasks[b].task.content.due;
        if (first && second)
            return *first < *second;
        return first.has_value() && !second.has_value();
    });
    for (qsizetype i : added) {
        const QString text = RowOfContent(tasks[i].task.content).text;
        appended.append({tasks[i].task.uid, text});
        keep(tasks[i].task.uid, text, tasks[i]);
        ++result.received;
    }
}

QList<LocalRow> Planner::rowsAfter() const
{
    QList<LocalRow> rows;
    rows.reserve(outcome.size() + appended.size());
    for (qsizetype i = 0; i < outcome.size(); ++i) {
        if (outcome[i])
            rows.append(*outcome[i]);
        rows.append(after[i]);
    }
    rows.append(appended);
    return rows;
}

SyncPlan Planner::plan()
{
    // The token and the collection support come from the new listing. The time of the last sync is
    // carried over, since the plan cannot know whether its writes will succeed.
    result.state.settings = old.settings;
    result.state.settings.syncCollection = listing.syncCollection;
    result.state.syncToken = listing.syncToken;
    result.state.lastSynced = old.lastSynced;
    // Rows stay as they are by default; the steps below replace or clear the ones they decide on.
    for (qsizetype i = 0; i < input.size(); ++i)
        outcome[i] = input[i];
    readServer();

    QHash<QString, qsizetype> rowOf;
    // The first row with a UID owns its task. A copied row with the same UID is left out here and
    // gets a new UID in settleUnknown().
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (!input[i].uid.isEmpty() && !rowOf.contains(input[i].uid))
            rowOf.insert(input[i].uid, i);
    }
    // A row whose task the state does not know, but the server does: its
    // first write was answered too late to be kept.
    QList<SyncedTask> tasks = old.tasks;
    QSet<QString> knownUids;
    for (const SyncedTask& task : old.tasks)
        knownUids.insert(task.uid);
    // Collected now, because viewOf() removes entries from fresh further down.
    for (const QString& uid : fresh.keys())
        usedUids.insert(uid);
    usedUids.unite(knownUids);
    for (const LocalRow& row : input) {
        if (!row.uid.isEmpty() && !knownUids.contains(row.uid) && fresh.contains(row.uid)) {
            // Added without an item, so settleKnown() treats it like a write whose answer was
            // lost.
            tasks.append({row.uid, fresh[row.uid].href, QString(), row.text, QByteArray()});
            knownUids.insert(row.uid);
        }
    }

    // All views are worked out before anything is settled, so that the check below can still stop
    // with rows and state untouched.
    QList<View> views;
    QList<ServerVersion> versions(tasks.size());
    qsizetype agreed = 0;
    qsizetype gone = 0;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        views.append(viewOf(tasks[i], versions[i]));
        // Pending tasks are left out of the count, as their absence on the server says nothing
        // about deletions.
        if (tasks[i].agreed()) {
            ++agreed;
            gone += views[i] == View::Gone ? 1 : 0;
        }
    }
    // With three agreed tasks, all three gone stops the sync, while two gone are taken as
    // deletions. With two agreed tasks even the loss of both goes through.
    if (!options.acceptDeletions && agreed >= EmptiedAt) {
        const bool serverEmptied = gone == agreed;
        const bool listEmptied = input.isEmpty();
        if (serverEmptied || listEmptied) {
            SyncPlan stopped;
            stopped.stop =
                serverEmptied ? SyncPlan::Stop::ServerEmptied : SyncPlan::Stop::ListEmptied;
            stopped.lost = agreed;
            stopped.rows = input;
            // The old state goes back whole, sync token included, so the next sync asks from the
            // same point and sees the same loss again.
            stopped.state = old;
            return stopped;
        }
    }

    for (qsizetype i = 0; i < tasks.size(); ++i)
        settleKnown(tasks[i], rowOf.value(tasks[i].uid, -1), views[i], versions[i]);

    QList<qsizetype> unknownRows;
    for (qsizetype i = 0; i < input.size(); ++i) {
        // A row needs a task if it has no UID, a UID nobody knows, or a UID that an earlier row
        // already owns.
        if (input[i].uid.isEmpty() || !knownUids.contains(input[i].uid) ||
            rowOf.value(input[i].uid) != i)
            unknownRows.append(i);
    }
    QList<ServerVersion> unknownTasks;
    for (const QString& uid : std::as_const(freshOrder)) {
        const auto found = fresh.constFind(uid);
        if (found == fresh.constEnd())
            continue;
        // Tasks that were done before this side ever saw them do not become rows.
        if (found->task.done)
            result.state.others.append({found->href, found->etag});
        else
            unknownTasks.append(*found);
    }
    settleUnknown(unknownRows, unknownTasks);
    result.rows = rowsAfter();
    return result;
}
} // namespace

// Works in two passes: exact lines first, then the rows left over by their place between those
// already matched. A row matched by neither keeps an empty UID.
QList<LocalRow> MatchRows(const QStringList& texts, const QList<SyncedTask>& tasks)
{
    QList<LocalRow> rows;
    rows.reserve(texts.size());
    for (const QString& text : texts)
        rows.append({QString(), text});

    QHash<QString, QList<qsizetype>> byText;
    for (qsizetype i = 0; i < tasks.size(); ++i)
        byText[tasks[i].text].append(i);
    QList<bool> taken(tasks.size(), false);
    for (LocalRow& row : rows) {
        auto found = byText.find(row.text);
        if (found == byText.end() || found->isEmpty())
            continue;
        const qsizetype i = found->takeFirst();
        taken[i] = true;
        row.uid = tasks[i].uid;
    }

    // A row changed in place: the task that stood between the same known
    // rows, where as many of each stand there and the row kept its name or
    // its value.
    const QList<Gap> rowGaps = Gaps(rows.size(), [&](qsizetype i) { return rows[i].uid; });
    // Only tasks matched by their line serve as landmarks, so rows and tasks describe their gaps
    // with the same UIDs. Rows a, x2, c against tasks a, x, c put x2 and x both into the gap (a,
    // c).
    const QList<Gap> taskGaps =
        Gaps(tasks.size(), [&](qsizetype i) { return taken[i] ? tasks[i].uid : QString(); });
    QHash<Gap, QList<qsizetype>> rowsIn;
    QHash<Gap, QList<qsizetype>> tasksIn;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].uid.isEmpty())
            rowsIn[rowGaps[i]].append(i);
    }
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        if (!taken[i])
            tasksIn[taskGaps[i]].append(i);
    }
    for (auto gap = rowsIn.cbegin(); gap != rowsIn.cend(); ++gap) {
        const QList<qsizetype> candidates = tasksIn.value(gap.key());
        // With unequal counts there is no telling which row was which task, so the rows are left
        // as new.
        if (candidates.size() != gap->size())
            continue;
        for (qsizetype k = 0; k < candidates.size(); ++k) {
            const HomeworkRow row = RowOf(rows[gap->at(k)].text);
            const HomeworkRow was = RowOf(tasks[candidates[k]].text);
            // Where both name and value differ, the row is taken for a different homework and not
            // for an edit of the old one.
            if (row.name == was.name || row.value == was.value)
                rows[gap->at(k)].uid = tasks[candidates[k]].uid;
        }
    }
    return rows;
}

QStringList HrefsToFetch(const DavListing& listing, const SyncState& state)
{
    QHash<QString, QString> known;
    for (const SyncedTask& task : state.tasks)
        known.insert(task.href, task.etag);
    // Entered after the tasks, so that this ETag wins for an href in both lists, as for a known
    // task whose new version was unreadable.
    for (const OtherItem& other : state.others)
        known.insert(other.href, other.etag);
    QStringList hrefs;
    for (const auto& [href, etag] : listing.items) {
        const auto found = known.constFind(href);
        // A known href with an empty ETag is fetched too: without one there is nothing to show
        // that the item is unchanged.
        if (found == known.constEnd() || found->isEmpty() || *found != etag)
            hrefs.append(href);
    }
    return hrefs;
}

SyncPlan PlanSync(const QList<LocalRow>& rows, const SyncState& state, const DavListing& listing,
                  const QList<DavItem>& fetched, const SyncOptions& options)
{
    return Planner(rows, state, listing, fetched, options).plan();
}

// Corrects a planned state, which assumes success, by the real outcome of one write. It relies on
// the entries that the planner left for each kind of write.
void SettleWrite(SyncState& state, const SyncWrite& write, const std::optional<QString>& etag)
{
    const auto task = std::find_if(state.tasks.begin(), state.tasks.end(),
                                   [&](const SyncedTask& t) { return t.uid == write.uid; });
    switch (write.kind) {
    case SyncWrite::Create:
        // A create that failed stays in the state without an item: the next
        // sync sends it again under the same UID, or finds it sent.
        if (etag && task != state.tasks.end()) {
            // With the item in place the task is no longer pending, and this version is the base
            // of the next sync.
            task->etag = *etag;
            task->item = write.item;
        }
        break;
    case SyncWrite::Update:
        if (task == state.tasks.end())
            break;
        // The planned entry already holds the new item, so success adds just the ETag. Failure
        // puts back the server's version, against which the edit shows again.
        if (etag)
            task->etag = *etag;
        else if (write.before)
            *task = *write.before;
        break;
    case SyncWrite::Complete:
        // The plan left this task out of the state. On success its href is remembered as another
        // item; on failure the task returns, and as its row is still missing, the next sync tries
        // to complete it again.
        if (etag)
            state.others.append({write.href, *etag});
        else if (write.before)
            state.tasks.append(*write.before);
        break;
    }
}

QStringList RowTexts(const QList<LocalRow>& rows)
{
    QStringList texts;
    texts.reserve(rows.size());
    for (const LocalRow& row : rows)
        texts.append(row.text);
    return texts;
}

SyncState StateBeforeWrites(const SyncPlan& plan)
{
    SyncState state = plan.state;
    // Creates stay pending, while updates and completions fall back to their before entry.
    for (const SyncWrite& write : plan.writes)
        SettleWrite(state, write, std::nullopt);
    return state;
}

QList<LocalRow> MergeSyncedRows(const QList<LocalRow>& current, const QList<LocalRow>& snapshot,
                                const QList<LocalRow>& synced, const QString& conflictMark)
{
    // Indexed by UID, since rows may have moved. A row without one stays out, as nothing ties it
    // to a row of the other lists.
    QHash<QString, QString> before;
    for (const LocalRow& row : snapshot) {
        if (!row.uid.isEmpty())
            before.insert(row.uid, row.text);
    }
    QHash<QString, QString> now;
    for (const LocalRow& row : current) {
        if (!row.uid.isEmpty())
            now.insert(row.uid, row.text);
    }
    QSet<QString> inSynced;
    for (const LocalRow& row : synced)
        inSynced.insert(row.uid);

    // A version of the user's own that the sync did not see, kept beside
    // the sync's.
    auto conflictRow = [&](const QString& text) {
        const HomeworkRow row = RowOf(text);
        return LocalRow{QString(), MakeHomeworkRow(row.name + conflictMark, row.value).text};
    };

    QList<LocalRow> rows;
    for (const LocalRow& row : synced) {
        const auto was = before.constFind(row.uid);
        if (row.uid.isEmpty() || was == before.constEnd()) {
            rows.append(row); // new from the sync
            continue;
        }
        const auto is = now.constFind(row.uid);
        const bool syncChanged = row.text != *was;
        if (is == now.constEnd()) {
            // Deleted meanwhile: gone, unless the sync brought a change.
            if (syncChanged)
                rows.append(row);
            continue;
        }
        // With the snapshot text A, the current text A takes the sync's row; B here with A from
        // the sync keeps B; B here with C from the sync gives C followed by B as a conflict row.
        if (*is == *was) {
            rows.append(row);
        } else if (!syncChanged) {
            // The row keeps its UID, so the next sync finds the edit and sends it as a change to
            // the same task.
            rows.append({row.uid, *is});
        } else {
            rows.append(row);
            rows.append(conflictRow(*is));
        }
    }
    for (const LocalRow& row : current) {
        if (row.uid.isEmpty() || !before.contains(row.uid)) {
            rows.append(row); // added meanwhile
        } else if (!inSynced.contains(row.uid) && row.text != before.value(row.uid)) {
            // Changed meanwhile, while the sync found it done or removed.
            rows.append(conflictRow(row.text));
        }
    }
    return rows;
}

// One sync, its state shared with the answers still on their way, which
// find it gone when the sync was dropped.
struct HomeworkSync::Run : std::enable_shared_from_this<HomeworkSync::Run> {
    // Held by reference: the connection must outlive the run.
    CalDav& dav;
    // Input of the first round, then the output of each round as input of the next.
    QList<LocalRow> rows;
    SyncState state;
    SyncOptions options;
    std::function<void(const SyncResult&)> done;
    SyncCheckpoint checkpoint;
    SyncResult result;
    int round = 0;
    // Set when a write is refused with 412, which calls for another round.
    bool again = false;
    // Never cleared, as it also rules out further rounds.
    bool stopWriting = false;
    bool finished = false;
    // Answers refer to its writes by index, so it may be replaced only once none is in flight.
    SyncPlan plan;
    qsizetype nextWrite = 0;
    int inFlight = 0;
    DavListing listing;

    Run(CalDav& dav, QList<LocalRow> rows, SyncState state, SyncOptions options)
        : dav(dav), rows(std::move(rows)), state(std::move(state)), options(std::move(options))
    {
    }

    template <typename T, typename F> DavAnswer<T> answer(F handle)
    {
        // A weak pointer keeps waiting answers from holding the run alive. The lock then holds it
        // for the length of the handler, and the finished test drops answers that come after the
        // end.
        std::weak_ptr<Run> self = shared_from_this();
        return [self, handle](const Expected<T, DavFailure>& reply) {
            if (const std::shared_ptr<Run> run = self.lock(); run && !run->finished)
                handle(*run, reply);
        };
    }

    void startRound()
    {
        ++round;
        again = false;
        dav.list(state.settings.collection, state.settings.syncCollection, state.syncToken,
                 answer<DavListing>([](Run& run, const Expected<DavListing, DavFailure>& reply) {
                     run.listed(reply);
                 }));
    }

    void listed(const Expected<DavListing, DavFailure>& reply)
    {
        if (!reply)
            return fail(reply.error());
        listing = *reply;
        const QStringList hrefs = HrefsToFetch(listing, state);
        // Nothing new on the server, but edits made here may still have to be sent.
        if (hrefs.isEmpty())
            return decide({});
        dav.fetch(state.settings.collection, hrefs,
                  answer<QList<DavItem>>(
                      [](Run& run, const Expected<QList<DavItem>, DavFailure>& fetched) {
                          if (!fetched)
                              return run.fail(fetched.error());
                          run.decide(*fetched);
                      }));
    }

    void decide(const QList<DavItem>& fetched)
    {
        plan = PlanSync(rows, state, listing, fetched, options);
        if (plan.stop != SyncPlan::Stop::None) {
            result.outcome = SyncResult::Outcome::Stopped;
            result.stop = plan.stop;
            result.lost = plan.lost;
            return finish();
        }
        const bool creates =
            std::any_of(plan.writes.cbegin(), plan.writes.cend(),
                        [](const SyncWrite& w) { return w.kind == SyncWrite::Create; });
        // Only creates need the checkpoint, because they bring UIDs that the state on disk does
        // not have yet.
        if (checkpoint && creates && !checkpoint(plan.rows, StateBeforeWrites(plan))) {
            // Earlier rounds' writes are in state; this round's plan is dropped.
            result.outcome = round > 1 ? SyncResult::Outcome::Partly : SyncResult::Outcome::Failed;
            return finish();
        }
        // From here on the state claims success for the whole plan, and each write is corrected as
        // it is settled.
        rows = plan.rows;
        state = plan.state;
        // Added up over the rounds, while rows and state are replaced.
        result.received += plan.received;
        result.conflicts += plan.conflicts;
        result.skipped += plan.skipped;
        nextWrite = 0;
        writeMore();
    }

    void writeMore()
    {
        while (inFlight < WritesAtOnce && nextWrite < plan.writes.size()) {
            const qsizetype index = nextWrite++;
            // The remaining writes are not sent but still have to be settled as failed; otherwise
            // the state would claim that they had succeeded.
            if (stopWriting) {
                SettleWrite(state, plan.writes[index], std::nullopt);
                continue;
            }
            const SyncWrite& write = plan.writes[index];
            ++inFlight;
            dav.put(write.href, write.item, write.ifMatch,
                    answer<QString>([index](Run& run, const Expected<QString, DavFailure>& etag) {
                        run.written(index, etag);
                    }));
        }
        // Reached with the last answer of a round, or at once if the plan has no writes.
        if (inFlight == 0 && nextWrite >= plan.writes.size())
            roundDone();
    }

    void written(qsizetype index, const Expected<QString, DavFailure>& etag)
    {
        --inFlight;
        const SyncWrite& write = plan.writes[index];
        if (etag) {
            SettleWrite(state, write, *etag);
            ++result.sent;
        } else {
            SettleWrite(state, write, std::nullopt);
            const DavFailure& failure = etag.error();
            if (failure.kind == DavFailure::Precondition) {
                again = true;
            } else {
                // The first failure is the one reported; later ones do not replace it.
                if (!result.failure)
                    result.failure = failure;
                // The server is gone or refuses the user: the rest would
                // fail the same way, one timeout at a time.
                if (failure.kind != DavFailure::Server && failure.kind != DavFailure::BadAnswer)
                    stopWriting = true;
            }
        }
        writeMore();
    }

    void roundDone()
    {
        // A refusal in rounds one and two leads to another round. One in the third ends the sync
        // as Partly, with Precondition as the failure unless another was recorded earlier.
        if (again && !stopWriting && round < MaxRounds)
            return startRound();
        if (again && !result.failure)
            result.failure = DavFailure{DavFailure::Precondition, QString()};
        // A failure in an earlier round still counts here, and the time of the last sync then
        // stays as it was.
        result.outcome = result.failure ? SyncResult::Outcome::Partly : SyncResult::Outcome::Synced;
        if (result.outcome == SyncResult::Outcome::Synced)
            state.lastSynced = options.now;
        finish();
    }

    void fail(const DavFailure& failure)
    {
        // Later rounds keep what the earlier ones did.
        result.outcome = round > 1 ? SyncResult::Outcome::Partly : SyncResult::Outcome::Failed;
        result.failure = failure;
        finish();
    }

    void finish()
    {
        finished = true;
        result.rows = rows;
        result.state = state;
        // Answered from the event loop, never from within start().
        QTimer::singleShot(0, [self = shared_from_this()] {
            // The timer holds the run until this call, so it is still there even if the
            // HomeworkSync was destroyed. The destructor clears done, and then nobody is called.
            if (self->done)
                self->done(self->result);
        });
    }
};

HomeworkSync::HomeworkSync(CalDav& dav, QList<LocalRow> rows, SyncState state, SyncOptions options)
    : run(std::make_shared<Run>(dav, std::move(rows), std::move(state), std::move(options)))
{
}

HomeworkSync::~HomeworkSync()
{
    // Answers still on their way find the run finished.
    run->finished = true;
    // Also silences a result that finish() has already queued.
    run->done = nullptr;
}

void HomeworkSync::start(std::function<void(const SyncResult&)> done, SyncCheckpoint checkpoint)
{
    // Both callbacks are set before the first request goes out. An object serves for one sync, as
    // neither round nor finished is reset.
    run->done = std::move(done);
    run->checkpoint = std::move(checkpoint);
    run->startRound();
}

} // namespace core
