// The Home Work Reminder page reminds: a notification a day before each
// homework's due moment and one at it, one at the start for everything past
// due or due within a day, past-due rows marked in the list; all on the one
// wall-clock wake-up the alarms use, and "hw.dat" left as it was.

#include "fakeplatform.h"
#include "find.h"
#include "homeworkfile.h"
#include "mainwindow.h"
#include "readable.h"
#include "regional.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolTip>
#include <QtTest>

namespace
{
// The fake clock starts at 07:00 on this day.
const QDate Today(2026, 12, 15);

QByteArray Row(const QString& name, int days, QTime time)
{
    return (name + "=" + core::HomeworkDue(Today.addDays(days), time) + "\r\r\n").toUtf8();
}

// Five rows: A due today at noon, B tomorrow at 08:00, C in three days at
// 09:00, D with a value that is no date, E past due since the 1st.
QByteArray FiveRows()
{
    return Row("A", 0, QTime(12, 0)) + Row("B", 1, QTime(8, 0)) + Row("C", 3, QTime(9, 0)) +
           "D=soon\r\r\n" + Row("E", -14, QTime(10, 0));
}

QString When(int days, QTime time)
{
    const QString at = core::TimeText(time);
    if (days == 0)
        return "today " + at;
    if (days == 1)
        return "tomorrow " + at;
    return core::DateText(Today.addDays(days)) + " " + at;
}

struct HomeworkWindow {
    FakePlatform fake;
    std::unique_ptr<MainWindow> form;

    explicit HomeworkWindow(const QByteArray& rows)
    {
        fake.seedEmptyDataFiles();
        fake.write("hw.dat", rows);
        form = std::make_unique<MainWindow>(fake, fake.dataFolder());
    }
    QTableWidget* list() const { return Find<QTableWidget>(*form, "homeworkPage", "list"); }
    QDateTime at(int days, QTime time) const { return QDateTime(Today.addDays(days), time); }
    qint64 msecs(int days, QTime time) const { return at(days, time).toMSecsSinceEpoch(); }
    bool marked(int row) const
    {
        return list()->item(row, 0)->data(Qt::ForegroundRole).isValid() &&
               list()->item(row, 1)->data(Qt::ForegroundRole).isValid();
    }
    QString tooltip(int row) const { return list()->item(row, 1)->toolTip(); }
};
} // namespace

class TestHomeworkReminders : public QObject
{
    Q_OBJECT
private slots:
    void startTellsWhatIsDueSoonOrPast();
    void remindsADayBeforeAndAtTheMoment_data();
    void remindsADayBeforeAndAtTheMoment();
    void sharesTheAlarmsWakeUp();
    void addedAndDeletedRows();
    void pastDueRowsMarked();
    void markReadsOnADarkList();
    void clickShowsThePage();
    void fileUnchanged();
    void earlierRowWithEmptyBrackets();
};

void TestHomeworkReminders::startTellsWhatIsDueSoonOrPast()
{
    HomeworkWindow w(FiveRows());
    QCOMPARE(w.fake.notifications.size(), 1);
    const platform::Notification& sent = w.fake.notifications[0].notification;
    QCOMPARE(sent.summary, QString("2 homework past due or due within a day"));
    QCOMPARE(sent.body,
             "A — " + When(0, QTime(12, 0)) + "\nE — past due since " + When(-14, QTime(10, 0)));
    QVERIFY(!sent.urgent);

    // Nothing due soon, nothing said.
    HomeworkWindow later(Row("C", 3, QTime(9, 0)) + "D=soon\r\r\n");
    QVERIFY(later.fake.notifications.isEmpty());
}

