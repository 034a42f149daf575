// One running copy per data folder, as starts meet it: locks left by power
// cuts, dead copies, other computers and other users; a copy that answers,
// one that is closing, and a folder where no lock can be written; the
// socket's private place and the peer check that keeps other users out.
//
// The copy already running is this test program started again with --hold,
// so that it answers from its own process and event loop as a real one does.

#include "claimname.h"
#include "ownership.h"
#include "singlecopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using platform::SingleCopy;
using Claim = SingleCopy::Claim;
Q_DECLARE_METATYPE(Claim)

namespace
{
// A running copy: says how its claim went, then what happens to it. In
// "closing" mode it stops answering a moment later and ends after a long
// last save, as a copy whose window was closed on a large data set.
int Hold(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    SingleCopy copy(args.at(2), args.at(3));
    QObject::connect(&copy, &SingleCopy::anotherStart,
                     [&out] { out << "came forward" << Qt::endl; });
    out << ClaimName(copy.claim()) << Qt::endl;
    if (args.at(4) == QLatin1String("closing")) {
        QTimer::singleShot(200, [&] {
            copy.stopAnswering();
            out << "closing" << Qt::endl;
        });
        QTimer::singleShot(1500, &app, &QCoreApplication::quit);
    }
    return app.exec();
}

QByteArray LockOf(const QByteArray& host, const QByteArray& hostId, qint64 pid)
{
    return QByteArray::number(pid) + "\ntavelin\n" + host + "\n" + hostId + "\n";
}
} // namespace

class TestSingleCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void locksLeftBehind_data();
    void locksLeftBehind();
    void lockIsTheUsersAlone();
    void anotherComputerIsTakenOverWhenTheUserSaysSo();
    void runningCopyComesForward();
    void closingCopyIsWaitedFor();
    void noLockFolderStillKeepsOneCopy();
    void copiesOnOtherFoldersAreIndependent();
    void serverName_data();
    void serverName();
    void otherUsersPeerIsNotTrusted();

private:
    // Starts a copy holding folder and waits for its claim.
    QByteArray startHolder(const QString& folder, const QString& mode = "answer");

    QTemporaryDir dir;
    QString folder;
    QString server;
    QProcess holder;
};

void TestSingleCopy::init()
{
    QVERIFY(dir.isValid());
    QDir(dir.path()).mkdir("data");
    folder = dir.filePath("data") + "/";
    server = dir.filePath("copy.socket");
}

void TestSingleCopy::cleanup()
{
    if (holder.state() != QProcess::NotRunning) {
        holder.kill();
        holder.waitForFinished();
    }
    QDir(folder).removeRecursively();
    QFile::remove(server);
}

QByteArray TestSingleCopy::startHolder(const QString& holdFolder, const QString& mode)
{
    holder.start(QCoreApplication::applicationFilePath(), {"--hold", holdFolder, server, mode});
    if (!holder.waitForStarted())
        return "did not start";
    // With events running: the copy may be asking this process to come
    // forward.
    if (!QTest::qWaitFor([this] { return holder.canReadLine(); }, 20000))
        return "said nothing";
    return holder.readLine().trimmed();
}

// Whatever a lock holds, a start gets the folder once nobody on this
// computer is shown to hold it: the user is never kept out by a file to find
// and delete. A lock naming another computer is left to the user.
void TestSingleCopy::locksLeftBehind_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<Claim>("claim");

    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray id = QSysInfo::machineUniqueId();
    qint64 dead = 0;
#ifdef Q_OS_UNIX
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    dead = child;
#endif
    QTest::newRow("none") << QByteArray() << Claim::Ours;
    QTest::newRow("empty, as a power cut leaves it") << QByteArray("") << Claim::Ours;
    QTest::newRow("torn") << QByteArray("12") << Claim::Ours;
    QTest::newRow("not a lock") << QByteArray("\xff\xfe garbage\n\n\n") << Claim::Ours;
    QTest::newRow("of a copy that died") << LockOf(host, id, dead) << Claim::Ours;
    QTest::newRow("of another computer")
        << LockOf("laptop-ann", "0123456789abcdef", QCoreApplication::applicationPid())
        << Claim::HeldElsewhere;
    QTest::newRow("another computer's, by name alone")
        << LockOf("laptop-ann", "", QCoreApplication::applicationPid()) << Claim::HeldElsewhere;
}

