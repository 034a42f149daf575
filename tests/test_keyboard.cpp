// The keyboard as a user meets it: from a control, a few keys, and where the
// focus lands and what happened. A key never acts on a control the user
// cannot see or did not choose.

#include "aboutpage.h"
#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "notepad.h"
#include "regional.h"
#include "tabs.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>

#include <optional>

namespace
{
// "page/control", or "tabs" for the tab strip.
QWidget* Control(const MainWindow& form, const QString& path)
{
    // The tab strip belongs to no page, so it is looked up by its own name alone.
    if (path == QLatin1String("tabs"))
        return Find<QTabBar>(form, "tabs");
    // Any path but "tabs" must hold a slash, since parts[1] is read without a check.
    // "alarmPage/alarm1Time" becomes page "alarmPage" and control "alarm1Time".
    const QStringList parts = path.split('/');
    return Find<QWidget>(form, qPrintable(parts[0]), qPrintable(parts[1]));
}

// The control the focus is in, a picker's inner field counting as the picker.
QString FocusPath(const MainWindow& form)
{
    // Qt reports no focus widget while no window of the program is active, so "(none)" can mean an
    // inactive window as well as a lost focus.
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    // An unnamed inner widget is reported as its nearest named ancestor; the parent check ends the
    // climb at a top-level window, which has nothing above it.
    while (focus->objectName().isEmpty() && focus->parentWidget())
        focus = focus->parentWidget();
    if (focus == Find<QTabBar>(form, "tabs"))
        return QStringLiteral("tabs");
    // The nearest ancestor whose name ends in "Page" gives the first half, so the result has the
    // form Control takes and a test can compare it with the path it started from.
    for (QWidget* page = focus->parentWidget(); page; page = page->parentWidget())
        if (page->objectName().endsWith(QLatin1String("Page")))
            return page->objectName() + '/' + focus->objectName();
    return focus->objectName();
}

// The effect of landing on a page, as the table says it.
QString OnPage(Page page)
{
    // The tables and the check both build their text here, so the expected page and the shown one
    // can be compared as plain strings.
    return "page " + QString::number(int(page));
}

// As a keyboard sends the characters: Shift pressed on its own before a
// shifted separator.
void TypeAsAKeyboard(QWidget* target, const QString& text)
{
    // For "16:29:50" this sends 1, 6, a Shift press, the colon, 2, 9, and so on. The Shift press
    // is an event without text, and a picker that let it disturb its selection would lose its
    // place between two fields.
    for (QChar c : text) {
        if (!c.isLetterOrNumber() && !c.isSpace())
            QTest::keyPress(target, Qt::Key_Shift);
        QTest::keyClick(target, c.toLatin1());
    }
}

// Keys as a user types them: "Tab", "Ctrl+PgDown", "Return", "text:..." for
// characters typed one after the other, or "date:YYYY-MM-DD" for a date typed
// as the user's regional format writes it.
void Press(const QString& keys)
{
    // The split is on spaces, so a value after "text:" cannot hold one. The focus is asked for
    // again at each step because a Tab or Ctrl+Tab before it may have moved it; "Tab
    // date:2025-12-19" types the date into whatever the Tab reached.
    for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY2(target, "no focus");
        if (key.startsWith(QLatin1String("text:"))) {
            QTest::keyClicks(target, key.mid(5));
            continue;
        }
        // The value is given as HH:MM:SS, whatever the regional format, and core::TimeText turns
        // it into the text to type. The separators get their Shift press here, whereas a "date:"
        // value goes out as plain key clicks.
        if (key.startsWith(QLatin1String("time:"))) {
            TypeAsAKeyboard(target, core::TimeText(QTime::fromString(key.mid(5))));
            continue;
        }
        if (key.startsWith(QLatin1String("date:"))) {
            QTest::keyClicks(target, core::DateText(QDate::fromString(key.mid(5), Qt::ISODate)));
            continue;
        }
        // A key name is read as a one-key shortcut. "Ctrl+Shift+Tab" gives Key_Tab with both
        // modifiers; the code then becomes Key_Backtab while the modifiers stay as they were.
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        Qt::Key code = combination.key();
        // Shift+Tab arrives as Backtab, as from a real keyboard.
        if (code == Qt::Key_Tab && (combination.keyboardModifiers() & Qt::ShiftModifier))
            code = Qt::Key_Backtab;
        QTest::keyClick(target, code, combination.keyboardModifiers());
    }
}

