// The homework sync's decisions without a network: rows as iCalendar tasks
// and back, what a write keeps of the server's item, the three-way plan,
// the rows of hw.dat known again, the state file, and whole syncs against a
// server in memory that refuses writes, loses answers and races the client.

#include "homeworkfile.h"
#include "homeworksync.h"
#include "homeworktask.h"
#include "memorydav.h"
#include "regional.h"
#include "syncstate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace core;

namespace
{
// Every stamp and completion time in these tests comes from this fixed moment, so results do not
// depend on the day they run: 1 March 2027, 09:00 UTC is why a completed item must read
// COMPLETED:20270301T090000Z.
const QDateTime Now(QDate(2027, 3, 1), QTime(9, 0), Qt::UTC);
const QString Collection = QStringLiteral("/u/homework/");

// The minute is fixed at 30, so Due(5) is 5 March 2027, 11:30 wall-clock time. The day must exist
// in March: 1 to 31.
QString Due(int day, int hour = 11)
{
    return HomeworkDue(QDate(2027, 3, day), QTime(hour, 30));
}

QString Row(const QString& name, int day)
{
    return name + QLatin1Char('=') + Due(day);
}

// constFirst() needs the parser to return at least one row. It does so here even for "=" and for a
// line without any "=".
HomeworkRow Parse(const QString& text)
{
    return HomeworkRowsFromLines({text}).constFirst();
}

// The text takes the way of a real row, through Parse and ContentOfRow, so the item holds what the
// parser understood and not the raw text.
QByteArray Item(const QString& uid, const QString& text)
{
    return NewTaskItem(uid, ContentOfRow(Parse(text)), Now);
}

QString Summary(const QByteArray& ics)
{
    return ReadTaskItem(ics).task.content.name;
}

// A sync that is set up but has agreed on nothing yet. The path of its address equals Collection,
// so hrefs the tests build from Collection lie inside the synced collection.
SyncState EmptyState()
{
    SyncState state;
    state.settings.collection = QUrl(QStringLiteral("https://dav.example") + Collection);
    return state;
}

// The list and its state after syncs, as the command line keeps them.
struct Side {
    // Replaced after a sync that went through at least in part. After any other outcome the rows
    // stay as they were before it.
    QStringList rows;
    SyncState state = EmptyState();

    // Runs one sync to its end: MatchRows gives the rows the UIDs they have in state, the sync
    // starts, and the event loop turns until the callback has filled result. Rows and state are
    // then taken over together, because the next MatchRows compares the one with the other.
    SyncResult sync(CalDav& dav, bool acceptDeletions = false)
    {
        SyncOptions options{Now, QStringLiteral(" (conflict)"), acceptDeletions};
        HomeworkSync run(dav, MatchRows(rows, state.tasks), state, options);
        std::optional<SyncResult> result;
        // The callback writes to a local by reference. That holds because the function does not
        // return before the answer is there or the process has been aborted.
        run.start([&](const SyncResult& r) { result = r; });
        // qFatal and not QVERIFY: QVERIFY leaves the function with a plain return, which a
        // function returning a SyncResult cannot do.
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
            qFatal("the sync never answered");
        // Partly counts too: some tasks did reach the server, and the state that remembers them
        // has to be carried into the next round. Stopped and Failed change nothing here, which
        // oneSideEmptied relies on when it counts the rows after a stop.
        if (result->outcome == SyncResult::Outcome::Synced ||
            result->outcome == SyncResult::Outcome::Partly) {
            rows = RowTexts(result->rows);
            state = result->state;
        }
        return *result;
    }
    // The form in which the list is compared with the server's open tasks. The order is by
    // character, not by number: "Task 10=" comes before "Task 1=", because "0" sorts before "=".
    QStringList sorted() const
    {
        QStringList copy = rows;
        copy.sort();
        return copy;
    }
};

// Looks a task up by its name, since the sync chooses the hrefs itself. Items are read one by one,
// completed ones included, and the first exact match wins: "Task 1" does not find "Task 10".
// Without a match the result is a null string.
QString FindHref(const MemoryDav& dav, const QString& name)
{
    for (auto item = dav.items.cbegin(); item != dav.items.cend(); ++item) {
        if (Summary(item->data) == name)
            return item.key();
    }
    return QString();
}

// The phone's edit of the task named name.
void PhoneEdits(MemoryDav& dav, const QString& name, const QString& newText)
{
    // The task has to exist: with a null href the lookups by [] below would add an empty item to
    // the server's map.
    const QString href = FindHref(dav, name);
    const TaskItem read = ReadTaskItem(dav.items[href].data);
    // Both parts are named, so the name and the due moment of newText replace those of the item.
    // Whatever else the item holds goes through ChangedTaskItem and is kept.
    const auto changed = ChangedTaskItem(dav.items[href].data, ContentOfRow(Parse(newText)),
                                         int(TaskPart::Name) | int(TaskPart::Due), Now);
    // A failure leaves this helper only, before the store: the calling test goes on, marked as
    // failed, with the server's item unchanged.
    QVERIFY(changed.has_value());
    Q_UNUSED(read)
    dav.store(href, *changed);
}
} // namespace

