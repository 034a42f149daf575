// The homework list as the user meets it: adding, deleting with the Delete
// key, and "hw.dat" through a close and the next start, byte for byte.

#include "fakeplatform.h"
#include "find.h"
#include "homeworkfile.h"
#include "mainwindow.h"
#include "regional.h"
#include "tabs.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolTip>
#include <QtTest>

using Rows = QList<QPair<QString, QString>>;

// Qt Test runs the private slots in order, and a slot ending in _data fills the table of rows that
// its namesake then fetches one at a time. A test builds its own FakePlatform, seeds the data
// files, opens a MainWindow on that folder and drives it with mouse, key and menu events sent to
// the real widgets. What the user reads is compared while the window is open. In the tests that
// also look at "hw.dat", the window is closed first, because the file is compared as it stands
// after close().
class TestHomework : public QObject
{
    Q_OBJECT
private slots:
    void pageAsShown();
    void addThenSave_data();
    void addThenSave();
    void loadFile_data();
    void loadFile();
    void addToSelectedRow_data();
    void addToSelectedRow();
    void deleteKey_data();
    void deleteKey();
    void manyRowsSurviveRestarts();
    void contextMenuDeletes();
    void menuFromTheKeyboard();
    void cutCellsShowTheirTextAsTooltip_data();
    void cutCellsShowTheirTextAsTooltip();
    void newRowIsScrolledIntoViewWithoutSideScrolling();
    void defaultDueDate_data();
    void defaultDueDate();
    void sortByColumn_data();
    void sortByColumn();
    void editInPlace_data();
    void editInPlace();
};

namespace
{
// The list as the user reads it, name and Date & Time per row.
Rows VisibleRows(const QTableWidget* table)
{
    // Both cells of a row are dereferenced without a check, so the list has to hold an item in
    // columns 0 and 1 of each row, blank rows included.
    Rows rows;
    for (int r = 0; r < table->rowCount(); ++r)
        rows.append({table->item(r, 0)->text(), table->item(r, 1)->text()});
    return rows;
}

// Goes through the same core text functions as the expected values elsewhere, so the result
// follows the formats of the locale the test runs under.
QString Due(int year, int month, int day, int h, int m, int s)
{
    return core::DateText(QDate(year, month, day)) + " @ " + core::TimeText(QTime(h, m, s));
}

// The fake clock's day after: where the due picker starts.
QString DueTomorrow()
{
    // The date is fixed, so this matches only while the fake clock stands on 15 December 2026. A
    // test that moves the clock has to build its own expectation, as defaultDueDate does.
    return core::DateText(QDate(2026, 12, 16)) + " @ " + core::TimeText(QTime(11, 51, 43));
}

QTableWidget* List(const MainWindow& form)
{
    return Find<QTableWidget>(form, "homeworkPage", "list");
}

// A window opened on the Home Work Reminder page, data files in place.
struct OnHomeworkPage {
    // The window lives as long as this struct. Tests that go on to read the file or start a second
    // window put the struct in an inner block, so the first window is gone by then.
    MainWindow form;
    // The data files have to be seeded before this runs, because the window fills its list from
    // them while it is being constructed.
    explicit OnHomeworkPage(FakePlatform& fake) : form(fake, fake.dataFolder())
    {
        form.show();
        ShowPage(form, Page::Homework);
    }
    // Looks the widget up by type and object name within the homework page, so the names used in
    // the tests must match those set on the widgets there.
    template <typename T> T* find(const char* name) const
    {
        return Find<T>(form, "homeworkPage", name);
    }
    QTableWidget* list() { return List(form); }
    // Replaces whatever the name field holds and leaves both pickers alone, so the new entry takes
    // the date and time they show at that moment.
    void add(const QString& name)
    {
        find<QLineEdit>("name")->setText(name);
        QTest::mouseClick(find<QPushButton>("addButton"), Qt::LeftButton);
    }
};

// One line of "hw.dat" as the program saves it: name, "=", the due text, and an ending of two
// carriage returns and a line feed. Loading accepts other endings, but saving is expected to give
// this one.
QByteArray Line(const QString& name, const QDate& date, QTime time)
{
    return (name + "=" + core::HomeworkDue(date, time) + "\r\r\n").toUtf8();
}

// The past-due mark is a text colour set on the name cell. An item without a colour of its own
// returns an invalid value for this role, so a valid one means the row is marked.
bool Marked(const QTableWidget* list, int row)
{
    return list->item(row, 0)->data(Qt::ForegroundRole).isValid();
}

// Call this before constructing a window. The empty files come first and "hw.dat" is written after
// them; in the other order the homework would be at risk of being emptied again.
void Seed(const FakePlatform& fake, const QByteArray& homework)
{
    fake.seedEmptyDataFiles();
    fake.write("hw.dat", homework);
}
} // namespace