// Where a click lands in a picker's field, counted from 0 in the order its
// text shows them, in its editor's own coordinates: where the editor puts
// the cursor just after the field's first character (before a one-character
// field's only one). Nothing when the text has no such field.
std::optional<QPoint> FieldPoint(QLineEdit& editor, int field)
{
    const QString text = editor.displayText();
    qsizetype start = -1;
    // A field starts at a letter or digit that has none before it. In "12:09:22" the starts are 0,
    // 3 and 6, so field 1 gives start 3. The count goes up at such starts alone, because seen++ is
    // the last part of the condition.
    for (qsizetype i = 0, seen = 0; i < text.size() && start < 0; i++)
        if (text[i].isLetterOrNumber() && (i == 0 || !text[i - 1].isLetterOrNumber()) &&
            seen++ == field)
            start = i;
    if (start < 0)
        return std::nullopt;
    // In "12:09:22" field 1 is wide, so the cursor wanted is 4, between the 0 and the 9. In a
    // one-character field the position after the character is already the field's end, shared with
    // the separator, so the position before it is taken.
    const bool wide = start + 1 < text.size() && text[start + 1].isLetterOrNumber();
    const qsizetype cursor = start + (wide ? 1 : 0);
    const int y = editor.height() / 2;
    int first = -1;
    int last = -1;
    // Qt offers the way from a pixel to a cursor position, so the row is searched pixel by pixel.
    // The middle of the run that gives the wanted position is used, as far as possible from the
    // neighbouring ones, whatever the font and style.
    for (int x = 0; x < editor.width(); x++) {
        if (editor.cursorPositionAt({x, y}) == cursor) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    // The text has the field, but no pixel inside the editor leads to it, as when it is scrolled
    // out of view.
    if (first < 0)
        return std::nullopt;
    return QPoint((first + last) / 2, y);
}
} // namespace

// QtTest runs the slot ending in _data first and then the test of the same name once for each row,
// fetching the columns by name. The tests build their own FakePlatform and MainWindow, so what one
// row types is not there for the next.
class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void tabClickTakesTheKeys_data();
    void tabClickTakesTheKeys();
    void clickedFieldTakesTheTyping_data();
    void clickedFieldTakesTheTyping();
    void arrowsBesideTheTextStillAct();
};

