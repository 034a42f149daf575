// A data folder others can write to (a portable copy in a shared folder),
// with another user at work in it: the user nobody, forked off this test,
// swaps links in while the program saves and locks, or leaves files of its
// own. Whatever it does and whenever it does it, the program writes only
// into the folder and only its own files, and touches nothing a link of
// theirs leads to.

#include "datafiles.h"
#include "datafolder.h"
#include "fakeplatform.h"
#include "singlecopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace
{
#ifdef Q_OS_UNIX
constexpr uid_t Nobody = 65534;
// The user whose program it is: an ordinary user, as root may write
// anything. No account of that number is needed.
constexpr uid_t Student = 4242;

// The program runs as the student for as long as the object lives: real
// and effective ids both, as access() goes by the real one; root stays the
// saved one, to come back to.
class AsStudent
{
public:
    AsStudent()
    {
        ok = ::setresgid(Student, Student, 0) == 0 && ::setresuid(Student, Student, 0) == 0;
    }
    ~AsStudent()
    {
        if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0)
            ::abort();
    }
    AsStudent(const AsStudent&) = delete;
    AsStudent& operator=(const AsStudent&) = delete;
    bool ok = false;
};

// Another user working in the folder until it is stopped: a process of the
// user nobody that runs swap in a loop. Only system calls in the child, as
// after a fork from a program with threads.
class OtherUser
{
public:
    explicit OtherUser(const std::function<void()>& swap)
    {
        pid = ::fork();
        if (pid == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
                ::_exit(1);
            for (;;)
                swap();
        }
    }
    ~OtherUser()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;
    // Whether it is still at work: a child that could not become nobody ends
    // at once.
    bool working() const { return pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0; }

private:
    pid_t pid = -1;
};

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

mode_t Mode(const QString& path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}
#endif

// How many times the program saves or locks while the other user swaps: on
// the earlier program each race below hit within the first few hundred
// tries, mostly within the first ten.
constexpr int Tries = 3000;
} // namespace

class TestSharedFolder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void raceWithOtherUser_data();
    void raceWithOtherUser();
    void othersFileIsReplacedByTheUsers_data();
    void othersFileIsReplacedByTheUsers();

private:
    QTemporaryDir root;
    QString shared;  // the data folder, with its trailing separator
    QString outside; // the user's own folder, where nobody may write
};

