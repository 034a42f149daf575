// The homework sync in the window, against a CalDAV server in memory: no
// sync set up wakes nothing; with one, the list syncs at the start, after a
// change (once, a few seconds after the last), every 15 minutes and at the
// close, which a server that never answers holds up only a few seconds; the
// questions when one side lost everything; the status line under the list.
// Setting it up and stopping it in the "Sync homework..." dialog, and
// "Export homework...", from the list's menu and the tray's.

#include "fakeplatform.h"
#include "find.h"
#include "homeworkdue.h"
#include "homeworkfile.h"
#include "homeworktask.h"
#include "mainwindow.h"
#include "syncsetup.h"
#include "syncstate.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace
{
// The address the window is set up with. On the server in memory its items are found under the
// path alone, "/u/homework/".
const QString Collection = QStringLiteral("https://dav.example/u/homework/");
// Longer than the wait after the last change before a sync.
constexpr int DebounceSettleMsecs = 8000;
// A sync started right after another (what changed meanwhile) starts
// within this.
constexpr int FollowUpSettleMsecs = 1000;
// Where the list keeps the task a row is.
constexpr int UidRole = Qt::UserRole + 2;

QString Row(const QString& name, int day)
{
    return name + QLatin1Char('=') + core::HomeworkDue(QDate(2027, 3, day), QTime(11, 30));
}

// Builds the file's bytes with the line end hw.dat uses, two carriage returns and a line feed.
// Tests compare it with the file the window wrote, so it has to match the program's own form
// exactly.
QByteArray HwDat(const QStringList& rows)
{
    QByteArray bytes;
    for (const QString& row : rows)
        bytes += (row + QStringLiteral("\r\r\n")).toUtf8();
    return bytes;
}

// Set up but not yet synced: server, user and collection are known, while the task list is empty.
// The first sync therefore treats the rows as new.
core::SyncState State()
{
    core::SyncState state;
    state.settings.server = QUrl(QStringLiteral("https://dav.example/"));
    state.settings.user = QStringLiteral("ana");
    state.settings.collection = QUrl(Collection);
    return state;
}

// One run of the program: the constructor prepares the files and secrets, and start() opens the
// window. Between the two a test can still change the server, the queued answers or the clock.
struct SyncWindow {
    // Declared before the window, so it is destroyed after it: the window is given a reference to
    // this platform and must not outlive it.
    FakePlatform fake;
    // Null until start(); the helpers below look for widgets in it and may only be called after
    // that.
    std::unique_ptr<MainWindow> form;

    // rows in hw.dat; state: what the sync remembers, none where it is not
    // set up; the password kept in the secret store.
    SyncWindow(const QStringList& rows, const std::optional<core::SyncState>& state,
               bool passwordKept = true)
    {
        // The empty files come first, because the lines below replace some of them with the
        // content a test wants.
        fake.seedEmptyDataFiles();
        fake.write("hw.dat", HwDat(rows));
        if (state) {
            fake.write("hwsync.json", core::SyncStateBytes(*state));
            // The key comes from the settings, the same way the program looks it up. Without this
            // entry the window has to ask for the password.
            if (passwordKept)
                fake.secrets.insert(core::SyncSecretKey(state->settings), "secret");
        }
    }
    void start() { form = std::make_unique<MainWindow>(fake, fake.dataFolder()); }
    QString status() const
    {
        // isHidden() is true only for a label hidden itself, whereas isVisible() is also false
        // when a page around it is not showing. So the text counts unless the label was hidden on
        // purpose, and a hidden one reads as empty.
        const auto* label = Find<QLabel>(*form, "homeworkPage", "syncStatus");
        return label->isVisible() || !label->isHidden() ? label->text() : QString();
    }
    // Until the sync has answered, the line says "Not synced yet".
    bool waitForFirstSync() const
    {
        // The wait turns the event loop, which the sync needs to get on. A sync that fails does
        // not end it, so the result is false after ten seconds.
        return QTest::qWaitFor([&] { return status().startsWith("Synced "); }, 10000);
    }
    // Types the name and clicks the button, leaving the due date as the form has it. Adding is a
    // change like any other and starts the wait for the next sync.
    void add(const QString& name) const
    {
        Find<QLineEdit>(*form, "homeworkPage", "name")->setText(name);
        QTest::mouseClick(Find<QPushButton>(*form, "homeworkPage", "addButton"), Qt::LeftButton);
    }
    QStringList rows() const
    {
        // Names in the order shown, so a test can also tell where a row was put.
        const auto* list = Find<QTableWidget>(*form, "homeworkPage", "list");
        QStringList names;
        for (int i = 0; i < list->rowCount(); ++i)
            names.append(list->item(i, 0)->text());
        return names;
    }
    // The rows' tasks, by name.
    QMap<QString, QString> uids() const
    {
        // Keyed by name, so two rows of the same name would fall into one entry. It is used with
        // lists whose names differ.
        const auto* list = Find<QTableWidget>(*form, "homeworkPage", "list");
        QMap<QString, QString> byName;
        for (int i = 0; i < list->rowCount(); ++i)
            byName.insert(list->item(i, 0)->text(), list->item(i, 0)->data(UidRole).toString());
        return byName;
    }
    std::optional<core::SyncState> stored() const
    {
        // Read from the file and not from the window, so it shows what a later start would find.
        // Missing or damaged content gives nullopt.
        return core::SyncStateFromBytes(fake.read("hwsync.json"));
    }
    // "Sync homework..." chosen in the menu whose action is named so.
    QWidget* openSetup(const char* action) const
    {
        // The dialog may exist without being shown, so finding it is not enough: a null result
        // means the action did not open it.
        Find<QAction>(*form, action)->trigger();
        auto* dialog = Find<QWidget>(*form, "syncSetupDialog");
        return dialog->isVisible() ? dialog : nullptr;
    }
    // The form filled and "Find task lists" clicked.
    static void findLists(QWidget& dialog, const QString& address)
    {
        Find<QLineEdit>(dialog, "address")->setText(address);
        Find<QLineEdit>(dialog, "user")->setText(QStringLiteral("ana"));
        // Typed key by key, as a user would; setting the text would not emit textEdited.
        QTest::keyClicks(Find<QLineEdit>(dialog, "password"), QStringLiteral("secret"));
        QTest::mouseClick(Find<QPushButton>(dialog, "findButton"), Qt::LeftButton);
    }
    static QString message(const QWidget& dialog)
    {
        return Find<QLabel>(dialog, "message")->text();
    }
};

// What the server's discovery finds: the task lists named, in a home where
// new ones are made (none: the server offers no place to make one).
core::DavDiscovery Found(const QStringList& names, bool home = true)
{
    core::DavDiscovery found;
    if (home)
        found.home = QUrl(QStringLiteral("https://dav.example/u/"));
    for (const QString& name : names)
        found.calendars.append(
            {QUrl(QStringLiteral("https://dav.example/u/%1/").arg(name.toLower())), name});
    return found;
}
} // namespace

