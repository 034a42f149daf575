// The wake helper runs only where nobody but the user and root can have put
// it or can change it: the file and every folder above it theirs, and
// writable by nobody else (a folder open to all counts only with its sticky
// bit, where nobody may move another's file). A helper another user planted
// where a copy of the program looks for one (beside it, or in ../libexec/
// of a copy under a folder open to all) is never run: not for a moment to
// wake for, nor to ask for --version. The helpers here are scripts that
// leave a mark when run.

#include "waker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
#ifdef Q_OS_UNIX
constexpr uid_t Nobody = 65534;
#endif
// 2026-12-15 07:00:00 UTC.
constexpr qint64 Moment = 1797318000000;
} // namespace

class TestPlantedHelper : public QObject
{
    Q_OBJECT
private slots:
    void runsOnlyWhereNobodyElseCanWrite_data();
    void runsOnlyWhereNobodyElseCanWrite();
};

// Each layout is a list of entries under a temporary root, made in order:
// "d MODE OWNER path" a folder, "f MODE OWNER path" the helper (a script);
// OWNER is "user" or "other". The executable's folder is given apart.
void TestPlantedHelper::runsOnlyWhereNobodyElseCanWrite_data()
{
    const QString installed = "usr/bin/" TAVELIN_WAKE_HELPER;
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("executableDir");
    QTest::addColumn<QString>("runs"); // the helper that runs; empty for none

    QTest::newRow("another user's, in ../libexec of a copy under a folder open to all")
        << QStringList{"d 1777 user shared", "d 755 user shared/a", "d 755 other shared/libexec",
                       "d 755 other shared/libexec/tavelin",
                       "f 755 other shared/libexec/tavelin/tavelin-wake"}
        << "shared/a/"
        << "";
    QTest::newRow("another user's, beside a copy in a folder open to all")
        << QStringList{"d 1777 user shared", "f 755 other shared/tavelin-wake"} << "shared/"
        << "";
    QTest::newRow("the user's own, in a folder open to all")
        << QStringList{"d 777 user open", "f 755 user open/tavelin-wake"} << "open/"
        << "";
    QTest::newRow("the user's own, a folder above it open to all")
        << QStringList{"d 777 user open", "d 755 user open/app", "f 755 user open/app/tavelin-wake"}
        << "open/app/"
        << "";
    QTest::newRow("the user's own, in a folder its group may write")
        << QStringList{"d 775 user group", "f 755 user group/tavelin-wake"} << "group/"
        << "";
    QTest::newRow("the user's own, others may write it")
        << QStringList{"d 755 user app", "f 757 user app/tavelin-wake"} << "app/"
        << "";
    QTest::newRow("the user's own, in ../libexec of a folder open to all")
        << QStringList{"d 777 user usr", "d 755 user usr/bin", "d 755 user usr/libexec",
                       "d 755 user usr/libexec/tavelin", "f 755 user " + installed}
        << "usr/bin/"
        << "";

    QTest::newRow("installed, the user's own")
        << QStringList{"d 755 user usr", "d 755 user usr/bin", "d 755 user usr/libexec",
                       "d 755 user usr/libexec/tavelin", "f 755 user " + installed}
        << "usr/bin/" << installed;
    QTest::newRow("beside the executable, under a sticky folder open to all")
        << QStringList{"d 1777 user shared", "d 755 user shared/a",
                       "f 755 user shared/a/tavelin-wake"}
        << "shared/a/"
        << "shared/a/tavelin-wake";
    QTest::newRow("another user's beside the executable, the user's own in ../libexec")
        << QStringList{"d 755 user usr",          "d 777 user usr/bin",
                       "d 755 user usr/libexec",  "d 755 user usr/libexec/tavelin",
                       "f 755 user " + installed, "f 755 other usr/bin/tavelin-wake"}
        << "usr/bin/" << installed;
    QTest::newRow("another user's in ../libexec, the user's own beside the executable")
        << QStringList{"d 755 user build", "d 777 user libexec", "d 755 user libexec/tavelin",
                       "f 755 other libexec/tavelin/tavelin-wake", "f 755 user build/tavelin-wake"}
        << "build/"
        << "build/tavelin-wake";
}

void TestPlantedHelper::runsOnlyWhereNobodyElseCanWrite()
{
#ifdef Q_OS_UNIX
    QFETCH(QStringList, layout);
    QFETCH(QString, executableDir);
    QFETCH(QString, runs);
    if (::geteuid() != 0)
        QSKIP("needs root, to give files to another user");
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QCOMPARE(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    const QString mark = root.filePath("ran");
    for (const QString& entry : layout) {
        const QStringList parts = entry.split(' ');
        QCOMPARE(parts.size(), 4);
        const QString path = root.filePath(parts[3]);
        const QByteArray name = QFile::encodeName(path);
        if (parts[0] == "d") {
            QVERIFY(QDir().mkdir(path));
        } else {
            QFile script(path);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\necho '" + parts[3].toUtf8() + "' >>'" +
                         QFile::encodeName(mark) +
                         "'\necho ready\nwhile read -r line; do echo armed; done\n");
        }
        const uid_t owner = parts[2] == "other" ? Nobody : ::geteuid();
        QCOMPARE(::chown(name.constData(), owner, owner), 0);
        QCOMPARE(::chmod(name.constData(), mode_t(parts[1].toUInt(nullptr, 8))), 0);
    }

    const QString helper = platform::FindWakeHelper(root.filePath(executableDir));
    {
        platform::Waker waker(helper);
        waker.wakeFor(Moment);
        if (!runs.isEmpty())
            QTRY_COMPARE(waker.state(), platform::Waker::State::Running);
        else
            QTRY_COMPARE(waker.state(), platform::Waker::State::Off);
    }
    const std::optional<QString> why = platform::Waker::whyNoWaking(helper);
    QFile ran(mark);
    if (!runs.isEmpty()) {
        QVERIFY(ran.open(QIODevice::ReadOnly));
        // Once for the moment, once asked for --version.
        QCOMPARE(ran.readAll(), (runs + '\n' + runs + '\n').toUtf8());
    } else {
        QVERIFY2(!ran.exists(), "a helper others could have put there ran");
        QVERIFY(why.has_value());
    }
#else
    QSKIP("no owners or modes here");
#endif
}

QTEST_GUILESS_MAIN(TestPlantedHelper)
#include "test_plantedhelper.moc"
