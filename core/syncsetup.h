#pragma once
// The pieces of setting the homework sync up and of exporting the list that
// the command line and the window share: the address as the user typed it,
// the task list chosen among those found, the state a new setup starts from,
// and the list as one iCalendar file.

#include "caldav.h"
#include "homeworksync.h"
#include "syncstate.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace core
{

// The server's address as typed; without a scheme it is https://, which a
// browser would add too.
QUrl SyncServerUrl(const QString& text);

// The task list to sync with: the one named wanted (by name or address;
// nothing where none is called so), else one called "Homework" or
// homeworkName (the word in the user's language), else the first.
std::optional<DavCalendar> ChooseTaskList(const QList<DavCalendar>& calendars,
                                          const QString& wanted, const QString& homeworkName);

// The state of a sync just set up: no task known yet, so the first sync
// knows rows and tasks by their content.
SyncState NewSyncState(const QUrl& server, const QString& user, const DavCalendar& list,
                       bool plainHttp);

// The rows as an iCalendar file of tasks. A row with the UID of its task
// keeps it, so a calendar importing both knows them as the same; the others
// get UIDs made from their line (and how many the same came before), the
// same at each export.
QByteArray HomeworkCalendar(const QList<LocalRow>& rows, const QDateTime& now);

} // namespace core