// Two kinds of time meet in these tests. The quarter-hour follows the platform's fake clock and is
// reached by runUntil without waiting; the few seconds after a change are real ones and have to be
// waited for. The number of clients made serves as the number of syncs, and each test builds its
// own window and platform.
class TestHomeworkSyncer : public QObject
{
    Q_OBJECT
private slots:
    void withoutSyncNothingIsScheduled();
    void syncsAtStartThenEveryQuarterHour();
    void changesAreSentOnceAfterTheLast();
    void eachChangeSyncsItsTask_data();
    void eachChangeSyncsItsTask();
    void oneSideLostEverything_data();
    void oneSideLostEverything();
    void statusSaysWhyNot_data();
    void statusSaysWhyNot();
    void passwordAskedOncePerRun();
    void closeWaitsForAServerThatNeverAnswersOnlyAFewSeconds();
    void closeSendsWhatChangedDuringTheLastSync();
    void setUpInTheDialog_data();
    void setUpInTheDialog();
    void plainHttpAsksNamingTheRisk_data();
    void plainHttpAsksNamingTheRisk();
    void failureSaidOnceInTheDialog_data();
    void failureSaidOnceInTheDialog();
    void stopSyncingForgetsStateAndPassword();
    void unreadableItemsNamedOnce();
    void deleteSaysWhatBecomesOfTheTask_data();
    void deleteSaysWhatBecomesOfTheTask();
    void exportWritesWhatTheCommandLineWrites_data();
    void exportWritesWhatTheCommandLineWrites();
};

void TestHomeworkSyncer::withoutSyncNothingIsScheduled()
{
    // The value "soon" is no moment, so this row wants no reminder that could arm the clock.
    SyncWindow window({QStringLiteral("Essay=soon")}, std::nullopt);
    window.start();
    // Due before now: the homework's own reminders want no moment either.
    Find<QDateEdit>(*window.form, "homeworkPage", "dueDate")
        ->setDate(window.fake.clock.date().addDays(-2));
    window.add(QStringLiteral("Maths"));
    QTest::qWait(200);
    // No wake-up, no connection, no look at the secret store, and an empty line: a user who never
    // set up the sync must notice nothing of it.
    QVERIFY(!window.fake.wallClockArmedFor.has_value());
    QVERIFY(window.fake.davClients.isEmpty());
    QVERIFY(window.fake.secretCalls.isEmpty());
    QVERIFY(window.status().isEmpty());
    // Closing may start a last sync, so the state file is looked for only afterwards.
    window.form->close();
    QVERIFY(!QFile::exists(window.fake.path("hwsync.json")));
}

