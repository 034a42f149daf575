// Bytes on disk: the line-end conventions, the encodings texts are read in,
// where the data folder is, and replacing a data file: atomically, only where
// a regular file stands, never readable by others when new.

#include "datafolder.h"
#include "filesizelimit.h"
#include "regularfile.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif
#include <sys/un.h>
#include <unistd.h>
#endif

using ByteLines = QList<QByteArray>;

namespace
{
// What stands at a path once a save has been tried there.
enum Kind { NoFile, Regular, Directory, Fifo, Socket, CharDevice, Link };

#ifdef Q_OS_UNIX
Kind KindAt(const QString& path)
{
    struct stat st;
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return NoFile;
    if (S_ISLNK(st.st_mode))
        return Link;
    if (S_ISDIR(st.st_mode))
        return Directory;
    if (S_ISFIFO(st.st_mode))
        return Fifo;
    if (S_ISSOCK(st.st_mode))
        return Socket;
    if (S_ISCHR(st.st_mode))
        return CharDevice;
    return Regular;
}

// Makes a thing of the kind at path; the reason when it cannot be made here.
QString Make(Kind kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Directory:
        return QDir().mkdir(path) ? QString() : QStringLiteral("cannot make a directory");
    case Fifo:
        return mkfifo(name.constData(), 0600) == 0 ? QString() : QStringLiteral("no FIFO");
    case Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path)
            return QStringLiteral("path too long for a socket");
        qstrcpy(address.sun_path, name.constData());
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound =
            fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            close(fd);
        return bound ? QString() : QStringLiteral("cannot bind a socket");
    }
    case CharDevice:
        // The numbers of a null device, made in the test's own folder: the
        // machine's /dev is never touched. Needs CAP_MKNOD.
        return mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
                   ? QString()
                   : QStringLiteral("cannot make a device node here (needs CAP_MKNOD)");
    default:
        return QStringLiteral("nothing to make");
    }
}

mode_t ModeOf(const QString& path)
{
    struct stat st;
    stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// The process's umask for as long as the object lives.
class Umask
{
public:
    explicit Umask(mode_t mask) : previous(umask(mask)) {}
    ~Umask() { umask(previous); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t previous;
};
#endif

QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces through both savers, the one-step and the two-step one.
bool Replace(bool pending, const QString& path, const QByteArray& bytes)
{
    if (!pending)
        return core::ReplaceFile(path, bytes);
    core::PendingFile file(path);
    return file.open() && file.commit(bytes);
}
} // namespace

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
    void decoding_data();
    void decoding();
    void linesDecodeAsOneFile();
    void saveLeavesWhatIsNoFileAlone_data();
    void saveLeavesWhatIsNoFileAlone();
    void saveWritesThroughLinks_data();
    void saveWritesThroughLinks();
    void newFilesArePrivate_data();
    void newFilesArePrivate();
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
    QTest::newRow("line end last") << QByteArray("x\n") << QByteArray("x\r\n");
    QTest::newRow("blank lines") << QByteArray("\n\n") << QByteArray("\r\n\r\n");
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
    // The notepad's text takes the same line ends on its way to disk.
    QCOMPARE(core::EditorLineEnds(QString::fromLatin1(text)).toLatin1(), disk);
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
    const auto read = core::ReadTextLines(f.fileName());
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

// Why a file could not be read tells a file that is not there from one that
// is there but unreadable, which a save must then leave alone.
void TestTextFiles::unreadableFileIsReported()
{
    QTemporaryDir dir;
    const auto missing = core::ReadTextLines(dir.filePath("missing.dat"));
    QVERIFY(!missing);
    QCOMPARE(missing.error().kind, core::ReadProblem::Missing);
    const auto directory = core::ReadTextLines(dir.path());
    QVERIFY(!directory);
    QCOMPARE(directory.error().kind, core::ReadProblem::NotAFile);
#ifdef Q_OS_UNIX
    const QString dangling = dir.filePath("dangling.dat");
    QVERIFY(QFile::link(dir.filePath("gone"), dangling));
    const auto link = core::ReadTextJoined(dangling);
    QVERIFY(!link);
    QCOMPARE(link.error().kind, core::ReadProblem::CannotOpen);
#endif
}

// Bytes as the program reads them: valid in the system's encoding (UTF-8
// here) as they are, anything else as Windows-1252 with no byte lost.
void TestTextFiles::decoding_data()
{
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("plain") << QString("plain");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe5\xad\xa6 \xf0\x9f\x93\x9a")
                           << QString::fromUtf8("café 学 📚");
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbfx") << QString("x");
    QTest::newRow("the same character later kept")
        << QByteArray("x\xef\xbb\xbf") << "x" + QString(QChar(QChar::ByteOrderMark));
    QTest::newRow("Windows-1252 letter")
        << QByteArray("caf\xe9 au lait") << QString::fromUtf8("café au lait");
    QTest::newRow("Windows-1252 0x80 to 0x9F")
        << QByteArray("\x80\x85\x8a\x91\x92\x93\x94\x96\x99\x9f")
        << QString::fromUtf16(u"\u20ac\u2026\u0160\u2018\u2019\u201c\u201d\u2013\u2122\u0178");
    QTest::newRow("bytes Windows-1252 leaves undefined")
        << QByteArray("\x81\x8d\x8f\x90\x9d")
        << QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d");
    QTest::newRow("UTF-8 cut short is not UTF-8")
        << QByteArray("ok \xc3") << QString::fromUtf16(u"ok \u00c3");
    QTest::newRow("one stray byte makes all of it Windows-1252")
        << QByteArray("\xc3\xa9 \xff") << QString::fromUtf16(u"\u00c3\u00a9 \u00ff");
}

void TestTextFiles::decoding()
{
    QFETCH(QByteArray, disk);
    QFETCH(QString, text);
    QCOMPARE(core::FromDiskText(disk), text);
    // Written back in the system's encoding, it reads the same again.
    QCOMPARE(core::FromDiskText(core::ToDiskText(text)), text);
}

// A file is in the system's encoding or it is not: lines of a file with one
// stray byte are all Windows-1252, and the lines agree with the joined text.
void TestTextFiles::linesDecodeAsOneFile()
{
    const QByteArray disk("Ren\xc3\xa9"
                          "e\r\nJos\xe9\r\n");
    const QStringList lines = core::TextLinesFromDiskBytes(disk);
    QCOMPARE(lines, (QStringList{QString::fromUtf8("RenÃ©e"), QString::fromUtf8("José")}));
    QCOMPARE(core::FromDiskText(core::JoinedFromDiskBytes(disk)), lines.join('\n'));

    // A byte-order mark only counts as one at the start of the file.
    const QByteArray marked("\xef\xbb\xbf"
                            "a\n\xef\xbb\xbf"
                            "b");
    QCOMPARE(core::TextLinesFromDiskBytes(marked),
             (QStringList{"a", QString(QChar(QChar::ByteOrderMark)) + "b"}));
    QCOMPARE(core::FromDiskText(core::JoinedFromDiskBytes(marked)),
             core::TextLinesFromDiskBytes(marked).join('\n'));
}

// A save where something other than a regular file stands, directly or at
// the end of a link, fails and leaves that thing as it was.
void TestTextFiles::saveLeavesWhatIsNoFileAlone_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<bool>("pending");
    for (const bool pending : {false, true}) {
        const char* saver = pending ? "two-step" : "one-step";
        for (const auto& [kind, name] : {std::pair{Directory, "directory"},
                                         {Fifo, "FIFO"},
                                         {Socket, "socket"},
                                         {CharDevice, "device node"}}) {
            QTest::addRow("%s, %s", saver, name) << int(kind) << false << pending;
            QTest::addRow("%s, link to a %s", saver, name) << int(kind) << true << pending;
        }
        QTest::addRow("%s, link to itself", saver) << int(Link) << false << pending;
    }
}