void TestKeyboard::keys_data()
{
    // "start" is a path for Control, "keys" a text for Press and "focus" the expected result of
    // FocusPath. "effect" is a word with a value that keys() decodes; when empty, just the focus
    // and the checks common to the rows count.
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("effect");

    QTest::newRow("Tab leaves a time picker whole") << Page::AlarmClock << "alarmPage/alarm1Time"
                                                    << "Tab"
                                                    << "alarmPage/arm1Button"
                                                    << "";
    // The first Shift+Tab goes from the button to the time picker, the second must leave it. Were
    // the picker to step through its fields, the second would still be inside.
    QTest::newRow("Shift+Tab leaves a time picker whole")
        << Page::AlarmClock << "alarmPage/arm1Button"
        << "Shift+Tab Shift+Tab"
        << "tabs"
        << "";
    QTest::newRow("from the list, one Tab to the date and one to the time")
        << Page::Homework << "homeworkPage/list"
        << "Tab Tab"
        << "homeworkPage/dueTime"
        << "";
    QTest::newRow("a date typed after Tab lands in its fields in order")
        << Page::Homework << "homeworkPage/list"
        << "Tab date:2025-12-19"
        << "homeworkPage/dueDate"
        << "date 2025-12-19";
    // Going back from the name passes the time before it reaches the date. Entered backwards, the
    // picker must still start at its first field, or the typed parts would land in the wrong ones.
    QTest::newRow("a date typed after Shift+Tab lands in order too")
        << Page::Homework << "homeworkPage/name"
        << "Shift+Tab Shift+Tab date:2025-12-19"
        << "homeworkPage/dueDate"
        << "date 2025-12-19";
    QTest::newRow("a time typed after Tab from the tabs") << Page::AlarmClock << "tabs"
                                                          << "Tab time:12:34:56"
                                                          << "alarmPage/alarm1Time"
                                                          << "time 12:34:56";
    // The homework list starts empty, so one row afterwards means that Return added exactly one.
    QTest::newRow("Return in the name adds the homework") << Page::Homework << "homeworkPage/name"
                                                          << "Return"
                                                          << "homeworkPage/name"
                                                          << "rows 1";
    // "armed" is read off the button's caption, which says "Disable" instead of "Activate" once
    // the alarm is on.
    QTest::newRow("Return on a focused button presses it")
        << Page::AlarmClock << "alarmPage/arm1Button"
        << "Return"
        << "alarmPage/arm1Button"
        << "armed";
    QTest::newRow("Enter on a focused button presses it")
        << Page::Homework << "homeworkPage/addButton"
        << "Enter"
        << "homeworkPage/addButton"
        << "rows 1";
    // Ctrl+Tab must change the page even from a text editor, where a Tab is also something to
    // type.
    QTest::newRow("Ctrl+Tab from the notepad to the next page") << Page::Notes << "notesPage/notes"
                                                                << "Ctrl+Tab"
                                                                << "tabs" << OnPage(Page::Homework);
    QTest::newRow("Ctrl+Shift+Tab from a field to the page before")
        << Page::Student << "studentPage/name"
        << "Ctrl+Shift+Tab"
        << "tabs" << OnPage(Page::About);
    QTest::newRow("Ctrl+PgDown from the list") << Page::Homework << "homeworkPage/list"
                                               << "Ctrl+PgDown"
                                               << "tabs" << OnPage(Page::AlarmClock);
    QTest::newRow("Ctrl+PgUp from a time picker") << Page::AlarmClock << "alarmPage/alarm2Time"
                                                  << "Ctrl+PgUp"
                                                  << "tabs" << OnPage(Page::Homework);
    // The Space after the page change is the point here: had the focus gone into the new page, it
    // could have pressed a button. It must reach the tabs and leave the alarm's caption at
    // "Activate".
    QTest::newRow("arriving on the Alarm Clock page keeps the keys on the tabs")
        << Page::Homework << "homeworkPage/name"
        << "Ctrl+Tab Space"
        << "tabs" << OnPage(Page::AlarmClock);
}

void TestKeyboard::keys()
{
    QFETCH(Page, page);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QFETCH(QString, effect);

    // The window is built on the fake platform, so the fake is declared first and thereby
    // destroyed last.
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    // Without an active window there is no focus widget, and Press would stop at its first key.
    QVERIFY(ShowActive(form));
    // The page is shown before the focus is set, since a hidden control does not take the focus at
    // once. The mouse reason keeps Qt from treating the start as a Tab into the control, for which
    // a picker chooses its field differently.
    ShowPage(form, page);
    Control(form, start)->setFocus(Qt::MouseFocusReason);
    Press(keys);

    QCOMPARE(FocusPath(form), focus);
    QVERIFY(form.isVisible());
    QCOMPARE(fake.urls, QList<QUrl>{});
    // The prefixes "date ", "rows " and "time " are five characters long, hence mid(5). A word
    // that matches no branch is not reported, so a new kind of effect needs its own branch here.
    if (effect.startsWith(QLatin1String("date ")))
        QCOMPARE(Find<QDateEdit>(form, "homeworkPage", "dueDate")->date(),
                 QDate::fromString(effect.mid(5), Qt::ISODate));
    else if (effect.startsWith(QLatin1String("rows ")))
        QCOMPARE(Find<QTableWidget>(form, "homeworkPage", "list")->rowCount(),
                 effect.mid(5).toInt());
    else if (effect.startsWith(QLatin1String("time ")))
        QCOMPARE(Find<QTimeEdit>(form, "alarmPage", "alarm1Time")->time(),
                 QTime::fromString(effect.mid(5)));
    else if (effect == QLatin1String("armed"))
        QCOMPARE(Find<QPushButton>(form, "alarmPage", "arm1Button")->text(), QString("Disable"));
    else if (effect.startsWith(QLatin1String("page ")))
        QCOMPARE(OnPage(ShownPage(form)), effect);
    // A key that reached nothing visible changed no alarm.
    if (effect != QLatin1String("armed"))
        QCOMPARE(Find<QPushButton>(form, "alarmPage", "arm1Button")->text(), QString("Activate"));
}