void TestHomeworkSyncer::syncsAtStartThenEveryQuarterHour()
{
    const QStringList rows{Row("Essay", 3), Row("Maths", 4), QStringLiteral("Read=soon")};
    SyncWindow window(rows, State());
    window.start();
    QVERIFY(window.waitForFirstSync());
    QCOMPARE(window.fake.davServer->open().size(), 3);
    QVERIFY2(window.status().startsWith("Synced "), qPrintable(window.status()));
    // The first sync sends the rows but must not rewrite them: the file stays the same to the
    // byte.
    QCOMPARE(window.fake.read("hw.dat"), HwDat(rows));
    QCOMPARE(window.stored()->tasks.size(), 3);
    // One entry per client: address, user, password and the kind of connection. It shows that the
    // password came from the secret store.
    QCOMPARE(window.fake.davClients.constFirst(), Collection + " ana secret tls");
    // Fifteen minutes are 900,000 milliseconds. The multiplication starts in 64 bits to match the
    // clock's value.
    const qint64 quarter = window.fake.clock.toMSecsSinceEpoch() + qint64(15) * 60 * 1000;
    QCOMPARE(window.fake.wallClockArmedFor, quarter);

    // The phone adds one; the quarter-hour brings it.
    window.fake.davServer->store(
        "/u/homework/phone.ics",
        core::NewTaskItem(
            "phone", core::ContentOfRow(core::HomeworkRowsFromLines({Row("Art", 5)}).constFirst()),
            window.fake.clock.toUTC()));
    // Moves the fake clock to the armed moment, which fires the wake-up at once.
    window.fake.runUntil(QDateTime::fromMSecsSinceEpoch(quarter));
    QTRY_COMPARE_WITH_TIMEOUT(window.fake.davClients.size(), 2, 10000);
    // The phone's task goes to the end and leaves the order of the rows as it was.
    QTRY_COMPARE(window.rows(), (QStringList{"Essay", "Maths", "Read", "Art"}));
    QCOMPARE(window.fake.read("hw.dat"), HwDat(rows + QStringList{Row("Art", 5)}));
}

void TestHomeworkSyncer::changesAreSentOnceAfterTheLast()
{
    SyncWindow window({Row("Essay", 3)}, State());
    window.start();
    QVERIFY(window.waitForFirstSync());
    window.add(QStringLiteral("Maths"));
    window.add(QStringLiteral("Art"));
    // Longer than the pause after a change, so a sync for each of the two rows would have started
    // by now and been counted.
    QTest::qWait(DebounceSettleMsecs);
    // One at the start and one for both rows together.
    QCOMPARE(window.fake.davClients.size(), 2);
    QCOMPARE(window.fake.davServer->open().size(), 3);
    QCOMPARE(window.stored()->tasks.size(), 3);
}

// A row edited in place stays its task: the sync after it sends the edit to
// that task, and the server holds no second copy. A sort changes no task and
// syncs nothing.
void TestHomeworkSyncer::eachChangeSyncsItsTask_data()
{
    QTest::addColumn<QString>("change");
    // Counted from the start of the window: 2 means that the change caused one more sync, 1 that
    // it caused none.
    QTest::addColumn<int>("syncs");
    QTest::addColumn<QStringList>("open");
    QTest::addColumn<QStringList>("names"); // as the list shows them after

    const QStringList before{Row("Essay", 3), Row("Maths", 4)};
    QTest::newRow("name edited in place")
        << "name" << 2 << QStringList{Row("Algebra", 3), Row("Maths", 4)}
        << QStringList{"Algebra", "Maths"};
    QTest::newRow("due edited in place")
        << "due" << 2 << QStringList{Row("Essay", 9), Row("Maths", 4)}
        << QStringList{"Essay", "Maths"};
    QTest::newRow("deleted") << "delete" << 2 << QStringList{Row("Maths", 4)}
                             << QStringList{"Maths"};
    // The second click on the same order turns it round, so the list shows Maths first and the
    // sort is seen to have happened, while the server's tasks stay as they were.
    QTest::newRow("sorted, no sync") << "sort" << 1 << before << QStringList{"Maths", "Essay"};
}

// Makes one change the way a user does, waits for the sync it should or should not cause, then
// compares hrefs and UIDs with those from before.
void TestHomeworkSyncer::eachChangeSyncsItsTask()
{
    QFETCH(QString, change);
    QFETCH(int, syncs);
    QFETCH(QStringList, open);
    QFETCH(QStringList, names);
    SyncWindow window({Row("Essay", 3), Row("Maths", 4)}, State());
    window.start();
    QVERIFY(window.waitForFirstSync());
    QCOMPARE(window.fake.davClients.size(), 1);
    // The identity of the tasks before the change. An edit sent as a delete and a new task would
    // give the right rows but other hrefs.
    const QStringList hrefs = window.fake.davServer->items.keys();
    const QMap<QString, QString> uids = window.uids();
    QCOMPARE(uids.size(), 2);
    QVERIFY(!uids.value("Essay").isEmpty() && !uids.value("Maths").isEmpty());

    auto* list = Find<QTableWidget>(*window.form, "homeworkPage", "list");
    if (change == "sort") {
        // Twice: by name, then the other way.
        auto* byName = Find<QMenu>(*window.form, "homeworkPage", "listMenu")
                           ->findChild<QAction*>("sortByNameAction");
        byName->trigger();
        byName->trigger();
    } else if (change == "delete") {
        list->setCurrentCell(0, 0);
        QTest::keyClick(list, Qt::Key_Delete);
    } else {
        // The first column holds the name, the second the due moment; F2 opens the editor of the
        // current cell.
        const int column = change == "name" ? 0 : 1;
        list->setCurrentCell(0, column);
        QTest::keyClick(list, Qt::Key_F2);
        QWidget* typedIn = nullptr;
        if (column == 0) {
            auto* editor = list->findChild<QLineEdit*>("nameEditor");
            QVERIFY(editor);
            // The keys replace the old name only if the editor opens with its text selected;
            // otherwise the expected "Algebra" would not come out.
            QTest::keyClicks(editor, "Algebra");
            typedIn = editor;
        } else {
            auto* editor = list->findChild<QWidget*>("dueEditor");
            QVERIFY(editor);
            auto* date = editor->findChild<QDateEdit*>("datePicker");
            // Only the day changes. The time stays 11:30, which is what Row("Essay", 9) expects.
            date->setDate(QDate(2027, 3, 9));
            typedIn = date;
        }
        QTest::keyClick(typedIn, Qt::Key_Return);
        // The editor goes away only after the event loop has run, so the list is not looked at
        // before then.
        QTRY_VERIFY(!list->findChild<QWidget*>(column == 0 ? "nameEditor" : "dueEditor"));
    }
    QCOMPARE(window.rows(), names);

    // With a sync expected, the wait ends as soon as it begins.
    if (syncs > 1)
        QTRY_COMPARE_WITH_TIMEOUT(window.fake.davClients.size(), syncs, 15000);
    // After an expected sync a short wait shows whether another follows by mistake. After a sort
    // the full pause has to pass, since a sync that must not come could start as late as that.
    QTest::qWait(syncs > 1 ? FollowUpSettleMsecs : DebounceSettleMsecs);
    QCOMPARE(window.fake.davClients.size(), syncs);
    QCOMPARE(window.fake.davServer->open(), open);
    // The deleted row has no task to compare any more; that it is done on the server was checked
    // with the open ones.
    if (change == "delete")
        return;
    // The same tasks, on the rows and on the server.
    QCOMPARE(window.fake.davServer->items.keys(), hrefs);
    // Compared as sorted values and not by name, since one of the names may just have changed.
    QStringList after = window.uids().values();
    QStringList expected = uids.values();
    after.sort();
    expected.sort();
    QCOMPARE(after, expected);
    QCOMPARE(window.stored()->tasks.size(), 2);
}

