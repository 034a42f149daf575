// The homework list as the user meets it: adding, deleting with the Delete
// key, and "hw.dat" through a close and the next start, byte for byte.

#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "regional.h"
#include "tabs.h"

#include <QDateEdit>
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
    void cutCellsShowTheirTextAsTooltip_data();
    void cutCellsShowTheirTextAsTooltip();
    void newRowIsScrolledIntoViewWithoutSideScrolling();
};

namespace
{
// The list as the user reads it, name and Date & Time per row.
Rows VisibleRows(const QTableWidget* table)
{
    Rows rows;
    for (int r = 0; r < table->rowCount(); ++r)
        rows.append({table->item(r, 0)->text(), table->item(r, 1)->text()});
    return rows;
}

QString Due(int year, int month, int day, int h, int m, int s)
{
    return core::DateText(QDate(year, month, day)) + " @ " + core::TimeText(QTime(h, m, s));
}

QTableWidget* List(const MainWindow& form)
{
    return Find<QTableWidget>(form, "homeworkPage", "list");
}

// A window opened on the Home Work Reminder page, data files in place.
struct OnHomeworkPage {
    MainWindow form;
    explicit OnHomeworkPage(FakePlatform& fake) : form(fake, fake.dataFolder())
    {
        form.show();
        ShowPage(form, Page::Homework);
    }
    template <typename T> T* find(const char* name) const
    {
        return Find<T>(form, "homeworkPage", name);
    }
    QTableWidget* list() { return List(form); }
    void add(const QString& name)
    {
        find<QLineEdit>("name")->setText(name);
        QTest::mouseClick(find<QPushButton>("addButton"), Qt::LeftButton);
    }
};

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
    QCOMPARE(page.find<QDateEdit>("dueDate")->date(), QDate(2006, 11, 1));
    QCOMPARE(page.find<QTimeEdit>("dueTime")->text(), core::TimeText(QTime(11, 51, 43)));
    auto* add = page.find<QPushButton>("addButton");
    QCOMPARE(add->text(), QString("ADD"));
    QVERIFY(add->font().bold() && add->font().underline());
    QCOMPARE(add->palette().color(QPalette::ButtonText), QColor(0, 128, 0));

    // Cells are never edited in place, however the user tries.
    page.add("Math Ex");
    const QRect cell = list->visualItemRect(list->item(0, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClick(list, Qt::Key_F2);
    QVERIFY(!list->findChild<QLineEdit*>());
}

void TestHomework::addThenSave_data()
{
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
    QString shown;
    {
        OnHomeworkPage page(fake);
        page.add(name);
        QCOMPARE(VisibleRows(page.list()), Rows({{name, Due(2006, 11, 1, 11, 51, 43)}}));
        // The entry reads as the pickers show the date and time.
        shown = page.find<QDateEdit>("dueDate")->text() + " @ " +
                page.find<QTimeEdit>("dueTime")->text();
        page.form.close();
    }
    QCOMPARE(fake.read("hw.dat"), (name + "=" + shown).toLocal8Bit() + "\r\r\n");
    QVERIFY(fake.boxes.isEmpty());

    MainWindow again(fake, fake.dataFolder());
    QCOMPARE(VisibleRows(List(again)), Rows({{name, Due(2006, 11, 1, 11, 51, 43)}}));
}

void TestHomework::loadFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("written by the program")
        << QByteArray("Math Ex=1/11/2006 @ 11:51:43\r\r\nMath Ex=1/11/2006 @ 11:51:43\r\r\n")
        << Rows{{"Math Ex", "1/11/2006 @ 11:51:43"}, {"Math Ex", "1/11/2006 @ 11:51:43"}}
        << QByteArray("Math Ex=1/11/2006 @ 11:51:43\r\r\nMath Ex=1/11/2006 @ 11:51:43\r\r\n");
    QTest::newRow("empty lines skipped")
        << QByteArray("\r\n\nA=1\n\r\r\n\nB=2\n\n") << Rows{{"A", "1"}, {"B", "2"}}
        << QByteArray("A=1\r\r\nB=2\r\r\n");
    QTest::newRow("line without =")
        << QByteArray("Read chapter 4\nB=2") << Rows{{"Read chapter 4", ""}, {"B", "2"}}
        << QByteArray("Read chapter 4\r\r\nB=2\r\r\n");
    QTest::newRow("name holding =") << QByteArray("x=y sheet=1/11/2006 @ 11:51:43\r\r\n")
                                    << Rows{{"x=y sheet", "1/11/2006 @ 11:51:43"}}
                                    << QByteArray("x=y sheet=1/11/2006 @ 11:51:43\r\r\n");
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

    const QString due = Due(2006, 11, 1, 11, 51, 43);
    QTest::newRow("blank row selected")
        << 1 << Rows{{"A", "1"}, {"Math Ex", due}, {"B", "2"}}
        << ("A=1\r\r\nMath Ex=" + due.toLocal8Bit() + "\r\r\nB=2\r\r\n");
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
    Seed(fake, "A=1\n=\nB=2\n");
    {
        OnHomeworkPage page(fake);
        QTest::mouseClick(page.list()->viewport(), Qt::LeftButton, {},
                          page.list()->visualItemRect(page.list()->item(selected, 1)).center());
        QCOMPARE(page.list()->currentRow(), selected);
        page.add("Math Ex");
        QCOMPARE(VisibleRows(page.list()), rows);
        page.form.close();
    }
    QCOMPARE(fake.read("hw.dat"), saved);
}

void TestHomework::deleteKey_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selectedAfter");

