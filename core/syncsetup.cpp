/*
 * Turns an address as typed and the task lists found on the server into the settings a sync starts
 * from, and separately exports homework rows as one iCalendar file. ChooseTaskList puts a wanted
 * address through SyncServerUrl too, so both are completed and parsed the same way. Nothing is
 * kept between calls.
 */
#include "syncsetup.h"

#include "homeworkfile.h"
#include "homeworktask.h"

#include <QHash>
#include <QUuid>

namespace core
{

QUrl SyncServerUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Testing for "://" and not just a colon lets "host:8443" become https on port 8443 instead of
    // a URL whose scheme is "host".
    if (!trimmed.contains(QStringLiteral("://")))
        return QUrl(QStringLiteral("https://") + trimmed, QUrl::StrictMode);
    return QUrl(trimmed, QUrl::StrictMode);
}

std::optional<DavCalendar> ChooseTaskList(const QList<DavCalendar>& calendars,
                                          const QString& wanted, const QString& homeworkName)
{
    if (!wanted.isEmpty()) {
        for (const DavCalendar& calendar : calendars) {
            if (calendar.name.compare(wanted, Qt::CaseInsensitive) == 0 ||
                calendar.url == SyncServerUrl(wanted))
                return calendar;
        }
        return std::nullopt;
    }
    for (const DavCalendar& calendar : calendars) {
        // Unlike the wanted name, case counts here, and whichever matching list comes first wins.
        if (calendar.name == QLatin1String("Homework") || calendar.name == homeworkName)
            return calendar;
    }
    if (calendars.isEmpty())
        return std::nullopt;
    return calendars.constFirst();
}

SyncState NewSyncState(const QUrl& server, const QString& user, const DavCalendar& list,
                       bool plainHttp)
{
    SyncState state;
    state.settings = {server, user, list.url, list.name, plainHttp, list.syncCollection};
    return state;
}

QByteArray HomeworkCalendar(const QList<LocalRow>& rows, const QDateTime& now)
{
    // Part of every generated UID: with another value, rows without a UID would look new to a
    // calendar that imported an earlier export.
    const QUuid space(QStringLiteral("{5b0f2a52-6f1e-4c51-9d0b-7c2a44c7b1e3}"));
    QHash<QString, int> seen;
    QList<std::pair<QString, TaskContent>> tasks;
    tasks.reserve(rows.size());
    for (const LocalRow& row : rows) {
        // Two equal lines "x" hash as "x#0" and "x#1", so their UIDs differ.
        const int occurrence = seen[row.text]++;
        const QString uid = !row.uid.isEmpty()
                                ? row.uid
                                : QUuid::createUuidV5(space, row.text + QLatin1Char('#') +
                                                                 QString::number(occurrence))
                                      .toString(QUuid::WithoutBraces);
        const QList<HomeworkRow> parsed = HomeworkRowsFromLines({row.text});
        tasks.append({uid, ContentOfRow(parsed.constFirst())});
    }
    return TaskCalendar(tasks, now);
}

} // namespace core