void TestHomeworkSyncer::oneSideLostEverything_data()
{
    QTest::addColumn<bool>("serverEmptied");
    // The index of the button chosen in the question: 0 accepts the loss on the other side too, 1
    // brings the tasks back, 2 leaves both sides as they are.
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<int>("openOnServer");
    QTest::newRow("server emptied, not now") << true << 2 << 3 << 0;
    QTest::newRow("server emptied, remove here") << true << 0 << 0 << 0;
    QTest::newRow("server emptied, send again") << true << 1 << 3 << 3;
    QTest::newRow("list emptied, not now") << false << 2 << 0 << 3;
    QTest::newRow("list emptied, complete there") << false << 0 << 0 << 0;
    QTest::newRow("list emptied, bring back") << false << 1 << 3 << 3;
}

// Works in two runs. The first brings both sides to the same three tasks; then one side is
// emptied, and the second run starts with the state of the first and must ask before it changes
// anything.
void TestHomeworkSyncer::oneSideLostEverything()
{
    QFETCH(bool, serverEmptied);
    QFETCH(int, choice);
    QFETCH(int, rowsAfter);
    QFETCH(int, openOnServer);
    const QStringList rows{Row("Essay", 3), Row("Maths", 4), Row("Art", 5)};
    // A first window agrees on three tasks with the server.
    std::optional<core::SyncState> agreed;
    // Shared with the first platform, so the server and its items live on after that window is
    // gone.
    std::shared_ptr<MemoryDav> server;
    {
        SyncWindow first(rows, State());
        first.start();
        QVERIFY(first.waitForFirstSync());
        // Closed before the state is read, so that whatever the close still does is in it.
        first.form->close();
        agreed = first.stored();
        server = first.fake.davServer;
    }
    QCOMPARE(agreed->tasks.size(), 3);
    if (serverEmptied)
        server->items.clear();
    // An empty list together with a state that remembers three tasks is what makes it look like a
    // loss. With no state it would just be a list without homework.
    SyncWindow window(serverEmptied ? rows : QStringList(), agreed);
    // Set before start(), as the window syncs as soon as it opens.
    window.fake.davServer = server;
    window.fake.choices = {choice};
    window.start();
    QTRY_COMPARE_WITH_TIMEOUT(window.fake.choiceQuestions.size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(window.rows().size(), rowsAfter, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(server->open().size(), openOnServer, 10000);
    // Gives a second question time to appear: the answer must settle the matter and not lead to
    // the same question after the next sync.
    QTest::qWait(300);
    QCOMPARE(window.fake.choiceQuestions.size(), 1);
    // The question has to say how many tasks are at stake.
    QVERIFY(window.fake.choiceQuestions.constFirst().contains("3"));
}

void TestHomeworkSyncer::statusSaysWhyNot_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("status");
    QTest::newRow("unreachable") << int(core::DavFailure::Unreachable)
                                 << "Not synced yet: server not reachable";
    QTest::newRow("certificate") << int(core::DavFailure::Certificate)
                                 << "Not synced yet: certificate not valid";
    QTest::newRow("list gone") << int(core::DavFailure::Missing)
                               << "Not synced yet: task list gone";
    QTest::newRow("password") << int(core::DavFailure::Authentication)
                              << "Not synced yet: wrong password";
}

// The server refuses each request in the given way, and the reason has to show up in the line in
// words of its own and not as the server's text "no".
void TestHomeworkSyncer::statusSaysWhyNot()
{
    QFETCH(int, kind);
    QFETCH(QString, status);
    SyncWindow window({Row("Essay", 3)}, State());
    // Set before the start, so not even the first sync gets through. That is why the line must say
    // "Not synced yet".
    window.fake.davServer->failEverything =
        core::DavFailure{core::DavFailure::Kind(kind), QStringLiteral("no")};
    window.start();
    QTRY_COMPARE_WITH_TIMEOUT(window.status(), status, 10000);
    // Said in the line, never in a box; the refused password is asked again
    // once, then left alone.
    QVERIFY(window.fake.boxes.isEmpty());
    QVERIFY(window.fake.errors.isEmpty());
    // Only a refused password is a matter for the user to put right at once. For the other
    // failures a question would not help.
    QCOMPARE(window.fake.passwordQuestions.size(),
             kind == int(core::DavFailure::Authentication) ? 1 : 0);
    // Whether the file is rewritten does not matter, but it must not claim that a task was agreed
    // on.
    QVERIFY(!QFile::exists(window.fake.path("hwsync.json")) || window.stored()->tasks.isEmpty());
}

void TestHomeworkSyncer::passwordAskedOncePerRun()
{
    SyncWindow window({Row("Essay", 3)}, State(), false);
    // The one answer in the queue is no password: the user cancels the question.
    window.fake.passwords = {std::nullopt};
    window.start();
    QTRY_COMPARE_WITH_TIMEOUT(window.status(), QString("Not synced: no password"), 10000);
    // A change asks for a sync, which needs the password again. The refusal has to hold for the
    // rest of the run, or each new row would bring the question back.
    window.add(QStringLiteral("Maths"));
    QTest::qWait(DebounceSettleMsecs);
    QCOMPARE(window.fake.passwordQuestions.size(), 1);
    // Without a password no connection is even prepared.
    QVERIFY(window.fake.davClients.isEmpty());
}

void TestHomeworkSyncer::closeWaitsForAServerThatNeverAnswersOnlyAFewSeconds()
{
    SyncWindow window({Row("Essay", 3)}, State());
    // The server counts the requests but does not answer them.
    window.fake.davServer->silent = true;
    window.start();
    // Waits until the first request is out, so that the close meets a sync under way and not one
    // that has yet to begin.
    QTRY_VERIFY_WITH_TIMEOUT(window.fake.davServer->requests > 0, 10000);
    const QByteArray stateBefore = window.fake.read("hwsync.json");
    window.add(QStringLiteral("Maths"));
    window.form->close();
    // The row is saved as always; the state waits for a sync that answers.
    QVERIFY(window.fake.read("hw.dat").contains("Maths="));
    // The rows were changed, but nothing was agreed with the server, so the state must be the same
    // to the byte. A state written now could name tasks the server has not confirmed.
    QCOMPARE(window.fake.read("hwsync.json"), stateBefore);
}

void TestHomeworkSyncer::closeSendsWhatChangedDuringTheLastSync()
{
    SyncWindow window({Row("Essay", 3)}, State());
    window.start();
    QVERIFY(window.waitForFirstSync());
    // The sync after a change is writing when the user adds another row and
    // closes the window; the write is answered while the close waits.
    window.fake.davServer->holdPuts = true;
    window.add(QStringLiteral("Maths"));
    // Up to this point the pause after the change and the start of the sync have passed, and the
    // write for "Maths" is on its way.
    QTRY_COMPARE_WITH_TIMEOUT(window.fake.davServer->held.size(), 1, 20000);
    // Comes too late for the running sync, which began with a snapshot of the rows. Only a further
    // sync, made while closing, can send it.
    window.add(QStringLiteral("Art"));
    // Set up before close(), which does not return while it waits for the sync. The timer fires
    // inside that wait and lets the held write through.
    QTimer::singleShot(100, window.form.get(), [&] { window.fake.davServer->release(); });
    window.form->close();

    const QStringList open = window.fake.davServer->open();
    QCOMPARE(open.size(), 3);
    // Exactly one: neither left behind by the close nor sent twice. The pattern begins at the
    // start of the row, so only the name counts.
    QVERIFY2(open.filter(QRegularExpression("^Art=")).size() == 1, qPrintable(open.join('|')));
    QCOMPARE(window.stored()->tasks.size(), 3);
}

void TestHomeworkSyncer::setUpInTheDialog_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("found");
    // A row in the dialog's list of task lists, counted from 0.
    QTest::addColumn<int>("pick"); // -1: the list the dialog proposes
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("made");
    // "Homework" comes second in what the server offers, so the proposal goes by the name and not
    // by the order.
    QTest::newRow("Homework found, list menu")
        << "syncSetupAction" << QStringList{"Maths", "Homework"} << -1 << "Homework"
        << QStringList{};
    QTest::newRow("another list picked, tray menu")
        << "traySyncSetup" << QStringList{"School", "Homework"} << 0 << "School" << QStringList{};
    QTest::newRow("none found: made")
        << "syncSetupAction" << QStringList{} << -1 << "Homework" << QStringList{"Homework"};
    // With one list found, index 1 is the entry after it, the one that makes a new list.
    QTest::newRow("others found, made on request")
        << "traySyncSetup" << QStringList{"Work"} << 1 << "Homework" << QStringList{"Homework"};
}

