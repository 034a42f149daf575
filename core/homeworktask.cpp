/*
 * Turns homework rows into iCalendar VTODO text and back, using libical component trees that live
 * for one call and leave as bytes. Reading parses the text, picks the master VTODO and copies its
 * strings, due moment and done state into plain values. Changing an item edits the parsed tree in
 * place, restamps it and prints the calendar around the task, so properties the edit does not
 * touch are carried through. New items and exports build a fresh calendar instead. A Component
 * owns a whole tree; raw pointers borrow from it, or are handed over when added to a parent.
 */
#include "homeworktask.h"

#include "homeworkdue.h"

#include <QCoreApplication>
#include <QUuid>

#include <libical/ical.h>

#include <algorithm>
#include <memory>

namespace core
{

namespace
{
// Freeing a component frees its children too, so a Component must hold a root and not something
// already added to a parent.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

const char* const ProductId = "-//Tavelin//Homework//EN";
// Marks the reminders Tavelin adds, so that a write replaces its own and
// leaves any other alarm alone.
const char* const ReminderMark = "X-TAVELIN-REMINDER";
// The row's value where it names no due moment; the description shows it
// to other programs.
const char* const UndatedMark = "X-TAVELIN-UNDATED";
// A task due on a day, without a time, is due by the end of it.
const QTime EndOfDay(23, 59);

// libical's default is to abort on some errors in what it parses.
void QuietLibical()
{
    icalerror_set_errors_are_fatal(0);
}

// libical returns null for a property that is absent, which becomes an empty string here. The
// result is a copy, so it outlives the component it came from.
QString Text(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// A line break, NUL or Ctrl-Z would split hw.dat's line or end its data.
QString OneLine(QString text)
{
    // Each character is swapped for one space, so the length stays the same and a CR LF pair
    // becomes two spaces.
    for (QChar& c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x1a) || c == QChar(0))
            c = QLatin1Char(' ');
    }
    return text;
}

// Whole seconds only: milliseconds are dropped. The 0 says that the value is a time and not a bare
// date.
icaltimetype Utc(const QDateTime& moment)
{
    return icaltime_from_timet_with_zone(time_t(moment.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

// Walks with the cursor libical keeps inside the component, so calling this in the middle of
// another property walk over the same component would disturb that walk.
icalproperty* XProperty(icalcomponent* component, const char* name)
{
    for (icalproperty* property = icalcomponent_get_first_property(component, ICAL_X_PROPERTY);
         property; property = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(property), name) == 0)
            return property;
    }
    return nullptr;
}

void RemoveAll(icalcomponent* component, icalproperty_kind kind)
{
    // Starts again from the first property each round, because removing one upsets a walk in
    // progress. Removal merely detaches the property, so it has to be freed as well.
    while (icalproperty* property = icalcomponent_get_first_property(component, kind)) {
        icalcomponent_remove_property(component, property);
        icalproperty_free(property);
    }
}

void RemoveX(icalcomponent* component, const char* name)
{
    while (icalproperty* property = XProperty(component, name)) {
        icalcomponent_remove_property(component, property);
        icalproperty_free(property);
    }
}

void AddX(icalcomponent* component, const char* name, const QString& value)
{
    icalproperty* property = icalproperty_new_x(value.toUtf8().constData());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(component, property);
}

// The task itself: the first VTODO that is no single changed occurrence of
// a repeating one.
icalcomponent* MasterTodo(icalcomponent* root)
{
    if (!root)
        return nullptr;
    const icalcomponent_kind kind = icalcomponent_isa(root);
    if (kind == ICAL_VTODO_COMPONENT)
        return root;
    // Text with several top-level components parses to an XROOT holding them all; the first child
    // that yields a task wins.
    if (kind == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* calendar = icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT);
             calendar; calendar = icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT)) {
            if (icalcomponent* todo = MasterTodo(calendar))
                return todo;
        }
        return nullptr;
    }
    if (kind != ICAL_VCALENDAR_COMPONENT)
        return nullptr;
    for (icalcomponent* todo = icalcomponent_get_first_component(root, ICAL_VTODO_COMPONENT); todo;
         todo = icalcomponent_get_next_component(root, ICAL_VTODO_COMPONENT)) {
        if (!icalcomponent_get_first_property(todo, ICAL_RECURRENCEID_PROPERTY))
            return todo;
    }
    return nullptr;
}

