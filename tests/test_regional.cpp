// Time and date texts in the user's regional formats. Run once per locale
// (C, en_US, de_DE, es_ES): what is shown, saved and compared must read back
// exactly under each, and the time texts of every locale Qt knows read back.

#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "regional.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

// Checks that times and dates turned into text by the core functions read back unchanged, both
// directly and through the alarm page's pickers, alarm.dat and the status line. Qt Test runs the
// private slots as tests, and a slot with a _data partner runs once per row, fetching the columns
// by name. Many expected texts are built with core::TimeText itself, so those checks hold in
// whatever locale the process has; the literal strings pin the exact form. Tests that open a
// window make their own FakePlatform, so no alarm times pass from one to another.
class TestRegional : public QObject
{
    Q_OBJECT
private slots:
    void knownLocaleTexts();
    void timeTextReadsBack_data();
    void timeTextReadsBack();
    void dateTextKeepsTheCentury_data();
    void dateTextKeepsTheCentury();
    void alarmTimesSurviveARestart();
    void earlierAlarmFileWrittenBackClean();
    void everyLocaleTimeReadsBack_data();
    void everyLocaleTimeReadsBack();
    void earlierTimeTexts_data();
    void earlierTimeTexts();
    void statusLine_data();
    void statusLine();
    void stripFormatField_data();
    void stripFormatField();
    void widenYear_data();
    void widenYear();
};

// The texts users of these regions expect; other locales only need to
// round-trip (below).
void TestRegional::knownLocaleTexts()
{
    // One run checks one branch only, as the system locale is fixed for the process; the test has
    // to be started under each locale to cover them all.
    const QString name = QLocale::system().name();
    qInfo() << "locale" << name << "time format" << core::LongTimeFormat() << "date format"
            << core::ShortDateFormat();
    const QString morning = core::TimeText(QTime(6, 45, 0));
    // An hour past noon and a one-digit second tell the formats apart: a 12-hour clock gives
    // 7:00:05 PM, a 24-hour one 19:00:05, and the second keeps its leading zero in both.
    const QString evening = core::TimeText(QTime(19, 0, 5));
    if (name == "en_US") {
        QCOMPARE(morning, QString("6:45:00 AM"));
        QCOMPARE(evening, QString("7:00:05 PM"));
        QCOMPARE(core::DateText(QDate(2006, 11, 1)), QString("11/1/2006"));
    } else if (name == "de_DE") {
        QCOMPARE(morning, QString("06:45:00"));
        QCOMPARE(evening, QString("19:00:05"));
        QCOMPARE(core::DateText(QDate(2006, 11, 1)), QString("01.11.2006"));
    } else if (name == "es_ES") {
        // Spain's long format ends in the zone's name in brackets, which
        // goes with them.
        QCOMPARE(morning, QString("6:45:00"));
        QCOMPARE(evening, QString("19:00:05"));
        QCOMPARE(core::DateText(QDate(2006, 11, 1)), QString("1/11/2006"));
    } else {
        // The C locale lands here, and so does any locale not named above, which then has to use a
        // padded 24-hour format to pass.
        QCOMPARE(morning, QString("06:45:00"));
        QCOMPARE(evening, QString("19:00:05"));
    }
}

void TestRegional::timeTextReadsBack_data()
{
    QTest::addColumn<QTime>("time");
    // Midnight and noon both show as 12 on a 12-hour clock, so they read back correctly only if
    // the day period is written and parsed.
    QTest::newRow("midnight") << QTime(0, 0, 0);
    QTest::newRow("morning") << QTime(6, 45, 0);
    QTest::newRow("noon") << QTime(12, 0, 0);
    QTest::newRow("picker start") << QTime(12, 9, 22);
    QTest::newRow("afternoon") << QTime(13, 5, 9);
    QTest::newRow("last second") << QTime(23, 59, 59);
}

void TestRegional::timeTextReadsBack()
{
    QFETCH(QTime, time);
    const QString text = core::TimeText(time);
    QVERIFY2(!text.contains(QLatin1String("UTC")) && !text.contains(QLatin1String("GMT")),
             qPrintable(text));
    // Compared as an optional, so a text that fails to parse fails the test instead of passing as
    // a null time.
    QCOMPARE(core::ParseTimeText(text), std::optional<QTime>(time));
    // Milliseconds never show, so the clock's texts compare to the second.
    QCOMPARE(core::TimeText(time.addMSecs(999)), text);
}