void TestSharedFolder::init()
{
#ifdef Q_OS_UNIX
    if (::geteuid() != 0)
        QSKIP("needs root, to act as two other users");
    QVERIFY(root.isValid());
    // Reachable by both users on the way to the shared folder.
    QCOMPARE(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    shared = root.filePath("shared/");
    outside = root.filePath("home/");
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(QDir().mkpath(outside));
    QCOMPARE(::chown(QFile::encodeName(outside).constData(), Student, Student), 0);
#else
    QSKIP("no other users' files here");
#endif
}

void TestSharedFolder::cleanup()
{
    QDir(shared).removeRecursively();
    QDir(outside).removeRecursively();
}

void TestSharedFolder::raceWithOtherUser_data()
{
    QTest::addColumn<bool>("locking"); // false: saving notes.txt
    QTest::addColumn<int>("folderMode");
    for (const int mode : {0777, 01777}) {
        const char* folder = mode == 0777 ? "folder open to all" : "sticky folder open to all";
        QTest::addRow("save, a link swapped in: %s", folder) << false << mode;
        QTest::addRow("lock, a link swapped in: %s", folder) << true << mode;
    }
}

// The save: between the program's look at notes.txt and its write, the
// other user swaps in a link to a file of the user's, then a file of its
// own. The lock: the other user removes whatever stands at tavelin.lock and
// puts a link to a folder of the user's there, as fast as it can. The file
// linked to keeps its bytes, the folder its mode.
void TestSharedFolder::raceWithOtherUser()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, locking);
    QFETCH(int, folderMode);
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), mode_t(folderMode)), 0);
    const QString victim = outside + (locking ? "Documents" : "victim.txt");
    {
        const AsStudent student;
        QVERIFY(student.ok);
        if (locking) {
            QVERIFY(QDir().mkdir(victim));
            QCOMPARE(::chmod(QFile::encodeName(victim).constData(), 0755), 0);
        } else {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the user's own file\n");
            file.close();
            QCOMPARE(::chmod(QFile::encodeName(victim).constData(), 0600), 0);
        }
    }
    const QByteArray victimBefore = Bytes(victim);
    const mode_t modeBefore = Mode(victim);

    const QByteArray target = QFile::encodeName(victim);
    const QByteArray name = QFile::encodeName(shared + (locking ? "tavelin.lock" : "notes.txt"));
    const QByteArray link = QFile::encodeName(shared + ".link");
    const QByteArray plain = QFile::encodeName(shared + ".plain");
    OtherUser other([&] {
        ::unlink(link.constData());
        if (::symlink(target.constData(), link.constData()) == 0)
            ::rename(link.constData(), name.constData());
        if (locking) {
            ::unlink(name.constData());
            return;
        }
        const int file = ::open(plain.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (file >= 0) {
            // Open to all, so that the user may write it.
            ::fchmod(file, 0666);
            ::close(file);
            ::rename(plain.constData(), name.constData());
        }
    });
    QVERIFY(other.working());

    FakePlatform fake;
    DataFiles files(fake, core::DataFolder(shared));
    int written = 0;
    for (int i = 0; i < Tries; ++i) {
        {
            const AsStudent student;
            QVERIFY(student.ok);
            if (locking) {
                platform::SingleCopy copy(shared, QString(), 0);
                copy.claim();
            } else if (files.saveText(core::DataFile::Notes, QStringLiteral("note %1").arg(i))) {
                ++written;
            }
        }
        if (Mode(victim) != modeBefore || Bytes(victim) != victimBefore)
            QFAIL(qPrintable(
                QStringLiteral("try %1 reached %2 through the link").arg(i).arg(victim)));
    }
    QVERIFY(other.working());
    // Those that met the link were refused; the others went ahead, but in a
    // sticky folder, where only the other user may take away a file of
    // theirs.
    if (!locking && folderMode == 0777)
        QVERIFY2(written > 0, "no save went ahead");
#endif
}

void TestSharedFolder::othersFileIsReplacedByTheUsers_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("replaced");
    for (const int mode : {0644, 0444, 0600, 0666})
        QTest::addRow("folder open to all, their file %o", mode) << 0777 << mode << true;
    // Only a file's owner may take it from a sticky folder, as from /tmp.
    QTest::addRow("sticky folder, their file 644") << 01777 << 0644 << false;
}

// Another user's notes.txt in the folder, which the user may not write (nor
// even read): where the folder lets the user, the save puts the user's own
// file in its place, private to the user; where it does not (a sticky
// folder), the user is told the save failed and their file stays.
void TestSharedFolder::othersFileIsReplacedByTheUsers()
{
#ifdef Q_OS_UNIX
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(bool, replaced);
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), mode_t(folderMode)), 0);
    const QString notes = shared + core::DataFile::Notes;
    {
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("another user's notes\r\n");
    }
    const QByteArray name = QFile::encodeName(notes);
    QCOMPARE(::chown(name.constData(), Nobody, Nobody), 0);
    QCOMPARE(::chmod(name.constData(), mode_t(fileMode)), 0);

    FakePlatform fake;
    DataFiles files(fake, core::DataFolder(shared));
    {
        const AsStudent student;
        QVERIFY(student.ok);
        QCOMPARE(files.saveText(core::DataFile::Notes, QStringLiteral("the user's notes")),
                 replaced);
    }
    struct stat status {
    };
    QCOMPARE(::lstat(name.constData(), &status), 0);
    QVERIFY(S_ISREG(status.st_mode));
    if (replaced) {
        QVERIFY(fake.boxes.isEmpty());
        QCOMPARE(status.st_uid, Student);
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
        QCOMPARE(Bytes(notes), QByteArray("the user's notes"));
    } else {
        QCOMPARE(fake.boxes.size(), 1);
        QCOMPARE(fake.boxes[0].text, core::SaveFailureMessage());
        QCOMPARE(status.st_uid, Nobody);
        QCOMPARE(Bytes(notes), QByteArray("another user's notes\r\n"));
    }
    // Nothing else is left in the folder.
    QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{core::DataFile::Notes});
#endif
}

QTEST_MAIN(TestSharedFolder)
#include "test_sharedfolder.moc"
