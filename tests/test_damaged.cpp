// Damaged and hostile data files met at start: whatever a data file holds, or
// whatever stands in its place, the program starts, tells the user what the
// loaders promise, and every other file still loads. At the close, a file
// that was there but could not be read is left exactly as it was unless the
// user changed its page, and a save never replaces what is not a file.

#include "datafolder.h"
#include "fakeplatform.h"
#include "find.h"
#include "imagebytes.h"
#include "mainwindow.h"
#include "notepad.h"
#include "picturebox.h"
#include "regional.h"
#include "wavfile.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtEndian>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

#include <functional>
#include <vector>

namespace
{
QString StudentShown(const MainWindow& form)
{
    QStringList fields;
    for (const char* name : {"name", "socialId", "school", "schoolId"})
        fields.append(Find<QLineEdit>(form, "studentPage", name)->text());
    return fields.join(QLatin1Char('\n'));
}

QString NotesShown(const MainWindow& form)
{
    return Find<NotePad>(form, "notesPage", "notes")->text();
}

QString HomeworkShown(const MainWindow& form)
{
    QStringList rows;
    const QTableWidget* list = Find<QTableWidget>(form, "homeworkPage", "list");
    for (int i = 0; i < list->rowCount(); ++i)
        rows.append(list->item(i, 0)->text() + QLatin1Char('\t') + list->item(i, 1)->text());
    return rows.join(QLatin1Char('\n'));
}

QString AlarmTimesShown(const MainWindow& form)
{
    return core::TimeText(Find<QTimeEdit>(form, "alarmPage", "alarm1Time")->time()) +
           QLatin1Char('\n') +
           core::TimeText(Find<QTimeEdit>(form, "alarmPage", "alarm2Time")->time());
}

QString AlarmSoundShown(const MainWindow& form)
{
    return Find<QLineEdit>(form, "alarmPage", "soundPath")->text();
}

void ChangeStudent(const MainWindow& form)
{
    Find<QLineEdit>(form, "studentPage", "name")->setText("Changed");
}

void ChangeNotes(const MainWindow& form)
{
    Find<NotePad>(form, "notesPage", "notes")->setPlainText("Changed");
}

void ChangeHomework(const MainWindow& form)
{
    Find<QLineEdit>(form, "homeworkPage", "name")->setText("Changed");
    Find<QPushButton>(form, "homeworkPage", "addButton")->click();
}

void ChangeAlarmTimes(const MainWindow& form)
{
    Find<QTimeEdit>(form, "alarmPage", "alarm1Time")->setTime(QTime(6, 5, 4));
}

void ChangeAlarmSound(const MainWindow& form)
{
    Find<QLineEdit>(form, "alarmPage", "soundPath")->setText("/Changed.wav");
}

// A data file loaded at start, a sound file of its kind, what its page shows
// as text, whether that text is the file's own (rather than, say, times), and
// how the user changes the page.
struct Loader {
    QString file;
    QByteArray sample;
    QString sampleShown;
    std::function<QString(const MainWindow&)> shown;
    std::function<void(const MainWindow&)> change;
    bool showsText = true;
};

const std::vector<Loader>& Loaders()
{
    static const std::vector<Loader> loaders = {
        {"student_info.dat", "Ann\r\n7\r\nUni\r\n42", "Ann\n7\nUni\n42", StudentShown,
         ChangeStudent},
        {"notes.txt", "buy paper\r\r\nexam friday", "buy paper\nexam friday", NotesShown,
         ChangeNotes},
        {"hw.dat", "Math Ex=1/12/2027 @ 9:00:00 AM\r\r\n", "Math Ex\t1/12/2027 @ 9:00:00 AM",
         HomeworkShown, ChangeHomework},
        {"alarm.dat", "7:30:00 AM\r\n8:15:00 PM",
         core::TimeText(QTime(7, 30)) + "\n" + core::TimeText(QTime(20, 15)), AlarmTimesShown,
         ChangeAlarmTimes, false},
        {"alarmfile.dat", "/home/ann/wake.wav", "/home/ann/wake.wav", AlarmSoundShown,
         ChangeAlarmSound},
    };
    return loaders;
}

// What stands where the data file should be.
enum Damage {
    Bytes,       // a file holding the row's bytes
    Directory,   // a directory of the file's name
    Unreadable,  // a file its reader has no permission to read
    NamedPipe,   // a FIFO, which would block an ordinary open forever
    SymlinkLoop, // a link that points at itself
    ReadError,   // opens, then fails to read
    DeviceLink,  // a link to a device node
};

#ifdef Q_OS_LINUX
// Root reads whatever the permission bits say; without these two
// capabilities it is held to them like anyone else.
class NoFileAccessOverride
{
public:
    NoFileAccessOverride()
    {
        header.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~NoFileAccessOverride()
    {
        if (active)
            syscall(SYS_capset, &header, saved);
    }
    NoFileAccessOverride(const NoFileAccessOverride&) = delete;
    NoFileAccessOverride& operator=(const NoFileAccessOverride&) = delete;
    bool active = false;

private:
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
};
#endif

// Puts the damage in place of path; an empty result when it cannot be made
// here (the reason otherwise).
QString MakeDamage(Damage damage, const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    switch (damage) {
    case Bytes: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QStringLiteral("cannot write the damaged file");
        return QString();
    }
    case Directory:
        return QDir().mkdir(path) ? QString() : QStringLiteral("cannot make the directory");
    case Unreadable: {
#ifdef Q_OS_UNIX
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("secret") != 6)
            return QStringLiteral("cannot write the file");
        file.close();
        if (!file.setPermissions(QFileDevice::WriteOwner))
            return QStringLiteral("no permissions");
#ifdef Q_OS_LINUX
        // The test reads as root only where it can give up reading anything.
        if (geteuid() == 0 && !NoFileAccessOverride().active)
            return QStringLiteral("root reads any file here");
#endif
        return QString();
#else
        return QStringLiteral("permission bits do not stop reading here");
#endif
    }
    case NamedPipe:
#ifdef Q_OS_UNIX
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? QString()
                                                                      : QStringLiteral("no FIFO");
#else
        return QStringLiteral("no named pipes here");
#endif
    case SymlinkLoop:
#ifdef Q_OS_UNIX
        return QFile::link(path, path) ? QString() : QStringLiteral("no symbolic links");
#else
        return QStringLiteral("no symbolic links here");
#endif
    case ReadError:
#ifdef Q_OS_LINUX
        // Reading a process's memory at address 0 fails with EIO.
        return QFile::link(QStringLiteral("/proc/self/mem"), path) ? QString()
                                                                   : QStringLiteral("no link");
#else
        return QStringLiteral("no file that fails to read here");
#endif
    case DeviceLink: {
#ifdef Q_OS_UNIX
        // A null device's numbers, the node made beside the data files: the
        // machine's own /dev is never touched. Needs CAP_MKNOD.
        const QString device = path + QStringLiteral(".device");
        QFile::remove(device);
        if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            return QStringLiteral("cannot make a device node here (needs CAP_MKNOD)");
        return QFile::link(device, path) ? QString() : QStringLiteral("no symbolic links");
#else
        return QStringLiteral("no device nodes here");
#endif
    }
    }
    return QStringLiteral("unknown damage");
}