void TestRegional::dateTextKeepsTheCentury_data()
{
    QTest::addColumn<QDate>("date");
    // Qt reads a two-digit year as 19xx by default, so 2006 written as 06 would come back as 1906.
    // The 1999 row would survive that; this one and 2030 would not.
    QTest::newRow("2006") << QDate(2006, 11, 1);
    QTest::newRow("1999") << QDate(1999, 12, 31);
    QTest::newRow("2030") << QDate(2030, 1, 5);
}

void TestRegional::dateTextKeepsTheCentury()
{
    QFETCH(QDate, date);
    const QString text = core::DateText(date);
    QVERIFY2(text.contains(QString::number(date.year())), qPrintable(text));
    QCOMPARE(QLocale::system().toDate(text, core::ShortDateFormat()), date);
}

// What the picker shows is what is saved, and it loads back the same.
void TestRegional::alarmTimesSurviveARestart()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    {
        // The inner block destroys the first window before the file is read, so the second window
        // can get the times only from what the fake platform holds.
        MainWindow form(fake, fake.dataFolder());
        auto* alarm1 = Find<QTimeEdit>(form, "alarmPage", "alarm1Time");
        alarm1->setTime(QTime(6, 45, 0));
        Find<QTimeEdit>(form, "alarmPage", "alarm2Time")->setTime(QTime(19, 0, 0));
        QCOMPARE(alarm1->text(), core::TimeText(QTime(6, 45, 0)));
        form.close();
    }
    // The file is exactly two lines in the local 8-bit encoding, parted by CR LF, with no line end
    // after the second.
    QCOMPARE(
        fake.read("alarm.dat"),
        (core::TimeText(QTime(6, 45, 0)) + "\r\n" + core::TimeText(QTime(19, 0, 0))).toLocal8Bit());
    MainWindow again(fake, fake.dataFolder());
    QCOMPARE(Find<QTimeEdit>(again, "alarmPage", "alarm1Time")->time(), QTime(6, 45, 0));
    QCOMPARE(Find<QTimeEdit>(again, "alarmPage", "alarm2Time")->time(), QTime(19, 0, 0));
}

// A file written by a version that left the zone's brackets in ("7:30:00 ()")
// loads as the times it shows and is written back without them.
void TestRegional::earlierAlarmFileWrittenBackClean()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    // Built from the current locale's own text with the brackets added below, so the old form is
    // tried even in locales whose format never had any.
    const QString alarm1 = core::TimeText(QTime(7, 30, 0));
    const QString alarm2 = core::TimeText(QTime(8, 5, 0));
    fake.write("alarm.dat", (alarm1 + " ()\r\n" + alarm2 + " ()").toLocal8Bit());
    {
        MainWindow form(fake, fake.dataFolder());
        QCOMPARE(Find<QTimeEdit>(form, "alarmPage", "alarm1Time")->time(), QTime(7, 30, 0));
        QCOMPARE(Find<QTimeEdit>(form, "alarmPage", "alarm2Time")->time(), QTime(8, 5, 0));
        form.close();
    }
    // No picker was touched, so opening and closing the window must be enough to rewrite the file.
    QCOMPARE(fake.read("alarm.dat"), (alarm1 + "\r\n" + alarm2).toLocal8Bit());
    // The check above has TimeText on both sides and would miss brackets that TimeText itself left
    // in; the literal bytes catch that.
    if (QLocale::system().name() == "es_ES")
        QCOMPARE(fake.read("alarm.dat"), QByteArray("7:30:00\r\n8:05:00"));
}

// Every locale Qt knows: the time text has no zone, no empty brackets left
// of it and no space at either end, and reads back to the second; with the
// brackets an earlier version wrote after it, it still does.
void TestRegional::everyLocaleTimeReadsBack_data()
{
    QTest::addColumn<QLocale>("locale");
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Keeps the test from passing on a handful of rows where Qt offers little locale data.
    QVERIFY(locales.size() > 500);
    // QLocale::name() leaves out the script, so locales such as Serbian in Cyrillic and in Latin
    // letters would share a row name without the script code.
    for (const QLocale& locale : locales)
        QTest::addRow("%s %s", qPrintable(locale.name()),
                      qPrintable(QLocale::scriptToCode(locale.script())))
            << locale;
}

