#include "homeworkrows.h"

#include "platform/regional.h"

QString HomeworkDue(const QDate& date, const QTime& time)
{
    return platform::DateText(date) + QStringLiteral(" @ ") + platform::TimeText(time);
}

HomeworkRow MakeHomeworkRow(const QString& name, const QString& value)
{
    return {name, value, name + QLatin1Char('=') + value};
}

// Split at the last "=": the values the page writes never hold one, so a
// homework name that does comes back whole after a restart.
HomeworkRow ParseHomeworkLine(const QString& line)
{
    const qsizetype separator = line.lastIndexOf(QLatin1Char('='));
    if (separator < 0)
        return {line, QString(), line};
    return {line.left(separator), line.mid(separator + 1), line};
}

QList<HomeworkRow> HomeworkRowsFromLines(const QStringList& lines)
{
    QList<HomeworkRow> rows;
    rows.reserve(lines.size());
    for (const QString& line : lines) {
        if (!line.isEmpty())
            rows.append(ParseHomeworkLine(line));
    }
    return rows;
}

QString HomeworkFileText(const QStringList& rowTexts)
{
    QString text;
    qsizetype size = 0;
    for (const QString& row : rowTexts)
        size += row.size() + 2;
    text.reserve(size);
    for (const QString& row : rowTexts) {
        text += row;
        text += QStringLiteral("\r\n");
    }
    return text;
}
