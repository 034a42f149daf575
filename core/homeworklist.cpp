/*
 * Decides in which order homework rows are shown and which of them are told at the start. Both
 * list functions answer with indexes into the list they were given and leave that list untouched,
 * so an index holds only while the caller's list keeps its order. Sorting by due date reads the
 * moments from the row texts, while ToldAtStart expects them already read.
 */
#include "homeworklist.h"

#include "homeworkdue.h"

#include <QCollator>

#include <algorithm>
#include <limits>
#include <numeric>

namespace core
{

QDate DefaultDueDate(const QDateTime& now)
{
    return now.toLocalTime().date().addDays(1);
}

QList<qsizetype> HomeworkOrder(const QList<HomeworkRow>& rows, HomeworkColumn by,
                               Qt::SortOrder order)
{
    QList<qsizetype> indexes(rows.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    const bool descending = order == Qt::DescendingOrder;
    if (by == HomeworkColumn::Name) {
        // The C locale's collation compares code points, numbers digit by
        // digit; a system that names no language sorts as English does.
        const QLocale system;
        QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::English) : system);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        // Descending swaps the two names instead of reversing the result, so names that compare
        // equal keep their given order in both directions. Numeric mode puts "Sheet 2" before
        // "Sheet 10".
        std::stable_sort(indexes.begin(), indexes.end(), [&](qsizetype a, qsizetype b) {
            const int compared = descending ? collator.compare(rows[b].name, rows[a].name)
                                            : collator.compare(rows[a].name, rows[b].name);
            return compared < 0;
        });
        return indexes;
    }
    // Each due text is read once up front, since the sort compares a row many times.
    HomeworkDueReader reader;
    QList<std::optional<qint64>> dues;
    dues.reserve(rows.size());
    for (const HomeworkRow& row : rows) {
        const std::optional<QDateTime> due = reader.read(row.value);
        dues.append(due ? std::optional<qint64>(due->toMSecsSinceEpoch()) : std::nullopt);
    }
    std::stable_sort(indexes.begin(), indexes.end(), [&](qsizetype a, qsizetype b) {
        // Rows without a readable due moment go last in both directions; two such rows count as
        // equal and keep their order.
        if (!dues[a] || !dues[b])
            return dues[a].has_value() && !dues[b].has_value();
        return descending ? *dues[b] < *dues[a] : *dues[a] < *dues[b];
    });
    return indexes;
}

QList<qsizetype> ToldAtStart(const QList<QDateTime>& dues, const QDateTime& now,
                             const std::optional<QDateTime>& lastClose)
{
    const qint64 nowMsecs = now.toMSecsSinceEpoch();
    const qint64 dayLater = now.addDays(1).toMSecsSinceEpoch();
    // Where the program never closed here, every past-due row is new.
    const qint64 closed = lastClose && lastClose->isValid() ? lastClose->toMSecsSinceEpoch()
                                                            : std::numeric_limits<qint64>::min();
    QList<qsizetype> indexes;
    for (qsizetype i = 0; i < dues.size(); ++i) {
        if (!dues[i].isValid())
            continue;
        const qint64 due = dues[i].toMSecsSinceEpoch();
        const bool soon = due > nowMsecs && due <= dayLater;
        // With the last close at 8:00 and now 12:00, a homework due at 7:00 is left out and one
        // due at 10:00 is told.
        const bool newlyPast = due <= nowMsecs && due > closed;
        if (soon || newlyPast)
            indexes.append(i);
    }
    return indexes;
}

} // namespace core
