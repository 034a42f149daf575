// The Home Work Reminder page reminds: a notification a day before each
// homework's due moment and one at it, one at the start for everything past
// due or due within a day, past-due rows marked in the list; all on the one
// wall-clock timer the alarms use, and "hw.dat" left as it was.

#include "alarmschedule.h"
#include "fakeplatform.h"
#include "find.h"
#include "homeworkfile.h"
#include "mainwindow.h"
#include "readable.h"
#include "regional.h"
#include "tabs.h"

#include <QDateEdit>
#include <QFileInfo>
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

// Sets when "hw.dat" was last written: when the program last closed.
void SetLastClose(const FakePlatform& fake, const QDateTime& at)
{
    QFile file(fake.path("hw.dat"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(at, QFileDevice::FileModificationTime));
}

QDateTime LastClose(const FakePlatform& fake)
{
    return QFileInfo(fake.path("hw.dat")).lastModified();
}

struct HomeworkWindow {
    FakePlatform fake;
    std::unique_ptr<MainWindow> form;

    // The program last closed a month before the fake clock's day, unless
    // told otherwise.
    explicit HomeworkWindow(const QByteArray& rows,
                            const QDateTime& lastClose = QDateTime(Today.addMonths(-1),
                                                                   QTime(9, 0)))
    {
        fake.seedEmptyDataFiles();
        fake.write("hw.dat", rows);
        SetLastClose(fake, lastClose);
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
    void pastDueToldOnceAcrossStarts();
    void remindsADayBeforeAndAtTheMoment_data();
    void remindsADayBeforeAndAtTheMoment();
    void oneNotificationAMoment_data();
    void oneNotificationAMoment();
    void tenThousandDueInOneSecond();
    void sharesTheAlarmsTimer();
    void onlyAlarmsWakeTheComputer_data();
    void onlyAlarmsWakeTheComputer();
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

// A row past due is told at the first start after its moment, not at every
// start: the close writes "hw.dat" anew, edited or not, and the next start
// tells only what fell due since.
void TestHomeworkReminders::pastDueToldOnceAcrossStarts()
{
    const QDateTime longAgo(Today.addDays(-20), QTime(9, 0));
    HomeworkWindow w(FiveRows(), longAgo);
    QCOMPARE(w.fake.notifications.size(), 1);
    QVERIFY(w.fake.notifications[0].notification.body.contains("E — past due since"));
    w.form->close();
    w.form.reset();
    // Written at the close although nothing changed.
    QVERIFY(LastClose(w.fake) > longAgo);
    QCOMPARE(w.fake.read("hw.dat"), FiveRows());

    // The close on the fake clock's day; the next start a day later, when A
    // fell due in between and B is due within the hour.
    SetLastClose(w.fake, w.at(0, QTime(7, 0)));
    w.fake.clock = w.at(1, QTime(7, 30));
    w.form = std::make_unique<MainWindow>(w.fake, w.fake.dataFolder());
    QCOMPARE(w.fake.notifications.size(), 2);
    const platform::Notification& again = w.fake.notifications[1].notification;
    QCOMPARE(again.summary, QString("2 homework past due or due within a day"));
    QCOMPARE(again.body, "A — past due since " + core::DateText(Today) + " " +
                             core::TimeText(QTime(12, 0)) + "\nB — today " +
                             core::TimeText(QTime(8, 0)));
    w.form->close();
    w.form.reset();

    // Started again before anything else fell due: nothing to tell.
    SetLastClose(w.fake, w.at(1, QTime(7, 40)));
    w.fake.clock = w.at(1, QTime(7, 45));
    w.form = std::make_unique<MainWindow>(w.fake, w.fake.dataFolder());
    QCOMPARE(w.fake.notifications.size(), 3);
    QCOMPARE(w.fake.notifications[2].notification.body, "B — today " + core::TimeText(QTime(8, 0)));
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

// Time runs from 07:00 to until on the given day, every wall-clock moment
// on time: the reminders come then, each named as due from its own day.
void TestHomeworkReminders::remindsADayBeforeAndAtTheMoment()
{
    QFETCH(int, days);
    QFETCH(QTime, until);
    QFETCH(QStringList, told);
    HomeworkWindow w(FiveRows());
    // The timer waits for the first reminder; nothing looks before.
    QCOMPARE(w.fake.wallClockArmedFor, w.msecs(0, QTime(8, 0)));
    w.fake.runUntil(w.at(days, until.addMSecs(500)));
    QCOMPARE(w.fake.notified().mid(1), told);
}

// However many reminders one look at the clock finds, it sends one
// notification: a homework alone is named in its line; several are counted
// there, the first eight named under it with when each is due. The clock
// runs from 07:00 to until today.
void TestHomeworkReminders::oneNotificationAMoment_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QTime>("until");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("body");
    const QTime noon(12, 0);
    QByteArray twelve;
    QStringList firstEight;
    for (int i = 1; i <= 12; ++i) {
        twelve += Row(QString("H%1").arg(i), 0, noon);
        if (i <= 8)
            firstEight.append(QString("H%1 — ").arg(i) + When(0, noon));
    }
    QTest::newRow("one") << Row("A", 0, noon) << noon << "Homework due: A — " + When(0, noon)
                         << QStringList{};
    QTest::newRow("two at once") << Row("A", 0, noon) + Row("B", 0, noon) << noon
                                 << "2 homework due now"
                                 << QStringList{"A — " + When(0, noon), "B — " + When(0, noon)};
    QTest::newRow("twelve: the first eight named")
        << twelve << noon << "12 homework due now" << firstEight + QStringList{"and 4 more"};
    QTest::newRow("a day before and due now")
        << Row("A", 1, noon) + Row("B", 0, noon) << noon << "2 homework due within a day"
        << QStringList{"A — " + When(1, noon), "B — " + When(0, noon)};
    QTest::newRow("asleep through three moments: told once on waking")
        << Row("A", 0, QTime(9, 0)) + Row("B", 0, QTime(10, 0)) + Row("C", 0, QTime(11, 0))
        << QTime(11, 30) << "3 homework due now"
        << QStringList{"A — " + When(0, QTime(9, 0)), "B — " + When(0, QTime(10, 0)),
                       "C — " + When(0, QTime(11, 0))};
}

void TestHomeworkReminders::oneNotificationAMoment()
{
    QFETCH(QByteArray, rows);
    QFETCH(QTime, until);
    QFETCH(QString, summary);
    QFETCH(QStringList, body);
    HomeworkWindow w(rows);
    const qsizetype atStart = w.fake.notifications.size();
    // Asleep: the clock jumps there with nothing looked at on the way.
    w.fake.jumpTo(w.at(0, until.addMSecs(50)));
    QCOMPARE(w.fake.notifications.size(), atStart + 1);
    const platform::Notification& sent = w.fake.notifications.last().notification;
    QCOMPARE(sent.summary, summary);
    QCOMPARE(sent.body, body.join('\n'));
    QVERIFY(!sent.urgent);
}

// A list of ten thousand rows all due in one second: one notification, not
// ten thousand.
void TestHomeworkReminders::tenThousandDueInOneSecond()
{
    const QTime due(12, 0, 0);
    QByteArray rows;
    for (int i = 0; i < 10000; ++i)
        rows += Row(QString("H%1").arg(i), 0, due);
    HomeworkWindow w(rows);
    QCOMPARE(w.fake.notifications.size(), 1); // the start's
    w.fake.runUntil(w.at(0, due.addMSecs(500)));
    QCOMPARE(w.fake.notified().mid(1), QStringList{"10000 homework due now"});
    QCOMPARE(w.fake.notifications.last().notification.body.count('\n'), 8);
}

// One timer for both: the alarm's second and the homework's moments, and no
// other look at the clock.
void TestHomeworkReminders::sharesTheAlarmsTimer()
{
    HomeworkWindow w(Row("A", 0, QTime(12, 0)) + "D=soon\r\r\n");
    QCOMPARE(w.fake.wallClockArmedFor, w.msecs(0, QTime(12, 0)));
    Find<QTimeEdit>(*w.form, "alarmPage", "alarm1Time")->setTime(QTime(9, 30));
    Find<QPushButton>(*w.form, "alarmPage", "arm1Button")->click();
    QCOMPARE(w.fake.wallClockArmedFor, w.msecs(0, QTime(9, 30)) + 2);
    QSignalSpy looks(&w.fake, &platform::Services::wallClockDue);
    w.fake.runUntil(w.at(0, QTime(23, 0)));
    QCOMPARE(looks.size(), 2);
    QCOMPARE(w.fake.sounds.size(), 1);
    QCOMPARE(w.fake.notified().last(), "Homework due: A — " + When(0, QTime(12, 0)));
    // Only the alarm is left to look for.
    QCOMPARE(w.fake.wallClockArmedFor, w.msecs(1, QTime(9, 30)) + 2);
    Find<QPushButton>(*w.form, "alarmPage", "arm1Button")->click();
    QCOMPARE(w.fake.wallClockArmedFor, std::nullopt);
}

// Only the alarms and the snooze wake a sleeping computer, as the README
// promises; a homework reminder waits for the computer to be on and then
// comes on the program's own timer. Homework A is due today at 12:00.
void TestHomeworkReminders::onlyAlarmsWakeTheComputer_data()
{
    QTest::addColumn<QTime>("alarm");    // alarm 1 armed at; invalid: none
    QTest::addColumn<bool>("snoozed");   // rung at its moment and snoozed
    QTest::addColumn<QTime>("timer");    // the program's own timer
    QTest::addColumn<QTime>("computer"); // what wakes the computer; invalid: nothing
    // An alarm's look lands just after its second begins.
    const auto at = [](int h, int m, int s) { return QTime(h, m, s, core::TickMarginMsecs); };
    QTest::newRow("homework alone") << QTime() << false << QTime(12, 0) << QTime();
    QTest::newRow("an alarm after the homework")
        << QTime(13, 0) << false << QTime(12, 0) << at(13, 0, 0);
    QTest::newRow("an alarm before the homework")
        << QTime(9, 30) << false << at(9, 30, 0) << at(9, 30, 0);
    QTest::newRow("the snooze counting its seconds")
        << QTime(7, 30) << true << at(7, 30, 1) << at(7, 30, 1);
}

void TestHomeworkReminders::onlyAlarmsWakeTheComputer()
{
    QFETCH(QTime, alarm);
    QFETCH(bool, snoozed);
    QFETCH(QTime, timer);
    QFETCH(QTime, computer);
    HomeworkWindow w(Row("A", 0, QTime(12, 0)));
    auto* arm = Find<QPushButton>(*w.form, "alarmPage", "arm1Button");
    if (alarm.isValid()) {
        Find<QTimeEdit>(*w.form, "alarmPage", "alarm1Time")->setTime(alarm);
        arm->click();
    }
    if (snoozed) {
        w.fake.runUntil(w.at(0, alarm.addMSecs(500)));
        Find<QPushButton>(*w.form, "alarmPage", "snoozeButton")->click();
    }
    QCOMPARE(w.fake.wallClockArmedFor, w.msecs(0, timer));
    QCOMPARE(w.fake.computerWakesFor,
             computer.isValid() ? std::optional(w.msecs(0, computer)) : std::nullopt);
    // The alarm disabled, the homework alone is left: nothing wakes the
    // computer, and the reminder still comes on time.
    if (alarm.isValid())
        arm->click();
    QCOMPARE(w.fake.computerWakesFor, std::nullopt);
    QCOMPARE(w.fake.wallClockArmedFor, w.msecs(0, QTime(12, 0)));
    w.fake.runUntil(w.at(0, QTime(12, 0, 0, 500)));
    QCOMPARE(w.fake.notified().last(), "Homework due: A — " + When(0, QTime(12, 0)));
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
    ShowPage(*w.form, Page::Homework);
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
    QCOMPARE(ShownPage(*w.form), Page::Homework);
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
