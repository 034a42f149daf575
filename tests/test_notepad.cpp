// The notepad through a close and the next start, byte for byte.

#include "datafolder.h"
#include "fakeplatform.h"
#include "filesizelimit.h"
#include "find.h"
#include "mainwindow.h"
#include "notepad.h"
#include "tabs.h"

#include <QTabBar>
#include <QtTest>

namespace
{
NotePad* Notes(const MainWindow& form)
{
    return Find<NotePad>(form, "notesPage", "notes");
}

void OpenNotesPage(const MainWindow& form)
{
    ShowPage(form, Page::Notes);
}
} // namespace

class TestNotepad : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void readsFilesWrittenWithPlainLineEnds();
    void failedSaveKeepsOldFileAndSaysSo();
    void editsBeforeThePageIsOpenedWin();
    void longUnbrokenTextWrapsAnywhere();
    void largeNotesOpenASliceAtATime();
    void editingAVeryLongLine();
};

void TestNotepad::roundTrip_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<QString>("restored");
    QTest::newRow("two lines, no final end")
        << "buy paper\nexam friday" << QByteArray("buy paper\r\r\nexam friday")
        << "buy paper\nexam friday";
    QTest::newRow("blank lines inside")
        << "a\n\n\nb" << QByteArray("a\r\r\n\r\r\n\r\r\nb") << "a\n\n\nb";
    QTest::newRow("empty notepad") << "" << QByteArray() << "";
    QTest::newRow("final line end adds no blank line") << "last\n"
                                                       << QByteArray("last\r\r\n") << "last";
    QTest::newRow("non-ASCII text")
        << "Dvořák – 練習 🎵" << QString("Dvořák – 練習 🎵").toUtf8() << "Dvořák – 練習 🎵";
}

void TestNotepad::roundTrip()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, disk);
    QFETCH(QString, restored);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    {
        MainWindow form(fake, fake.dataFolder());
        Notes(form)->setPlainText(typed);
        form.close();
    }
    QCOMPARE(fake.read("notes.txt"), disk);

    MainWindow again(fake, fake.dataFolder());
    QCOMPARE(Notes(again)->text(), restored);
    QVERIFY(fake.boxes.isEmpty());
    // What the user sees once the page is opened.
    again.show();
    OpenNotesPage(again);
    QCOMPARE(Notes(again)->toPlainText(), restored);
}

void TestNotepad::readsFilesWrittenWithPlainLineEnds()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("notes.txt", "one\r\ntwo\nthree\x1aignored");
    MainWindow form(fake, fake.dataFolder());
    QCOMPARE(Notes(form)->text(), QString("one\ntwo\nthree"));
}

void TestNotepad::failedSaveKeepsOldFileAndSaysSo()
{
#ifdef Q_OS_UNIX
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("notes.txt", "yesterday");
    MainWindow form(fake, fake.dataFolder());
    Notes(form)->setPlainText(QString(200000, 'x'));
    {
        FileSizeLimit limit(65536);
        form.saveAll();
    }
    QCOMPARE(fake.boxes.size(), 1);
    QCOMPARE(fake.boxes[0].caption, QString("Saving Error"));
    // The program's own words, spelling included, untranslated.
    QCOMPARE(fake.boxes[0].text,
             QString("Somthing wrong happend, either disk space is full or you don't have the "
                     "access to write files in within this accout.\n the program will not save "
                     "any information sorry for this distribution"));
    QCOMPARE(fake.read("notes.txt"), QByteArray("yesterday"));
#else
    QSKIP("file-size limits are a POSIX facility");
#endif
}

void TestNotepad::editsBeforeThePageIsOpenedWin()
{
    // A text set while the loaded one still waits for the page replaces it.
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("notes.txt", "from the file");
    {
        MainWindow form(fake, fake.dataFolder());
        Notes(form)->setPlainText("typed");
        form.show();
        OpenNotesPage(form);
        QCOMPARE(Notes(form)->toPlainText(), QString("typed"));
        form.close();
    }
    QCOMPARE(fake.read("notes.txt"), QByteArray("typed"));
}