// QtTest runs the private slots in the order they are declared; a slot ending in _data is not a
// test but fills the table for the one it is named after. Nothing is shared between the tests, as
// each builds its own server, rows and state. The planning, matching and merging tests call
// PlanSync, MatchRows and MergeSyncedRows directly with hand-made input and need no server at all.
class TestHomeworkSync : public QObject
{
    Q_OBJECT
private slots:
    void rowsAsTasksAndBack_data();
    void rowsAsTasksAndBack();
    void itemsFromElsewhere_data();
    void itemsFromElsewhere();
    void writesKeepWhatOthersSet();
    void threeWay_data();
    void threeWay();
    void rowsKnownAgain_data();
    void rowsKnownAgain();
    void rowsChangedDuringASync_data();
    void rowsChangedDuringASync();
    void oneSideEmptied();
    void stateFile_data();
    void stateFile();
    void syncsThroughFailures();
    void cutOffWhileCreating();
};

// The column dated says whether the value is a moment. On it depends what the test expects: a DUE
// line and two reminders, or neither of them.
void TestHomeworkSync::rowsAsTasksAndBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dated");
    QTest::newRow("as the page writes it") << Row("Math Ex", 5) << true;
    QTest::newRow("commas, semicolons, umlauts") << Row("Übung 3; a, b \\ c", 7) << true;
    // The row holds two "=". It can only be dated if the value is what follows the second one,
    // with "x=y" left as the name.
    QTest::newRow("a name with =") << Row("x=y", 7) << true;
    QTest::newRow("a value that names no moment") << "Essay=next week" << false;
    QTest::newRow("a hand-made line") << "just a line" << false;
    QTest::newRow("no name") << "=" << false;
}

// Goes the whole circle, from row to content to iCalendar and back, and checks both ends: that the
// item reads as the same content, and that its text has the lines other programs look for.
void TestHomeworkSync::rowsAsTasksAndBack()
{
    QFETCH(QString, text);
    QFETCH(bool, dated);
    const HomeworkRow row = Parse(text);
    const QByteArray ics = Item(QStringLiteral("uid-1"), text);
    const TaskItem read = ReadTaskItem(ics);
    QCOMPARE(read.kind, TaskItem::Task);
    QCOMPARE(read.task.uid, QStringLiteral("uid-1"));
    QVERIFY(!read.task.done);
    QVERIFY(read.task.content == ContentOfRow(row));
    QCOMPARE(RowOfContent(read.task.content).name, row.name);
    // The line break in front ties the match to the start of a line, so a "DUE:" inside a name
    // would not count. The colon right after DUE means a due line without parameters such as TZID.
    QCOMPARE(ics.contains("\r\nDUE:"), dated);
    // A reminder the day before and one at the moment, where there is one.
    QCOMPARE(ics.count("BEGIN:VALARM"), dated ? 2 : 0);
    // For a task, END is its due moment, so the trigger lies one day before that and not before a
    // start.
    QCOMPARE(ics.contains("TRIGGER;RELATED=END:-P1D"), dated);
    // A value that is no moment has to survive somewhere: it travels as the description. The plain
    // search works because the values used here hold no comma, semicolon or backslash, which
    // iCalendar would escape.
    if (!dated && !row.value.isEmpty())
        QVERIFY(ics.contains("DESCRIPTION:" + row.value.toUtf8()));
    // Only dated rows are compared letter for letter. A row without a value is written with a
    // closing "=", as in "two lines=" further down, so a line that had no "=" need not come back
    // the same.
    if (dated)
        QCOMPARE(RowOfContent(read.task.content).text, row.text);
}