void TestHomework::pageAsShown()
{
    FakePlatform fake;
    Seed(fake, {});
    OnHomeworkPage page(fake);
    QTableWidget* list = page.list();
    QVERIFY(list->isVisible());
    QCOMPARE(list->horizontalHeaderItem(0)->text(), QString("Name"));
    QCOMPARE(list->horizontalHeaderItem(1)->text(), QString("Date & Time"));
    QCOMPARE(page.find<QLabel>("dueLabel")->text(), QString("Select Date & Time"));
    QCOMPARE(page.find<QLabel>("nameLabel")->text(), QString("Name of the H.Work"));
    QCOMPARE(page.find<QLineEdit>("name")->text(), QString("Math Ex"));
    // Taken from the fake clock and not from a fixed date, so this check holds wherever that clock
    // starts.
    QCOMPARE(page.find<QDateEdit>("dueDate")->date(), fake.clock.date().addDays(1));
    // Compared as text, which also checks that the picker displays the time in the format that
    // core::TimeText writes to the list.
    QCOMPARE(page.find<QTimeEdit>("dueTime")->text(), core::TimeText(QTime(11, 51, 43)));
    auto* add = page.find<QPushButton>("addButton");
    QCOMPARE(add->text(), QString("ADD"));
    QVERIFY(add->font().bold() && add->font().underline());
    QCOMPARE(add->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
}

void TestHomework::addThenSave_data()
{
    // The names try the separator: an empty name gives a line that starts with "=", and "a=b"
    // gives a line with two of them, where only the last one divides name from due text.
    QTest::addColumn<QString>("name");
    QTest::newRow("default entry") << "Math Ex";
    QTest::newRow("empty name") << "";
    QTest::newRow("name with =") << "a=b";
}

void TestHomework::addThenSave()
{
    QFETCH(QString, name);
    FakePlatform fake;
    Seed(fake, {});
    // Kept outside the block because the pickers it is read from are destroyed with the window,
    // before the file is compared.
    QString shown;
    {
        OnHomeworkPage page(fake);
        page.add(name);
        QCOMPARE(VisibleRows(page.list()), Rows({{name, DueTomorrow()}}));
        // The entry reads as the pickers show the date and time.
        shown = page.find<QDateEdit>("dueDate")->text() + " @ " +
                page.find<QTimeEdit>("dueTime")->text();
        page.form.close();
    }
    // The expected line is built from the text the pickers displayed, so a difference between what
    // the user saw and what was stored would show here.
    QCOMPARE(fake.read("hw.dat"), (name + "=" + shown).toLocal8Bit() + "\r\r\n");
    QVERIFY(fake.boxes.isEmpty());

    // The second start is never shown. Its list is already filled once the constructor returns,
    // which is enough to compare the rows.
    MainWindow again(fake, fake.dataFolder());
    QCOMPARE(VisibleRows(List(again)), Rows({{name, DueTomorrow()}}));
}

void TestHomework::loadFile_data()
{
    // Three columns: the bytes found at start, the rows they give, and the bytes written at close.
    // The last differs from the first wherever the input had blank lines or other line endings.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QByteArray>("saved");

    // The same line twice gives two rows, so equal entries are not merged. The due text is carried
    // through as it stands and not rewritten in the current locale's format.
    QTest::newRow("written by the program")
        << QByteArray("Math Ex=1/11/2006 @ 11:51:43\r\r\nMath Ex=1/11/2006 @ 11:51:43\r\r\n")
        << Rows{{"Math Ex", "1/11/2006 @ 11:51:43"}, {"Math Ex", "1/11/2006 @ 11:51:43"}}
        << QByteArray("Math Ex=1/11/2006 @ 11:51:43\r\r\nMath Ex=1/11/2006 @ 11:51:43\r\r\n");
    // A line holding nothing but carriage returns counts as empty too. Of all the line breaks in
    // this input, the two entries keep one ending each.
    QTest::newRow("empty lines skipped")
        << QByteArray("\r\n\nA=1\n\r\r\n\nB=2\n\n") << Rows{{"A", "1"}, {"B", "2"}}
        << QByteArray("A=1\r\r\nB=2\r\r\n");
    // The whole line becomes the name and the due text stays empty. Saving must not add a "=" to
    // it, which is how this row differs on disk from the bare "=" below. The last line also shows
    // that a missing final line break is accepted.
    QTest::newRow("line without =")
        << QByteArray("Read chapter 4\nB=2") << Rows{{"Read chapter 4", ""}, {"B", "2"}}
        << QByteArray("Read chapter 4\r\r\nB=2\r\r\n");
    // The split is at the last "=", so "x=y sheet" stays whole as the name. Splitting at the first
    // would give "x" and push the rest into the due text.
    QTest::newRow("name holding =") << QByteArray("x=y sheet=1/11/2006 @ 11:51:43\r\r\n")
                                    << Rows{{"x=y sheet", "1/11/2006 @ 11:51:43"}}
                                    << QByteArray("x=y sheet=1/11/2006 @ 11:51:43\r\r\n");
    // This is a row of its own with both cells empty, unlike an empty line, and it must come back
    // as "=" when saved.
    QTest::newRow("bare =") << QByteArray("=\r\r\n") << Rows{{"", ""}} << QByteArray("=\r\r\n");
    QTest::newRow("empty file") << QByteArray() << Rows{} << QByteArray();
}

void TestHomework::loadFile()
{
    QFETCH(QByteArray, file);
    QFETCH(Rows, rows);
    QFETCH(QByteArray, saved);

    FakePlatform fake;
    Seed(fake, file);
    {
        // No page is opened and nothing is edited here, so any change in the bytes comes from
        // loading and saving alone.
        MainWindow form(fake, fake.dataFolder());
        QCOMPARE(VisibleRows(List(form)), rows);
        form.close();
    }
    QCOMPARE(fake.read("hw.dat"), saved);
    QVERIFY(fake.boxes.isEmpty());
}

// A blank row (from a "=" line) under the cursor takes the next entry.
void TestHomework::addToSelectedRow_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QByteArray>("saved");

    const QString due = DueTomorrow();
    // Row 1 is the blank one, so the entry fills it in place: the list stays at three rows and the
    // new line is saved between A and B.
    QTest::newRow("blank row selected")
        << 1 << Rows{{"A", "1"}, {"Math Ex", due}, {"B", "2"}}
        << ("A=1\r\r\nMath Ex=" + due.toLocal8Bit() + "\r\r\nB=2\r\r\n");
    // With B selected the blank row is left as it is and the entry goes to the end as a fourth
    // row. A blank row elsewhere in the list is not searched for.
    QTest::newRow("other row selected")
        << 2 << Rows{{"A", "1"}, {"", ""}, {"B", "2"}, {"Math Ex", due}}
        << ("A=1\r\r\n=\r\r\nB=2\r\r\nMath Ex=" + due.toLocal8Bit() + "\r\r\n");
}

