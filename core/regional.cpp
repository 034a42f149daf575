#include "regional.h"

#include <QLocale>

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

QString StripFormatField(const QString& format, QChar letter)
{
    QString out;
    for (const Run& run : Runs(format)) {
        if (!run.quoted && format[run.start] == letter) {
            while (out.endsWith(QLatin1Char(' ')))
                out.chop(1);
            continue;
        }
        out += format.mid(run.start, run.length);
    }
    return out.trimmed();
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

QString LongTimeFormat()
{
    return StripFormatField(QLocale::system().timeFormat(QLocale::LongFormat), QLatin1Char('t'));
}

QString ShortDateFormat()
{
    return WidenYear(QLocale::system().dateFormat(QLocale::ShortFormat));
}

QString TimeText(const QTime& time)
{
    return QLocale::system().toString(time, LongTimeFormat());
}

QString DateText(const QDate& date)
{
    return QLocale::system().toString(date, ShortDateFormat());
}

std::optional<QTime> ParseTimeText(const QString& text)
{
    const QTime time = QLocale::system().toTime(text.trimmed(), LongTimeFormat());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<QDate> ParseDateText(const QString& text)
{
    const QDate date = QLocale::system().toDate(text.trimmed(), ShortDateFormat());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace core