// What stands at path, and where it leads: its kind and mode, a link's
// target, a regular file's bytes. Equal before and after when a save left it
// alone.
QString Standing(const QString& path, bool followLink = true)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("nothing");
    QString what = QString::number(st.st_mode, 8);
    if (S_ISLNK(st.st_mode))
        return what + " -> " + QFile::symLinkTarget(path) +
               (followLink ? ": " + Standing(QFile::symLinkTarget(path), false) : QString());
    if (S_ISREG(st.st_mode) && QFileInfo(path).canonicalFilePath() != "/proc/self/mem") {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            what += " " + QString::fromLatin1(file.readAll().toHex());
    }
    return what;
#else
    Q_UNUSED(followLink);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex())
                                          : QStringLiteral("unreadable");
#endif
}

// Bytes with every value, line feeds and Ctrl-Z included, the same each run.
QByteArray Garbage(qsizetype size)
{
    QRandomGenerator random(7);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

QImage Solid(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

template <typename Word> QByteArray WithWordAt(QByteArray bytes, qsizetype at, Word value)
{
    qToLittleEndian<Word>(value, bytes.data() + at);
    return bytes;
}

// A PNG whose header claims other dimensions, its checksum made to match so
// the claim itself is what the decoder meets.
QByteArray PngClaiming(QByteArray png, quint32 width, quint32 height)
{
    qToBigEndian<quint32>(width, png.data() + 16);
    qToBigEndian<quint32>(height, png.data() + 20);
    quint32 crc = 0xffffffff;
    for (qsizetype i = 12; i < 29; ++i) {
        crc ^= quint8(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
    }
    qToBigEndian<quint32>(~crc, png.data() + 29);
    return png;
}

template <typename Word> QByteArray WithBigWordAt(QByteArray bytes, qsizetype at, Word value)
{
    qToBigEndian<Word>(value, bytes.data() + at);
    return bytes;
}
} // namespace

class TestDamaged : public QObject
{
    Q_OBJECT
private slots:
    void dataFile_data();
    void dataFile();
    void changedPageOverUnreadFile_data();
    void changedPageOverUnreadFile();
    void savedPicture_data();
    void savedPicture();
    void hundredMegabyteNotes();
    void alarmSound_data();
    void alarmSound();
    void othersFiles_data();
    void othersFiles();
    void othersLinkInPlaceOfPictureOrSound();
};

void TestDamaged::dataFile_data()
{
    QTest::addColumn<int>("loader");
    QTest::addColumn<int>("damage");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("mustShow"); // parts of the page's text after the load

    // A word-wrapped notepad lays out a line whole, at well over a second per
    // megabyte: a few megabytes show the point without slowing every run.
    const QByteArray longLine = "BEGIN" + QByteArray(4 * 1024 * 1024, 'x');
    for (int i = 0; i < int(Loaders().size()); ++i) {
        const QByteArray file = Loaders()[size_t(i)].file.toUtf8();
        auto row = [&](const char* what) -> QTestData& {
            return QTest::newRow(file + ": " + what);
        };
        row("binary garbage") << i << int(Bytes) << Garbage(256 * 1024) << QStringList();
        row("4 MB without a line end") << i << int(Bytes) << longLine << QStringList{"BEGINxxx"};
        // Not UTF-8, so taken as Windows-1252: every byte kept as a character.
        row("invalid UTF-8") << i << int(Bytes) << QByteArray("left \xc3\x28 \xff\xfe\x80 right")
                             << QStringList{QString::fromUtf8("left Ã( ÿþ€ right")};
        row("NUL bytes") << i << int(Bytes) << QByteArray("one\0two", 7) << QStringList{"one"};
        row("only carriage returns, then Ctrl-Z")
            << i << int(Bytes) << QByteArray("\r\r\r\x1a\r\nnot read") << QStringList();
        row("a directory") << i << int(Directory) << QByteArray() << QStringList();
        row("unreadable") << i << int(Unreadable) << QByteArray() << QStringList();
        row("a named pipe") << i << int(NamedPipe) << QByteArray() << QStringList();
        row("a link to itself") << i << int(SymlinkLoop) << QByteArray() << QStringList();
        row("fails after opening") << i << int(ReadError) << QByteArray() << QStringList();
        row("a link to a device") << i << int(DeviceLink) << QByteArray() << QStringList();
    }
}

void TestDamaged::dataFile()
{
    QFETCH(int, loader);
    QFETCH(int, damage);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, mustShow);
    const Loader& damaged = Loaders()[size_t(loader)];

    QString emptyPage;
    {
        FakePlatform fresh;
        fresh.seedEmptyDataFiles();
        emptyPage = damaged.shown(MainWindow(fresh, fresh.dataFolder()));
    }

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    for (const Loader& other : Loaders())
        fake.write(other.file, other.sample);
    const QString path = fake.path(damaged.file);
    const QString cannot = MakeDamage(Damage(damage), path, bytes);
    if (!cannot.isEmpty())
        QSKIP(qPrintable(cannot));
    const QString before = Standing(path);

    const bool refused = damage != Bytes;
    QString shown;
    {
#ifdef Q_OS_LINUX
        const NoFileAccessOverride heldToPermissions;
#endif
        MainWindow form(fake, fake.dataFolder());
        shown = damaged.shown(form);
        if (refused) {
            QCOMPARE(fake.boxes.size(), 1);
            QCOMPARE(fake.boxes[0].caption, QString("Saving Error"));
            QCOMPARE(fake.boxes[0].text, core::LoadFailureMessage());
            QCOMPARE(shown, emptyPage);
        } else {
            QVERIFY(fake.boxes.isEmpty());
            for (const QString& part : damaged.showsText ? mustShow : QStringList())
                QVERIFY2(shown.contains(part), qPrintable(shown.left(200)));
        }
        QVERIFY(fake.errors.isEmpty());
        for (const Loader& other : Loaders())
            if (other.file != damaged.file)
                QCOMPARE(other.shown(form), other.sampleShown);
        form.close();
        if (refused) {
            // The page held none of the file, and the user changed nothing:
            // the close leaves the file exactly as it found it, silently.
            QCOMPARE(fake.boxes.size(), 1);
        }
    }
    if (refused) {
        QCOMPARE(Standing(path), before);
        return;
    }
    // What a damaged file gave the page is what the next start shows.
    fake.boxes.clear();
    const QString restored = damaged.shown(MainWindow(fake, fake.dataFolder()));
    QVERIFY(fake.boxes.isEmpty());
    QVERIFY(restored == shown);
}

// A page the user changed is saved even over a file that could not be read
// at start, where a regular file stands; where something else does, the
// save fails with the box and leaves it alone.
void TestDamaged::changedPageOverUnreadFile_data()
{
    QTest::addColumn<int>("loader");
    QTest::addColumn<int>("damage");
    for (int i = 0; i < int(Loaders().size()); ++i) {
        const QByteArray file = Loaders()[size_t(i)].file.toUtf8();
        for (const auto& [damage, name] : {std::pair{Unreadable, "unreadable"},
                                           {Directory, "a directory"},
                                           {NamedPipe, "a named pipe"},
                                           {SymlinkLoop, "a link to itself"},
                                           {DeviceLink, "a link to a device"}})
            QTest::addRow("%s: %s", file.constData(), name) << i << int(damage);
    }
}

void TestDamaged::changedPageOverUnreadFile()
{
    QFETCH(int, loader);
    QFETCH(int, damage);
    const Loader& damaged = Loaders()[size_t(loader)];

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    const QString path = fake.path(damaged.file);
    const QString cannot = MakeDamage(Damage(damage), path, QByteArray());
    if (!cannot.isEmpty())
        QSKIP(qPrintable(cannot));
    const QString before = Standing(path);
    {
#ifdef Q_OS_LINUX
        const NoFileAccessOverride heldToPermissions;
#endif
        MainWindow form(fake, fake.dataFolder());
        QCOMPARE(fake.boxes.size(), 1);
        damaged.change(form);
        form.close();
    }
    if (damage == Unreadable) {
        QCOMPARE(fake.boxes.size(), 1);
        QVERIFY2(Standing(path) != before, "the changed page was not saved");
        return;
    }
    QCOMPARE(fake.boxes.size(), 2);
    QCOMPARE(fake.boxes[1].caption, QString("Saving Error"));
    QCOMPARE(fake.boxes[1].text, core::SaveFailureMessage());
    QCOMPARE(Standing(path), before);
}

// The record names both pictures; the photo is damaged, the time table is not.
void TestDamaged::savedPicture_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray bmp = Encoded(Solid(40, 30), "bmp");
    const QByteArray png = Encoded(Solid(40, 30), "png");
    const QByteArray jpeg = Encoded(Solid(40, 30), "jpeg");
    const qsizetype frame = jpeg.indexOf("\xff\xc0");

    QTest::newRow("not a picture") << int(Bytes) << QByteArray("not a picture at all");
    QTest::newRow("empty") << int(Bytes) << QByteArray();
    QTest::newRow("binary garbage") << int(Bytes) << Garbage(64 * 1024);
    QTest::newRow("bitmap header only") << int(Bytes) << bmp.left(54);
    QTest::newRow("PNG cut off in its header") << int(Bytes) << png.left(20);
    QTest::newRow("bitmap claiming 2^31 - 1 pixels wide")
        << int(Bytes) << WithWordAt<qint32>(bmp, 18, 0x7fffffff);
    QTest::newRow("bitmap claiming 2^31 - 1 x 2^31 - 1 pixels")
        << int(Bytes)
        << WithWordAt<qint32>(WithWordAt<qint32>(bmp, 18, 0x7fffffff), 22, 0x7fffffff);
    QTest::newRow("bitmap claiming 65535 x 65535 pixels")
        << int(Bytes) << WithWordAt<qint32>(WithWordAt<qint32>(bmp, 18, 65535), 22, 65535);
    QTest::newRow("PNG claiming 100000 x 100000 pixels")
        << int(Bytes) << PngClaiming(png, 100000, 100000);
    QTest::newRow("JPEG claiming 60000 x 60000 pixels")
        << int(Bytes)
        << WithBigWordAt<quint16>(WithBigWordAt<quint16>(jpeg, frame + 5, 60000), frame + 7, 60000);
    QTest::newRow("a directory") << int(Directory) << QByteArray();
    QTest::newRow("a named pipe") << int(NamedPipe) << QByteArray();
    QTest::newRow("fails after opening") << int(ReadError) << QByteArray();
}