    QTest::newRow("empty list") << 0 << -1 << int(Qt::Key_Delete) << QStringList{} << -1;
    QTest::newRow("last of three") << 3 << 2 << int(Qt::Key_Delete) << QStringList{"A", "B"} << 1;
    QTest::newRow("middle of three") << 3 << 1 << int(Qt::Key_Delete) << QStringList{"A", "C"} << 1;
    QTest::newRow("first of three") << 3 << 0 << int(Qt::Key_Delete) << QStringList{"B", "C"} << 0;
    QTest::newRow("only row") << 1 << 0 << int(Qt::Key_Delete) << QStringList{} << -1;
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
        if (selectedAfter >= 0)
            QVERIFY(list->item(selectedAfter, 1)->isSelected());
        page.form.close();
    }
    QByteArray expected;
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
        const QStringList names = {"Math Ex", "Essay = draft", "Math Ex", "", "Lab ✓ Dvořák"};
        for (int i = 0; i < 300; ++i) {
            const QDate date = QDate(2006, 11, 1).addDays(i);
            const QTime time = QTime(0, 0).addSecs(i * 3671);
            page.find<QDateEdit>("dueDate")->setDate(date);
            page.find<QTimeEdit>("dueTime")->setTime(time);
            page.add(names[i % names.size()]);
            added.append({names[i % names.size()], Due(date.year(), date.month(), date.day(),
                                                       time.hour(), time.minute(), time.second())});
        }
        page.form.close();
    }
    const QByteArray first = fake.read("hw.dat");
    {
        MainWindow again(fake, fake.dataFolder());
        QCOMPARE(VisibleRows(List(again)), added);
        again.close();
    }
    QCOMPARE(fake.read("hw.dat"), first);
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
        QContextMenuEvent click(QContextMenuEvent::Mouse, second,
                                list->viewport()->mapToGlobal(second));
        QApplication::sendEvent(list->viewport(), &click);
        auto* menu = page.find<QMenu>("listMenu");
        QTRY_VERIFY(menu->isVisible());
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions[0]->text(), QString("Delete"));
        actions[0]->trigger();
        menu->hide();
        QCOMPARE(VisibleRows(list), (Rows{{"A", "1"}, {"C", "3"}}));
        page.form.close();
    }
    QCOMPARE(fake.read("hw.dat"), QByteArray("A=1\r\r\nC=3\r\r\n"));
}

void TestHomework::cutCellsShowTheirTextAsTooltip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tooltip");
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
    QToolTip::hideText();
    const QRect cell = list->visualItemRect(list->item(0, 0));
    QHelpEvent help(QEvent::ToolTip, cell.center(), list->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(list->viewport(), &help);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tooltip ? name : QString());
}

// A long list: the row just added is in sight, and the columns fill the list
// without a horizontal scroll bar.
void TestHomework::newRowIsScrolledIntoViewWithoutSideScrolling()
{
    FakePlatform fake;
    QByteArray rows;
    for (int i = 0; i < 40; ++i)
        rows += "Exercise " + QByteArray::number(i) + "=1/11/2006 @ 11:51:43\r\r\n";
    Seed(fake, rows);
    OnHomeworkPage page(fake);
    QTableWidget* list = page.list();
    page.add("The newest");
    QCoreApplication::processEvents();
    const QRect added = list->visualItemRect(list->item(40, 0));
    QVERIFY(list->viewport()->rect().contains(added.center()));
    QVERIFY(list->verticalScrollBar()->isVisible());
    QVERIFY(!list->horizontalScrollBar()->isVisible());
}

QTEST_MAIN(TestHomework)
#include "test_homework.moc"
