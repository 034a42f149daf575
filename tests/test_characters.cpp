// The user's own characters survive a close and the next start in every text
// data file: accented letters, CJK and emoji, on a UTF-8 system; characters
// the notepad's editor keeps in forms of its own; and files written in an
// 8-bit code page, which are read as Windows-1252 and written back as UTF-8.

#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "notepad.h"
#include "tabs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

#include <functional>

namespace
{
QList<QLineEdit*> StudentFields(const MainWindow& form)
{
    QList<QLineEdit*> fields;
    for (const char* name : {"name", "socialId", "school", "schoolId"})
        fields.append(Find<QLineEdit>(form, "studentPage", name));
    return fields;
}

NotePad* Notes(const MainWindow& form)
{
    return Find<NotePad>(form, "notesPage", "notes");
}

void ViewNotes(MainWindow& form)
{
    form.show();
    ShowPage(form, Page::Notes);
    QTRY_VERIFY(Notes(form)->holdsAll());
}

QString HomeworkName(const MainWindow& form)
{
    const auto* list = Find<QTableWidget>(form, "homeworkPage", "list");
    return list->rowCount() > 0 ? list->item(0, 0)->text() : QString();
}
} // namespace

class TestCharacters : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void notesKeptByteForByte_data();
    void notesKeptByteForByte();
    void eightBitFiles_data();
    void eightBitFiles();
    void longSoundPathKeptWhole();
};

void TestCharacters::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("accented") << QStringLiteral("Zoë Müller-Šťastná, École Polytechnique");
    QTest::newRow("CJK") << QStringLiteral("山田 花子 東京大学 数学の宿題");
    QTest::newRow("emoji") << QStringLiteral("Exam 📚 tomorrow 🎓✨");
    QTest::newRow("mixed right-to-left") << QStringLiteral("مدرسة Ünï 学校");
}

void TestCharacters::roundTrip()
{
    QFETCH(QString, text);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    const QString sound = fake.path(text + ".wav");
    {
        MainWindow form(fake, fake.dataFolder());
        for (QLineEdit* edit : StudentFields(form))
            edit->setText(text);
        Find<NotePad>(form, "notesPage", "notes")->setPlainText(text + "\n" + text);
        Find<QLineEdit>(form, "homeworkPage", "name")->setText(text);
        Find<QPushButton>(form, "homeworkPage", "addButton")->click();
        Find<QLineEdit>(form, "alarmPage", "soundPath")->setText(sound);
        form.close();
    }
    QVERIFY(fake.read("notes.txt").startsWith(text.toUtf8()));

    MainWindow again(fake, fake.dataFolder());
    for (QLineEdit* edit : StudentFields(again))
        QCOMPARE(edit->text(), text);
    QCOMPARE(Find<NotePad>(again, "notesPage", "notes")->text(), text + "\n" + text);
    auto* list = Find<QTableWidget>(again, "homeworkPage", "list");
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 0)->text(), text);
    QCOMPARE(Find<QLineEdit>(again, "alarmPage", "soundPath")->text(), sound);
    QVERIFY(fake.boxes.isEmpty());
    QVERIFY(fake.errors.isEmpty());
}

// Characters Qt's editor holds in forms of its own (a no-break space, the
// line and paragraph separators, the code points it marks frames with) come
// back byte for byte after the page has been viewed; typed after, the text
// keeps every character the editor can hold.
void TestCharacters::notesKeptByteForByte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("afterTyping"); // with "!" typed at the end
    const QChar nbsp(0x00a0), line(0x2028), paragraph(0x2029), frame(0xfdd0), frameEnd(0xfdd1);
    QTest::newRow("no-break space") << "10" + QString(nbsp) + "km"
                                    << "10" + QString(nbsp) + "km!";
    QTest::newRow("line separator") << "a" + QString(line) + "b"
                                    << "a" + QString(line) + "b!";
    QTest::newRow("paragraph separator") << "a" + QString(paragraph) + "b"
                                         << "a\nb!";
    QTest::newRow("frame marks") << "a" + QString(frame) + "b" + QString(frameEnd) + "c"
                                 << "a\nb\nc!";
    QTest::newRow("all of them, with lines")
        << "x" + QString(nbsp) + "\n" + QString(line) + QString(paragraph) + QString(frame) + "\ny"
        << "x" + QString(nbsp) + "\n" + QString(line) + "\n\n\ny!";
}