void TestDamaged::savedPicture()
{
    QFETCH(int, damage);
    QFETCH(QByteArray, bytes);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("student_info.dat", "Ann\r\n7\r\nUni\r\n42\r\n \r\n ");
    fake.write("table.bmp", Encoded(Solid(60, 20), "bmp"));
    fake.write("notes.txt", "still loaded");
    const QString cannot = MakeDamage(Damage(damage), fake.path("student_image.bmp"), bytes);
    if (!cannot.isEmpty())
        QSKIP(qPrintable(cannot));

    MainWindow form(fake, fake.dataFolder());
    QVERIFY(fake.boxes.isEmpty());
    QCOMPARE(fake.errors.size(), 1);
    QVERIFY2(fake.errors[0].contains("student_image.bmp"), qPrintable(fake.errors[0]));
    QVERIFY(!Find<QLabel>(form, "studentPage", "photoPlaceholder")->isHidden());
    QVERIFY(!Find<PictureBox>(form, "studentPage", "photo")->hasPicture());
    QVERIFY(Find<QLabel>(form, "timeTablePage", "placeholder")->isHidden());
    QCOMPARE(Find<PictureBox>(form, "timeTablePage", "picture")->image().size(), QSize(60, 20));
    QCOMPARE(StudentShown(form), QString("Ann\n7\nUni\n42"));
    QCOMPARE(NotesShown(form), QString("still loaded"));

    // The photo the program could not show is left as it was found.
    form.close();
    if (damage == Bytes)
        QCOMPARE(fake.read("student_image.bmp"), bytes);
}

