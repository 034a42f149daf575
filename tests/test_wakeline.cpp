// The wake helper's input as plain decisions: which lines arm, disarm or
// are refused, at the limits of each rule, and the one answer each line
// gets, however the input is cut into lines.

#include "wakeline.h"

#include <QtTest>

namespace
{
// Feeds byte strings to wake::LineReader and compares the answers AnswerFor gives with an expected
// list. Each row of answers_data() holds one whole input and its answers without their line ends;
// answers() adds the newline to each and lets Answers() run the reader to the end of the input.
// Time is a parameter, fixed at Now, so the limits on past and far deadlines can be tested to the
// second.
constexpr qint64 Now = 1700000000;
constexpr qint64 Day = 24 * 60 * 60;

QByteArray Number(qint64 value)
{
    return QByteArray::number(value);
}

// The answers the helper gives to the whole of input, its end included, as
// its main loop feeds the reader.
QStringList Answers(const QByteArray& input, qint64 now)
{
    // One reader serves the whole input, so what a refused line leaves behind would show in the
    // answer to the next one.
    wake::LineReader reader;
    QStringList answers;
    const auto answer = [&] {
        // finish() closes the current line and must leave the reader ready for the next. The text
        // is taken by its length, so it needs no terminating zero.
        const wake::Answer text = wake::AnswerFor(reader.finish(now));
        answers.append(QString::fromLatin1(text.text, qsizetype(text.length)));
    };
    for (const char byte : input)
        if (reader.push(byte))
            answer();
    // Bytes after the last newline still count as a line. With no input nothing may be pending, or
    // the "no input" row would get an answer.
    if (reader.pending())
        answer();
    return answers;
}
} // namespace

class TestWakeLine : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
};

void TestWakeLine::answers_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    const QString armedSoon = QStringLiteral("armed ") + QString::number(Now + 3600);
    const QByteArray soon = Number(Now + 3600);
    const QString notNumber = QStringLiteral("refused: not a plain decimal number");
    QTest::newRow("plain number") << soon + '\n' << QStringList{armedSoon};
    QTest::newRow("zero disarms") << QByteArray("0\n") << QStringList{"disarmed"};
    QTest::newRow("zeros disarm") << QByteArray("000\n") << QStringList{"disarmed"};
    QTest::newRow("leading plus") << '+' + soon + '\n' << QStringList{notNumber};
    QTest::newRow("leading minus") << QByteArray("-1\n") << QStringList{notNumber};
    QTest::newRow("negative zero") << QByteArray("-0\n") << QStringList{notNumber};
    QTest::newRow("space before") << ' ' + soon + '\n' << QStringList{notNumber};
    QTest::newRow("space after") << soon + " \n" << QStringList{notNumber};
    QTest::newRow("tab after") << soon + "\t\n" << QStringList{notNumber};
    QTest::newRow("carriage return") << soon + "\r\n" << QStringList{notNumber};
    QTest::newRow("letter inside") << QByteArray("17000x3600\n") << QStringList{notNumber};
    // The NUL is added as a single char, because a QByteArray made from a literal stops at the
    // first NUL.
    QTest::newRow("NUL inside") << QByteArray("17000") + '\0' + "3600\n" << QStringList{notNumber};
    QTest::newRow("other script's digit") << QByteArray("\xd9\xa1\n") << QStringList{notNumber};
    QTest::newRow("hexadecimal") << QByteArray("0x10\n") << QStringList{notNumber};
    QTest::newRow("empty line") << QByteArray("\n") << QStringList{"refused: empty line"};

    // Leading zeros count as digits but not towards the value: ten zeros and the ten digits of the
    // deadline make exactly 20, and one more zero is refused.
    QTest::newRow("20 digits") << QByteArray(10, '0') + soon + '\n' << QStringList{armedSoon};
    QTest::newRow("21 digits") << QByteArray(11, '0') + soon + '\n'
                               << QStringList{"refused: more than 20 digits"};
    QTest::newRow("20 nines, past 64 bits") << QByteArray(20, '9') + '\n'
                                            << QStringList{"refused: more than 400 days ahead"};
    // Cut to 64 bits this would be 0 and disarm; it has 20 digits, so only the value itself can
    // refuse it.
    QTest::newRow("2^64") << QByteArray("18446744073709551616\n")
                          << QStringList{"refused: more than 400 days ahead"};
    QTest::newRow("INT64_MAX + 1")
        << QByteArray("9223372036854775808\n") << QStringList{"refused: more than 400 days ahead"};

    // Now itself still arms; one second less is past.
    QTest::newRow("now") << Number(Now) + '\n' << QStringList{"armed " + QString::number(Now)};
    QTest::newRow("a second ago") << Number(Now - 1) + '\n' << QStringList{"refused: in the past"};
    QTest::newRow("the epoch's first second")
        << QByteArray("1\n") << QStringList{"refused: in the past"};
    // The far limit is inclusive: 400 * 86400 = 34560000 seconds, so 1734560000 arms and
    // 1734560001 does not.
    QTest::newRow("400 days ahead") << Number(Now + 400 * Day) + '\n'
                                    << QStringList{"armed " + QString::number(Now + 400 * Day)};
    QTest::newRow("400 days and a second ahead")
        << Number(Now + 400 * Day + 1) + '\n'
        << QStringList{"refused: more than 400 days ahead"};

    // A line is judged by what it holds up to 64 bytes; past that it is
    // refused whole, and the next line is a line again.
    QTest::newRow("64 bytes") << QByteArray(64, '1') + '\n'
                              << QStringList{"refused: more than 20 digits"};
    QTest::newRow("65 bytes, then a line")
        << QByteArray(65, '1') + "\n0\n"
        << QStringList{"refused: longer than 64 bytes", "disarmed"};
    // 55 zeros and ten digits: a reader that kept only the tail of the line would arm here.
    QTest::newRow("65 bytes ending in a valid deadline")
        << QByteArray(65 - soon.size(), '0') + soon + '\n'
        << QStringList{"refused: longer than 64 bytes"};
    QTest::newRow("a megabyte, then a line")
        << QByteArray(1 << 20, '7') + '\n' + soon + '\n'
        << QStringList{"refused: longer than 64 bytes", armedSoon};
    QTest::newRow("a megabyte at the end without newline")
        << QByteArray(1 << 20, 'x') << QStringList{"refused: longer than 64 bytes"};

    QTest::newRow("no input") << QByteArray() << QStringList{};
    QTest::newRow("last line without newline") << soon << QStringList{armedSoon};
    QTest::newRow("lines in order, a refusal between")
        << soon + "\n+1\n0" << QStringList{armedSoon, notNumber, "disarmed"};
    QTest::newRow("empty lines in a row")
        << QByteArray("\n\n") << QStringList{"refused: empty line", "refused: empty line"};
}

void TestWakeLine::answers()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);
    // Each answer is one line of its own.
    for (QString& line : expected)
        line += QLatin1Char('\n');
    QCOMPARE(Answers(input, Now), expected);
}

QTEST_GUILESS_MAIN(TestWakeLine)
#include "test_wakeline.moc"