void TestHomework::addToSelectedRow()
{
    QFETCH(int, selected);
    QFETCH(Rows, rows);
    QFETCH(QByteArray, saved);

    FakePlatform fake;
    // The middle line, a lone "=", is what makes the blank row at index 1.
    Seed(fake, "A=1\n=\nB=2\n");
    {
        OnHomeworkPage page(fake);
        // The click goes to the viewport, since that is the widget the cells are drawn on and the
        // one whose coordinates visualItemRect uses.
        QTest::mouseClick(page.list()->viewport(), Qt::LeftButton, {},
                          page.list()->visualItemRect(page.list()->item(selected, 1)).center());
        // Makes sure the click landed on the intended row. Otherwise the later comparison could
        // fail, or pass, for the wrong reason.
        QCOMPARE(page.list()->currentRow(), selected);
        page.add("Math Ex");
        QCOMPARE(VisibleRows(page.list()), rows);
        page.form.close();
    }
    QCOMPARE(fake.read("hw.dat"), saved);
}

void TestHomework::deleteKey_data()
{
    // The columns count and selected describe the list before the key, left and selectedAfter the
    // list after it. A row number of -1 means no current row.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selectedAfter");

    QTest::newRow("empty list") << 0 << -1 << int(Qt::Key_Delete) << QStringList{} << -1;
    // After a deletion the row that moves up into the gap becomes current. Deleting the last row
    // leaves no such row, so the one above it is taken: index 2 of three gives 1.
    QTest::newRow("last of three") << 3 << 2 << int(Qt::Key_Delete) << QStringList{"A", "B"} << 1;
    QTest::newRow("middle of three") << 3 << 1 << int(Qt::Key_Delete) << QStringList{"A", "C"} << 1;
    QTest::newRow("first of three") << 3 << 0 << int(Qt::Key_Delete) << QStringList{"B", "C"} << 0;
    QTest::newRow("only row") << 1 << 0 << int(Qt::Key_Delete) << QStringList{} << -1;
    // Backspace must leave both the rows and the selection as they were.
    QTest::newRow("another key") << 3 << 2 << int(Qt::Key_Backspace) << QStringList{"A", "B", "C"}
                                 << 2;
}

