#include "homeworkfile.h"

#include "regional.h"
#include "textfile.h"

namespace core
{

QString HomeworkDue(const QDate& date, const QTime& time)
{
    return DateText(date) + QStringLiteral(" @ ") + TimeText(time);
}

HomeworkRow MakeHomeworkRow(const QString& name, const QString& value)
{
    return {name, value, name + QLatin1Char('=') + value};
}

// Split at the last "=": the values the page writes never hold one, so a
// homework name that does comes back whole after a restart.
// A row read back from a line of "hw.dat".
static HomeworkRow ParseHomeworkLine(const QString& line)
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
    if (rowTexts.isEmpty())
        return QString();
    return EditorLineEnds(rowTexts.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

} // namespace core