// Goes the whole way as a user does, from the menu to the first sync, then checks the three places
// it leaves traces in: the server, the state file and the secret store.
void TestHomeworkSyncer::setUpInTheDialog()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, found);
    QFETCH(int, pick);
    QFETCH(QString, chosen);
    QFETCH(QStringList, made);
    const QStringList rows{Row("Essay", 3), QStringLiteral("Read=soon")};
    SyncWindow window(rows, std::nullopt);
    window.fake.davServer->discovery = Found(found);
    window.start();
    QWidget* dialog = window.openSetup(menu.toLatin1().constData());
    QVERIFY(dialog);
    SyncWindow::findLists(*dialog, QStringLiteral("dav.example"));
    auto* lists = Find<QListWidget>(*dialog, "lists");
    // The list of task lists is enabled once the server's answer is in; before that there is
    // nothing to choose from.
    QTRY_VERIFY_WITH_TIMEOUT(lists->isEnabled(), 10000);
    // With -1 the choice is left alone, so the button takes what the dialog proposed.
    if (pick >= 0)
        lists->setCurrentRow(pick);
    QTest::mouseClick(Find<QPushButton>(*dialog, "useButton"), Qt::LeftButton);
    QVERIFY(window.waitForFirstSync());

    QCOMPARE(window.fake.davServer->madeCalendars, made);
    QCOMPARE(window.fake.davServer->open(), (QStringList{Row("Essay", 3), "Read=soon"}));
    const std::optional<core::SyncState> state = window.stored();
    QVERIFY(state);
    QCOMPARE(state->settings.collectionName, chosen);
    // The address was typed without a scheme. It has to be completed with https and not with http.
    QCOMPARE(state->settings.server, QUrl("https://dav.example"));
    QCOMPARE(state->settings.user, QString("ana"));
    QVERIFY(!state->settings.plainHttp);
    // The password lives in the secret store only.
    QCOMPARE(window.fake.secrets.value(core::SyncSecretKey(state->settings)), QString("secret"));
    // The state file holds the settings, so the password could slip in with them.
    QVERIFY(!window.fake.read("hwsync.json").contains("secret"));