void TestHomework::deleteKey()
{
    QFETCH(int, count);
    QFETCH(int, selected);
    QFETCH(int, key);
    QFETCH(QStringList, left);
    QFETCH(int, selectedAfter);

    FakePlatform fake;
    // Each seeded line is four bytes long, so count * 4 cuts the text at a line end: 0 rows give
    // an empty file, 1 gives "A=1", and 3 give all twelve bytes.
    Seed(fake, QByteArray("A=1\nB=2\nC=3\n").left(count * 4));
    QStringList saved;
    {
        OnHomeworkPage page(fake);
        QTableWidget* list = page.list();
        QCOMPARE(list->rowCount(), count);
        if (selected >= 0)
            list->setCurrentCell(selected, 0);
        QTest::keyClick(list, Qt::Key(key));

        QStringList names;
        for (const auto& row : VisibleRows(list))
            names.append(row.first);
        QCOMPARE(names, left);
        QCOMPARE(list->currentRow(), selectedAfter);
        // Looks at the second column although column 0 was made current, so it checks that the
        // selection covers the whole row and not one cell.
        if (selectedAfter >= 0)
            QVERIFY(list->item(selectedAfter, 1)->isSelected());
        page.form.close();
    }
    QByteArray expected;
    // The seeded values follow the letters, A is 1 and C is 3, so the line for "C" is rebuilt as
    // "C=3" from the character alone. This needs names that are a single capital letter.
    for (const QString& name : left)
        expected +=
            name.toLatin1() + "=" + QByteArray::number(name[0].unicode() - 'A' + 1) + "\r\r\n";
    QCOMPARE(fake.read("hw.dat"), expected);
}

void TestHomework::manyRowsSurviveRestarts()
{
    FakePlatform fake;
    Seed(fake, {});
    Rows added;
    {
        OnHomeworkPage page(fake);
        // The five names repeat through the 300 rows. Among them are a duplicate, one with "="
        // inside, an empty one and one with characters outside Latin-1, so the separator and the
        // encoding are both tried.
        const QStringList names = {"Math Ex", "Essay = draft", "Math Ex", "", "Lab ✓ Dvořák"};
        for (int i = 0; i < 300; ++i) {
            // One day further for each row, from 1 November 2006 to 27 August 2007, which brings
            // in days and months of one and of two digits.
            const QDate date = QDate(2006, 11, 1).addDays(i);
            // Steps of 1 h 1 min 11 s change all three parts of the time. QTime wraps at midnight:
            // row 23 is at 23:27:13 and row 24 at 00:28:24.
            const QTime time = QTime(0, 0).addSecs(i * 3671);
            page.find<QDateEdit>("dueDate")->setDate(date);
            page.find<QTimeEdit>("dueTime")->setTime(time);
            // A row with an empty name still has a due text, so it is not blank in the sense of
            // addToSelectedRow, and the next entry must be appended and not written over it.
            page.add(names[i % names.size()]);
            added.append({names[i % names.size()], Due(date.year(), date.month(), date.day(),
                                                       time.hour(), time.minute(), time.second())});
        }
        page.form.close();
    }
    // Taken before the second start, which saves the file again on closing. The two versions must
    // be the same byte for byte.
    const QByteArray first = fake.read("hw.dat");
    {
        MainWindow again(fake, fake.dataFolder());
        QCOMPARE(VisibleRows(List(again)), added);
        again.close();
    }
    QCOMPARE(fake.read("hw.dat"), first);
    // One ending for each row. A lost or a doubled line would show here even if both saves agreed
    // with each other.
    QCOMPARE(first.count("\r\r\n"), 300);
    QVERIFY(fake.boxes.isEmpty());
}