void TestRegional::everyLocaleTimeReadsBack()
{
    QFETCH(QLocale, locale);
    // Matches an opening round or square bracket, optional white space and a closing one, so "()"
    // and "[ ]" are both caught.
    static const QRegularExpression emptyBrackets(R"([(\[]\s*[)\]])");
    const QString format = core::LongTimeFormat(locale);
    // Times from both halves of the day: if the day period were lost, 13:05:09 could come back as
    // 01:05:09.
    for (const QTime& time : {QTime(0, 0, 0), QTime(6, 45, 0), QTime(12, 9, 22), QTime(13, 5, 9),
                              QTime(19, 30, 0), QTime(23, 59, 59)}) {
        const QString text = core::TimeText(time, locale);
        const QString where = format + " gives \"" + text + '"';
        QVERIFY2(!text.contains(emptyBrackets), qPrintable(where));
        QVERIFY2(text == text.trimmed() && !text.isEmpty(), qPrintable(where));
        QVERIFY2(!text.contains("UTC") && !text.contains("GMT"), qPrintable(where));
        QVERIFY2(core::ParseTimeText(text, locale) == time, qPrintable(where));
        QVERIFY2(core::ParseTimeText(text + " ()", locale) == time, qPrintable(where + " ()"));
    }
}

// Texts as earlier versions wrote them, each in its locale.
void TestRegional::earlierTimeTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("time");
    QTest::newRow("Spain") << "es_ES"
                           << "7:30:00 ()" << QTime(7, 30, 0);
    QTest::newRow("Spain, evening") << "es_ES"
                                    << "19:05:09 ()" << QTime(19, 5, 9);
    QTest::newRow("Croatia") << "hr_HR"
                             << "07:30:00 ()" << QTime(7, 30, 0);
    QTest::newRow("Catalonia") << "ca_ES"
                               << "8:05:00 ()" << QTime(8, 5, 0);
    QTest::newRow("Iran, Persian digits") << "fa_IR" << QString("۷:۳۰:۰۰ ()") << QTime(7, 30, 0);
    // The day period stands before the hour and means afternoon, so 7:30 has to come back as
    // 19:30.
    QTest::newRow("Hong Kong") << "zh_HK" << QString("下午7:30:00 []") << QTime(19, 30, 0);
    // The day period was shown as a plain "B": morning is all it can say.
    QTest::newRow("Taiwan") << "zh_TW"
                            << "B7:30:00 []" << QTime(7, 30, 0);
    QTest::newRow("clean text, Spain") << "es_ES"
                                       << "7:30:00" << QTime(7, 30, 0);
    // Only empty brackets are forgiven; with text inside, the parse must fail, which the null time
    // stands for.
    QTest::newRow("brackets not empty") << "es_ES"
                                        << "7:30:00 (CET)" << QTime();
}

void TestRegional::earlierTimeTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QTime, time);
    // A failed parse becomes a null QTime, so rows can expect a refusal in the same column as a
    // time.
    QCOMPARE(core::ParseTimeText(text, QLocale(locale)).value_or(QTime()), time);
}

// The Alarm Clock page's status line, as the page shows it, in the user's
// time format.
void TestRegional::statusLine_data()
{
    QTest::addColumn<bool>("arm1");
    QTest::addColumn<bool>("arm2");
    QTest::addColumn<bool>("snooze");
    QTest::addColumn<QString>("expected"); // %1: 07:30:00, %2: 08:15:00, %3: 07:09:59
    QTest::newRow("none armed") << false << false << false << "";
    QTest::newRow("alarm 1 armed")
        << true << false << false << "Alarm 1 is armed and rings today at %1.";
    QTest::newRow("alarm 2 armed")
        << false << true << false << "Alarm 2 is armed and rings today at %2.";
    // Alarm 1 is set to 07:30 and alarm 2 to 08:15, so the first is next as long as the fake clock
    // stands before 07:30.
    QTest::newRow("both armed, the first rings next")
        << true << true << false << "Alarms 1 and 2 are armed; alarm 1 rings next, today at %1.";
    // Alarm 1 is armed here too, yet the snooze text takes the place of the armed one.
    QTest::newRow("snoozed") << true << false << true << "Snoozed until %3";
}