// Far more notes than anyone types: all of it arrives, line for line.
void TestDamaged::hundredMegabyteNotes()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("hw.dat", "Math Ex=soon\r\r\n");
    const QByteArray line = QByteArray(97, 'n') + "\r\r\n";
    constexpr int Lines = 1024 * 1024;
    {
        QFile file(fake.path("notes.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray chunk;
        for (int i = 0; i < 1024; ++i)
            chunk += line;
        for (int i = 0; i < Lines / 1024; ++i)
            QCOMPARE(file.write(chunk), chunk.size());
        QVERIFY(file.write("last") == 4);
    }

    MainWindow form(fake, fake.dataFolder());
    QVERIFY(fake.boxes.isEmpty());
    QVERIFY(fake.errors.isEmpty());
    const QString notes = NotesShown(form);
    QCOMPARE(notes.count(QLatin1Char('\n')), Lines);
    QVERIFY(notes.startsWith(QString(97, 'n') + "\n" + QString(97, 'n') + "\n"));
    QVERIFY(notes.endsWith("\n" + QString(97, 'n') + "\nlast"));
    QCOMPARE(HomeworkShown(form), QString("Math Ex\tsoon"));
}

namespace
{
// A 16-bit PCM WAV of the frames given, its header claiming dataBytes.
QByteArray Wav(int channels, int frames, quint32 dataBytes)
{
    QByteArray bytes = QByteArray("RIFF") + QByteArray(4, 0) + "WAVEfmt " + QByteArray(20, 0) +
                       "data" + QByteArray(4, 0) + QByteArray(frames * channels * 2, 0x11);
    bytes = WithWordAt<quint32>(bytes, 4, quint32(bytes.size() - 8));
    bytes = WithWordAt<quint32>(bytes, 16, 16);
    bytes = WithWordAt<quint16>(bytes, 20, 1);
    bytes = WithWordAt<quint16>(bytes, 22, quint16(channels));
    bytes = WithWordAt<quint32>(bytes, 24, 8000);
    bytes = WithWordAt<quint32>(bytes, 28, quint32(8000 * channels * 2));
    bytes = WithWordAt<quint16>(bytes, 32, quint16(channels * 2));
    bytes = WithWordAt<quint16>(bytes, 34, 16);
    return WithWordAt<quint32>(bytes, 40, dataBytes);
}
} // namespace

// The chosen alarm sound as the sound service decodes it: a file that holds
// no WAV sound gives nothing, and the alarm rings its built-in tone instead.
void TestDamaged::alarmSound_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("plays");

    const QByteArray wav = Wav(1, 800, 1600);
    QTest::newRow("a sound WAV") << int(Bytes) << wav << true;
    QTest::newRow("header claiming 4 GB of sound")
        << int(Bytes) << Wav(2, 800, 0xfffffff0u) << true;
    QTest::newRow("text") << int(Bytes) << QByteArray("not a sound at all") << false;
    QTest::newRow("empty") << int(Bytes) << QByteArray() << false;
    QTest::newRow("binary garbage") << int(Bytes) << Garbage(64 * 1024) << false;
    QTest::newRow("header only") << int(Bytes) << wav.left(44) << false;
    QTest::newRow("cut off in its header") << int(Bytes) << wav.left(30) << false;
    QTest::newRow("no channels") << int(Bytes) << WithWordAt<quint16>(wav, 22, 0) << false;
    QTest::newRow("a bitmap") << int(Bytes) << Encoded(Solid(8, 8), "bmp") << false;
    QTest::newRow("a directory") << int(Directory) << QByteArray() << false;
    QTest::newRow("a named pipe") << int(NamedPipe) << QByteArray() << false;
    QTest::newRow("fails after opening") << int(ReadError) << QByteArray() << false;
}