// The right button on a row offers Delete, which removes that row.
void TestHomework::contextMenuDeletes()
{
    FakePlatform fake;
    Seed(fake, "A=1\nB=2\nC=3\n");
    {
        OnHomeworkPage page(fake);
        QTableWidget* list = page.list();
        const QPoint second = list->visualItemRect(list->item(1, 1)).center();
        // The event carries the position twice, relative to the viewport and on the screen. No row
        // has been made current beforehand, so the row to delete has to come from the click's
        // position.
        QContextMenuEvent click(QContextMenuEvent::Mouse, second,
                                list->viewport()->mapToGlobal(second));
        QApplication::sendEvent(list->viewport(), &click);
        auto* menu = page.find<QMenu>("listMenu");
        // The menu may open a moment after the event is handled, so its visibility is polled and
        // not checked once.
        QTRY_VERIFY(menu->isVisible());
        auto* remove = menu->findChild<QAction*>("deleteAction");
        QVERIFY(menu->actions().contains(remove));
        QCOMPARE(remove->text(), QString("Delete"));
        QVERIFY(remove->isEnabled());
        // The action is triggered directly, without a click in the menu, so the popup stays open
        // and has to be hidden by hand.
        remove->trigger();
        menu->hide();
        QCOMPARE(VisibleRows(list), (Rows{{"A", "1"}, {"C", "3"}}));
        page.form.close();
    }
    QCOMPARE(fake.read("hw.dat"), QByteArray("A=1\r\r\nC=3\r\r\n"));
}

// The menu key opens the list's menu for the row under the cursor; its
// Edit opens that row's cell, and a sort needs no row at all.
void TestHomework::menuFromTheKeyboard()
{
    FakePlatform fake;
    Seed(fake, "B=1\nA=2\n");
    OnHomeworkPage page(fake);
    QTableWidget* list = page.list();
    auto* menu = page.find<QMenu>("listMenu");
    // Makes row 1, "A", current. Column 0 matters as well, since Edit opens the editor of the
    // current cell and the name editor is expected below.
    list->setCurrentCell(1, 0);
    const QPoint at = list->visualItemRect(list->item(1, 0)).center();
    // A keyboard event is sent to the list itself, where the key press would arrive, and not to
    // the viewport as with the mouse.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, at, list->mapToGlobal(at));
    QApplication::sendEvent(list, &key);
    QTRY_VERIFY(menu->isVisible());
    // The list's own row, not the one under wherever the pointer was.
    QCOMPARE(list->currentRow(), 1);
    auto* edit = menu->findChild<QAction*>("editAction");
    QVERIFY(edit->isEnabled());
    QCOMPARE(edit->shortcut(), QKeySequence(Qt::Key_F2));
    edit->trigger();
    menu->hide();
    auto* editor = list->findChild<QLineEdit*>("nameEditor");
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->text(), QString("A"));
    // Drops the edit, so no editor is left open while the second window is tried.
    QTest::keyClick(editor, Qt::Key_Escape);

    // An empty list: nothing to edit or delete, the sorts still there.
    FakePlatform empty;
    // A separate platform with its own window. The first window stays open, and the two share no
    // data files.
    Seed(empty, {});
    OnHomeworkPage none(empty);
    // With no rows there is no cell to aim at, so the event carries the list's corner.
    QContextMenuEvent again(QContextMenuEvent::Keyboard, {}, none.list()->mapToGlobal(QPoint()));
    QApplication::sendEvent(none.list(), &again);
    auto* emptyMenu = none.find<QMenu>("listMenu");
    QTRY_VERIFY(emptyMenu->isVisible());
    QVERIFY(!emptyMenu->findChild<QAction*>("editAction")->isEnabled());
    QVERIFY(!emptyMenu->findChild<QAction*>("deleteAction")->isEnabled());
    QVERIFY(emptyMenu->findChild<QAction*>("sortByNameAction")->isEnabled());
    emptyMenu->hide();
}

void TestHomework::cutCellsShowTheirTextAsTooltip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tooltip");
    // The short name fits its column, so no tooltip may appear. The long one is cut off and must
    // be readable in full from the tooltip.
    QTest::newRow("fits") << "Math Ex" << false;
    QTest::newRow("cut") << "Read chapters four to nine and summarise every section of each"
                         << true;
}

void TestHomework::cutCellsShowTheirTextAsTooltip()
{
    QFETCH(QString, name);
    QFETCH(bool, tooltip);
    FakePlatform fake;
    Seed(fake, (name + "=1/11/2006 @ 11:51:43\n").toUtf8());
    OnHomeworkPage page(fake);
    QTableWidget* list = page.list();
    // The tooltip is shared by the whole application, so one left by an earlier row would be taken
    // for this cell's.
    QToolTip::hideText();
    const QRect cell = list->visualItemRect(list->item(0, 0));
    // Sends the request for a tooltip directly, so the test needs no resting pointer and no hover
    // delay.
    QHelpEvent help(QEvent::ToolTip, cell.center(), list->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(list->viewport(), &help);
    // No visible tooltip is turned into an empty string, so one comparison serves both cases.
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tooltip ? name : QString());
}