void TestHomeworkReminders::remindsADayBeforeAndAtTheMoment_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QTime>("until");
    QTest::addColumn<QStringList>("told"); // after the start's summary, in order
    const QString b = "Homework due: B — " + When(1, QTime(8, 0));
    const QString a = "Homework due: A — " + When(0, QTime(12, 0));
    QTest::newRow("just before the first moment") << 0 << QTime(7, 59, 59) << QStringList{};
    QTest::newRow("a day before B") << 0 << QTime(8, 0) << QStringList{b};
    QTest::newRow("A at its moment") << 0 << QTime(12, 0) << QStringList{b, a};
    QTest::newRow("B at its moment, told as today")
        << 1 << QTime(8, 0) << QStringList{b, a, "Homework due: B — " + When(0, QTime(8, 0))};
    QTest::newRow("a day before C, then C")
        << 3 << QTime(9, 0)
        << QStringList{b, a, "Homework due: B — " + When(0, QTime(8, 0)),
                       "Homework due: C — " + When(1, QTime(9, 0)),
                       "Homework due: C — " + When(0, QTime(9, 0))};
}

// Time runs from 07:00 to until on the given day, every wake-up on its
// moment: the reminders come then, each named as due from its own day.
void TestHomeworkReminders::remindsADayBeforeAndAtTheMoment()
{
    QFETCH(int, days);
    QFETCH(QTime, until);
    QFETCH(QStringList, told);
    HomeworkWindow w(FiveRows());
    // The wake-up waits for the first reminder; nothing looks before.
    QCOMPARE(w.fake.wallClockArmedFor, w.msecs(0, QTime(8, 0)));
    w.fake.runUntil(w.at(days, until.addMSecs(500)));
    QCOMPARE(w.fake.notified().mid(1), told);
}

// One wake-up for both: the alarm's second and the homework's moments, and
// no other look at the clock.
void TestHomeworkReminders::sharesTheAlarmsWakeUp()
{
    HomeworkWindow w(Row("A", 0, QTime(12, 0)) + "D=soon\r\r\n");
    QCOMPARE(w.fake.wallClockArmedFor, w.msecs(0, QTime(12, 0)));
    Find<QTimeEdit>(*w.form, "alarmPage", "alarm1Time")->setTime(QTime(9, 30));
    Find<QPushButton>(*w.form, "alarmPage", "arm1Button")->click();
    QCOMPARE(w.fake.wallClockArmedFor, w.msecs(0, QTime(9, 30)) + 2);
    QSignalSpy wakes(&w.fake, &platform::Services::wallClockDue);
    w.fake.runUntil(w.at(0, QTime(23, 0)));
    QCOMPARE(wakes.size(), 2);
    QCOMPARE(w.fake.sounds.size(), 1);
    QCOMPARE(w.fake.notified().last(), "Homework due: A — " + When(0, QTime(12, 0)));
    // Only the alarm is left to wake for.
    QCOMPARE(w.fake.wallClockArmedFor, w.msecs(1, QTime(9, 30)) + 2);
    Find<QPushButton>(*w.form, "alarmPage", "arm1Button")->click();
    QCOMPARE(w.fake.wallClockArmedFor, std::nullopt);
}

// A homework added while the program runs reminds at its moment; deleted,
// it no longer does.
void TestHomeworkReminders::addedAndDeletedRows()
{
    HomeworkWindow w({});
    QVERIFY(w.fake.notifications.isEmpty());
    QCOMPARE(w.fake.wallClockArmedFor, std::nullopt);
    Find<QDateEdit>(*w.form, "homeworkPage", "dueDate")->setDate(Today);
    Find<QTimeEdit>(*w.form, "homeworkPage", "dueTime")->setTime(QTime(7, 5, 0));
    Find<QPushButton>(*w.form, "homeworkPage", "addButton")->click();
    QCOMPARE(w.fake.wallClockArmedFor, w.msecs(0, QTime(7, 5)));
    w.fake.runUntil(w.at(0, QTime(7, 5, 1)));
    QCOMPARE(w.fake.notified(), QStringList{"Homework due: Math Ex — " + When(0, QTime(7, 5))});
    QVERIFY(w.marked(0));

    Find<QTimeEdit>(*w.form, "homeworkPage", "dueTime")->setTime(QTime(8, 0, 0));
    Find<QPushButton>(*w.form, "homeworkPage", "addButton")->click();
    QCOMPARE(w.fake.wallClockArmedFor, w.msecs(0, QTime(8, 0)));
    w.list()->setCurrentCell(1, 0);
    QTest::keyClick(w.list(), Qt::Key_Delete);
    QCOMPARE(w.fake.wallClockArmedFor, std::nullopt);
}