// Tells an item of another kind from one that cannot be read. Depth 2 is enough for an XROOT (0),
// its calendar (1) and an event in that (2).
bool HoldsOtherComponent(icalcomponent* component, int depth = 0)
{
    if (!component || depth > 2)
        return false;
    switch (icalcomponent_isa(component)) {
    case ICAL_VEVENT_COMPONENT:
    case ICAL_VJOURNAL_COMPONENT:
    case ICAL_VFREEBUSY_COMPONENT:
        return true;
    default:
        break;
    }
    for (icalcomponent* child = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT);
         child; child = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        if (HoldsOtherComponent(child, depth + 1))
            return true;
    }
    return false;
}

std::optional<QDateTime> DueOf(icalcomponent* todo)
{
    // Asked first because libical's getter can also work out a due time from DTSTART and DURATION,
    // and here a task counts as due only if it has a DUE of its own.
    if (!icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY))
        return std::nullopt;
    const icaltimetype due = icalcomponent_get_due(todo);
    if (icaltime_is_null_time(due) || due.year < 1 || due.year > 9999)
        return std::nullopt;
    const QDate date(due.year, due.month, due.day);
    if (!date.isValid())
        return std::nullopt;
    // The end of the day is taken in local time: at two hours ahead of UTC, a task due on 3 May
    // gives 3 May 21:59 UTC.
    if (due.is_date)
        return QDateTime(date, EndOfDay).toUTC();
    // The time is read in its own zone, so the moment is the same whatever zone this computer is
    // in.
    if (due.zone) {
        const time_t seconds = icaltime_as_timet_with_zone(due, due.zone);
        return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
    }
    // A floating time is the same wall-clock time wherever the student is,
    // as a row's own value is.
    const QTime time(due.hour, due.minute, due.second);
    if (!time.isValid())
        return std::nullopt;
    return QDateTime(date, time).toUTC();
}

// Programs mark a finished task in different ways, so any one sign is enough: PERCENT-COMPLETE:100
// counts as done even beside STATUS:NEEDS-ACTION.
bool IsDone(icalcomponent* todo)
{
    if (icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY))
        return true;
    if (icalproperty* percent =
            icalcomponent_get_first_property(todo, ICAL_PERCENTCOMPLETE_PROPERTY)) {
        if (icalproperty_get_percentcomplete(percent) >= 100)
            return true;
    }
    if (!icalcomponent_get_first_property(todo, ICAL_STATUS_PROPERTY))
        return false;
    const icalproperty_status status = icalcomponent_get_status(todo);
    return status == ICAL_STATUS_COMPLETED || status == ICAL_STATUS_CANCELLED;
}

TaskContent ContentOf(icalcomponent* todo)
{
    TaskContent content;
    content.name = OneLine(Text(icalcomponent_get_summary(todo)));
    content.due = DueOf(todo);
    // A readable DUE wins; the mark's text is looked at only without one, so due and undated are
    // not both filled.
    if (!content.due) {
        if (icalproperty* undated = XProperty(todo, UndatedMark))
            content.undated = OneLine(Text(icalproperty_get_x(undated)));
    }
    return content;
}

void Stamp(icalcomponent* todo, const QDateTime& now)
{
    // The old stamps go first, since adding a property does not replace one of the same kind.
    // CREATED is left as it was.
    RemoveAll(todo, ICAL_DTSTAMP_PROPERTY);
    RemoveAll(todo, ICAL_LASTMODIFIED_PROPERTY);
    icalcomponent_add_property(todo, icalproperty_new_dtstamp(Utc(now)));
    icalcomponent_add_property(todo, icalproperty_new_lastmodified(Utc(now)));
}