// A long list: the row just added is in sight, and the columns fill the list
// without a horizontal scroll bar.
void TestHomework::newRowIsScrolledIntoViewWithoutSideScrolling()
{
    FakePlatform fake;
    QByteArray rows;
    // Forty rows take the indexes 0 to 39, so the entry added below is found at index 40.
    for (int i = 0; i < 40; ++i)
        rows += "Exercise " + QByteArray::number(i) + "=1/11/2006 @ 11:51:43\r\r\n";
    Seed(fake, rows);
    OnHomeworkPage page(fake);
    QTableWidget* list = page.list();
    page.add("The newest");
    // Lets pending layout and scrolling finish before any position is measured.
    QCoreApplication::processEvents();
    const QRect added = list->visualItemRect(list->item(40, 0));
    QVERIFY(list->viewport()->rect().contains(added.center()));
    // Proves that the list is longer than its view. Without this the new row would be in sight
    // even if nothing had scrolled. The bar also takes width from the columns, which still have to
    // fit.
    QVERIFY(list->verticalScrollBar()->isVisible());
    QVERIFY(!list->horizontalScrollBar()->isVisible());
}

// The due picker starts at tomorrow, whatever the hour: a homework added
// with Return, pickers untouched, is neither past due nor told of.
void TestHomework::defaultDueDate_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("due");
    QTest::newRow("a second before midnight")
        << QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59)) << QDate(2026, 12, 16);
    // The next day falls in another month and year, so adding to the day number alone would not
    // do.
    QTest::newRow("on the last of December")
        << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)) << QDate(2027, 1, 1);
}

void TestHomework::defaultDueDate()
{
    QFETCH(QDateTime, now);
    QFETCH(QDate, due);
    FakePlatform fake;
    // Has to come before the window is built, because the picker takes its first date from this
    // clock.
    fake.clock = now;
    Seed(fake, {});
    const QByteArray expected = Line("Math Ex", due, QTime(11, 51, 43));
    {
        OnHomeworkPage page(fake);
        QCOMPARE(page.find<QDateEdit>("dueDate")->date(), due);
        // Return in the name field must do the same as the ADD button. The field still holds its
        // starting text, "Math Ex".
        QTest::keyClick(page.find<QLineEdit>("name"), Qt::Key_Return);
        QCOMPARE(page.list()->rowCount(), 1);
        QVERIFY(!Marked(page.list(), 0));
        QVERIFY(page.list()->item(0, 1)->toolTip().isEmpty());
        // Two days in the tray later, the untouched picker has moved on.
        fake.clock = now.addDays(2);
        // The picker works out tomorrow anew when the window is shown again. In the first row the
        // clock then reads 17 December and the picker 18 December.
        page.form.hide();
        page.form.show();
        QCOMPARE(page.find<QDateEdit>("dueDate")->date(), due.addDays(2));
        page.form.close();
    }
    // By the moved clock the entry's moment has passed, but hiding and showing the window must not
    // notify by itself.
    QVERIFY(fake.notifications.isEmpty());
    // The picker moving on must not touch the entry already in the list, which keeps its first
    // date.
    QCOMPARE(fake.read("hw.dat"), expected);
}

// Sorted by a click on a column's title, or from the list's menu: the rows
// show in that order and go to "hw.dat" in it, each line as it came.
void TestHomework::sortByColumn_data()
{
    // A step is "title:" with a column number, "menu:" with the object name of an action, or
    // "add". They run in order on the same window.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("as loaded") << QStringList{}
                               << QStringList{"Sheet 10", "Read chapter 4", "essay", "", "Biology"};
    // "essay" stands between "Biology" and "Read chapter 4", so case is ignored; by character code
    // the small letter would come last. The empty name sorts first.
    QTest::newRow("name") << QStringList{"title:0"}
                          << QStringList{"", "Biology", "essay", "Read chapter 4", "Sheet 10"};
    QTest::newRow("name, clicked again")
        << QStringList{"title:0", "title:0"}
        << QStringList{"Sheet 10", "Read chapter 4", "essay", "Biology", ""};
    // The essay is due on the 17th, Biology on the 20th at 08:30 and Sheet 10 the same day at
    // 09:00. The two rows without a due moment follow in the order they were loaded.
    QTest::newRow("due, unreadable last")
        << QStringList{"title:1"}
        << QStringList{"essay", "Biology", "Sheet 10", "Read chapter 4", ""};
    // Only the rows with a due moment are reversed. Turning the whole list round would bring the
    // unreadable ones to the top.
    QTest::newRow("due, clicked again, unreadable still last")
        << QStringList{"title:1", "title:1"}
        << QStringList{"Sheet 10", "Biology", "essay", "Read chapter 4", ""};
    // Sorted from the order shown: the rows equal by due keep their order
    // by name.
    QTest::newRow("name, then due")
        << QStringList{"title:0", "title:1"}
        << QStringList{"essay", "Biology", "Sheet 10", "", "Read chapter 4"};
    QTest::newRow("due from the menu")
        << QStringList{"menu:sortByDueAction"}
        << QStringList{"essay", "Biology", "Sheet 10", "Read chapter 4", ""};
    // A second use of the same action reverses the order, as a second click on the title does.
    QTest::newRow("name from the menu, twice")
        << QStringList{"menu:sortByNameAction", "menu:sortByNameAction"}
        << QStringList{"Sheet 10", "Read chapter 4", "essay", "Biology", ""};
    // The new entry is due on the 16th, a day before the essay, so it goes to the top and not to
    // the end.
    QTest::newRow("a row added to a sorted list takes its place")
        << QStringList{"title:1", "add"}
        << QStringList{"Math Ex", "essay", "Biology", "Sheet 10", "Read chapter 4", ""};
}

