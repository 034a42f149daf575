// The homework list's decisions without a widget: the default due date, the
// order of sorted rows and which rows the start tells of.

#include "homeworkfile.h"
#include "homeworklist.h"
#include "regional.h"

#include <QtTest>

using namespace core;

// Checks three pure decisions by tables of cases, with no window or file involved. Each test has a
// data function that fills named rows and a test function that fetches one row, makes one call and
// compares the result. Sorting and start-up telling are both expected as lists of indices into the
// input, so an expected list depends on the order in which its input rows are written. The
// metatype declarations let the list and optional types travel through the test tables as columns.
Q_DECLARE_METATYPE(QList<QDateTime>)
Q_DECLARE_METATYPE(QList<qsizetype>)
Q_DECLARE_METATYPE(std::optional<QDateTime>)

namespace
{
// Builds the due text through HomeworkDue, so the sort cases spell out no date format of their
// own.
QString Value(const QDate& date, const QTime& time)
{
    return HomeworkDue(date, time);
}

// Keeps the order of the cells: a pair's position here is the index that the expected lists refer
// to.
QList<HomeworkRow> Rows(const QList<QPair<QString, QString>>& cells)
{
    QList<HomeworkRow> rows;
    for (const auto& [name, value] : cells)
        rows.append(MakeHomeworkRow(name, value));
    return rows;
}

// A fixed moment passed in as the current time, so the results don't depend on the day the tests
// run.
const QDateTime Now(QDate(2027, 3, 10), QTime(12, 0, 0));
} // namespace

// Qt Test runs the private slots as tests and calls the slot with the same name plus "_data" first
// to fill its table. Renaming one of a pair without the other leaves the test without its rows.
class TestHomeworkList : public QObject
{
    Q_OBJECT
private slots:
    void defaultDueDate_data();
    void defaultDueDate();
    void order_data();
    void order();
    void toldAtStart_data();
    void toldAtStart();
};

void TestHomeworkList::defaultDueDate_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("morning") << QDateTime(QDate(2026, 12, 15), QTime(7, 0)) << QDate(2026, 12, 16);
    QTest::newRow("a second before midnight")
        << QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59)) << QDate(2026, 12, 16);
    // Midnight already belongs to the new day: one second after the case above, the expected date
    // moves from the 16th to the 17th.
    QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 16), QTime(0, 0)) << QDate(2026, 12, 17);
    QTest::newRow("year's end") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))
                                << QDate(2027, 1, 1);
    QTest::newRow("leap day") << QDateTime(QDate(2028, 2, 28), QTime(9, 0)) << QDate(2028, 2, 29);
    // A moment given in UTC is still tomorrow as the user's calendar reads.
    QTest::newRow("given in UTC") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)).toUTC()
                                  << QDate(2027, 1, 1);
}

void TestHomeworkList::defaultDueDate()
{
    QFETCH(QDateTime, now);
    QFETCH(QDate, expected);
    QCOMPARE(DefaultDueDate(now), expected);
}

