// The homework list at 10,000 rows: the start-up load, the close-time save and
// one more ADD, each far below what a user could notice.

#include "app/tform1.h"
#include "fakeplatform.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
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
} // namespace

class BenchHomework : public QObject
{
    Q_OBJECT
private slots:
    void load();
    void save();
    void loadAndSave();
    void addToLongList();
};

// Loaded into the page on screen, including the one repaint that follows.
void BenchHomework::load()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    TForm1 form;
    form.show();
    form.TabControl1->setCurrentIndex(3);
    fake.write("hw.dat", TenThousandRows());
    QBENCHMARK
    {
        form.ValueListEditor1->setRowCount(0);
        form.LoadHomework();
        QCoreApplication::processEvents();
    }
    QCOMPARE(form.ValueListEditor1->rowCount(), Rows);
}

void BenchHomework::save()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("hw.dat", TenThousandRows());
    TForm1 form;
    QBENCHMARK
    {
        form.SaveHomework();
    }
    QCOMPARE(fake.read("hw.dat"), TenThousandRows());
}

void BenchHomework::loadAndSave()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("hw.dat", TenThousandRows());
    TForm1 form;
    QBENCHMARK
    {
        form.ValueListEditor1->setRowCount(0);
        form.LoadHomework();
        form.SaveHomework();
    }
    QCOMPARE(fake.read("hw.dat"), TenThousandRows());
}

void BenchHomework::addToLongList()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("hw.dat", TenThousandRows());
    TForm1 form;
    form.show();
    form.TabControl1->setCurrentIndex(3);
    QBENCHMARK
    {
        form.Button4Click();
        QCoreApplication::processEvents();
    }
    QVERIFY(form.ValueListEditor1->rowCount() > Rows);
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
