#pragma once
// "hw.dat": the rows of the homework list, one a line.
//
// A row is kept as the text it was loaded or built from: the program writes
// name "=" value, and a hand-made line without "=" goes back to disk exactly
// as it came.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

namespace core
{

struct HomeworkRow {
    QString name;
    QString value;
    QString text; // what goes into "hw.dat" for this row
};

// The due date and time as shown in the list: DateText " @ " TimeText.
QString HomeworkDue(const QDate& date, const QTime& time);

// A row built by the page; its text is name "=" value.
HomeworkRow MakeHomeworkRow(const QString& name, const QString& value);

// One row per non-empty line, in file order.
QList<HomeworkRow> HomeworkRowsFromLines(const QStringList& lines);

// Each row's text followed by CR LF, the file conventions turning that into
// CR CR LF on disk; no rows give an empty text.
QString HomeworkFileText(const QStringList& rowTexts);

} // namespace core
