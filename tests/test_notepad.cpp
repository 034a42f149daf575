// The notepad through a close and the next start, byte for byte.

#include "datafolder.h"
#include "fakeplatform.h"
#include "filesizelimit.h"
#include "find.h"
#include "mainwindow.h"
#include "notepad.h"
#include "tabs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextBlock>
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
    void find_data();
    void find();
    void findBarByKeyboard();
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

// Find in the notes: each step's match (its line and column) or "-" when
// there is none, and what the bar says. Steps: "next", "previous", "case"
// (match case on), "nowrap" (wrap around off).
void TestNotepad::find_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("said");

    QTest::newRow("next, then around to the top")
        << "exam" << QStringList{"next", "next", "next", "next"}
        << QStringList{"0:0", "2:0", "3:0", "0:0"} << "Continued from the top";
    QTest::newRow("previous from the top goes around to the bottom")
        << "exam" << QStringList{"previous", "previous"} << QStringList{"3:0", "2:0"} << "";
    QTest::newRow("match case") << "exam" << QStringList{"case", "next", "next"}
                                << QStringList{"2:0", "2:0"} << "Continued from the top";
    QTest::newRow("no wrap: the end is the end")
        << "exam" << QStringList{"nowrap", "next", "next", "next", "next"}
        << QStringList{"0:0", "2:0", "3:0", "-"} << "Not found";
    QTest::newRow("not there at all")
        << "biology" << QStringList{"next"} << QStringList{"-"} << "Not found";
    QTest::newRow("within a line") << "paper" << QStringList{"next"} << QStringList{"1:4"} << "";
}

void TestNotepad::find()
{
    QFETCH(QString, wanted);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, found);
    QFETCH(QString, said);

    const QByteArray disk("Exam friday\r\r\nbuy paper\r\r\nexam monday\r\r\nEXAM week");
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("notes.txt", disk);
    {
        MainWindow form(fake, fake.dataFolder());
        QVERIFY(ShowActive(form));
        OpenNotesPage(form);
        NotePad* notes = Notes(form);
        notes->setFocus();
        // From the top of the notes, where the cursor is put first.
        QTest::keyClick(notes, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(notes, Qt::Key_F, Qt::ControlModifier);
        auto* bar = Find<QWidget>(form, "notesPage", "findBar");
        QVERIFY(bar->isVisible());
        // The bar takes the notepad's lowest lines, not the words over it.
        QVERIFY(!notes->geometry().intersects(bar->geometry()));
        auto* text = bar->findChild<QLineEdit*>("findText");
        QCOMPARE(QApplication::focusWidget(), text);
        QTest::keyClicks(text, wanted);
        QStringList matches;
        for (const QString& step : steps) {
            if (step == "case") {
                bar->findChild<QCheckBox*>("matchCase")->setChecked(true);
                continue;
            }
            if (step == "nowrap") {
                bar->findChild<QCheckBox*>("wrapAround")->setChecked(false);
                continue;
            }
            if (step == "next")
                QTest::keyClick(text, Qt::Key_Return);
            else
                bar->findChild<QPushButton*>("findPrevious")->click();
            const QTextCursor at = notes->textCursor();
            if (bar->findChild<QLabel*>("findStatus")->text() != "Not found") {
                QCOMPARE(at.selectedText().toLower(), wanted.toLower());
                const int start = at.selectionStart();
                const QTextBlock block = notes->document()->findBlock(start);
                matches.append(
                    QString("%1:%2").arg(block.blockNumber()).arg(start - block.position()));
            } else {
                matches.append("-");
            }
        }
        QCOMPARE(matches, found);
        QCOMPARE(bar->findChild<QLabel*>("findStatus")->text(), said);
        QVERIFY(!notes->edited());
        form.close();
    }
    QCOMPARE(fake.read("notes.txt"), disk);
}

// Ctrl+F opens the bar, F3 and Shift+F3 find from the notepad itself,
// Escape closes the bar and hands the focus back; the notepad has all its
// lines again.
void TestNotepad::findBarByKeyboard()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("notes.txt", "one two\r\r\ntwo three\r\r\nthree");
    MainWindow form(fake, fake.dataFolder());
    QVERIFY(ShowActive(form));
    OpenNotesPage(form);
    NotePad* notes = Notes(form);
    const QRect whole = notes->geometry();
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_Home, Qt::ControlModifier);
    auto* bar = Find<QWidget>(form, "notesPage", "findBar");
    QVERIFY(!bar->isVisible());
    QTest::keyClick(notes, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "two");
    QVERIFY(bar->findChild<QLineEdit*>("findText")->isClearButtonEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QCOMPARE(QApplication::focusWidget(), notes);
    QCOMPARE(notes->geometry(), whole);

    QTest::keyClick(notes, Qt::Key_F3);
    QCOMPARE(notes->textCursor().selectionStart(), 4);
    QTest::keyClick(notes, Qt::Key_F3);
    QCOMPARE(notes->textCursor().selectionStart(), 8);
    QTest::keyClick(notes, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(notes->textCursor().selectionStart(), 4);
    // The focus stays in the notes, the bar shows what came of it.
    QCOMPARE(QApplication::focusWidget(), notes);
    QVERIFY(bar->isVisible());
    // Shift+Return in the bar finds backwards too.
    QTest::keyClick(notes, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(notes->textCursor().selectionStart(), 8);
    QVERIFY(!notes->edited());
}

QTEST_MAIN(TestNotepad)
#include "test_notepad.moc"