void TestDamaged::alarmSound()
{
    QFETCH(int, damage);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, plays);

    QTemporaryDir dir;
    const QString path = dir.filePath("alarm.wav");
    const QString cannot = MakeDamage(Damage(damage), path, bytes);
    if (!cannot.isEmpty())
        QSKIP(qPrintable(cannot));
    const auto pcm = core::ReadWav(path);
    QCOMPARE(pcm.has_value(), plays);
    if (plays) {
        QVERIFY(pcm->channels == 1 || pcm->channels == 2);
        QVERIFY(!pcm->samples.isEmpty());
        QCOMPARE(pcm->samples.size() % (pcm->channels * 2), 0);
    }
}

namespace
{
// What another user of the computer can put in a data folder that everyone
// may write to (a portable copy in a shared folder, say).
enum Planted {
    OthersLink,     // a link of theirs to a file of the user's
    OthersOpenFile, // a file of theirs that everyone may read and write
    UsersOpenFile,  // a file of the user's own that everyone may read
};

#ifdef Q_OS_UNIX
constexpr uid_t Nobody = 65534;

// Empty when it stands, else why it cannot be made here.
QString Plant(Planted planted, const QString& path, const QString& outside, const QByteArray& bytes)
{
    QFile::remove(path);
    const QString target = planted == OthersLink ? outside : path;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("cannot write the file");
    file.close();
    const QByteArray name = QFile::encodeName(path);
    switch (planted) {
    case OthersLink:
        if (!QFile::link(outside, path) || lchown(name.constData(), Nobody, Nobody) != 0)
            return QStringLiteral("cannot give a link to another user (needs root)");
        break;
    case OthersOpenFile:
        if (chown(name.constData(), Nobody, Nobody) != 0 || chmod(name.constData(), 0666) != 0)
            return QStringLiteral("cannot give a file to another user (needs root)");
        break;
    case UsersOpenFile:
        if (chmod(name.constData(), 0644) != 0)
            return QStringLiteral("no permissions");
        break;
    }
    return QString();
}
#endif
} // namespace