// Past-due rows are marked in both cells and say since when; a row due later
// is marked once its moment comes; a value that is no date never is.
void TestHomeworkReminders::pastDueRowsMarked()
{
    HomeworkWindow w(FiveRows());
    const QList<bool> marks = {w.marked(0), w.marked(1), w.marked(2), w.marked(3), w.marked(4)};
    QCOMPARE(marks, (QList<bool>{false, false, false, false, true}));
    QCOMPARE(w.tooltip(4), "Past due since " + core::HomeworkDue(Today.addDays(-14), QTime(10, 0)));
    QCOMPARE(w.tooltip(0), QString());
    QCOMPARE(w.tooltip(3), QString());

    w.fake.runUntil(w.at(0, QTime(12, 0, 0, 100)));
    QVERIFY(w.marked(0));
    QVERIFY(!w.marked(1));
    QVERIFY(!w.marked(3));

    // The list shows the mark's words when the mouse rests on the date.
    w.form->show();
    Find<QTabBar>(*w.form, "tabs")->setCurrentIndex(3);
    QToolTip::hideText();
    const QRect cell = w.list()->visualItemRect(w.list()->item(0, 1));
    QHelpEvent help(QEvent::ToolTip, cell.center(),
                    w.list()->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(w.list()->viewport(), &help);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), "Past due since " + core::HomeworkDue(Today, QTime(12, 0)));
}

// The mark is a colour that stands out from the list's background, light or
// dark, and changes with the palette.
void TestHomeworkReminders::markReadsOnADarkList()
{
    HomeworkWindow w(FiveRows());
    QTableWidget* list = w.list();
    QWidget* page = Find<QWidget>(*w.form, "homeworkPage");
    const auto colour = [&] { return list->item(4, 0)->data(Qt::ForegroundRole).value<QColor>(); };
    const auto base = [&] { return list->palette().color(QPalette::Base); };
    QPalette palette = page->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    page->setPalette(palette);
    QCOMPARE(base(), QColor(Qt::white));
    QVERIFY2(ContrastRatio(colour(), base()) >= 4.5, qPrintable(colour().name()));
    const QColor onLight = colour();

    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    page->setPalette(palette);
    QVERIFY(colour() != onLight);
    QVERIFY2(ContrastRatio(colour(), base()) >= 4.5, qPrintable(colour().name()));
}

void TestHomeworkReminders::clickShowsThePage()
{
    HomeworkWindow w(FiveRows());
    QVERIFY(ShowActive(*w.form));
    Find<QPushButton>(*w.form, "minimizeToTrayButton")->click();
    QVERIFY(w.form->isHidden());
    w.fake.choose("default");
    QVERIFY(w.form->isVisible());
    QCOMPARE(Find<QTabBar>(*w.form, "tabs")->currentIndex(), 3);
}

// Reminding and marking write nothing: a close with no edits leaves the
// file byte for byte as it was.
void TestHomeworkReminders::fileUnchanged()
{
    const QByteArray rows = FiveRows() + "Read chapter 4\r\r\n=\r\r\n";
    HomeworkWindow w(rows);
    w.fake.runUntil(w.at(3, QTime(12, 0)));
    QCOMPARE(w.fake.notifications.size(), 6);
    w.form->close();
    QCOMPARE(w.fake.read("hw.dat"), rows);
    QVERIFY(w.fake.boxes.isEmpty());
}

// A row written by a version that left the zone's brackets after the time
// reminds as any other, and stays as the student's file has it.
void TestHomeworkReminders::earlierRowWithEmptyBrackets()
{
    const QByteArray rows = Row("A", 1, QTime(8, 0)).replace("\r\r\n", " ()\r\r\n");
    HomeworkWindow w(rows);
    w.fake.runUntil(w.at(1, QTime(8, 0, 1)));
    QCOMPARE(w.fake.notified(), (QStringList{"Homework due: A — " + When(1, QTime(8, 0)),
                                             "Homework due: A — " + When(0, QTime(8, 0))}));
    w.form->close();
    QCOMPARE(w.fake.read("hw.dat"), rows);
}

QTEST_MAIN(TestHomeworkReminders)
#include "test_homeworkreminders.moc"
