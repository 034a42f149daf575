#include "regional.h"

#include <QRegularExpression>

#include <algorithm>

namespace core
{

namespace
{
struct Run {
    qsizetype start;
    qsizetype length;
    bool quoted;
};

// Splits a Qt format into quoted literals and runs of one letter.
QList<Run> Runs(const QString& format)
{
    QList<Run> runs;
    qsizetype i = 0;
    while (i < format.size()) {
        const qsizetype start = i;
        if (format[i] == QLatin1Char('\'')) {
            ++i;
            while (i < format.size() && format[i] != QLatin1Char('\''))
                ++i;
            ++i;
            runs.append({start, std::min(i, format.size()) - start, true});
            continue;
        }
        const QChar c = format[i];
        while (i < format.size() && format[i] == c)
            ++i;
        runs.append({start, i - start, false});
    }
    return runs;
}
} // namespace

namespace
{
bool IsSpace(const QString& run)
{
    return std::all_of(run.begin(), run.end(), [](QChar c) { return c.isSpace(); });
}

// A space or comma that only parts a field from its neighbour.
bool IsSeparator(const QString& run)
{
    return IsSpace(run) || run == QLatin1String(",");
}

bool Brackets(const QString& open, const QString& close)
{
    return (open == QLatin1String("(") && close == QLatin1String(")")) ||
           (open == QLatin1String("[") && close == QLatin1String("]"));
}
} // namespace

QString StripFormatField(const QString& format, QChar letter)
{
    QStringList runs;
    QList<bool> fields;
    for (const Run& run : Runs(format)) {
        runs.append(format.mid(run.start, run.length));
        fields.append(!run.quoted && format[run.start] == letter);
    }
    qsizetype i = 0;
    while (i < runs.size()) {
        if (!fields[i]) {
            ++i;
            continue;
        }
        qsizetype first = i;
        qsizetype last = i;
        auto skipBack = [&](qsizetype k, auto skipped) {
            while (k >= 0 && skipped(runs[k]))
                --k;
            return k;
        };
        auto skipOn = [&](qsizetype k, auto skipped) {
            while (k < runs.size() && skipped(runs[k]))
                ++k;
            return k;
        };
        const qsizetype open = skipBack(first - 1, IsSpace);
        const qsizetype close = skipOn(last + 1, IsSpace);
        if (open >= 0 && close < runs.size() && Brackets(runs[open], runs[close])) {
            first = open;
            last = close;
        }
        // The separator before the field goes with it; at the front, the one
        // after it.
        const qsizetype before = skipBack(first - 1, IsSeparator);
        if (before >= 0)
            first = before + 1;
        else
            last = skipOn(last + 1, IsSeparator) - 1;
        runs.remove(first, last - first + 1);
        fields.remove(first, last - first + 1);
        i = first;
    }
    return runs.join(QString()).trimmed();
}

QString WidenYear(const QString& format)
{
    QString out;
    for (const Run& run : Runs(format)) {
        if (!run.quoted && format[run.start] == QLatin1Char('y') && run.length == 2)
            out += QStringLiteral("yyyy");
        else
            out += format.mid(run.start, run.length);
    }
    return out;
}

bool FormatHasField(const QString& format, QChar letter)
{
    for (const Run& run : Runs(format))
        if (!run.quoted && format[run.start] == letter)
            return true;
    return false;
}

namespace
{
// Each unquoted run of the letter replaced by the text.
QString ReplaceField(const QString& format, QChar letter, const QString& text)
{
    QString out;
    for (const Run& run : Runs(format)) {
        if (!run.quoted && format[run.start] == letter)
            out += text;
        else
            out += format.mid(run.start, run.length);
    }
    return out;
}

// The text without the empty brackets earlier versions left of the zone.
QString WithoutEmptyBrackets(const QString& text)
{
    if (!text.contains(QLatin1Char('(')) && !text.contains(QLatin1Char('[')))
        return text;
    static const QRegularExpression empty(QStringLiteral(R"(\s*(\(\s*\)|\[\s*\]))"));
    return QString(text).remove(empty);
}

// The text with the locale's digits and AM/PM markers in C's, for the
// locales whose own texts Qt does not read back: digits beyond the Basic
// Multilingual Plane (Adlam, Chakma) and some markers (Assamese, Bodo, Ewe).
QString InCDigitsAndMarkers(QString text, const QLocale& locale)
{
    QList<std::pair<QString, QString>> markers;
    for (const char* format : {"AP", "ap"})
        for (const int hour : {1, 13})
            markers.append({locale.toString(QTime(hour, 0), QLatin1String(format)),
                            QLocale::c().toString(QTime(hour, 0), QLatin1String(format))});
    // A longer marker first, in case the shorter is part of it.
    std::stable_sort(markers.begin(), markers.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [own, c] : markers)
        if (!own.isEmpty())
            text.replace(own, c);
    for (int digit = 0; digit < 10; ++digit)
        text.replace(locale.toString(digit), QString::number(digit));
    return text;
}
} // namespace

QString LongTimeFormat(const QLocale& locale)
{
    const QString format =
        StripFormatField(locale.timeFormat(QLocale::LongFormat), QLatin1Char('t'));
    // Qt leaves the flexible day period ("B7:30:00") as a letter and the hour
    // then reads the same morning and evening; the AM/PM marker tells them
    // apart in the locale's own words.
    return ReplaceField(format, QLatin1Char('B'), QStringLiteral("AP"));
}

QString ShortDateFormat(const QLocale& locale)
{
    return WidenYear(locale.dateFormat(QLocale::ShortFormat));
}

QString TimeText(const QTime& time, const QLocale& locale)
{
    return locale.toString(time, LongTimeFormat(locale));
}

QString DateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, ShortDateFormat(locale));
}

std::optional<QTime> ParseTimeText(const QString& text, const QLocale& locale)
{
    // Earlier versions kept the zone's brackets ("7:30:00 ()") and showed a
    // "B" as it stands; their texts read back as the times they show.
    const QString clean = WithoutEmptyBrackets(text).trimmed();
    const QString format = LongTimeFormat(locale);
    QTime time;
    // Qt 6.4's parser reads past the end of some locales' own AM/PM words
    // (Ewe's, under AddressSanitizer); the same text with C's markers and
    // digits reads the same time without that, so it is tried first.
    if (format.contains(QLatin1Char('a'), Qt::CaseInsensitive))
        time = QLocale::c().toTime(InCDigitsAndMarkers(clean, locale), format);
    if (!time.isValid())
        time = locale.toTime(clean, format);
    if (!time.isValid()) {
        const QString earlier =
            StripFormatField(locale.timeFormat(QLocale::LongFormat), QLatin1Char('t'));
        if (earlier != format)
            time = locale.toTime(clean, earlier);
    }
    if (!time.isValid())
        time = QLocale::c().toTime(InCDigitsAndMarkers(clean, locale), format);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<QDate> ParseDateText(const QString& text, const QLocale& locale)
{
    const QDate date = locale.toDate(text.trimmed(), ShortDateFormat(locale));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace core