void TestTextFiles::saveLeavesWhatIsNoFileAlone()
{
#ifdef Q_OS_UNIX
    QFETCH(int, kind);
    QFETCH(bool, throughLink);
    QFETCH(bool, pending);
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.txt");
    QString target = path;
    if (kind == Link) {
        QVERIFY(QFile::link(path, path));
    } else {
        if (throughLink) {
            target = dir.filePath("elsewhere");
            QVERIFY(QFile::link(target, path));
        }
        const QString cannot = Make(Kind(kind), target);
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
    }

    QVERIFY(!core::MayReplace(path));
    QVERIFY(!Replace(pending, path, "notes"));
    QCOMPARE(int(KindAt(target)), kind);
    if (throughLink)
        QCOMPARE(int(KindAt(path)), int(Link));
    // Nothing left behind beside it either.
    QStringList expected{"notes.txt"};
    if (throughLink)
        expected.prepend("elsewhere");
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDir::Name),
             expected);
#else
    QSKIP("devices, FIFOs and sockets are POSIX things");
#endif
}

// A link to a regular file, or to where one may be made, is written through
// as editors do: the target gets the bytes, the link stays a link.
void TestTextFiles::saveWritesThroughLinks_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("pending");
    QTest::newRow("to a file") << true << false;
    QTest::newRow("to a file, two-step") << true << true;
    QTest::newRow("to no file yet") << false << false;
    QTest::newRow("to no file yet, two-step") << false << true;
}

void TestTextFiles::saveWritesThroughLinks()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, targetExists);
    QFETCH(bool, pending);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("kept"));
    const QString target = dir.filePath("kept/notes.txt");
    const QString path = dir.filePath("notes.txt");
    if (targetExists)
        QVERIFY(core::ReplaceFile(target, "old"));
    QVERIFY(QFile::link(target, path));

    QVERIFY(Replace(pending, path, "new"));
    QCOMPARE(int(KindAt(path)), int(Link));
    QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    QCOMPARE(Contents(target), QByteArray("new"));
#else
    QSKIP("symbolic links are a POSIX thing here");
#endif
}

// Whatever the umask, a file the program makes is its owner's alone (the
// student record holds a social ID); a file it replaces keeps its mode, and a
// link's target keeps the target's.
void TestTextFiles::newFilesArePrivate_data()
{
    QTest::addColumn<bool>("pending");
    QTest::newRow("one-step") << false;
    QTest::newRow("two-step") << true;
}

void TestTextFiles::newFilesArePrivate()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, pending);
    Umask open(022);
    QTemporaryDir dir;
    const QString fresh = dir.filePath("student_info.dat");
    QVERIFY(Replace(pending, fresh, "Ann"));
    QCOMPARE(ModeOf(fresh), mode_t(0600));

    const QString shared = dir.filePath("hw.dat");
    QVERIFY(Replace(pending, shared, "old"));
    QVERIFY(chmod(QFile::encodeName(shared).constData(), 0644) == 0);
    QVERIFY(Replace(pending, shared, "new"));
    QCOMPARE(ModeOf(shared), mode_t(0644));

    const QString link = dir.filePath("notes.txt");
    QVERIFY(QFile::link(shared, link));
    QVERIFY(Replace(pending, link, "through"));
    QCOMPARE(ModeOf(shared), mode_t(0644));
    QCOMPARE(Contents(shared), QByteArray("through"));
#else
    QSKIP("file modes are a POSIX thing");
#endif
}

QTEST_APPLESS_MAIN(TestTextFiles)
#include "test_textfiles.moc"