#ifdef Q_OS_UNIX
    // The mask covers the rights of the group and of others in Qt's flags; none of them may be
    // set.
    QCOMPARE(QFile::permissions(window.fake.path("hwsync.json")) & 0x0077,
             QFileDevice::Permissions());
#endif
    // The wake-up begins with the setup itself and does not need a new start of the program.
    QCOMPARE(window.fake.wallClockArmedFor,
             window.fake.clock.toMSecsSinceEpoch() + qint64(15) * 60 * 1000);
    // Open again, the dialog says where the list syncs and offers the way out.
    QVERIFY(Find<QPushButton>(*dialog, "stopButton")->isVisible());
    QVERIFY2(Find<QLabel>(*dialog, "syncedWith")->text().contains(chosen),
             qPrintable(Find<QLabel>(*dialog, "syncedWith")->text()));
    QVERIFY(window.fake.boxes.isEmpty());
    QVERIFY(window.fake.errors.isEmpty());
}

void TestHomeworkSyncer::plainHttpAsksNamingTheRisk_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("asked");
    QTest::newRow("accepted") << "http://dav.example/" << true << true;
    QTest::newRow("refused") << "http://dav.example/" << false << true;
    // The answer in the queue would be no. That the setup goes through all the same shows that
    // nobody was asked.
    QTest::newRow("this computer, not asked") << "http://localhost:5232/" << false << false;
}

void TestHomeworkSyncer::plainHttpAsksNamingTheRisk()
{
    QFETCH(QString, address);
    QFETCH(bool, accepted);
    QFETCH(bool, asked);
    SyncWindow window({Row("Essay", 3)}, std::nullopt);
    window.fake.davServer->discovery = Found({"Homework"});
    window.fake.answers = {accepted};
    window.start();
    QWidget* dialog = window.openSetup("syncSetupAction");
    SyncWindow::findLists(*dialog, address);
    // The setup goes on if the user agreed or if there was nothing to ask. Only the refused case
    // takes the other branch.
    const bool setUp = accepted || !asked;
    if (setUp) {
        QTRY_VERIFY_WITH_TIMEOUT(Find<QListWidget>(*dialog, "lists")->isEnabled(), 10000);
        QTest::mouseClick(Find<QPushButton>(*dialog, "useButton"), Qt::LeftButton);
        QVERIFY(window.waitForFirstSync());
        // The consent is remembered with the settings. For localhost it stays false, since no
        // consent was needed.
        QCOMPARE(window.stored()->settings.plainHttp, asked);
        QCOMPARE(window.fake.davServer->open(), QStringList{Row("Essay", 3)});
    } else {
        // The button coming back is the sign that the dialog has finished with the refusal and
        // takes another address.
        QTRY_VERIFY_WITH_TIMEOUT(Find<QPushButton>(*dialog, "findButton")->isEnabled(), 10000);
        QVERIFY2(window.message(*dialog).contains("https://"), qPrintable(window.message(*dialog)));
        QVERIFY(!QFile::exists(window.fake.path("hwsync.json")));
        QVERIFY(window.fake.secrets.isEmpty());
        // Not one request went out: the question comes before the connection, because the first
        // request could already carry the password.
        QCOMPARE(window.fake.davServer->requests, 0);
    }
    QCOMPARE(window.fake.questions.size(), asked ? 1 : 0);
    // The question must name the server and what is at risk, so the user knows what the answer
    // means.
    if (asked)
        QVERIFY2(window.fake.questions.constFirst().contains("dav.example") &&
                     window.fake.questions.constFirst().contains("password"),
                 qPrintable(window.fake.questions.constFirst()));
}