void TestNotepad::longUnbrokenTextWrapsAnywhere()
{
    // Word wrapping such a run would take minutes to lay out.
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    const QByteArray run(300000, 'x');
    fake.write("notes.txt", "short words\r\r\n" + run);
    {
        MainWindow form(fake, fake.dataFolder());
        form.show();
        OpenNotesPage(form);
        QCOMPARE(Notes(form)->wordWrapMode(), QTextOption::WrapAnywhere);
        QTRY_VERIFY(Notes(form)->holdsAll());
        QVERIFY(Notes(form)->toPlainText().startsWith("short words\nxxxx"));
        QCOMPARE(Notes(form)->text(), "short words\n" + QString::fromLatin1(run));
        form.close();
    }
    QCOMPARE(fake.read("notes.txt"), "short words\r\r\n" + run);
}

// Hundreds of thousands of lines reach the editor a slice at a time, the page
// open (and the window answering) meanwhile; what is saved is the file as it
// was, whether the close comes before the editor holds it all or after.
void TestNotepad::largeNotesOpenASliceAtATime()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    QByteArray disk;
    for (int i = 0; i < 300000; ++i)
        disk += "\r\r\n";
    disk += "end";
    fake.write("notes.txt", disk);
    const QString text = QString(300000, QLatin1Char('\n')) + "end";
    {
        MainWindow form(fake, fake.dataFolder());
        form.show();
        OpenNotesPage(form);
        QVERIFY(!Notes(form)->holdsAll());
        QVERIFY(Notes(form)->isReadOnly());
        form.close();
    }
    QCOMPARE(fake.read("notes.txt"), disk);
    {
        MainWindow form(fake, fake.dataFolder());
        form.show();
        OpenNotesPage(form);
        QTRY_VERIFY_WITH_TIMEOUT(Notes(form)->holdsAll(), 100000);
        QVERIFY(!Notes(form)->isReadOnly());
        QCOMPARE(Notes(form)->toPlainText(), text);
        Notes(form)->moveCursor(QTextCursor::End);
        QTest::keyClicks(Notes(form), "!");
        form.close();
    }
    QCOMPARE(fake.read("notes.txt"), disk + "!");
}

// A line of many thousand characters is held as several blocks so that
// showing and typing in it stay quick; typing in it, a line break included,
// gives exactly the text typed.
void TestNotepad::editingAVeryLongLine()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    QString line;
    while (line.size() < 20000)
        line += QString::number(line.size()) + " ";
    fake.write("notes.txt", "first\r\r\n" + line.toLatin1() + "\r\r\nlast");

    MainWindow form(fake, fake.dataFolder());
    form.show();
    OpenNotesPage(form);
    QTRY_VERIFY(Notes(form)->holdsAll());
    QVERIFY(Notes(form)->document()->blockCount() > 3);
    // Where the user clicks: just after a piece of text well into the line.
    const QTextCursor found = Notes(form)->document()->find(line.mid(8990, 10));
    QVERIFY(!found.isNull());
    QTextCursor cursor = Notes(form)->textCursor();
    cursor.setPosition(found.selectionEnd());
    Notes(form)->setTextCursor(cursor);
    QTest::keyClick(Notes(form), Qt::Key_Return);
    QTest::keyClicks(Notes(form), "X");
    Notes(form)->moveCursor(QTextCursor::End);
    QTest::keyClicks(Notes(form), "!");
    form.close();
    QCOMPARE(fake.read("notes.txt"), "first\r\r\n" + line.left(9000).toLatin1() + "\r\r\nX" +
                                         line.mid(9000).toLatin1() + "\r\r\nlast!");
}

QTEST_MAIN(TestNotepad)
#include "test_notepad.moc"
