#pragma once
// "student_info.dat": the four fields of the student record, one a line, then
// a line holding one space for each picture saved beside it. The student
// photo's mark is always line 5 and the time table's line 6, so a time table
// saved on its own leaves line 5 empty.

#include <QString>
#include <QStringList>

#include <array>

namespace core
{

struct StudentRecord {
    // Name, social ID, school or university name, school or university ID.
    std::array<QString, 4> fields;
    bool photo = false;
    bool timeTable = false;
};

// The file's text, its lines separated by line feeds and no line end after
// the last; a line break inside a field becomes a space so it cannot shift
// the lines after it.
QString StudentRecordText(const StudentRecord& record);

// The record the file's lines hold. Missing lines are empty, lines after the
// sixth are ignored, and only a line of exactly one space marks a picture.
StudentRecord StudentRecordFromLines(const QStringList& lines);

} // namespace core