void TestHomeworkSyncer::failureSaidOnceInTheDialog_data()
{
    QTest::addColumn<int>("kind"); // -1: no failure, but no list and no place for one
    QTest::addColumn<QString>("says");
    QTest::newRow("wrong password") << int(core::DavFailure::Authentication) << "refused";
    QTest::newRow("not reachable") << int(core::DavFailure::Unreachable) << "could not be reached";
    QTest::newRow("certificate") << int(core::DavFailure::Certificate) << "certificate";
    // The server answers properly here but offers no list and no place to make one, so the dialog
    // has nothing it could go on with.
    QTest::newRow("no task list") << -1 << "no task list";
}

void TestHomeworkSyncer::failureSaidOnceInTheDialog()
{
    QFETCH(int, kind);
    QFETCH(QString, says);
    SyncWindow window({Row("Essay", 3)}, std::nullopt);
    // Serves the last case; in the others the failure comes before any discovery is seen.
    window.fake.davServer->discovery = Found({}, false);
    if (kind >= 0)
        window.fake.davServer->failEverything = core::DavFailure{core::DavFailure::Kind(kind), {}};
    window.start();
    QWidget* dialog = window.openSetup("syncSetupAction");
    SyncWindow::findLists(*dialog, QStringLiteral("dav.example"));
    QTRY_VERIFY_WITH_TIMEOUT(window.message(*dialog).contains(says), 10000);
    // Said in the dialog, once: no box, no second attempt, nothing kept; the
    // form is open for another try.
    QTest::qWait(200);
    // One request and no second: repeating a refused password could lock an account, and the user
    // is there to try again anyway.
    QCOMPARE(window.fake.davServer->requests, 1);
    QVERIFY(window.fake.boxes.isEmpty());
    QVERIFY(window.fake.errors.isEmpty());
    QVERIFY(window.fake.questions.isEmpty());
    QVERIFY(!QFile::exists(window.fake.path("hwsync.json")));
    // The password may only go to the secret store when a list is used. After a failed search the
    // store must not even have been asked.
    QVERIFY(window.fake.secretCalls.isEmpty());
    QVERIFY(window.status().isEmpty());
    QVERIFY(Find<QPushButton>(*dialog, "findButton")->isEnabled());
    // No list was found, so there is none to use.
    QVERIFY(!Find<QPushButton>(*dialog, "useButton")->isEnabled());
}

void TestHomeworkSyncer::stopSyncingForgetsStateAndPassword()
{
    SyncWindow window({QStringLiteral("Read=soon")}, State());
    window.start();
    QVERIFY(window.waitForFirstSync());
    // Makes sure the wake-up was armed before, so that its absence further down is the work of the
    // stop button.
    QVERIFY(window.fake.wallClockArmedFor.has_value());
    QWidget* dialog = window.openSetup("traySyncSetup");
    QTest::mouseClick(Find<QPushButton>(*dialog, "stopButton"), Qt::LeftButton);

    QVERIFY(!QFile::exists(window.fake.path("hwsync.json")));
    QVERIFY(window.fake.secrets.isEmpty());
    // A wake-up left armed would try to sync with settings that no longer exist.
    QVERIFY(!window.fake.wallClockArmedFor.has_value());
    QVERIFY(window.status().isEmpty());
    // The rows and the server's tasks stay; the form is back for a new setup.
    QCOMPARE(window.rows(), QStringList{"Read"});
    // Stopping ends the connection between the two sides and completes nothing on the server.
    QCOMPARE(window.fake.davServer->open(), QStringList{"Read=soon"});
    QVERIFY(Find<QPushButton>(*dialog, "findButton")->isVisible());
}