void TestHomeworkList::order_data()
{
    const QTime nine(9, 0);
    const QString march1 = Value(QDate(2027, 3, 1), nine);
    const QString march2 = Value(QDate(2027, 3, 2), nine);
    const QString march2Later = Value(QDate(2027, 3, 2), QTime(17, 30));
    const QString feb = Value(QDate(2027, 2, 28), QTime(23, 59, 59));
    const QString nextYear = Value(QDate(2028, 1, 1), nine);

    QTest::addColumn<QList<HomeworkRow>>("rows");
    // Column and sort order travel as ints and order() casts them back to their enums. The values
    // streamed into a row must match the column types exactly, hence the int() around each.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<qsizetype>>("expected");

    // All rows share one due moment, so only the names can decide. Ascending gives Biology (2),
    // essay (0), Essay (4), sheet 2 (3), Sheet 10 (1): 2 comes before 10 by number, and the two
    // essays keep their input order.
    const QList<HomeworkRow> names = Rows({{"essay", march1},
                                           {"Sheet 10", march1},
                                           {"Biology", march1},
                                           {"sheet 2", march1},
                                           {"Essay", march1}});
    QTest::newRow("names, case aside, numbers as numbers, ties kept")
        << names << int(HomeworkColumn::Name) << int(Qt::AscendingOrder)
        << QList<qsizetype>{2, 0, 4, 3, 1};
    // Not the ascending result reversed: essay (0) still precedes Essay (4), as equal names keep
    // their input order in both directions.
    QTest::newRow("names descending, ties still kept")
        << names << int(HomeworkColumn::Name) << int(Qt::DescendingOrder)
        << QList<qsizetype>{1, 3, 0, 4, 2};

    // Rows 3 and 6 are due at the same moment, row 0 later that same day. Rows 1 and 4 hold no
    // readable date, one being text and the other empty.
    const QList<HomeworkRow> dues = Rows({{"a", march2Later},
                                          {"b", "soon"},
                                          {"c", nextYear},
                                          {"d", march2},
                                          {"e", QString()},
                                          {"f", feb},
                                          {"g", march2}});
    QTest::newRow("due moments, time of day counts, unreadable last")
        << dues << int(HomeworkColumn::Due) << int(Qt::AscendingOrder)
        << QList<qsizetype>{5, 3, 6, 0, 2, 1, 4};
    // Only the readable rows turn round; 1 and 4 stay at the end, in input order.
    QTest::newRow("due moments descending, unreadable still last")
        << dues << int(HomeworkColumn::Due) << int(Qt::DescendingOrder)
        << QList<qsizetype>{2, 0, 3, 6, 5, 1, 4};
    // The year first: a sort of the shown text would put 2028 before 2027
    // in a day-first or month-first format.
    QTest::newRow("across years, not as text")
        << Rows({{"x", nextYear}, {"y", feb}}) << int(HomeworkColumn::Due)
        << int(Qt::AscendingOrder) << QList<qsizetype>{1, 0};
    QTest::newRow("no rows") << QList<HomeworkRow>() << int(HomeworkColumn::Due)
                             << int(Qt::AscendingOrder) << QList<qsizetype>();
}

void TestHomeworkList::order()
{
    QFETCH(QList<HomeworkRow>, rows);
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QList<qsizetype>, expected);
    QCOMPARE(HomeworkOrder(rows, HomeworkColumn(column), Qt::SortOrder(order)), expected);
}

void TestHomeworkList::toldAtStart_data()
{
    QTest::addColumn<QList<QDateTime>>("dues");
    QTest::addColumn<std::optional<QDateTime>>("lastClose");
    QTest::addColumn<QList<qsizetype>>("expected");

    // The offsets sit on both sides of each limit: row 3 is exactly a day ahead and is told, row 4
    // is one second beyond and never is. Row 5, an invalid moment, is never told either.
    const QList<QDateTime> dues{
        Now.addDays(-30),          // 0: long past due
        Now.addSecs(-3600),        // 1: past due an hour ago
        Now.addSecs(3600),         // 2: due within the hour
        Now.addDays(1),            // 3: due in exactly a day
        Now.addDays(1).addSecs(1), // 4: a second more than a day
        QDateTime(),               // 5: unreadable
        Now,                       // 6: due this very moment
    };
    QTest::newRow("first start: every past due and every due within a day")
        << dues << std::optional<QDateTime>() << QList<qsizetype>{0, 1, 2, 3, 6};
    QTest::newRow("closed yesterday: the long past row was told")
        << dues << std::optional<QDateTime>(Now.addDays(-1)) << QList<qsizetype>{1, 2, 3, 6};
    QTest::newRow("closed a minute ago: only what fell due since")
        << dues << std::optional<QDateTime>(Now.addSecs(-60)) << QList<qsizetype>{2, 3, 6};
    // Row 1 fell due exactly at the close, so it counts as told already; a past-due row must be
    // later than the close to be told.
    QTest::newRow("closed at the row's moment: told then")
        << dues << std::optional<QDateTime>(Now.addSecs(-3600)) << QList<qsizetype>{2, 3, 6};
    // A clock set back since the close: nothing past due is told again, what
    // is due soon still is.
    QTest::newRow("closed in the future")
        << dues << std::optional<QDateTime>(Now.addDays(2)) << QList<qsizetype>{2, 3};
    // The optional holds a value here, but an invalid one, unlike the empty optional of the first
    // case. Both must give the same result.
    QTest::newRow("an invalid close time counts as none")
        << dues << std::optional<QDateTime>(QDateTime()) << QList<qsizetype>{0, 1, 2, 3, 6};
}

void TestHomeworkList::toldAtStart()
{
    QFETCH(QList<QDateTime>, dues);
    QFETCH(std::optional<QDateTime>, lastClose);
    QFETCH(QList<qsizetype>, expected);
    QCOMPARE(ToldAtStart(dues, Now, lastClose), expected);
}

QTEST_MAIN(TestHomeworkList)
#include "test_homeworklist.moc"