// The column row counts only for tasks that are still open. For completed tasks, events and
// unreadable items it is left empty and not compared.
void TestHomeworkSync::itemsFromElsewhere_data()
{
    QTest::addColumn<QByteArray>("ics");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("row"); // as the list would show it
    const QByteArray head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n";
    const QByteArray tail = "END:VCALENDAR\r\n";
    // Wraps extra lines into a whole calendar with one task "Read", UID a. Each line passed in
    // must end with its own line break, since nothing is put between it and END:VTODO.
    auto todo = [&](const QByteArray& lines) {
        return head + "BEGIN:VTODO\r\nUID:a\r\nSUMMARY:Read\r\n" + lines + "END:VTODO\r\n" + tail;
    };
    // 5 March is still winter time in Berlin, one hour ahead of UTC, so 11:30 there is 10:30 UTC:
    // the same moment as in the UTC case.
    const QDateTime berlin(QDate(2027, 3, 5), QTime(11, 30), QTimeZone("Europe/Berlin"));
    const QDateTime local = berlin.toLocalTime();
    // The expected row is converted to the local time of the machine, as the list shows local
    // time. On a machine in Berlin this is 11:30, in London 10:30; the test holds in either.
    QTest::newRow("due in UTC")
        << todo("DUE:20270305T103000Z\r\n") << int(TaskItem::Task) << false
        << "Read=" + HomeworkDue(
                         QDateTime(QDate(2027, 3, 5), QTime(10, 30), Qt::UTC).toLocalTime().date(),
                         QDateTime(QDate(2027, 3, 5), QTime(10, 30), Qt::UTC).toLocalTime().time());
    QTest::newRow("due in a named zone")
        << head +
               "BEGIN:VTIMEZONE\r\nTZID:Europe/"
               "Berlin\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
               "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-"
               "1SU\r\n"
               "END:STANDARD\r\nBEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\nTZOFFSETFROM:+0100\r\n"
               "TZOFFSETTO:+0200\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
               "END:VTIMEZONE\r\nBEGIN:VTODO\r\nUID:a\r\nSUMMARY:Read\r\n"
               "DUE;TZID=Europe/Berlin:20270305T113000\r\nEND:VTODO\r\n" +
               tail
        << int(TaskItem::Task) << false << "Read=" + HomeworkDue(local.date(), local.time());
    // No Z and no TZID: the time belongs to no zone, so 11:30 must stay 11:30 wherever the test
    // runs, and the expected value is not converted.
    QTest::newRow("floating: the wall-clock time here")
        << todo("DUE:20270305T113000\r\n") << int(TaskItem::Task) << false << "Read=" + Due(5);
    // A day alone means the task may be done until the day is over, so the row gets 23:59 and not
    // midnight at its start.
    QTest::newRow("a day without a time: by its end")
        << todo("DUE;VALUE=DATE:20270305\r\n") << int(TaskItem::Task) << false
        << "Read=" + HomeworkDue(QDate(2027, 3, 5), QTime(23, 59));
    QTest::newRow("no due moment") << todo("") << int(TaskItem::Task) << false << "Read=";
    // The doubled backslash in the source is one in the item, where \n stands for a line break in
    // the text. A row must stay on one line, so the break becomes a space.
    QTest::newRow("a line break in the name")
        << head + "BEGIN:VTODO\r\nUID:a\r\nSUMMARY:two\\nlines\r\nEND:VTODO\r\n" + tail
        << int(TaskItem::Task) << false << "two lines=";
    // Each of the next four cases carries just one mark. Any one of them has to be enough for the
    // task to count as done.
    QTest::newRow("completed") << todo("STATUS:COMPLETED\r\n") << int(TaskItem::Task) << true << "";
    QTest::newRow("cancelled") << todo("STATUS:CANCELLED\r\n") << int(TaskItem::Task) << true << "";
    QTest::newRow("100 percent") << todo("PERCENT-COMPLETE:100\r\n") << int(TaskItem::Task) << true
                                 << "";
    QTest::newRow("a completion time alone")
        << todo("COMPLETED:20270301T080000Z\r\n") << int(TaskItem::Task) << true << "";
    // An event is well-formed but no task. It gets a kind of its own, since a collection may hold
    // events and they are nothing to report as a problem.
    QTest::newRow("an event") << head + "BEGIN:VEVENT\r\nUID:e\r\nEND:VEVENT\r\n" + tail
                              << int(TaskItem::NotATask) << false << "";
    QTest::newRow("a task without a UID")
        << head + "BEGIN:VTODO\r\nSUMMARY:x\r\nEND:VTODO\r\n" + tail << int(TaskItem::Unreadable)
        << false << "";
    QTest::newRow("a UID holding a carriage return")
        << head + "BEGIN:VTODO\r\nUID:b\r]x\r\nEND:VTODO\r\n" + tail << int(TaskItem::Unreadable)
        << false << "";
    QTest::newRow("not iCalendar")
        << QByteArray("<html>oops</html>") << int(TaskItem::Unreadable) << false << "";
    QTest::newRow("empty") << QByteArray() << int(TaskItem::Unreadable) << false << "";
    // Ten thousand components opened and not closed. The reader has to give up with a problem;
    // descending one call per level without a limit could exhaust the stack.
    QTest::newRow("nested ten thousand deep")
        << head + QByteArray("BEGIN:X\r\n").repeated(10000) + tail << int(TaskItem::Unreadable)
        << false << "";
    // Month 99 and hour 99 name no moment. Only the due part is dropped: the task stays a readable
    // one, with the row "Read=".
    QTest::newRow("a due date out of range")
        << todo("DUE:99999999T999999Z\r\n") << int(TaskItem::Task) << false << "Read=";
}

void TestHomeworkSync::itemsFromElsewhere()
{
    QFETCH(QByteArray, ics);
    QFETCH(int, kind);
    QFETCH(bool, done);
    QFETCH(QString, row);
    const TaskItem read = ReadTaskItem(ics);
    QCOMPARE(int(read.kind), kind);
    // An unreadable item must say what is wrong with it.
    if (kind == TaskItem::Unreadable)
        QVERIFY(!read.problem.isEmpty());
    if (kind != TaskItem::Task)
        return;
    QCOMPARE(read.task.done, done);
    if (!done)
        QCOMPARE(RowOfContent(read.task.content).text, row);
}

