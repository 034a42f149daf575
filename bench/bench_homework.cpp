// The homework list at 10,000 rows: the start-up load, the close-time save and
// one more ADD, each far below what a user could notice; and the load of a
// list whose every row reads as a due moment long past, each row then marked
// past due.

#include "homeworkfile.h"
#include "homeworkpage.h"
#include "pages.h"
#include "timekeeper.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace
{
constexpr int Rows = 10000;

QByteArray TenThousandRows()
{
    QByteArray file;
    for (int i = 0; i < Rows; ++i)
        file += "Exercise sheet " + QByteArray::number(i) + "=1/11/2006 @ 11:51:43\r\r\n";
    return file;
}

// Rows due on each day of 27 years from 1990, in the user's formats.
QByteArray TenThousandPastRows()
{
    QByteArray file;
    for (int i = 0; i < Rows; ++i)
        file += "Exercise sheet " + QByteArray::number(i) + "=" +
                core::HomeworkDue(QDate(1990, 1, 1).addDays(i), QTime(11, 51, 43)).toUtf8() +
                "\r\r\n";
    return file;
}

QTableWidget* List(const HomeworkPage& page)
{
    return page.findChild<QTableWidget*>(QStringLiteral("list"));
}
} // namespace

class BenchHomework : public QObject
{
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void save();
    void loadAndSave();
    void addToLongList();
};

void BenchHomework::load_data()
{
    QTest::addColumn<bool>("pastDue");
    QTest::newRow("due later") << false;
    // Every row a readable past-due date, each marked.
    QTest::newRow("past due") << true;
}

// Loaded into the page on screen, including the one repaint that follows.
void BenchHomework::load()
{
    QFETCH(bool, pastDue);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    DataFiles files = FilesOf(fake);
    Timekeeper timekeeper(fake);
    HomeworkPage page(fake, files, timekeeper);
    page.show();
    fake.write("hw.dat", pastDue ? TenThousandPastRows() : TenThousandRows());
    QBENCHMARK
    {
        List(page)->setRowCount(0);
        page.load();
        QCoreApplication::processEvents();
    }
    QCOMPARE(List(page)->rowCount(), Rows);
    if (pastDue)
        QVERIFY(List(page)->item(Rows - 1, 1)->data(Qt::ForegroundRole).isValid());
}

void BenchHomework::save()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("hw.dat", TenThousandRows());
    DataFiles files = FilesOf(fake);
    Timekeeper timekeeper(fake);
    HomeworkPage page(fake, files, timekeeper);
    page.load();
    QBENCHMARK
    {
        page.save();
    }
    QCOMPARE(fake.read("hw.dat"), TenThousandRows());
}

void BenchHomework::loadAndSave()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("hw.dat", TenThousandRows());
    DataFiles files = FilesOf(fake);
    Timekeeper timekeeper(fake);
    HomeworkPage page(fake, files, timekeeper);
    QBENCHMARK
    {
        List(page)->setRowCount(0);
        page.load();
        page.save();
    }
    QCOMPARE(fake.read("hw.dat"), TenThousandRows());
}

void BenchHomework::addToLongList()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("hw.dat", TenThousandRows());
    DataFiles files = FilesOf(fake);
    Timekeeper timekeeper(fake);
    HomeworkPage page(fake, files, timekeeper);
    page.load();
    page.show();
    auto* add = page.findChild<QPushButton*>(QStringLiteral("addButton"));
    QBENCHMARK
    {
        add->click();
        QCoreApplication::processEvents();
    }
    QVERIFY(List(page)->rowCount() > Rows);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchHomework bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_homework.moc"