void TestHomeworkSyncer::unreadableItemsNamedOnce()
{
    SyncWindow window({Row("Essay", 3)}, State());
    // Placed beside the homework before the start. One broken item must not keep the first sync
    // from finishing.
    window.fake.davServer->store("/u/homework/bad.ics", "not a calendar");
    window.start();
    QVERIFY(window.waitForFirstSync());
    QCOMPARE(window.fake.notifications.size(), 1);
    // The href is the only name such an item has, since its content cannot be read.
    const QString body = window.fake.notifications.constFirst().notification.body;
    QVERIFY2(body.contains("/u/homework/bad.ics"), qPrintable(body));

    // The item written again, as unreadable as before, and a second one: the
    // next sync names the new one only.
    window.fake.davServer->store("/u/homework/bad.ics", "not a calendar");
    window.fake.davServer->store("/u/homework/worse.ics", "BEGIN:VCALENDAR");
    // Taken now, because only the sync caused by the quarter-hour is to be counted.
    const int clients = int(window.fake.davClients.size());
    window.fake.runUntil(QDateTime::fromMSecsSinceEpoch(*window.fake.wallClockArmedFor));
    QTRY_COMPARE_WITH_TIMEOUT(window.fake.davClients.size(), clients + 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(window.fake.notifications.size(), 2, 10000);
    const QString second = window.fake.notifications.constLast().notification.body;
    // An item named before is not named again, even when it was written anew. Otherwise a broken
    // item would bring a notification every fifteen minutes.
    QVERIFY2(second.contains("worse.ics") && !second.contains("bad.ics"), qPrintable(second));
    QCOMPARE(window.rows(), QStringList{"Essay"});
}

void TestHomeworkSyncer::deleteSaysWhatBecomesOfTheTask_data()
{
    QTest::addColumn<bool>("synced");
    QTest::addColumn<QString>("row"); // deleted
    QTest::addColumn<bool>("said");
    QTest::newRow("synced") << true << "Essay" << true;
    // There is a sync, but the row is younger than its last run, so the message about the server
    // would be wrong.
    QTest::newRow("added since the sync: not on the server") << true << "Maths" << false;
    QTest::newRow("not synced") << false << "Essay" << false;
}

void TestHomeworkSyncer::deleteSaysWhatBecomesOfTheTask()
{
    QFETCH(bool, synced);
    QFETCH(QString, row);
    QFETCH(bool, said);
    SyncWindow window({Row("Essay", 3)}, synced ? std::optional(State()) : std::nullopt);
    window.start();
    if (synced)
        QVERIFY(window.waitForFirstSync());
    // Added just before the deletion, well within the pause after a change, so the server does not
    // know this row yet.
    window.add(QStringLiteral("Maths"));
    // The line before the deletion: where nothing is to be said, it must stay exactly like this.
    const QString before = window.status();
    auto* list = Find<QTableWidget>(*window.form, "homeworkPage", "list");
    // The row is looked up by name, as its place in the list does not matter here.
    list->setCurrentCell(int(window.rows().indexOf(row)), 0);
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(!window.rows().contains(row));
    if (said) {
        QCOMPARE(window.status(),
                 QString("“Essay” deleted: it is marked done on the server at the next sync."));
        // And so it is.
        QTRY_VERIFY_WITH_TIMEOUT(window.status().startsWith("Synced "), 20000);
        QVERIFY(!window.fake.davServer->open().contains(Row("Essay", 3)));
    } else {
        QCOMPARE(window.status(), before);
    }
}

void TestHomeworkSyncer::exportWritesWhatTheCommandLineWrites_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("synced");
    QTest::addColumn<QString>("target"); // in the test's folder; empty: cancelled
    QTest::addColumn<bool>("written");
    QTest::newRow("not synced, list menu") << "exportAction" << false << "out.ics" << true;
    QTest::newRow("synced: the tasks' UIDs, tray menu")
        << "trayExport" << true << "out.ics" << true;
    QTest::newRow("folder missing: said") << "exportAction" << false << "gone/out.ics" << false;
    QTest::newRow("cancelled") << "exportAction" << false << "" << false;
}

void TestHomeworkSyncer::exportWritesWhatTheCommandLineWrites()
{
    QFETCH(QString, menu);
    QFETCH(bool, synced);
    QFETCH(QString, target);
    QFETCH(bool, written);
    // Twice the same row: each its own task.
    const QStringList rows{Row("Essay", 3), Row("Essay", 3), QStringLiteral("Read=soon")};
    SyncWindow window(rows, synced ? std::optional(State()) : std::nullopt);
    window.start();
    if (synced)
        QVERIFY(window.waitForFirstSync());
    // A null path is what the file dialog returns when it is cancelled.
    const QString path = target.isEmpty() ? QString() : window.fake.path(target);
    window.fake.dialogAnswers = {path};
    Find<QAction>(*window.form, menu.toLatin1().constData())->trigger();

    QCOMPARE(window.fake.dialogFilters, QStringList{"iCalendar Files|*.ics"});
    QCOMPARE(QFile::exists(path), written);
    // An error is due only when a file was wanted and could not be written. Cancelling is no
    // failure and is passed over in silence.
    QCOMPARE(window.fake.errors.size(), !target.isEmpty() && !written ? 1 : 0);
    if (!written)
        return;
    // What tavelin --export-ics makes of the same hw.dat and state.
    const std::optional<core::SyncState> state =
        synced ? window.stored() : std::optional<core::SyncState>();
    // Without a sync MatchRows leaves the UIDs empty. The bytes can only be equal if
    // HomeworkCalendar comes to the same UIDs each time for the same rows, so an export repeated
    // later does not double the tasks in a calendar.
    const QByteArray expected = core::HomeworkCalendar(
        core::MatchRows(rows, state ? state->tasks : QList<core::SyncedTask>()),
        window.fake.clock.toUTC());
    QCOMPARE(window.fake.read(target), expected);
    QCOMPARE(expected.count("BEGIN:VTODO"), 3);
    // With a sync the file carries the UIDs the server knows, so a program that reads both can
    // tell that they are the same tasks.
    if (synced)
        QVERIFY(expected.contains(state->tasks.constFirst().uid.toUtf8()));
}

// Unlike the tests without a window, these need a full application for their widgets.
QTEST_MAIN(TestHomeworkSyncer)
#include "test_homeworksyncer.moc"
