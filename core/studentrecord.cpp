/*
 * Writes a record as one line per field plus picture marks, and reads it back purely by line
 * position.
 */
#include "studentrecord.h"

namespace core
{

namespace
{
const QString PictureMark = QStringLiteral(" ");
}

QString StudentRecordText(const StudentRecord& record)
{
    QStringList lines;
    for (QString field : record.fields) {
        // Pairs go first, or each would become two spaces.
        field.replace(QLatin1String("\r\n"), QLatin1String(" "));
        field.replace(QLatin1Char('\r'), QLatin1Char(' '));
        field.replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines.append(field);
    }
    // A timetable alone still gets an empty photo line, which keeps its own mark in place.
    if (record.photo || record.timeTable)
        lines.append(record.photo ? PictureMark : QString());
    if (record.timeTable)
        lines.append(PictureMark);
    return lines.join(QLatin1Char('\n'));
}

StudentRecord StudentRecordFromLines(const QStringList& lines)
{
    StudentRecord record;
    // A list that is too short gives empty fields here and no pictures below.
    for (size_t i = 0; i < record.fields.size(); ++i)
        record.fields[i] = lines.value(qsizetype(i));
    record.photo = lines.value(4) == PictureMark;
    record.timeTable = lines.value(5) == PictureMark;
    return record;
}

} // namespace core
