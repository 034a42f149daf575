// One running copy per data folder, as two real starts of the program meet
// it through the platform's own claim: the running copy is this test
// started again with --hold (it claims the folder as a start does, says how
// that went, and answers later starts from its own event loop), with its
// own environment and, where a row asks, its own view of the folders.
//   - a later start hands over to the running copy however it reaches the
//     folder and wherever its runtime folder is: through a bind mount, with
//     another XDG_RUNTIME_DIR, with one too long for a socket's name, and on
//     a folder where no lock can be written;
//   - a lock counts as held only while a running copy holds it: one naming
//     a live process, even a copy on another folder or the start itself,
//     keeps nobody out;
//   - two starts answering Yes at once to "another computer" leave one
//     copy running, holding the folder's lock;
//   - a relative HOME is ignored, as a relative XDG_DATA_HOME is.

#include "claimname.h"
#include "systemservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>
#endif

using Outcome = platform::FolderClaim::Outcome;

namespace
{
// A running copy: claims the folder, says how that went and what happens
// next. Told "yes" where the lock names another computer, it takes the
// folder over as a user answering Yes does.
int Hold(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = app.arguments().at(2);
    QTextStream out(stdout);
    platform::SystemServices services;
    QObject::connect(&services, &platform::Services::anotherStart,
                     [&out] { out << "came forward" << Qt::endl; });
    platform::FolderClaim claim = services.claimDataFolder(folder);
    out << ClaimName(claim.outcome) << Qt::endl;
    if (claim.outcome == Outcome::HeldElsewhere) {
        QTextStream in(stdin);
        if (in.readLine() != QLatin1String("yes"))
            return 1;
        claim = services.takeOverDataFolder();
        out << ClaimName(claim.outcome) << Qt::endl;
    }
    if (claim.outcome == Outcome::HandedOver || claim.outcome == Outcome::NoAnswer)
        return 0;
    return app.exec();
}

QByteArray LockNaming(qint64 pid, const QByteArray& program, const QByteArray& host,
                      const QByteArray& hostId)
{
    return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n' + hostId + '\n';
}

// A folder whose path the socket's name cannot hold (108 bytes on Linux).
QString LongFolder(const QString& under)
{
    QString path = under;
    while (path.size() < 120)
        path += QStringLiteral("/a-runtime-folder-with-a-long-name");
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
} // namespace

class TestSingleCopyStarts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void laterStartFindsTheRunningCopy_data();
    void laterStartFindsTheRunningCopy();
    void lockNamingALiveProcess_data();
    void lockNamingALiveProcess();
    void twoStartsTakeOverAtOnce();
    void relativeHomeIsIgnored_data();
    void relativeHomeIsIgnored();

private:
    // Starts a copy on folder, with the environment's entries given
    // ("NAME=value", or "NAME" to unset), through the command before it
    // where there is one; says how its claim went.
    QProcess* startCopy(const QString& folder, const QStringList& environment = {},
                        const QStringList& through = {});
    static QByteArray nextLine(QProcess& copy);

    QTemporaryDir dir;
    QString folder; // with its trailing separator
    QList<QProcess*> copies;
    QByteArray savedRuntime;
};

void TestSingleCopyStarts::init()
{
    QVERIFY(dir.isValid());
    folder = dir.filePath("data/");
    QVERIFY(QDir().mkpath(folder));
    savedRuntime = qgetenv("XDG_RUNTIME_DIR");
}

void TestSingleCopyStarts::cleanup()
{
    for (QProcess* copy : std::as_const(copies)) {
        copy->kill();
        copy->waitForFinished();
        delete copy;
    }
    copies.clear();
    if (savedRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    for (const QString& name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QDir(dir.filePath(name)).removeRecursively();
}

QProcess* TestSingleCopyStarts::startCopy(const QString& holdFolder, const QStringList& environment,
                                          const QStringList& through)
{
    auto* copy = new QProcess;
    copies.append(copy);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : environment) {
        const qsizetype equals = entry.indexOf('=');
        if (equals < 0)
            env.remove(entry);
        else
            env.insert(entry.left(equals), entry.mid(equals + 1));
    }
    copy->setProcessEnvironment(env);
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments = through;
    arguments << QCoreApplication::applicationFilePath() << "--hold" << holdFolder;
    copy->start(arguments.takeFirst(), arguments);
    return copy;
}

QByteArray TestSingleCopyStarts::nextLine(QProcess& copy)
{
    // With events running: the copy may be asking this process to come
    // forward.
    if (!QTest::qWaitFor([&copy] { return copy.canReadLine(); }, 30000))
        return "said nothing";
    return copy.readLine().trimmed();
}

// Where the running copy and the later start each stand. The later start
// is this test; it hands over, and the running copy comes forward.
void TestSingleCopyStarts::laterStartFindsTheRunningCopy_data()
{
    QTest::addColumn<QString>("reached");     // "bind": the copy reaches the folder by a bind mount
    QTest::addColumn<QString>("copyRuntime"); // its XDG_RUNTIME_DIR: a name below, or "" unset
    QTest::addColumn<QString>("startRuntime"); // the later start's
    QTest::addColumn<bool>("lockable");        // false: no lock can be written in the folder

    QTest::newRow("through a bind mount") << "bind"
                                          << "one"
                                          << "one" << true;
    QTest::newRow("another runtime folder") << ""
                                            << "one"
                                            << "two" << true;
    QTest::newRow("a runtime folder and none") << ""
                                               << "one"
                                               << "" << true;
    QTest::newRow("a runtime folder too long for a socket") << ""
                                                            << "long"
                                                            << "long" << true;
    QTest::newRow("no lock in the folder, another runtime folder") << ""
                                                                   << "one"
                                                                   << "two" << false;
}

void TestSingleCopyStarts::laterStartFindsTheRunningCopy()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, reached);
    QFETCH(QString, copyRuntime);
    QFETCH(QString, startRuntime);
    QFETCH(bool, lockable);
    auto runtime = [this](const QString& name) {
        if (name == "long")
            return LongFolder(dir.filePath("runtime-long"));
        const QString path = dir.filePath("runtime-" + name);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    };
    // A folder that is not there: nothing can be written in it, as on a full
    // disk or a folder gone read-only.
    const QString data = lockable ? folder : dir.filePath("gone/data/");
    QString copyFolder = data;
    QStringList through;
    if (reached == "bind") {
        if (::geteuid() != 0 || QProcess::execute("unshare", {"-m", "true"}) != 0)
            QSKIP("needs root and mount namespaces, for a bind mount of the copy's own");
        copyFolder = dir.filePath("mounted/");
        QDir().mkpath(copyFolder);
        through = {"unshare",
                   "-m",
                   "--propagation",
                   "private",
                   "sh",
                   "-c",
                   "mount --bind \"$0\" \"$1\" && shift && exec \"$@\"",
                   data,
                   copyFolder};
    }
    QProcess& copy = *startCopy(
        copyFolder,
        {copyRuntime.isEmpty() ? "XDG_RUNTIME_DIR" : "XDG_RUNTIME_DIR=" + runtime(copyRuntime)},
        through);
    QCOMPARE(nextLine(copy), QByteArray("ours"));
    if (startRuntime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime(startRuntime)));

    platform::SystemServices later;
    QCOMPARE(ClaimName(later.claimDataFolder(data).outcome), "handed over");
    QCOMPARE(nextLine(copy), QByteArray("came forward"));