icalcomponent* Reminder(const char* trigger, const char* mark, const QString& name)
{
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(alarm, icalproperty_new_description(name.toUtf8().constData()));
    icalproperty* when = icalproperty_new_trigger(icaltriggertype_from_string(trigger));
    // A trigger counts from the task's start unless told otherwise; RELATED=END ties it to the due
    // moment. For a task due 5 May 16:00, -P1D fires on 4 May at 16:00.
    icalproperty_add_parameter(when, icalparameter_new_related(ICAL_RELATED_END));
    icalcomponent_add_property(alarm, when);
    AddX(alarm, ReminderMark, QString::fromLatin1(mark));
    return alarm;
}

// Collects the alarms before the callers touch them, because removing one during the walk would
// upset libical's cursor in the task.
QList<icalcomponent*> OwnReminders(icalcomponent* todo)
{
    QList<icalcomponent*> own;
    for (icalcomponent* alarm = icalcomponent_get_first_component(todo, ICAL_VALARM_COMPONENT);
         alarm; alarm = icalcomponent_get_next_component(todo, ICAL_VALARM_COMPONENT)) {
        if (XProperty(alarm, ReminderMark))
            own.append(alarm);
    }
    return own;
}

// A reminder the day before the due moment and one at it, as Tavelin's own
// reminders come, so a phone reminds too.
void SetReminders(icalcomponent* todo, bool due, const QString& name)
{
    // Old reminders go whether or not new ones follow, so repeated writes leave two for a task
    // with a due moment and none for one without.
    for (icalcomponent* alarm : OwnReminders(todo)) {
        icalcomponent_remove_component(todo, alarm);
        icalcomponent_free(alarm);
    }
    if (!due)
        return;
    icalcomponent_add_component(todo, Reminder("-P1D", "DAY-BEFORE", name));
    icalcomponent_add_component(todo, Reminder("PT0S", "DUE", name));
}

// The reminders show the name as their description, so a change of name alone has to rewrite them
// too, or a phone would go on showing the old one.
void SetName(icalcomponent* todo, const QString& name)
{
    icalcomponent_set_summary(todo, name.toUtf8().constData());
    for (icalcomponent* alarm : OwnReminders(todo)) {
        RemoveAll(alarm, ICAL_DESCRIPTION_PROPERTY);
        icalcomponent_add_property(alarm, icalproperty_new_description(name.toUtf8().constData()));
    }
}

QString Description(icalcomponent* todo)
{
    icalproperty* description = icalcomponent_get_first_property(todo, ICAL_DESCRIPTION_PROPERTY);
    return description ? Text(icalproperty_get_description(description)) : QString();
}

// The due moment, or the value's text where it names none. The text also
// goes to the description, for other programs to show, where that holds
// nothing else than what Tavelin put there.
void SetDue(icalcomponent* todo, const TaskContent& content)
{
    // The old mark and description must be compared before anything is removed. With the mark
    // "next week", a description "next week" is replaced, while "bring the atlas" is kept.
    QString previous;
    if (icalproperty* undated = XProperty(todo, UndatedMark))
        previous = Text(icalproperty_get_x(undated));
    const QString description = Description(todo);
    const bool ownDescription =
        !icalcomponent_get_first_property(todo, ICAL_DESCRIPTION_PROPERTY) ||
        (!previous.isEmpty() && description == previous);
    RemoveAll(todo, ICAL_DUE_PROPERTY);
    // DUE and DURATION exclude each other.
    RemoveAll(todo, ICAL_DURATION_PROPERTY);
    RemoveX(todo, UndatedMark);
    if (ownDescription)
        RemoveAll(todo, ICAL_DESCRIPTION_PROPERTY);
    if (content.due) {
        icalcomponent_add_property(todo, icalproperty_new_due(Utc(*content.due)));
    } else if (!content.undated.isEmpty()) {
        AddX(todo, UndatedMark, content.undated);
        if (ownDescription)
            icalcomponent_add_property(
                todo, icalproperty_new_description(content.undated.toUtf8().constData()));
    }
    // The name comes from the task's SUMMARY and not from content, because a write of the due part
    // alone leaves the name on the server as it is.
    SetReminders(todo, content.due.has_value(), Text(icalcomponent_get_summary(todo)));
}