void TestSingleCopy::locksLeftBehind()
{
    QFETCH(QByteArray, lock);
    QFETCH(Claim, claim);
    if (!lock.isNull()) {
        QFile file(folder + "tavelin.lock");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lock);
    }
    SingleCopy copy(folder, server, 500);
    QCOMPARE(copy.claim(), claim);
    if (claim == Claim::HeldElsewhere)
        QCOMPARE(copy.lockHost(), QString("laptop-ann"));
}

// The lock names the process and the computer: nobody else's business. One
// another user put in a shared folder, even naming a live copy here, is not
// the user's, and does not keep the user out.
void TestSingleCopy::lockIsTheUsersAlone()
{
#ifdef Q_OS_UNIX
    const QByteArray lockPath = QFile::encodeName(folder + "tavelin.lock");
    struct stat status {
    };
    if (geteuid() == 0) {
        QFile file(folder + "tavelin.lock");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LockOf(QSysInfo::machineHostName().toUtf8(), QSysInfo::machineUniqueId(),
                          QCoreApplication::applicationPid()));
        file.close();
        QCOMPARE(chown(lockPath.constData(), 65534, 65534), 0);
    }
    SingleCopy copy(folder, server, 500);
    QCOMPARE(copy.claim(), Claim::Ours);
    QCOMPARE(stat(lockPath.constData(), &status), 0);
    QCOMPARE(status.st_uid, geteuid());
    QCOMPARE(status.st_mode & 0777, mode_t(0600));
#else
    QSKIP("no owners or modes to check");
#endif
}

void TestSingleCopy::anotherComputerIsTakenOverWhenTheUserSaysSo()
{
    {
        QFile file(folder + "tavelin.lock");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LockOf("laptop-ann", "0123456789abcdef", 4242));
    }
    SingleCopy copy(folder, server, 500);
    QCOMPARE(copy.claim(), Claim::HeldElsewhere);
    QCOMPARE(copy.takeOver(), Claim::Ours);
    QFile lock(folder + "tavelin.lock");
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QVERIFY2(!lock.readAll().contains("laptop-ann"), "the other computer's lock was kept");
    // A later start on this computer now finds this copy.
    QCOMPARE(startHolder(folder), QByteArray("handed over"));
}

void TestSingleCopy::runningCopyComesForward()
{
    QCOMPARE(startHolder(folder), QByteArray("ours"));
    // The running copy's answer, however long a busy machine keeps it.
    SingleCopy later(folder, server);
    QCOMPARE(later.claim(), Claim::HandedOver);
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("came forward"));
}

// A start while the running copy saves its last would hand over to a window
// about to go; it waits for the copy to end and starts on its own instead.
void TestSingleCopy::closingCopyIsWaitedFor()
{
    QCOMPARE(startHolder(folder, "closing"), QByteArray("ours"));
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("closing"));
    SingleCopy later(folder, server);
    QCOMPARE(later.claim(), Claim::Ours);
    QVERIFY(holder.waitForFinished(30000));
    QVERIFY2(!holder.readAll().contains("came forward"), "the closing copy was handed over to");
}

// A folder where the lock cannot be written (a full disk, a folder gone
// read-only): the socket and a lock in its private place still keep a second
// copy out.
void TestSingleCopy::noLockFolderStillKeepsOneCopy()
{
    const QString unwritable = dir.filePath("missing/folder/");
    QCOMPARE(startHolder(unwritable), QByteArray("ours"));
    SingleCopy later(unwritable, server);
    QCOMPARE(later.claim(), Claim::HandedOver);
    SingleCopy nowhere(unwritable, QString(), 500);
    QCOMPARE(nowhere.claim(), Claim::Unguarded);
}

void TestSingleCopy::copiesOnOtherFoldersAreIndependent()
{
    QTemporaryDir other;
    SingleCopy first(folder, platform::PrivateServerName(folder));
    SingleCopy second(other.path() + "/", platform::PrivateServerName(other.path() + "/"));
    QCOMPARE(first.claim(), Claim::Ours);
    QCOMPARE(second.claim(), Claim::Ours);
}