void TestHomework::sortByColumn()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, names);

    const QDate today(2026, 12, 15);
    // Keyed by name, so the expected file can be put together from the order of the names. This
    // needs each name to occur once.
    QMap<QString, QByteArray> lines{
        {"Sheet 10", Line("Sheet 10", today.addDays(5), QTime(9, 0))},
        {"Read chapter 4", "Read chapter 4\r\r\n"},
        {"essay", Line("essay", today.addDays(2), QTime(8, 0))},
        {"", "=\r\r\n"},
        {"Biology", Line("Biology", today.addDays(5), QTime(8, 30))},
        {"Math Ex", Line("Math Ex", today.addDays(1), QTime(11, 51, 43))}};
    FakePlatform fake;
    Seed(fake, lines["Sheet 10"] + lines["Read chapter 4"] + lines["essay"] + lines[""] +
                   lines["Biology"]);
    {
        OnHomeworkPage page(fake);
        QTableWidget* list = page.list();
        QHeaderView* header = list->horizontalHeader();
        for (const QString& step : steps) {
            if (step.startsWith("title:")) {
                const int column = step.mid(6).toInt();
                // Ten pixels into the section keeps the click off its edge, where the header would
                // take it for the start of a resize.
                QTest::mouseClick(
                    header->viewport(), Qt::LeftButton, {},
                    {header->sectionViewportPosition(column) + 10, header->height() / 2});
            } else if (step.startsWith("menu:")) {
                // The menu is not opened for this; its actions exist and work while it is hidden.
                page.find<QMenu>("listMenu")
                    ->findChild<QAction*>(step.mid(5).toLatin1().constData())
                    ->trigger();
            } else {
                page.add("Math Ex");
            }
        }
        QStringList shown;
        for (const auto& row : VisibleRows(list))
            shown.append(row.first);
        QCOMPARE(shown, names);
        page.form.close();
    }
    // Joins the original lines in the order shown, so both the saved order and the unchanged text
    // of each line are checked.
    QByteArray expected;
    for (const QString& name : names)
        expected += lines[name];
    QCOMPARE(fake.read("hw.dat"), expected);
}

// A name or a date edited in place, opened by a double-click or F2, kept
// with Return or dropped with Escape; the past-due mark and the next
// reminder follow the new date.
namespace
{
// The same day as the fake clock's, so the offsets below count from its today.
const QDate EditDay(2026, 12, 15);
QByteArray EditA()
{
    return Line("A", EditDay.addDays(5), QTime(9, 0));
}
QByteArray EditB()
{
    return Line("B", EditDay.addDays(6), QTime(9, 0));
}
// An hour before the fake clock's 07:00: past due once kept.
const QDateTime EditPast(EditDay, QTime(6, 0));
} // namespace