void TestCharacters::notesKeptByteForByte()
{
    QFETCH(QString, text);
    QFETCH(QString, afterTyping);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    const QByteArray disk = text.toUtf8().replace("\n", "\r\r\n");
    fake.write("notes.txt", disk);
    {
        MainWindow form(fake, fake.dataFolder());
        ViewNotes(form);
        form.close();
    }
    QCOMPARE(fake.read("notes.txt"), disk);

    MainWindow form(fake, fake.dataFolder());
    ViewNotes(form);
    Notes(form)->moveCursor(QTextCursor::End);
    QTest::keyClicks(Notes(form), "!");
    form.close();
    QCOMPARE(fake.read("notes.txt"), afterTyping.toUtf8().replace("\n", "\r\r\n"));
}

// A data file written in an 8-bit code page (as the Windows version writes
// "café" on a Western system): every character is read, none replaced, and
// the close writes it in UTF-8.
void TestCharacters::eightBitFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");
    using Shown = std::function<QString(const MainWindow&)>;
    QTest::addColumn<Shown>("show");

    QTest::newRow("notes") << "notes.txt" << QByteArray("caf\xe9 au lait")
                           << QString::fromUtf8("café au lait") << QByteArray("caf\xc3\xa9 au lait")
                           << Shown([](const MainWindow& form) { return Notes(form)->text(); });
    QTest::newRow("student record")
        << "student_info.dat" << QByteArray("Ren\xe9 M\xfcller\r\n7\r\nUni\r\n42")
        << QString::fromUtf8("René Müller")
        << QByteArray("Ren\xc3\xa9 M\xc3\xbcller\r\n7\r\nUni\r\n42")
        << Shown([](const MainWindow& form) { return StudentFields(form)[0]->text(); });
    QTest::newRow("homework") << "hw.dat"
                              << QByteArray("\x93"
                                            "Essay\x94 \x80 5=soon\r\r\n")
                              << QString::fromUtf8("“Essay” € 5")
                              << QByteArray("\xe2\x80\x9c"
                                            "Essay\xe2\x80\x9d \xe2\x82\xac 5=soon\r\r\n")
                              << Shown(HomeworkName);
    QTest::newRow("sound path")
        << "alarmfile.dat" << QByteArray("C:\\Sons\\r\xe9veil.wav")
        << QString::fromUtf8("C:\\Sons\\réveil.wav") << QByteArray("C:\\Sons\\r\xc3\xa9veil.wav")
        << Shown([](const MainWindow& form) {
               return Find<QLineEdit>(form, "alarmPage", "soundPath")->text();
           });
}

void TestCharacters::eightBitFiles()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, disk);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);
    using Shown = std::function<QString(const MainWindow&)>;
    QFETCH(Shown, show);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write(file, disk);
    {
        MainWindow form(fake, fake.dataFolder());
        QCOMPARE(show(form), shown);
        form.close();
    }
    QCOMPARE(fake.read(file), saved);
    MainWindow again(fake, fake.dataFolder());
    QCOMPARE(show(again), shown);
    QVERIFY(fake.boxes.isEmpty());
}

// A path longer than a one-line editor takes by default is kept whole.
void TestCharacters::longSoundPathKeptWhole()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    const QByteArray path = "/home/ann/" + QByteArray(40000, 'd') + "/bell.wav";
    fake.write("alarmfile.dat", path);
    {
        MainWindow form(fake, fake.dataFolder());
        form.close();
    }
    QCOMPARE(fake.read("alarmfile.dat"), path);
}

QTEST_MAIN(TestCharacters)
#include "test_characters.moc"
