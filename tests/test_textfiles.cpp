// Bytes on disk: the line-end conventions, the program directory, and atomic
// replacement of a data file.

#include "datafolder.h"
#include "filesizelimit.h"
#include "regularfile.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using ByteLines = QList<QByteArray>;

class TestTextFiles : public QObject
{
    Q_OBJECT
private slots:
    void writing_data();
    void writing();
    void reading_data();
    void reading();
    void programDirectory_data();
    void programDirectory();
    void failedWriteKeepsOldFile();
    void unreadableFileIsReported();
};

void TestTextFiles::writing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("disk");
    QTest::newRow("CR LF text gets CR CR LF")
        << QByteArray("a\r\nb\r\n") << QByteArray("a\r\r\nb\r\r\n");
    QTest::newRow("bare LF gets CR LF") << QByteArray("x\ny") << QByteArray("x\r\ny");
    QTest::newRow("nothing added at the end") << QByteArray("x") << QByteArray("x");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("lone CR kept") << QByteArray("a\rb") << QByteArray("a\rb");
}

void TestTextFiles::writing()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, disk);
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    QVERIFY(core::ReplaceFile(path, core::ToDiskBytes(text)));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), disk);
}

void TestTextFiles::reading_data()
{
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<ByteLines>("lines");
    QTest::newRow("CR CR LF lines") << QByteArray("a\r\r\nb\r\r\n") << ByteLines{"a", "b"};
    QTest::newRow("single byte") << QByteArray("x") << ByteLines{"x"};
    QTest::newRow("empty file") << QByteArray() << ByteLines{};
    QTest::newRow("Ctrl-Z ends the data") << QByteArray("a\r\nb\x1a"
                                                        "c\r\nd")
                                          << ByteLines{"a", "b"};
    QTest::newRow("final LF adds no line") << QByteArray("a\n") << ByteLines{"a"};
    QTest::newRow("blank lines inside kept")
        << QByteArray("a\r\n\r\n\r\nb") << ByteLines{"a", "", "", "b"};
    QTest::newRow("CR anywhere dropped") << QByteArray("a\rb\r") << ByteLines{"ab"};
    QTest::newRow("only carriage returns") << QByteArray("\r\r") << ByteLines{};
    QTest::newRow("lone LF is one empty line") << QByteArray("\n") << ByteLines{""};
}

void TestTextFiles::reading()
{
    QFETCH(QByteArray, disk);
    QFETCH(ByteLines, lines);
    QCOMPARE(core::LinesFromDiskBytes(disk), lines);
    QCOMPARE(core::JoinedFromDiskBytes(disk), lines.join('\n'));

    QTemporaryDir dir;
    QFile f(dir.filePath("f.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(disk);
    f.close();
    const std::optional<QStringList> read = core::ReadTextLines(f.fileName());
    QVERIFY(read);
    QCOMPARE(read->size(), lines.size());
}

void TestTextFiles::programDirectory_data()
{
    QTest::addColumn<QString>("exe");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("hw");
    QTest::newRow("windows") << "C:\\Apps\\tavelin.exe"
                             << "C:\\Apps\\"
                             << "C:\\Apps\\hw.dat";
    QTest::newRow("posix") << "/opt/tavelin/bin/tavelin"
                           << "/opt/tavelin/bin/"
                           << "/opt/tavelin/bin/hw.dat";
    const QString deep = "/home/student/" + QString(120, 'd') + "/";
    QTest::newRow("longer than any fixed buffer") << deep + "tavelin" << deep << deep + "hw.dat";
}

void TestTextFiles::programDirectory()
{
    QFETCH(QString, exe);
    QFETCH(QString, dir);
    QFETCH(QString, hw);
    const core::DataFolder folder = core::DataFolder::OfExecutable(exe);
    QCOMPARE(folder.directory(), dir);
    QCOMPARE(folder.path("hw.dat"), hw);
}

void TestTextFiles::failedWriteKeepsOldFile()
{
#ifdef Q_OS_UNIX
    // A file-size limit makes the write fail half-way, as a full disk would.
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.txt");
    QVERIFY(core::ReplaceFile(path, "old"));
    {
        FileSizeLimit limit(4096);
        QVERIFY(!core::ReplaceFile(path, QByteArray(100000, 'n')));
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"notes.txt"});
#else
    QSKIP("file-size limits are a POSIX facility");
#endif
}

void TestTextFiles::unreadableFileIsReported()
{
    QTemporaryDir dir;
    QVERIFY(!core::ReadTextLines(dir.filePath("missing.dat")));
    QVERIFY(!core::ReadTextLines(dir.path())); // a directory in the file's place
}

QTEST_APPLESS_MAIN(TestTextFiles)
#include "test_textfiles.moc"