// Only what the user owns is trusted in a folder others can write to: another
// user's link is neither read nor written through (a box says so, the link
// and what it leads to stay as they are, even when the page changed), and
// another user's file is rewritten as the user's own, private to them. The
// user's own file keeps the mode the user gave it.
void TestDamaged::othersFiles_data()
{
    QTest::addColumn<int>("loader");
    QTest::addColumn<int>("planted");
    QTest::addColumn<bool>("changed");
    for (int i = 0; i < int(Loaders().size()); ++i) {
        const QByteArray file = Loaders()[size_t(i)].file.toUtf8();
        auto row = [&](const char* what) -> QTestData& {
            return QTest::addRow("%s: %s", file.constData(), what);
        };
        row("another user's link") << i << int(OthersLink) << false;
        row("another user's link, page changed") << i << int(OthersLink) << true;
        row("another user's file open to all") << i << int(OthersOpenFile) << true;
        row("the user's own file open to all") << i << int(UsersOpenFile) << true;
    }
}

void TestDamaged::othersFiles()
{
#ifdef Q_OS_UNIX
    QFETCH(int, loader);
    QFETCH(int, planted);
    QFETCH(bool, changed);
    const Loader& file = Loaders()[size_t(loader)];

    FakePlatform fake;
    fake.realOwners = true;
    fake.seedEmptyDataFiles();
    QTemporaryDir home;
    const QString outside = home.filePath(".profile_test");
    const QString path = fake.path(file.file);
    const QString cannot = Plant(Planted(planted), path, outside, file.sample);
    if (!cannot.isEmpty())
        QSKIP(qPrintable(cannot));
    const QString before = Standing(path);
    {
        MainWindow form(fake, fake.dataFolder());
        if (planted == OthersLink) {
            QCOMPARE(fake.errors.size(), 1);
            QVERIFY2(fake.errors[0].contains(file.file) && fake.errors[0].contains("another user"),
                     qPrintable(fake.errors[0]));
        } else {
            QVERIFY(fake.errors.isEmpty());
            QCOMPARE(file.shown(form), file.sampleShown);
        }
        QVERIFY(fake.boxes.isEmpty());
        if (changed)
            file.change(form);
        form.close();
    }
    struct stat after {
    };
    QCOMPARE(lstat(QFile::encodeName(path).constData(), &after), 0);
    switch (Planted(planted)) {
    case OthersLink:
        QCOMPARE(Standing(path), before);
        QCOMPARE(fake.errors.size(), changed ? 2 : 1);
        break;
    case OthersOpenFile:
        QCOMPARE(after.st_uid, geteuid());
        QCOMPARE(after.st_mode & 07777, mode_t(0600));
        break;
    case UsersOpenFile:
        QCOMPARE(after.st_mode & 07777, mode_t(0644));
        break;
    }
    QVERIFY(fake.boxes.isEmpty());
#else
    QSKIP("files have no owners here");
#endif
}