// A task the phone made, with what Tavelin does not own.
void TestHomeworkSync::writesKeepWhatOthersSet()
{
    // Stands for an item another program wrote: a priority, a category, a description, a property
    // of its own and an audio alarm, none of which a row can express.
    const QByteArray phone = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:phone\r\nBEGIN:VTODO\r\n"
                             "UID:p1\r\nSUMMARY:Read\r\nDUE:20270305T103000Z\r\nPRIORITY:1\r\n"
                             "CATEGORIES:school\r\nDESCRIPTION:pages 10-12\r\nX-PHONE-COLOR:red\r\n"
                             "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
                             "END:VTODO\r\nEND:VCALENDAR\r\n";
    // Looks for each foreign line, and for the UID, by its text. A failure leaves the lambda only;
    // the missing line is then the message.
    const auto keeps = [](const QByteArray& ics) {
        for (const char* kept : {"PRIORITY:1", "CATEGORIES:school", "DESCRIPTION:pages 10-12",
                                 "X-PHONE-COLOR:red", "TRIGGER:-PT15M", "UID:p1"})
            QVERIFY2(ics.contains(kept), kept);
    };
    // The row passed in differs in both parts, with a new name and the 9th, but the mask names
    // only the name. So the 5th must still stand afterwards: the mask decides, not the content.
    const auto renamed =
        ChangedTaskItem(phone, ContentOfRow(Parse(Row("Read more", 9))), int(TaskPart::Name), Now);
    QVERIFY(renamed);
    keeps(*renamed);
    QVERIFY(renamed->contains("SUMMARY:Read more"));
    QVERIFY(renamed->contains("DUE:20270305T103000Z")); // its due moment left alone
    const auto moved =
        ChangedTaskItem(phone, ContentOfRow(Parse(Row("Read", 9))), int(TaskPart::Due), Now);
    QVERIFY(moved);
    keeps(*moved);
    QCOMPARE(ReadTaskItem(*moved).task.content.due, ContentOfRow(Parse(Row("Read", 9))).due);
    // The phone's own alarm plus the two a dated task gets, one a day before and one at the
    // moment.
    QCOMPARE(moved->count("BEGIN:VALARM"), 3);
    // An undated value: the phone's own description stays.
    const auto undated =
        ChangedTaskItem(phone, ContentOfRow(Parse("Read=soon")), int(TaskPart::Due), Now);
    keeps(*undated);
    // Without the colon the search also catches a due line with parameters, such as "DUE;TZID=".
    QVERIFY(!undated->contains("\r\nDUE"));
    // The description is taken by the phone's text here, so the undated value must be kept apart
    // from it and still be found on reading.
    QCOMPARE(ReadTaskItem(*undated).task.content.undated, QStringLiteral("soon"));
    const auto completed = CompletedTaskItem(phone, Now);
    keeps(*completed);
    for (const char* mark :
         {"STATUS:COMPLETED", "PERCENT-COMPLETE:100", "COMPLETED:20270301T090000Z"})
        QVERIFY2(completed->contains(mark), mark);
    // Writer and reader have to agree on what done means. Otherwise a task completed here would
    // return as an open one at the next sync.
    QVERIFY(ReadTaskItem(*completed).task.done);
    // Input that cannot be read gives no item at all, so nothing broken can be sent in place of
    // what the server has.
    QVERIFY(!ChangedTaskItem("not a task", {}, int(TaskPart::Name), Now));
}

// One task agreed as "Read" due on the 5th; then each side may change it.
// here: the row now ("-": deleted); there: the server's task now ("-":
// removed, "done": completed, else the row it would show).
void TestHomeworkSync::threeWay_data()
{
    QTest::addColumn<QString>("here");
    QTest::addColumn<QString>("there");
    QTest::addColumn<QStringList>("rows");
    // One letter per write, in the order of the plan; an empty string means that nothing is sent.
    QTest::addColumn<QString>("writes"); // C create, U update, D done (completed)
    QTest::addColumn<int>("conflicts");
    const QString was = Row("Read", 5);
    QTest::newRow("nothing changed") << was << was << QStringList{was} << "" << 0;
    QTest::newRow("renamed here") << Row("Read more", 5) << was << QStringList{Row("Read more", 5)}
                                  << "U" << 0;
    QTest::newRow("moved there") << was << Row("Read", 8) << QStringList{Row("Read", 8)} << "" << 0;
    // The merge goes part by part. The name changed only here and the due moment only there, so
    // the row becomes "Read more" on the 8th; the server lacks just the name, hence one update.
    QTest::newRow("renamed here, moved there: both kept")
        << Row("Read more", 5) << Row("Read", 8) << QStringList{Row("Read more", 8)} << "U" << 0;
    // Both sides moved to the 8th. The change differs from what was agreed but not from each
    // other, so there is nothing to send and no conflict.
    QTest::newRow("the same change on both sides")
        << Row("Read", 8) << Row("Read", 8) << QStringList{Row("Read", 8)} << "" << 0;
    // The same part changed in two ways, to the 7th and the 8th. The server's version keeps the
    // task, and the local one lives on as a new task with the suffix, so neither edit is lost.
    QTest::newRow("both moved it, differently")
        << Row("Read", 7) << Row("Read", 8)
        << QStringList{Row("Read", 8), Row("Read (conflict)", 7)} << "C" << 1;
    QTest::newRow("deleted here: completed there") << "-" << was << QStringList{} << "D" << 0;
    // A change weighs more than a deletion: the row returns with the 8th, and as the server
    // already has it so, nothing is written.
    QTest::newRow("deleted here, changed there: back")
        << "-" << Row("Read", 8) << QStringList{Row("Read", 8)} << "" << 0;
    QTest::newRow("completed there") << was << "done" << QStringList{} << "" << 0;
    // The completed task is left alone on the server. The edit made here becomes a new task,
    // marked with the suffix and counted as a conflict.
    QTest::newRow("completed there, changed here: kept as a new task")
        << Row("Read", 7) << "done" << QStringList{Row("Read (conflict)", 7)} << "C" << 1;
    QTest::newRow("both done with it") << "-"
                                       << "done" << QStringList{} << "" << 0;
    QTest::newRow("removed there") << was << "-" << QStringList{} << "" << 0;
    // Unlike the completed case there is no task left to clash with, so the row keeps its name and
    // is simply created again.
    QTest::newRow("removed there, changed here: sent again")
        << Row("Read", 7) << "-" << QStringList{Row("Read", 7)} << "C" << 0;
}