void TestRegional::statusLine()
{
    QFETCH(bool, arm1);
    QFETCH(bool, arm2);
    QFETCH(bool, snooze);
    QFETCH(QString, expected);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    auto* status = Find<QLabel>(form, "alarmPage", "status");
    // Both times are set in every row, armed or not, so an unarmed alarm's time must stay out of
    // the text.
    Find<QTimeEdit>(form, "alarmPage", "alarm1Time")->setTime(QTime(7, 30, 0));
    Find<QTimeEdit>(form, "alarmPage", "alarm2Time")->setTime(QTime(8, 15, 0));
    if (arm1)
        Find<QPushButton>(form, "alarmPage", "arm1Button")->click();
    if (arm2)
        Find<QPushButton>(form, "alarmPage", "arm2Button")->click();
    // Moves the clock on by half a second before the snooze; the status must still show the whole
    // second 07:09:59.
    fake.clock = fake.clock.addMSecs(500);
    if (snooze)
        Find<QPushButton>(form, "alarmPage", "snoozeButton")->click();
    // Replaced by name because QString::arg fills the lowest number present: in the row holding
    // only %2, a first arg() would put 07:30:00 where 08:15:00 belongs. A placeholder the row
    // lacks changes nothing.
    QCOMPARE(status->text(), QString(expected)
                                 .replace("%1", core::TimeText(QTime(7, 30, 0)))
                                 .replace("%2", core::TimeText(QTime(8, 15, 0)))
                                 .replace("%3", core::TimeText(QTime(7, 9, 59))));
}

void TestRegional::stripFormatField_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("zone at the end") << "HH:mm:ss t"
                                     << "HH:mm:ss";
    QTest::newRow("12-hour with zone") << "h:mm:ss AP t"
                                       << "h:mm:ss AP";
    // A run of the letter is one field and goes as a whole.
    QTest::newRow("long zone name") << "HH:mm:ss tttt"
                                    << "HH:mm:ss";
    // With nothing before the field, the space after it goes too, so the result has no leading
    // blank.
    QTest::newRow("zone in front") << "t HH:mm:ss"
                                   << "HH:mm:ss";
    // Text in single quotes is literal: the quoted t stays and only the bare one is removed.
    QTest::newRow("quoted t kept") << "H 'h' mm 't' t"
                                   << "H 'h' mm 't'";
    QTest::newRow("no zone") << "HH:mm:ss"
                             << "HH:mm:ss";
    QTest::newRow("zone in round brackets") << "H:mm:ss (t)"
                                            << "H:mm:ss";
    QTest::newRow("zone in square brackets") << "APh:mm:ss [t]"
                                             << "APh:mm:ss";
    QTest::newRow("after a literal, in brackets") << "'Klock' H.mm:ss (t)"
                                                  << "'Klock' H.mm:ss";
    // The comma only joined the zone to the time, so it goes as well; the full stop in the last
    // row belongs to the literal and stays.
    QTest::newRow("after a comma") << "h:mm:ss AP, t"
                                   << "h:mm:ss AP";
    QTest::newRow("bracketed, in front") << "(t) HH:mm:ss"
                                         << "HH:mm:ss";
    // Of the two spaces around the field one must remain, to keep the seconds and AP apart.
    QTest::newRow("in the middle") << "HH:mm:ss t AP"
                                   << "HH:mm:ss AP";
    QTest::newRow("a literal's full stop kept") << "H:mm:ss 'ch'. t"
                                                << "H:mm:ss 'ch'.";
}

void TestRegional::stripFormatField()
{
    QFETCH(QString, format);
    QFETCH(QString, stripped);
    QCOMPARE(core::StripFormatField(format, QLatin1Char('t')), stripped);
}

void TestRegional::widenYear_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("widened");
    QTest::newRow("US") << "M/d/yy"
                        << "M/d/yyyy";
    QTest::newRow("German") << "dd.MM.yy"
                            << "dd.MM.yyyy";
    // A four-letter year must not be widened again, so the function can be applied to any format.
    QTest::newRow("already four") << "yyyy-MM-dd"
                                  << "yyyy-MM-dd";
    // Only the bare yy is a year field; the quoted one is literal text and keeps its length.
    QTest::newRow("quoted yy kept") << "d 'yy' yy"
                                    << "d 'yy' yyyy";
}

void TestRegional::widenYear()
{
    QFETCH(QString, format);
    QFETCH(QString, widened);
    QCOMPARE(core::WidenYear(format), widened);
}

// Supplies main() with the application object the widgets need. The moc include follows because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestRegional)
#include "test_regional.moc"