// The socket lives where only the user can reach it, under the same name
// for every start on a folder whatever the start's TMPDIR.
void TestSingleCopy::serverName_data()
{
    QTest::addColumn<QString>("runtimeMode");
    QTest::addColumn<bool>("inRuntimeFolder");
    QTest::newRow("private runtime folder") << "0700" << true;
    QTest::newRow("runtime folder open to others") << "0755" << false;
    QTest::newRow("no runtime folder") << "" << false;
}

void TestSingleCopy::serverName()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, runtimeMode);
    QFETCH(bool, inRuntimeFolder);
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    QList<int> handles;
    const QString runtime = dir.filePath("runtime");
    QDir().mkpath(runtime);
    if (runtimeMode.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else {
        chmod(QFile::encodeName(runtime).constData(), mode_t(runtimeMode.toUInt(nullptr, 8)));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    const QString name = platform::PrivateServerName(folder);
    qputenv("TMPDIR", "/var/tmp");
    const QString again = platform::PrivateServerName(folder);
    // Two folders whose names differ only in bytes that are not UTF-8, as
    // the program reaches them: through a handle, their names being no
    // Unicode text.
    QStringList odd;
    for (const char* name : {"/caf\xe9", "/caf\xe8"}) {
        const QByteArray path = QFile::encodeName(dir.path()) + name;
        ::mkdir(path.constData(), 0700);
        const int handle = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(handle >= 0);
        handles.append(handle);
        odd.append(QStringLiteral("/proc/self/fd/%1/").arg(handle));
    }
    const QString one = platform::PrivateServerName(odd[0]);
    const QString two = platform::PrivateServerName(odd[1]);
    for (const int handle : handles)
        ::close(handle);
    for (const auto& [name, value] :
         {std::pair{"XDG_RUNTIME_DIR", savedRuntime}, std::pair{"TMPDIR", savedTmp}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QVERIFY(!name.isEmpty());
    QCOMPARE(again, name);
    QVERIFY2(one != two, qPrintable(one));
    const QString place = QFileInfo(name).path();
    if (inRuntimeFolder) {
        QCOMPARE(place, runtime);
    } else {
        QCOMPARE(place, QString("/tmp/tavelin-%1").arg(geteuid()));
        struct stat status {
        };
        QCOMPARE(lstat(QFile::encodeName(place).constData(), &status), 0);
        QVERIFY(S_ISDIR(status.st_mode));
        QCOMPARE(status.st_uid, geteuid());
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
    }
#else
    QSKIP("named pipes need no private folder");
#endif
}

// Another user's program connecting to the socket (or listening in its
// place) is not a copy of the user's own.
void TestSingleCopy::otherUsersPeerIsNotTrusted()
{
#ifdef Q_OS_UNIX
    if (geteuid() != 0)
        QSKIP("needs root, to connect as another user");
    const QByteArray path = QFile::encodeName(dir.filePath("peer.socket"));
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    QCOMPARE(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QCOMPARE(listen(listening, 2), 0);
    chmod(dir.path().toLocal8Bit().constData(), 0755);
    chmod(path.constData(), 0777);
    auto connectAs = [&](uid_t uid) {
        const pid_t child = fork();
        if (child == 0) {
            if (uid != 0 && (setgid(65534) != 0 || setuid(uid) != 0))
                _exit(1);
            const int s = socket(AF_UNIX, SOCK_STREAM, 0);
            const int connected =
                ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
            char byte = 0;
            if (connected == 0)
                (void)!read(s, &byte, 1);
            _exit(connected == 0 ? 0 : 1);
        }
        const int accepted = accept(listening, nullptr, nullptr);
        const bool trusted = platform::PeerIsThisUser(accepted);
        close(accepted);
        waitpid(child, nullptr, 0);
        return trusted;
    };
    QVERIFY(!connectAs(65534));
    QVERIFY(connectAs(0));
    close(listening);
#else
    QSKIP("named pipes keep their own access rights");
#endif
}

int main(int argc, char** argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--hold") == 0)
        return Hold(argc, argv);
    QCoreApplication app(argc, argv);
    TestSingleCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_singlecopy.moc"