#else
    QSKIP("POSIX folders and sockets");
#endif
}

void TestSingleCopyStarts::lockNamingALiveProcess_data()
{
    QTest::addColumn<bool>("itself"); // false: a copy running on another folder
    QTest::newRow("the start's own process") << true;
    QTest::newRow("a copy on another folder") << false;
}

// Left by a power cut: the lock names a process that is alive now, with the
// program's own name, but nobody holds the lock. The start takes the folder
// at once.
void TestSingleCopyStarts::lockNamingALiveProcess()
{
    qint64 pid = QCoreApplication::applicationPid();
    QByteArray program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    QFETCH(bool, itself);
    if (!itself) {
        const QString other = dir.filePath("other/");
        QDir().mkpath(other);
        QProcess& copy = *startCopy(other);
        QCOMPARE(nextLine(copy), QByteArray("ours"));
        pid = copy.processId();
    }
    QFile lock(folder + "tavelin.lock");
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(LockNaming(pid, program, QSysInfo::machineHostName().toUtf8(),
                          QSysInfo::machineUniqueId()));
    lock.close();

    platform::SystemServices start;
    QCOMPARE(ClaimName(start.claimDataFolder(folder).outcome), "ours");
}

// Two starts at once find the lock of another computer and their users both
// answer Yes: one runs, holding the folder's lock; the other hands over to
// it. Tried a few times, as the two race.
void TestSingleCopyStarts::twoStartsTakeOverAtOnce()
{
#ifdef Q_OS_UNIX
    const QString lockPath = folder + "tavelin.lock";
    for (int round = 0; round < 5; ++round) {
        QFile foreign(lockPath);
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write(LockNaming(4242, "tavelin", "laptop-ann", "0123456789abcdef"));
        foreign.close();
        QProcess& first = *startCopy(folder);
        QProcess& second = *startCopy(folder);
        QCOMPARE(nextLine(first), QByteArray("held elsewhere"));
        QCOMPARE(nextLine(second), QByteArray("held elsewhere"));
        first.write("yes\n");
        second.write("yes\n");
        QByteArrayList outcomes{nextLine(first), nextLine(second)};
        std::sort(outcomes.begin(), outcomes.end());
        QCOMPARE(outcomes, (QByteArrayList{"handed over", "ours"}));
        // The copy that runs holds the folder's lock.
        const int file = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY2(file >= 0, "the lock is gone");
        const bool held = ::flock(file, LOCK_EX | LOCK_NB) != 0;
        ::close(file);
        QVERIFY2(held, qPrintable(QStringLiteral("round %1: nobody holds the lock").arg(round)));
        cleanup();
        init();
    }
#else
    QSKIP("POSIX locks");
#endif
}

void TestSingleCopyStarts::relativeHomeIsIgnored_data()
{
    QTest::addColumn<QByteArray>("dataHome"); // XDG_DATA_HOME; empty: unset
    QTest::newRow("no XDG_DATA_HOME") << QByteArray();
    QTest::newRow("a relative XDG_DATA_HOME") << QByteArray("data");
}

// A relative HOME names no folder of the user's: the data stays in the
// home the system keeps for the user, whatever the working directory.
void TestSingleCopyStarts::relativeHomeIsIgnored()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, dataHome);
    const passwd* user = ::getpwuid(::geteuid());
    if (!user || !user->pw_dir || user->pw_dir[0] != '/')
        QSKIP("this user has no home in the password database");
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", "home");
    if (dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
    platform::SystemServices services;
    const QString folder = services.userDataFolder();
    qputenv("HOME", savedHome);
    if (savedDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedDataHome);
    QCOMPARE(folder, QFile::decodeName(user->pw_dir) + "/.local/share/org.example.Tavelin/");
#else
    QSKIP("HOME is a POSIX variable");
#endif
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return Hold(argc, argv);
    QCoreApplication app(argc, argv);
    TestSingleCopyStarts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_singlecopy_starts.moc"