// Hands PlanSync the four things a sync would have gathered: the local rows, the last agreed
// state, the server's listing and the items fetched because they changed.
void TestHomeworkSync::threeWay()
{
    QFETCH(QString, here);
    QFETCH(QString, there);
    QFETCH(QStringList, rows);
    QFETCH(QString, writes);
    QFETCH(int, conflicts);
    const QString href = Collection + QStringLiteral("t.ics");
    const QString was = Row("Read", 5);
    SyncState state = EmptyState();
    // What was agreed: UID, href, ETag "1", the row's text and the item's bytes. The text and
    // bytes are the base against which either side's change is recognised.
    state.tasks.append({QStringLiteral("t"), href, QStringLiteral("\"1\""), was, Item("t", was)});
    // A second task that is unchanged on both sides. Thanks to it neither side is empty when "t"
    // goes away, which might otherwise stop the plan instead of deciding about the one task.
    QList<LocalRow> local{{QStringLiteral("k"), Row("Kept", 2)}};
    state.tasks.append({QStringLiteral("k"), Collection + QStringLiteral("k.ics"),
                        QStringLiteral("\"k\""), Row("Kept", 2), Item("k", Row("Kept", 2))});
    if (here != QLatin1String("-"))
        local.prepend({QStringLiteral("t"), here});
    // The listing says what exists and under which ETag; only items whose ETag differs from the
    // agreed one also come with their content.
    DavListing listing;
    listing.items.append({Collection + QStringLiteral("k.ics"), QStringLiteral("\"k\"")});
    QList<DavItem> fetched;
    if (there == QLatin1String("done")) {
        fetched.append({href, QStringLiteral("\"2\""), *CompletedTaskItem(Item("t", was), Now)});
    } else if (there != QLatin1String("-") && there != was) {
        const auto changed = ChangedTaskItem(Item("t", was), ContentOfRow(Parse(there)),
                                             int(TaskPart::Name) | int(TaskPart::Due), Now);
        fetched.append({href, QStringLiteral("\"2\""), *changed});
    }
    // An item missing from the listing is one the server has removed. An unchanged one keeps ETag
    // "1" and was not fetched, while a changed one is listed as "2" to match the content above.
    if (there != QLatin1String("-"))
        listing.items.append(
            {href, there == was ? QStringLiteral("\"1\"") : QStringLiteral("\"2\"")});

    const SyncPlan plan = PlanSync(local, state, listing, fetched, {Now, " (conflict)", false});
    QStringList after;
    for (const LocalRow& row : plan.rows) {
        if (row.text != Row("Kept", 2))
            after.append(row.text);
    }
    QCOMPARE(after, rows);
    QString kinds;
    // The kind serves as an index into "CUD", so the enum has to keep the order create, update,
    // done.
    for (const SyncWrite& write : plan.writes)
        kinds += QLatin1String("CUD").at(write.kind);
    QCOMPARE(kinds, writes);
    QCOMPARE(plan.conflicts, conflicts);
    // Every write is conditional: on the ETag seen, or on nothing there yet.
    for (const SyncWrite& write : plan.writes)
        QCOMPARE(write.ifMatch.isEmpty(), write.kind == SyncWrite::Create);
    // The state knows each row's task.
    for (const LocalRow& row : plan.rows)
        QVERIFY(std::any_of(plan.state.tasks.cbegin(), plan.state.tasks.cend(),
                            [&](const SyncedTask& task) { return task.uid == row.uid; }));
}