// Pictures and the default alarm sound are read only where the user's own
// link or file stands: the photo stays a placeholder with the reason told,
// and the alarm rings its built-in tone.
void TestDamaged::othersLinkInPlaceOfPictureOrSound()
{
#ifdef Q_OS_UNIX
    FakePlatform fake;
    fake.realOwners = true;
    fake.seedEmptyDataFiles();
    fake.write("student_info.dat", "Ann\r\n7\r\nUni\r\n42\r\n \r\n");
    QTemporaryDir home;
    for (const auto& [file, bytes] :
         {std::pair{QStringLiteral("student_image.bmp"), Encoded(Solid(8, 8), "bmp")},
          {QStringLiteral("alarm.wav"), Wav(1, 800, 1600)}}) {
        const QString cannot = Plant(OthersLink, fake.path(file), home.filePath(file), bytes);
        if (!cannot.isEmpty())
            QSKIP(qPrintable(cannot));
    }
    MainWindow form(fake, fake.dataFolder());
    QCOMPARE(fake.errors.size(), 1);
    QVERIFY2(fake.errors[0].contains("student_image.bmp"), qPrintable(fake.errors[0]));
    QVERIFY(!Find<QLabel>(form, "studentPage", "photoPlaceholder")->isHidden());
    Find<QTimeEdit>(form, "alarmPage", "alarm1Time")->setTime(QTime(7, 0, 5));
    Find<QPushButton>(form, "alarmPage", "arm1Button")->click();
    fake.runUntil(QDateTime(fake.clock.date(), QTime(7, 0, 6)));
    QCOMPARE(fake.sounds, QStringList{"play "});
#else
    QSKIP("files have no owners here");
#endif
}

QTEST_MAIN(TestDamaged)
#include "test_damaged.moc"