// The user types into a page, clicks another tab with the mouse, and presses
// a key: the key goes to the tab strip, never to a control out of sight.
void TestKeyboard::tabClickTakesTheKeys_data()
{
    // No column for the outcome: in each row the focus must be on the tabs and the data must be as
    // it was.
    QTest::addColumn<Page>("from");
    QTest::addColumn<QString>("typeInto");
    QTest::addColumn<Page>("to");
    QTest::addColumn<QString>("key");

    // The keys are ones that would leave a trace if they went astray: Delete in the row count, a
    // digit in the alarm's time, Space in an opened address or a closed window.
    QTest::newRow("a name, then Time Table, then Space")
        << Page::Student << "studentPage/name" << Page::TimeTable << "Space";
    QTest::newRow("a note, then Home Work Reminder, then Delete")
        << Page::Notes << "notesPage/notes" << Page::Homework << "Delete";
    QTest::newRow("About, then Space")
        << Page::Student << "studentPage/name" << Page::About << "Space";
    QTest::newRow("a note, then Alarm Clock, then a digit")
        << Page::Notes << "notesPage/notes" << Page::AlarmClock << "5";
}

void TestKeyboard::tabClickTakesTheKeys()
{
    QFETCH(Page, from);
    QFETCH(QString, typeInto);
    QFETCH(Page, to);
    QFETCH(QString, key);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    // Two homeworks, so that a row lost to a stray Delete shows. They are written before the
    // window that is to list them is built.
    fake.write("hw.dat", "Math Ex=soon\r\r\nEssay=later\r\r\n");
    MainWindow form(fake, fake.dataFolder());
    QVERIFY(ShowActive(form));
    auto* tabs = Find<QTabBar>(form, "tabs");
    ShowPage(form, from);
    QWidget* typed = Control(form, typeInto);
    typed->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(typed, "abc");
    // A page's number is also its tab's index. The page and focus are checked before the key is
    // pressed, so a failure tells whether the click or the key went wrong.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(int(to)).center());
    QCOMPARE(ShownPage(form), to);
    QCOMPARE(FocusPath(form), QString("tabs"));
    Press(key);

    QVERIFY(form.isVisible());
    QCOMPARE(fake.urls, QList<QUrl>{});
    QCOMPARE(Find<QTableWidget>(form, "homeworkPage", "list")->rowCount(), 2);
    // 12:09:22 is the time the picker shows when the alarm files are empty, so it stands for
    // "untouched".
    QCOMPARE(Find<QTimeEdit>(form, "alarmPage", "alarm1Time")->time(), QTime(12, 9, 22));
    QCOMPARE(ShownPage(form), to);
}