void TestHomeworkSync::rowsKnownAgain_data()
{
    QTest::addColumn<QStringList>("agreed"); // the tasks' rows, uids t0, t1...
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("uids"); // "" for a new row
    const QString a = Row("A", 1), b = Row("B", 2), c = Row("C", 3);
    QTest::newRow("as agreed") << QStringList{a, b, c} << QStringList{a, b, c}
                               << QStringList{"t0", "t1", "t2"};
    // Equal rows take their tasks in order: the first a gets t0 and the second t1, while b gets t2
    // although it moved. The third a finds no task left and is new.
    QTest::newRow("identical rows, in turn")
        << QStringList{a, a, b} << QStringList{a, b, a, a} << QStringList{"t0", "t2", "t1", ""};
    QTest::newRow("one deleted") << QStringList{a, b, c} << QStringList{a, c}
                                 << QStringList{"t0", "t2"};
    QTest::newRow("its date changed in place")
        << QStringList{a, b, c} << QStringList{a, Row("B", 9), c} << QStringList{"t0", "t1", "t2"};
    // The name changed but the due moment is still the 2nd, so the row is taken for an edit of t1.
    QTest::newRow("renamed at the end")
        << QStringList{a, b} << QStringList{a, Row("B2", 2)} << QStringList{"t0", "t1"};
    // Neither the name nor the due moment fits "B", so the row is a new one, and t1 is left
    // without a row, which means deleted.
    QTest::newRow("deleted, another added: not taken for an edit")
        << QStringList{a, b} << QStringList{a, Row("Z", 9)} << QStringList{"t0", ""};
    // Either row could be the edited "B". Guessing might tie the task to the wrong one, so both
    // count as new.
    QTest::newRow("two rows where one was")
        << QStringList{a, b, c} << QStringList{a, Row("B", 8), Row("B", 9), c}
        << QStringList{"t0", "", "", "t2"};
}

void TestHomeworkSync::rowsKnownAgain()
{
    QFETCH(QStringList, agreed);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, uids);
    QList<SyncedTask> tasks;
    // Href, ETag and item are mere fillers; the expected UIDs follow from the texts and their
    // order.
    for (int i = 0; i < agreed.size(); ++i)
        tasks.append({"t" + QString::number(i), "h" + QString::number(i), "e", agreed[i], "x"});
    QStringList got;
    for (const LocalRow& row : MatchRows(rows, tasks))
        got.append(row.uid);
    QCOMPARE(got, uids);
}

void TestHomeworkSync::rowsChangedDuringASync_data()
{
    // An empty UID, as in ":D", marks a row that has no task yet.
    QTest::addColumn<QStringList>("current"); // uid:text
    QTest::addColumn<QStringList>("synced");
    QTest::addColumn<QStringList>("rows");
    // The snapshot the sync started from: a:A, b:B, c:C.
    QTest::newRow("left alone") << QStringList{"a:A", "b:B", "c:C"}
                                << QStringList{"a:A", "b:B2", "n:N"}
                                << QStringList{"a:A", "b:B2", "n:N"};
    QTest::newRow("added meanwhile")
        << QStringList{"a:A", "b:B", "c:C", ":D"} << QStringList{"a:A", "b:B", "c:C"}
        << QStringList{"a:A", "b:B", "c:C", ":D"};
    QTest::newRow("changed meanwhile, not by the sync")
        << QStringList{"a:A2", "b:B", "c:C"} << QStringList{"a:A", "b:B", "c:C"}
        << QStringList{"a:A2", "b:B", "c:C"};
    // The sync's A3 keeps the task a. The user's A2 becomes a row without a UID right below it,
    // which the next sync can send as a new task.
    QTest::newRow("changed meanwhile and by the sync: both")
        << QStringList{"a:A2", "b:B", "c:C"} << QStringList{"a:A3", "b:B", "c:C"}
        << QStringList{"a:A3", ":A2 (conflict)=", "b:B", "c:C"};
    QTest::newRow("deleted meanwhile")
        << QStringList{"b:B", "c:C"} << QStringList{"a:A", "b:B", "c:C"}
        << QStringList{"b:B", "c:C"};
    QTest::newRow("deleted meanwhile, changed by the sync: back")
        << QStringList{"b:B", "c:C"} << QStringList{"a:A3", "b:B", "c:C"}
        << QStringList{"a:A3", "b:B", "c:C"};
    // The task a is gone after the sync, but the user had changed its row meanwhile. The edit
    // stays as a new row at the end of the list.
    QTest::newRow("changed meanwhile, done elsewhere")
        << QStringList{"a:A2", "b:B", "c:C"} << QStringList{"b:B", "c:C"}
        << QStringList{"b:B", "c:C", ":A2 (conflict)="};
}

// A merge of three lists: the rows as they are now, the snapshot the sync began with, and the
// sync's result. Comparing the first with the second tells what the user did, the third with the
// second what the sync did.
void TestHomeworkSync::rowsChangedDuringASync()
{
    QFETCH(QStringList, current);
    QFETCH(QStringList, synced);
    QFETCH(QStringList, rows);
    const auto list = [](const QStringList& entries) {
        QList<LocalRow> out;
        // Only the first colon separates; all that follows is the text.
        for (const QString& entry : entries)
            out.append({entry.section(':', 0, 0), entry.section(':', 1)});
        return out;
    };
    QStringList got;
    const QList<LocalRow> merged = MergeSyncedRows(list(current), list({"a:A", "b:B", "c:C"}),
                                                   list(synced), QStringLiteral(" (conflict)"));
    for (const LocalRow& row : merged)
        got.append(row.uid + ':' + row.text);
    QCOMPARE(got, rows);
}

