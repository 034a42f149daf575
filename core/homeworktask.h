#pragma once
// A homework row as an iCalendar task (a VTODO), read and written with
// libical. Tavelin owns three things of a task: its name (SUMMARY), when it
// is due (DUE, with a reminder a day before and one at the moment) and
// whether it is still to do. Everything else a task carries (a priority,
// categories, notes another program wrote, more alarms) belongs to whoever
// set it: a task written back is the server's own item with only Tavelin's
// parts changed.

#include "homeworkfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace core
{

// What the homework list knows of a task: the name and the due moment or,
// where the row's value reads as no date and time, that value's text.
struct TaskContent {
    QString name;
    std::optional<QDateTime> due; // in UTC
    QString undated;              // the value, where due is nothing

    bool sameName(const TaskContent& other) const { return name == other.name; }
    bool sameDue(const TaskContent& other) const;
    bool operator==(const TaskContent& other) const { return sameName(other) && sameDue(other); }
    bool operator!=(const TaskContent& other) const { return !(*this == other); }
};

// The row's content, its due moment read as the reminders read it.
TaskContent ContentOfRow(const HomeworkRow& row);
// The row a task from elsewhere becomes: its due moment in the user's
// formats, as if typed into the page.
HomeworkRow RowOfContent(const TaskContent& content);

struct ServerTask {
    QString uid;
    TaskContent content;
    // Completed or cancelled: the homework is done and leaves the list.
    bool done = false;
};

// A calendar object resource from the server, as the sync meets it.
struct TaskItem {
    enum Kind {
        Task,       // a VTODO: task holds what the list knows of it
        NotATask,   // an event, a journal entry: not the list's business
        Unreadable, // not iCalendar, or a task without a UID: problem says why
    };
    Kind kind = Unreadable;
    ServerTask task;
    QString problem;
};

// The item read with libical; never fails in any other way, whatever the
// bytes.
TaskItem ReadTaskItem(const QByteArray& ics);

// A new task: its own calendar with the VTODO. now stamps it.
QByteArray NewTaskItem(const QString& uid, const TaskContent& content, const QDateTime& now);

// Which of Tavelin's parts a write changes.
enum class TaskPart { Name = 1, Due = 2 };
using TaskParts = int;

// The server's item (ics, readable as a Task) with the parts named set from
// content, and all the rest kept as the server had it. Nothing when the
// item holds no task.
std::optional<QByteArray> ChangedTaskItem(const QByteArray& ics, const TaskContent& content,
                                          TaskParts parts, const QDateTime& now);
// The server's item marked done: what Delete in the list means for a task
// the server keeps.
std::optional<QByteArray> CompletedTaskItem(const QByteArray& ics, const QDateTime& now);

// A calendar file of tasks, each with its UID, as the export writes it.
QByteArray TaskCalendar(const QList<std::pair<QString, TaskContent>>& tasks, const QDateTime& now);

// A new UID for a task made here.
QString NewTaskUid();

} // namespace core
