#pragma once
// What the homework list decides without a widget: the date a new homework
// is due by default, the order of its rows when the user sorts them, and
// which rows the start tells of.

#include "homeworkfile.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace core
{

// The date the due picker starts at: tomorrow, so a homework added without
// touching the pickers is not past due the moment it is added.
QDate DefaultDueDate(const QDateTime& now);

enum class HomeworkColumn { Name, Due };

// The rows' indexes in the order sorted by a column: names as the user's
// language orders words (case aside, "Sheet 2" before "Sheet 10"), due
// moments as the reminders read them, values that read as no moment last
// whichever the direction. Rows that compare equal keep their order.
QList<qsizetype> HomeworkOrder(const QList<HomeworkRow>& rows, HomeworkColumn by,
                               Qt::SortOrder order);

// The homework the start tells of, in the order of dues: those due within
// a day, and those that became past due since the last close (every past-due
// one where the program was never closed here before), so a row long past
// due is told once, not at every start.
QList<qsizetype> ToldAtStart(const QList<QDateTime>& dues, const QDateTime& now,
                             const std::optional<QDateTime>& lastClose);

} // namespace core