// A side that suddenly has nothing looks like everything was deleted, but may be a failure. The
// sync has to stop and report how many tasks are at stake until the loss is accepted.
void TestHomeworkSync::oneSideEmptied()
{
    MemoryDav dav;
    Side side;
    side.rows = {Row("A", 1), Row("B", 2), Row("C", 3)};
    QCOMPARE(side.sync(dav).outcome, SyncResult::Outcome::Synced);
    // A copy of the items, which clearing the server does not touch, so the same items with the
    // same hrefs can be put back below.
    const auto saved = dav.items;
    dav.items.clear();
    SyncResult stopped = side.sync(dav);
    QCOMPARE(stopped.outcome, SyncResult::Outcome::Stopped);
    QCOMPARE(stopped.stop, SyncPlan::Stop::ServerEmptied);
    QCOMPARE(stopped.lost, 3);
    QCOMPARE(side.rows.size(), 3);
    dav.items = saved;
    const QStringList rows = side.rows;
    side.rows.clear();
    stopped = side.sync(dav);
    QCOMPARE(stopped.stop, SyncPlan::Stop::ListEmptied);
    QCOMPARE(dav.open().size(), 3);
    // Accepted: completed there, never removed.
    QCOMPARE(side.sync(dav, true).outcome, SyncResult::Outcome::Synced);
    QVERIFY(dav.open().isEmpty());
    // All three items are still stored though none is open.
    QCOMPARE(dav.items.size(), 3);
    Q_UNUSED(rows)
}

void TestHomeworkSync::stateFile_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: the state written by the program
    QTest::addColumn<bool>("used");
    QTest::newRow("as written") << QByteArray() << true;
    QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n") << false;
    QTest::newRow("cut short") << QByteArray("{\"format\": 1, \"tasks\": [") << false;
    QTest::newRow("a newer format") << QByteArray("{\"format\": 2}") << false;
    QTest::newRow("no task list") << QByteArray("{\"format\": 1}") << false;
    QTest::newRow("a task of the wrong type")
        << QByteArray("{\"format\":1,\"collection\":\"https://x/\",\"tasks\":[7]}") << false;
    QTest::newRow("a task without its UID")
        << QByteArray("{\"format\":1,\"collection\":\"https://x/\",\"tasks\":[{\"href\":\"/a\","
                      "\"text\":\"a=\"}]}")
        << false;
    QTest::newRow("a row holding a line break")
        << QByteArray("{\"format\":1,\"collection\":\"https://x/\",\"tasks\":[{\"uid\":\"u\","
                      "\"href\":\"/a\",\"text\":\"a\\nb\"}]}")
        << false;
}

// Writes either the program's own state or the given bytes, then reads the file back. Damaged
// content must be refused as a whole, with a problem that names the file.
void TestHomeworkSync::stateFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, used);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hwsync.json"));
    SyncState state = EmptyState();
    state.settings.user = QStringLiteral("student");
    state.syncToken = QStringLiteral("token-1");
    state.lastSynced = Now;
    // The name holds a letter outside ASCII, so a slip in the encoding would show in the
    // comparison of bytes.
    state.tasks.append(
        SyncedTask{"u1", "/u/homework/u1.ics", "\"1\"", Row("Ä", 3), Item("u1", Row("Ä", 3))});
    state.others.append(OtherItem{"/u/homework/e.ics", "\"e\""});
    if (bytes.isEmpty()) {
        QVERIFY(WriteSyncState(path, state));
        const QFile::Permissions others =
            QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        // The state names the user and the homework, so neither the group nor others may read or
        // write the file.
        QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const SyncStateFile read = ReadSyncState(path);
    QCOMPARE(read.state.has_value(), used);
    QCOMPARE(read.problem.isEmpty(), used);
    if (!used) {
        QVERIFY(read.problem.contains(QDir::toNativeSeparators(path)));
        return;
    }
    // Comparing the two written forms covers each field that goes into the file at once.
    QCOMPARE(SyncStateBytes(*read.state), SyncStateBytes(state));
    // A file that does not exist is no error: there is no state, but no problem either. This is
    // how a sync that was never set up looks.
    QVERIFY(!ReadSyncState(folder.filePath(QStringLiteral("none"))).state);
    QVERIFY(ReadSyncState(folder.filePath(QStringLiteral("none"))).problem.isEmpty());
}