// The caller takes ownership and hands it on by adding the task to a calendar. The name is set
// before the due part, which reads it back for the reminders.
icalcomponent* NewTodo(const QString& uid, const TaskContent& content, const QDateTime& now)
{
    icalcomponent* todo = icalcomponent_new(ICAL_VTODO_COMPONENT);
    icalcomponent_add_property(todo, icalproperty_new_uid(uid.toUtf8().constData()));
    icalcomponent_add_property(todo, icalproperty_new_created(Utc(now)));
    Stamp(todo, now);
    icalcomponent_add_property(todo, icalproperty_new_status(ICAL_STATUS_NEEDSACTION));
    SetName(todo, content.name);
    SetDue(todo, content);
    return todo;
}

Component NewCalendar()
{
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(ProductId));
    return calendar;
}

QByteArray Bytes(icalcomponent* component)
{
    // The _r variant returns a buffer that belongs to the caller, so it is copied and then freed
    // through libical.
    char* text = icalcomponent_as_ical_string_r(component);
    QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

// Calendars nest a few levels (a calendar, a task, an alarm); libical reads
// and frees components by recursion, so a hostile item nesting thousands
// would overflow the stack.
bool NestsTooDeep(const QByteArray& ics)
{
    constexpr int MaxDepth = 8;
    int depth = 0;
    for (qsizetype at = 0; at < ics.size();) {
        qsizetype end = ics.indexOf('\n', at);
        if (end < 0)
            end = ics.size();
        const QByteArray line = ics.mid(at, end - at).trimmed().toUpper();
        if (line.startsWith("BEGIN:") && ++depth > MaxDepth)
            return true;
        if (line.startsWith("END:"))
            --depth;
        at = end + 1;
    }
    return false;
}

// Gives null for text nested too deep or holding no component; MasterTodo and HoldsOtherComponent
// both accept that null.
Component Parse(const QByteArray& ics)
{
    QuietLibical();
    if (NestsTooDeep(ics))
        return nullptr;
    // libical reads up to a NUL; what follows one is no iCalendar anyway.
    return Component(icalparser_parse_string(ics.constData()));
}

// The item's own calendar, to be written back whole.
icalcomponent* CalendarOf(icalcomponent* todo)
{
    icalcomponent* parent = icalcomponent_get_parent(todo);
    return parent && icalcomponent_isa(parent) == ICAL_VCALENDAR_COMPONENT ? parent : todo;
}

template <typename Change>
std::optional<QByteArray> Changed(const QByteArray& ics, const QDateTime& now, Change change)
{
    const Component root = Parse(ics);
    icalcomponent* todo = MasterTodo(root.get());
    if (!todo)
        return std::nullopt;
    change(todo);
    Stamp(todo, now);
    return Bytes(CalendarOf(todo));
}
} // namespace

bool TaskContent::sameDue(const TaskContent& other) const
{
    // Once either side has a due moment, the texts no longer matter: a dated and an undated
    // content differ, and two dated ones are compared as moments, whatever their time zones.
    if (due || other.due)
        return due && other.due && due->toMSecsSinceEpoch() == other.due->toMSecsSinceEpoch();
    return undated == other.undated;
}

TaskContent ContentOfRow(const HomeworkRow& row)
{
    TaskContent content{row.name, std::nullopt, QString()};
    if (const std::optional<QDateTime> due = HomeworkDueMoment(row.value))
        content.due = due->toUTC();
    else
        content.undated = row.value;
    return content;
}