// The user clicks into a field of a picker and types: the click selects the
// whole field, so the typing replaces it and goes on into the fields after
// it; the other keys act as they do after Tab. "whole:" types the value as
// the picker shows it, separators included, as a keyboard sends them.
void TestKeyboard::clickedFieldTakesTheTyping_data()
{
    QTest::addColumn<QString>("picker");
    // The fields clicked, in order; -1 for the first field's frame, -2 for
    // the second's...
    QTest::addColumn<QList<int>>("clicks");
    // "whole:" is handled by the test itself; any other text goes to Press.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("expected"); // ISO 8601

    QTest::newRow("alarm: the hour clicked, a whole time typed")
        << "alarmPage/alarm1Time" << QList<int>{0} << "whole:16:29:50"
        << "alarmPage/alarm1Time"
        << "16:29:50";
    // The pickers start at 12:09:22 and 2026-12-16, and the expected values build on that: a
    // minute typed as 47 replaces the 09 and leaves the hour and the seconds.
    QTest::newRow("alarm: the minute clicked, a minute typed")
        << "alarmPage/alarm1Time" << QList<int>{1} << "text:47"
        << "alarmPage/alarm1Time"
        << "12:47:22";
    // The later click decides where typing starts. If the seconds stayed selected, the 06 would
    // land in them.
    QTest::newRow("alarm: the seconds clicked, then the hour, a morning time typed")
        << "alarmPage/alarm2Time" << QList<int>{2, 0} << "whole:06:05:04"
        << "alarmPage/alarm2Time"
        << "06:05:04";
    QTest::newRow("alarm: the frame above the hour clicked, a whole time typed")
        << "alarmPage/alarm1Time" << QList<int>{-1} << "whole:16:29:50"
        << "alarmPage/alarm1Time"
        << "16:29:50";
    QTest::newRow("alarm: the frame above the seconds clicked, seconds typed")
        << "alarmPage/alarm1Time" << QList<int>{-3} << "text:05"
        << "alarmPage/alarm1Time"
        << "12:09:05";
    // -3 means field 2, so the rows that name the year rely on a regional format that writes it
    // third.
    QTest::newRow("homework: the frame above the year clicked, a year typed, nothing stepped")
        << "homeworkPage/dueDate" << QList<int>{-3} << "text:2031"
        << "homeworkPage/dueDate"
        << "2031-12-16";
    // Three steps up and one down from minute 9 give 11.
    QTest::newRow("alarm: the minute clicked, the arrows step it")
        << "alarmPage/alarm1Time" << QList<int>{1} << "Up Up Up Down"
        << "alarmPage/alarm1Time"
        << "12:11:22";
    QTest::newRow("alarm: the hour clicked, Tab leaves the picker whole")
        << "alarmPage/alarm1Time" << QList<int>{0} << "Tab"
        << "alarmPage/arm1Button"
        << "12:09:22";
    QTest::newRow("alarm: the seconds clicked, Shift+Tab leaves the picker whole")
        << "alarmPage/alarm1Time" << QList<int>{2} << "Shift+Tab"
        << "tabs"
        << "12:09:22";
    QTest::newRow("homework: the hour clicked, a whole time typed")
        << "homeworkPage/dueTime" << QList<int>{0} << "whole:16:29:50"
        << "homeworkPage/dueTime"
        << "16:29:50";
    QTest::newRow("homework: the date's first field clicked, a whole date typed")
        << "homeworkPage/dueDate" << QList<int>{0} << "whole:2025-12-19"
        << "homeworkPage/dueDate"
        << "2025-12-19";
    QTest::newRow("homework: the year clicked, a year typed")
        << "homeworkPage/dueDate" << QList<int>{2} << "text:2031"
        << "homeworkPage/dueDate"
        << "2031-12-16";
    QTest::newRow("homework: the year clicked, the arrows step it")
        << "homeworkPage/dueDate" << QList<int>{2} << "Down"
        << "homeworkPage/dueDate"
        << "2025-12-16";
    QTest::newRow("homework: the date clicked, Tab leaves it whole for the time")
        << "homeworkPage/dueDate" << QList<int>{1} << "Tab"
        << "homeworkPage/dueTime"
        << "2026-12-16";
}