void TestHomework::editInPlace_data()
{
    // The column is 0 for the name and 1 for the date; byKey picks F2 over the double-click, and
    // commit picks Return over Escape.
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("commit");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("markedRow"); // -1: none
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QDateTime>("nextReminder");

    // A's day before, or B's once A is past due.
    const QDateTime aDayBefore(EditDay.addDays(4), QTime(9, 0));
    const QDateTime bDayBefore(EditDay.addDays(5), QTime(9, 0));
    // Renaming leaves the due moment alone, so the next reminder stays at the day before A is due,
    // 19 December at 09:00.
    QTest::newRow("name, double-click, Return")
        << 0 << false << true << false << QStringList{"Algebra", "B"} << -1
        << Line("Algebra", EditDay.addDays(5), QTime(9, 0)) + EditB() << aDayBefore;
    QTest::newRow("name, F2, Escape") << 0 << true << false << false << QStringList{"A", "B"} << -1
                                      << EditA() + EditB() << aDayBefore;
    // A's new moment, 06:00 today, is already past. Its row gets the mark and no reminder of A is
    // left, so the next one is for B on 20 December at 09:00.
    QTest::newRow("date, double-click, Return")
        << 1 << false << true << false << QStringList{"A", "B"} << 0
        << Line("A", EditPast.date(), EditPast.time()) + EditB() << bDayBefore;
    QTest::newRow("date, F2, Return")
        << 1 << true << true << false << QStringList{"A", "B"} << 0
        << Line("A", EditPast.date(), EditPast.time()) + EditB() << bDayBefore;
    QTest::newRow("date, F2, Escape") << 1 << true << false << false << QStringList{"A", "B"} << -1
                                      << EditA() + EditB() << aDayBefore;
    // The renamed row belongs after B, so it changes place once the edit is kept. It is saved in
    // the new place and its reminder is still the next to come.
    QTest::newRow("name in a list sorted by name: the row moves")
        << 0 << true << true << true << QStringList{"B", "Zed"} << -1
        << EditB() + Line("Zed", EditDay.addDays(5), QTime(9, 0)) << aDayBefore;
}

void TestHomework::editInPlace()
{
    QFETCH(int, column);
    QFETCH(bool, byKey);
    QFETCH(bool, commit);
    QFETCH(bool, sorted);
    QFETCH(QStringList, names);
    QFETCH(int, markedRow);
    QFETCH(QByteArray, file);
    QFETCH(QDateTime, nextReminder);

    FakePlatform fake;
    Seed(fake, EditA() + EditB());
    {
        OnHomeworkPage page(fake);
        QTableWidget* list = page.list();
        if (sorted)
            page.find<QMenu>("listMenu")->findChild<QAction*>("sortByNameAction")->trigger();
        if (byKey) {
            list->setCurrentCell(0, column);
            QTest::keyClick(list, Qt::Key_F2);
        } else {
            // A double-click as the system gives it: a click, then the
            // second press as a double-click.
            const QPoint cell = list->visualItemRect(list->item(0, column)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, cell);
        }
        // The widget that gets the closing key. For a date this is the date picker inside the
        // editor, and the key must close the editor as a whole.
        QWidget* typedIn = nullptr;
        if (column == 0) {
            auto* editor = list->findChild<QLineEdit*>("nameEditor");
            QVERIFY(editor && editor->isVisible());
            QCOMPARE(editor->text(), QString("A"));
            // Nothing is cleared first. The result is "Algebra" and not "AAlgebra" only if the
            // editor opens with its text selected, so that typing replaces it.
            QTest::keyClicks(editor, sorted ? "Zed" : "Algebra");
            typedIn = editor;
        } else {
            auto* editor = list->findChild<QWidget*>("dueEditor");
            QVERIFY(editor && editor->isVisible());
            auto* date = editor->findChild<QDateEdit*>("datePicker");
            auto* time = editor->findChild<QTimeEdit*>("timePicker");
            // The editor has to start from the row's own due moment, read back from the text, and
            // not from the page's pickers.
            QCOMPARE(date->date(), EditDay.addDays(5));
            QCOMPARE(time->time(), QTime(9, 0));
            date->setDate(EditPast.date());
            time->setTime(EditPast.time());
            typedIn = date;
        }
        QTest::keyClick(typedIn, commit ? Qt::Key_Return : Qt::Key_Escape);
        // The editor may be deleted after the key has been handled, so the test waits until it is
        // gone. The rows are compared only after that.
        QTRY_VERIFY(!list->findChild<QWidget*>(column == 0 ? "nameEditor" : "dueEditor"));

        QStringList shown;
        for (const auto& row : VisibleRows(list))
            shown.append(row.first);
        QCOMPARE(shown, names);
        // Goes through all rows, so a mark on the wrong row fails as well as a missing one. With
        // markedRow at -1 no row may be marked.
        for (int row = 0; row < list->rowCount(); ++row)
            QCOMPARE(Marked(list, row), row == markedRow);
        // The wall-clock timer must be set to the next reminder, in milliseconds since the epoch.
        // The optional also makes a timer that was not set fail here.
        QCOMPARE(fake.wallClockArmedFor, std::optional<qint64>(nextReminder.toMSecsSinceEpoch()));
        page.form.close();
    }
    QCOMPARE(fake.read("hw.dat"), file);
}

// Provides a main with a QApplication, which the widgets need. The moc file is included below
// because the test class is declared in this source file.
QTEST_MAIN(TestHomework)
#include "test_homework.moc"