HomeworkRow RowOfContent(const TaskContent& content)
{
    QString value;
    if (content.due) {
        // The moment is stored in UTC but a row holds local wall-clock time, so it is converted
        // before it is split into date and time.
        const QDateTime local = content.due->toLocalTime();
        value = HomeworkDue(local.date(), local.time());
    } else {
        // hw.dat parts name from value at the value's last "=".
        value = OneLine(content.undated).replace(QLatin1Char('='), QLatin1Char(' '));
    }
    return MakeHomeworkRow(OneLine(content.name), value);
}

TaskItem ReadTaskItem(const QByteArray& ics)
{
    const Component root = Parse(ics);
    TaskItem item;
    icalcomponent* todo = MasterTodo(root.get());
    // The task is looked for first, so a calendar with both an event and a task counts as a Task.
    // The returns that set problem rely on kind starting as Unreadable.
    if (!todo) {
        if (HoldsOtherComponent(root.get())) {
            item.kind = TaskItem::NotATask;
            return item;
        }
        item.problem = QCoreApplication::translate("HomeworkTask", "it is not iCalendar data");
        return item;
    }
    const QString uid = Text(icalcomponent_get_uid(todo));
    // A UID with a control character in it would not survive being written
    // again.
    const bool garbled =
        std::any_of(uid.cbegin(), uid.cend(), [](QChar c) { return c.unicode() < 0x20; });
    if (uid.isEmpty() || garbled) {
        item.problem = QCoreApplication::translate("HomeworkTask", "its task has no UID");
        return item;
    }
    item.kind = TaskItem::Task;
    item.task = {uid, ContentOf(todo), IsDone(todo)};
    return item;
}

QByteArray NewTaskItem(const QString& uid, const TaskContent& content, const QDateTime& now)
{
    QuietLibical();
    Component calendar = NewCalendar();
    icalcomponent_add_component(calendar.get(), NewTodo(uid, content, now));
    return Bytes(calendar.get());
}

// parts is a bit mask: 1 sets the name, 2 the due part, 3 both. The stamps are renewed in each
// case.
std::optional<QByteArray> ChangedTaskItem(const QByteArray& ics, const TaskContent& content,
                                          TaskParts parts, const QDateTime& now)
{
    return Changed(ics, now, [&](icalcomponent* todo) {
        if (parts & int(TaskPart::Name))
            SetName(todo, content.name);
        if (parts & int(TaskPart::Due))
            SetDue(todo, content);
    });
}

std::optional<QByteArray> CompletedTaskItem(const QByteArray& ics, const QDateTime& now)
{
    return Changed(ics, now, [&](icalcomponent* todo) {
        // All three signs of completion are cleared and set afresh, so none is doubled or
        // contradicts another, and IsDone finds the task done when it is read back.
        RemoveAll(todo, ICAL_STATUS_PROPERTY);
        RemoveAll(todo, ICAL_COMPLETED_PROPERTY);
        RemoveAll(todo, ICAL_PERCENTCOMPLETE_PROPERTY);
        icalcomponent_add_property(todo, icalproperty_new_status(ICAL_STATUS_COMPLETED));
        icalcomponent_add_property(todo, icalproperty_new_completed(Utc(now)));
        icalcomponent_add_property(todo, icalproperty_new_percentcomplete(100));
    });
}

// All tasks share one calendar and one stamp; an empty list gives a calendar without tasks.
QByteArray TaskCalendar(const QList<std::pair<QString, TaskContent>>& tasks, const QDateTime& now)
{
    QuietLibical();
    Component calendar = NewCalendar();
    for (const auto& [uid, content] : tasks)
        icalcomponent_add_component(calendar.get(), NewTodo(uid, content, now));
    return Bytes(calendar.get());
}

// A random UUID as plain text has no control characters, so ReadTaskItem accepts it when the task
// comes back.
QString NewTaskUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace core
