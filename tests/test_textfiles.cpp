// Bytes on disk: the line-end conventions, where the data folder is, and
// atomic replacement of a data file.

#include "datafolder.h"
#include "filesizelimit.h"
#include "regularfile.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    void locateDataFolder_data();
    void locateDataFolder();
    void firstInstalledStart();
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
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("hw");
    QTest::newRow("windows") << "C:\\Apps\\"
                             << "C:\\Apps\\hw.dat";
    QTest::newRow("posix") << "/opt/tavelin/bin/"
                           << "/opt/tavelin/bin/hw.dat";
    QTest::newRow("no trailing separator")
        << "/opt/tavelin/bin"
        << "/opt/tavelin/bin" + QString(QDir::separator()) + "hw.dat";
    const QString deep = "/home/student/" + QString(120, 'd') + "/";
    QTest::newRow("longer than any fixed buffer") << deep << deep + "hw.dat";
    QTest::newRow("none known: no path at all, never a relative one") << ""
                                                                      << "";
}

void TestTextFiles::programDirectory()
{
    QFETCH(QString, dir);
    QFETCH(QString, hw);
    QCOMPARE(core::DataFolder(dir).path("hw.dat"), hw);
}

// Folder layouts made under a temporary root; "-" in a layout makes a file
// rather than a folder.
void TestTextFiles::locateDataFolder_data()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("executableDir"); // "-" when the system would not tell
    QTest::addColumn<bool>("userFolderKnown");
    QTest::addColumn<QString>("expected"); // "exe", "user" or "none"

    QTest::newRow("build folder") << QStringList{"build"} << "build/" << true << "exe";
    QTest::newRow("copied to a bin folder of its own")
        << QStringList{"stick/bin"} << "stick/bin/" << true << "exe";
    QTest::newRow("build folder holding share/tavelin")
        << QStringList{"build/share/tavelin"} << "build/" << true << "exe";
    QTest::newRow("share/tavelin is a file, not the install tree")
        << QStringList{"usr/bin", "usr/share", "-usr/share/tavelin"} << "usr/bin/" << true << "exe";
    QTest::newRow("install tree") << QStringList{"usr/bin", "usr/share/tavelin"} << "usr/bin/"
                                  << true << "user";
    QTest::newRow("install tree, no trailing separator")
        << QStringList{"prefix/bin", "prefix/share/tavelin"} << "prefix/bin" << true << "user";
    QTest::newRow("install tree, no user folder")
        << QStringList{"usr/bin", "usr/share/tavelin"} << "usr/bin/" << false << "none";
    QTest::newRow("no executable folder") << QStringList{} << "-" << true << "none";
    QTest::newRow("empty executable folder") << QStringList{} << "" << true << "none";
}

void TestTextFiles::locateDataFolder()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, executableDir);
    QFETCH(bool, userFolderKnown);
    QFETCH(QString, expected);
    QTemporaryDir root;
    for (const QString& entry : layout) {
        if (entry.startsWith('-'))
            QVERIFY(QFile(root.filePath(entry.mid(1))).open(QIODevice::WriteOnly));
        else
            QVERIFY(QDir(root.path()).mkpath(entry));
    }
    std::optional<QString> exe;
    if (executableDir != "-")
        exe = executableDir.isEmpty() ? QString() : root.filePath(executableDir);
    const QString user = userFolderKnown ? root.filePath("home/data/") : QString();

    const std::optional<core::DataLocation> found = core::LocateDataFolder(exe, user);
    if (expected == "none") {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    const QString folder = expected == "user" ? user : *exe;
    QCOMPARE(QFileInfo(found->folder.directory()).absoluteFilePath(),
             QFileInfo(folder).absoluteFilePath());
    QVERIFY(found->folder.path("hw.dat").endsWith("/hw.dat"));
    QCOMPARE(found->installed, expected == "user");
    QCOMPARE(found->sharedSound.isEmpty(), expected != "user");
}

// The first start of an installed copy gives the user a private data folder
// holding the default sound, as it lies beside a portable executable; a
// sound of the user's own there is never replaced.
void TestTextFiles::firstInstalledStart()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("usr/bin"));
    QVERIFY(QDir(root.path()).mkpath("usr/share/tavelin"));
    QVERIFY(core::ReplaceFile(root.filePath("usr/share/tavelin/alarm.wav"), "RIFF shared"));
    const std::optional<core::DataLocation> installed =
        core::LocateDataFolder(root.filePath("usr/bin/"), root.filePath("home/.local/share/id/"));
    QVERIFY(installed);

    core::PrepareDataFolder(*installed);
    const QString sound = root.filePath("home/.local/share/id/alarm.wav");
    QCOMPARE(*core::ReadRegularFile(sound), QByteArray("RIFF shared"));
#ifdef Q_OS_UNIX
    QCOMPARE(QFileInfo(root.filePath("home/.local/share/id")).permissions() & 0x0077, 0);
#endif
    QVERIFY(core::ReplaceFile(sound, "RIFF own"));
    core::PrepareDataFolder(*installed);
    QCOMPARE(*core::ReadRegularFile(sound), QByteArray("RIFF own"));
    QCOMPARE(QDir(root.filePath("usr/bin")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());

    // A portable folder is the user's to manage: nothing is made or copied.
    const std::optional<core::DataLocation> portable =
        core::LocateDataFolder(root.filePath("stick/"), root.filePath("home/other/"));
    QVERIFY(portable);
    core::PrepareDataFolder(*portable);
    QVERIFY(!QFileInfo::exists(root.filePath("stick")));
    QVERIFY(!QFileInfo::exists(root.filePath("home/other")));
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