void TestKeyboard::clickedFieldTakesTheTyping()
{
    QFETCH(QString, picker);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QFETCH(QString, expected);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    QVERIFY(ShowActive(form));
    auto* tabs = Find<QTabBar>(form, "tabs");
    ShowPage(form, picker.startsWith(QLatin1String("alarm")) ? Page::AlarmClock : Page::Homework);
    // The focus starts outside the picker, so the click itself has to bring it in.
    tabs->setFocus(Qt::MouseFocusReason);
    // The cast is unchecked: a row may name nothing but a date or time picker.
    auto* edit = static_cast<QDateTimeEdit*>(Control(form, picker));
    auto* editor = edit->findChild<QLineEdit*>();
    const bool isTime = qobject_cast<QTimeEdit*>(edit) != nullptr;
    // -1 gives field 0 and -3 gives field 2. The point is worked out again for each click, from
    // the text as it then stands.
    for (int field : clicks) {
        // A negative number: the frame above the field, outside the text.
        const std::optional<QPoint> at = FieldPoint(*editor, field < 0 ? -field - 1 : field);
        QVERIFY2(at, qPrintable(edit->text()));
        if (field >= 0) {
            QTest::mouseClick(editor, Qt::LeftButton, {}, *at);
            continue;
        }
        // The x is carried over from the editor's coordinates to the picker's, and y is one pixel
        // below the picker's top edge. The check after it makes sure that the editor does not
        // cover the point; otherwise the click would land in the text and test the ordinary case.
        const QPoint onFrame(editor->mapTo(edit, *at).x(), 1);
        QVERIFY(!editor->geometry().contains(onFrame));
        QTest::mouseClick(edit, Qt::LeftButton, {}, onFrame);
    }
    QCOMPARE(FocusPath(form), picker);
    // The value is written with the picker's own locale and display format, so that its separators
    // match those on show. For a time picker showing hours, minutes and seconds, "whole:16:29:50"
    // is typed in that order, starting in the field clicked.
    if (keys.startsWith(QLatin1String("whole:"))) {
        const QString value = keys.mid(6);
        const QLocale locale = edit->locale();
        TypeAsAKeyboard(
            QApplication::focusWidget(),
            isTime ? locale.toString(QTime::fromString(value), edit->displayFormat())
                   : locale.toString(QDate::fromString(value, Qt::ISODate), edit->displayFormat()));
    } else {
        Press(keys);
    }

    QCOMPARE(FocusPath(form), focus);
    // A QDateTimeEdit holds both a date and a time, so the half this picker edits is the one
    // compared.
    if (isTime)
        QCOMPARE(edit->time(), QTime::fromString(expected));
    else
        QCOMPARE(edit->date(), QDate::fromString(expected, Qt::ISODate));
}

// The mouse on the arrows beside a picker's text: the time's up arrow steps
// its field, the date's arrow opens the calendar and changes nothing.
void TestKeyboard::arrowsBesideTheTextStillAct()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    QVERIFY(ShowActive(form));

    ShowPage(form, Page::AlarmClock);
    auto* time = Find<QTimeEdit>(form, "alarmPage", "alarm1Time");
    // Four pixels from the right edge and a quarter of the way down is the upper of the two step
    // arrows. No field was clicked before, so the step falls on the hour: 12:09:22 becomes
    // 13:09:22.
    QTest::mouseClick(time, Qt::LeftButton, {}, {time->width() - 4, time->height() / 4});
    QCOMPARE(time->time(), QTime(13, 9, 22));

    ShowPage(form, Page::Homework);
    auto* date = Find<QDateEdit>(form, "homeworkPage", "dueDate");
    // The date has a single arrow, hence half the height. The date is compared as well, because a
    // click taken as a step would change it.
    QTest::mouseClick(date, Qt::LeftButton, {}, {date->width() - 4, date->height() / 2});
    QVERIFY(date->calendarWidget()->isVisible());
    QCOMPARE(date->date(), QDate(2026, 12, 16));
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