// Whole syncs: the list and the server end the same, whatever fails on the
// way, without a task lost or doubled.
void TestHomeworkSync::syncsThroughFailures()
{
    MemoryDav dav;
    Side side;
    for (int i = 1; i <= 12; ++i)
        side.rows.append(Row("Task " + QString::number(i), i));
    const QStringList rows = side.sorted();

    // Every third write is not answered, every fifth answer is lost.
    int count = 0;
    // Only failPut moves the count and loseAnswer looks at the same number. Among the first twelve
    // writes, 3, 6, 9 and 12 are refused, while 5 and 10 lose their answer.
    dav.failPut = [&](const QString&) -> std::optional<DavFailure> {
        if (++count % 3 == 0)
            return DavFailure{DavFailure::Server, QStringLiteral("500")};
        return std::nullopt;
    };
    dav.loseAnswer = [&](const QString&) { return count % 5 == 0; };
    QCOMPARE(side.sync(dav).outcome, SyncResult::Outcome::Partly);
    dav.failPut = nullptr;
    dav.loseAnswer = nullptr;
    // Without the hooks the second sync must send what was refused and recognise what arrived
    // although its answer was lost. Sending those again as new tasks would leave more than twelve
    // items.
    QCOMPARE(side.sync(dav).outcome, SyncResult::Outcome::Synced);
    QCOMPARE(side.sorted(), rows);
    QCOMPARE(dav.open(), rows);
    QCOMPARE(dav.items.size(), 12);

    // The phone changes a task just before this side's write to it: the
    // write is refused (412) and the next round merges.
    side.rows[0] = Row("Task 1 here", 1);
    // Acts on the write to "Task 1" only. The server still knows the task by its old name, as the
    // new one is what this very write carries.
    dav.beforePut = [&](const QString& href) {
        if (href == FindHref(dav, QStringLiteral("Task 1"))) {
            dav.beforePut = nullptr;
            PhoneEdits(dav, QStringLiteral("Task 1"), Row("Task 1", 20));
        }
    };
    const SyncResult raced = side.sync(dav);
    QCOMPARE(raced.outcome, SyncResult::Outcome::Synced);
    // Name from here, due moment from the phone: the edits touched different parts, so they meet
    // in one row without a conflict copy.
    QVERIFY(side.rows.contains(Row("Task 1 here", 20)));
    QCOMPARE(dav.open(), side.sorted());

    // Nothing changed: nothing sent.
    const int puts = dav.puts;
    const SyncResult quiet = side.sync(dav);
    QCOMPARE(quiet.sent + quiet.received, 0);
    QCOMPARE(dav.puts, puts);

    // The state lost (the sync set up again): the rows are known by content.
    side.state = EmptyState();
    QCOMPARE(side.sync(dav).sent, 0);
    QCOMPARE(dav.items.size(), 12);
    QCOMPARE(side.rows.size(), 12);
}

// The program killed while its creates are on their way, and the server
// carrying them out only after the next sync has listed the collection:
// what was kept before the writes sends them again under the same UIDs, so
// the late creates meet their own tasks instead of making second ones.
void TestHomeworkSync::cutOffWhileCreating()
{
    MemoryDav dav;
    Side side;
    // Two equal rows, so that a mix-up of their UIDs would show as one task lost or doubled.
    side.rows = {Row("Essay", 3), Row("Maths", 4), Row("Maths", 4)};
    const QStringList rows = side.sorted();

    QList<QPair<QString, QByteArray>> late;
    // Takes each write out of the server's hands and reports it as held: it is neither stored nor
    // answered until the test stores it itself.
    dav.holdPut = [&](const QString& href, const QByteArray& item) {
        late.append({href, item});
        return true;
    };
    std::optional<QPair<QStringList, SyncState>> kept;
    {
        // Lives only in this block. Leaving it destroys the sync while its writes are unanswered,
        // much as the end of the program would.
        HomeworkSync killed(dav, MatchRows(side.rows, side.state.tasks), side.state,
                            {Now, QStringLiteral(" (conflict)"), false});
        // The second callback is the checkpoint: it receives rows and state before the first write
        // and must return true for the writes to begin. Here it keeps both, as the program would
        // on disk.
        killed.start([](const SyncResult&) { QFAIL("a held sync answered"); },
                     [&](const QList<LocalRow>& keptRows, const SyncState& state) {
                         kept = {RowTexts(keptRows), state};
                         return true;
                     });
        QVERIFY(QTest::qWaitFor([&] { return late.size() == 3; }, 10000));
    }
    QVERIFY(kept.has_value());
    dav.holdPut = nullptr;
    // The next start goes on from the checkpoint. The earlier rows and state would know nothing of
    // the UIDs already on their way.
    side.rows = kept->first;
    side.state = kept->second;
    // Runs once, at the first write of the new sync and so after its listing: the three late items
    // appear on the server between the look and the write.
    dav.beforePut = [&](const QString&) {
        dav.beforePut = nullptr;
        for (const auto& [href, item] : late)
            dav.store(href, item);
    };
    QCOMPARE(side.sync(dav).outcome, SyncResult::Outcome::Synced);
    QCOMPARE(side.sync(dav).outcome, SyncResult::Outcome::Synced);
    // Three and not six: the creates sent again met items with their own hrefs.
    QCOMPARE(dav.items.size(), 3);
    QCOMPARE(side.sorted(), rows);
    QCOMPARE(dav.open(), rows);

    // A checkpoint that cannot be kept: nothing is written.
    side.rows.append(Row("Art", 5));
    const int puts = dav.puts;
    HomeworkSync refused(dav, MatchRows(side.rows, side.state.tasks), side.state,
                         {Now, QStringLiteral(" (conflict)"), false});
    std::optional<SyncResult> result;
    refused.start([&](const SyncResult& r) { result = r; },
                  [](const QList<LocalRow>&, const SyncState&) { return false; });
    QVERIFY(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    QCOMPARE(result->outcome, SyncResult::Outcome::Failed);
    // Failed without a DavFailure: the server did nothing wrong, the sync gave up before asking it
    // to write.
    QVERIFY(!result->failure);
    QCOMPARE(dav.puts, puts);
}

// No widgets are used, so a core application is enough; its event loop is what qWaitFor turns.
QTEST_GUILESS_MAIN(TestHomeworkSync)
#include "test_homeworksync.moc"
