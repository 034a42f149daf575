#include "homeworkpage.h"

#include "cuttextdelegate.h"
#include "datafiles.h"
#include "homeworkdue.h"
#include "homeworkfile.h"
#include "labelled.h"
#include "pickers.h"
#include "place.h"
#include "readable.h"
#include "regional.h"
#include "services.h"
#include "timekeeper.h"

#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTimeEdit>

namespace
{
// Where the due pickers start, whatever today is: the program's own values
// since its first version (test_homework pins them).
const QDate DuePickerStartDate(2006, 11, 1);
const QTime DuePickerStartTime(11, 51, 43);

// The row's text as it goes to "hw.dat" rides on its name cell.
constexpr int RowTextRole = Qt::UserRole;
// The due moment read from the value, as a local date and time (invalid
// where the value reads as none), rides on the value cell.
constexpr int DueRole = Qt::UserRole + 1;
// The UID of the task the row is, with the homework sync on, rides on the
// name cell too.
constexpr int UidRole = Qt::UserRole + 2;

// Past-due rows: a red that reads on the list's light background, or a
// lighter one on a dark background.
const QColor PastDueOnLight(0xb0, 0x00, 0x20);
const QColor PastDueOnDark(0xff, 0x8a, 0x80);
// A notification of several names this many homework, then counts the rest.
constexpr qsizetype SummaryNames = 8;

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

void SetRow(QTableWidget* table, int index, const core::HomeworkRow& row,
            core::HomeworkDueReader& dues)
{
    QTableWidgetItem* name = Cell(row.name);
    name->setData(RowTextRole, row.text);
    table->setItem(index, 0, name);
    QTableWidgetItem* value = Cell(row.value);
    value->setData(DueRole, dues.read(row.value).value_or(QDateTime()));
    table->setItem(index, 1, value);
}

// Sets only what changes: each setting redraws the cell.
void SetData(QTableWidgetItem* item, int role, const QVariant& value)
{
    if (item && item->data(role) != value)
        item->setData(role, value);
}

QString CellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Like any grid, the list always has a row under its cursor while it has rows,
// so Delete works without clicking a row first.
void KeepCursor(QTableWidget* table)
{
    if (table->rowCount() > 0 && table->currentRow() < 0)
        table->setCurrentCell(0, 0);
}
} // namespace

HomeworkPage::HomeworkPage(platform::Services& services, DataFiles& files, Timekeeper& timekeeper,
                           QWidget* parent)
    : QWidget(parent), services(services), files(files), timekeeper(timekeeper),
      reminders(services.now().toMSecsSinceEpoch())
{
    buildList();
    buildListMenu();
    buildAddForm();
    syncStatus = PlaceLabel(this, "syncStatus", {5, 225, 538, 15}, QString());
    syncStatus->hide();
    timekeeper.serve(Timekeeper::For::Homework,
                     {[this](const QDateTime& now) { remindWhatIsDue(now); },
                      [this](const QDateTime& now) { clockSet(now); }});
}

void HomeworkPage::buildList()
{
    list = Place<QTableWidget>(this, "list", {5, 9, 538, 125});
    list->setColumnCount(2);
    list->setHorizontalHeaderLabels({tr("Name"), tr("Date & Time")});
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    list->setColumnWidth(0, 150);
    // The due date fills what is left (384 pixels while no scroll bar
    // shows), so an ordinary row never needs a horizontal scroll bar.
    list->horizontalHeader()->setStretchLastSection(true);
    list->setItemDelegate(new CutTextDelegate(list));
    list->verticalHeader()->hide();
    // Rows as compact as a text line, so the list shows several at once.
    list->verticalHeader()->setMinimumSectionSize(1);
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
    list->setFrameStyle(QFrame::Box | QFrame::Plain);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setShowGrid(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list instead of walking its cells.
    list->setTabKeyNavigation(false);
    list->setAccessibleName(tr("Home work list"));
    // The hint is kept for assistive tools only: hover hints are not shown.
    list->setAccessibleDescription(tr("to Delete a HW: Select it and  Press [ Del ]"));
    list->installEventFilter(this);
}

// The right button offers what the Delete key does.
void HomeworkPage::buildListMenu()
{
    listMenu = new QMenu(list);
    listMenu->setObjectName(QStringLiteral("listMenu"));
    QAction* remove = listMenu->addAction(tr("Delete"));
    remove->setObjectName(QStringLiteral("deleteAction"));
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    connect(remove, &QAction::triggered, this, &HomeworkPage::deleteSelected);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const int row = list->rowAt(at.y());
        if (row < 0)
            return;
        list->setCurrentCell(row, 0);
        listMenu->popup(list->viewport()->mapToGlobal(at));
    });
}

void HomeworkPage::buildAddForm()
{
    addGroup = Place<QGroupBox>(this, "addGroup", {5, 140, 538, 84});
    addGroup->setTitle(tr("Add a Home Work"));

    // No buddy, so the ampersand is shown as it is.
    dueLabel = PlaceLabel(addGroup, "dueLabel", {19, 24, 111, 16}, tr("Select Date & Time"));
    dueDate = Place<DatePicker>(addGroup, "dueDate", {138, 20, 98, 25});
    dueDate->setDisplayFormat(core::ShortDateFormat());
    dueDate->setCalendarPopup(true);
    dueDate->setDate(DuePickerStartDate);
    //: Follows the label's words in the date picker's name for screen readers.
    NameAfterLabel(dueDate, dueLabel, tr(" (date)"));
    dueTime = Place<TimePicker>(addGroup, "dueTime", {242, 20, 103, 25});
    dueTime->setDisplayFormat(core::LongTimeFormat());
    dueTime->setTime(DuePickerStartTime);
    //: Follows the label's words in the time picker's name for screen readers.
    NameAfterLabel(dueTime, dueLabel, tr(" (time)"));

    nameLabel = PlaceLabel(addGroup, "nameLabel", {19, 56, 116, 16}, tr("Name of the H.Work"));
    name = Place<QLineEdit>(addGroup, "name", {138, 51, 207, 24});
    //: The homework name the form starts with, short for "Math Exercise";
    //: the student types over it.
    name->setText(tr("Math Ex"));
    NameAfterLabel(name, nameLabel);
    // Return in the name adds the homework, as the big button beside it does.
    connect(name, &QLineEdit::returnPressed, this, &HomeworkPage::addHomework);

    addButton = PlaceButton(addGroup, "addButton", {376, 20, 153, 53}, tr("ADD"));
    addButton->setAccessibleName(tr("Add the homework"));
    QFont font = addButton->font();
    font.setPixelSize(21);
    font.setBold(true);
    font.setUnderline(true);
    addButton->setFont(font);
    KeepReadable(addButton, QPalette::ButtonText, QPalette::Button, QColor(0, 128, 0),
                 QColor(0x5f, 0xd3, 0x5f));
    connect(addButton, &QPushButton::clicked, this, &HomeworkPage::addHomework);
}

bool HomeworkPage::eventFilter(QObject* watched, QEvent* event)
{
    // The mark's colour is chosen for the list's background.
    if (watched == list && event->type() == QEvent::PaletteChange)
        markPastDue(dues(), services.now());
    if (watched == list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteSelected();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void HomeworkPage::addHomework()
{
    rowsChanged = true;
    const core::HomeworkRow row =
        core::MakeHomeworkRow(name->text(), core::HomeworkDue(dueDate->date(), dueTime->time()));
    // A selected row left blank by a "=" line in "hw.dat" is filled rather
    // than kept as an empty entry.
    const int selected = list->currentRow();
    if (selected >= 0 && CellText(list, selected, 0).isEmpty() &&
        CellText(list, selected, 1).isEmpty()) {
        core::HomeworkDueReader reader;
        SetRow(list, selected, row, reader);
        rowsChangedAt(services.now());
        emit rowsEdited();
        return;
    }
    const int index = list->rowCount();
    list->insertRow(index);
    core::HomeworkDueReader reader;
    SetRow(list, index, row, reader);
    KeepCursor(list);
    list->scrollToItem(list->item(index, 0));
    rowsChangedAt(services.now());
    emit rowsEdited();
}

void HomeworkPage::deleteSelected()
{
    const int count = list->rowCount();
    const int selected = list->currentRow();
    if (count == 0 || selected < 0)
        return;
    rowsChanged = true;
    // Deleting the last row leaves the cursor on the row above it; any other
    // row hands the cursor to the row that takes its place.
    const int next = selected == count - 1 ? selected - 1 : selected;
    if (next >= 0 && next != selected)
        list->setCurrentCell(next, 0);
    list->removeRow(selected);
    if (next >= 0)
        list->setCurrentCell(next, 0);
    rescheduleReminders(dues());
    emit rowsEdited();
}

void HomeworkPage::save()
{
    if (files.keepUnread(core::DataFile::Homework, rowsChanged))
        return;
    QStringList texts;
    const int count = list->rowCount();
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QTableWidgetItem* item = list->item(i, 0);
        texts.append(item ? item->data(RowTextRole).toString() : QStringLiteral("="));
    }
    files.saveText(core::DataFile::Homework, core::HomeworkFileText(texts));
}

QList<core::LocalRow> HomeworkPage::syncRows() const
{
    QList<core::LocalRow> rows;
    const int count = list->rowCount();
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QTableWidgetItem* item = list->item(i, 0);
        rows.append({item ? item->data(UidRole).toString() : QString(),
                     item ? item->data(RowTextRole).toString() : QStringLiteral("=")});
    }
    return rows;
}

void HomeworkPage::applySyncedRows(const QList<core::LocalRow>& rows)
{
    const QList<core::LocalRow> before = syncRows();
    bool sameTexts = before.size() == rows.size();
    for (qsizetype i = 0; sameTexts && i < rows.size(); ++i)
        sameTexts = before[i].text == rows[i].text;
    if (!sameTexts) {
        rowsChanged = true;
        const int current = list->currentRow();
        list->setUpdatesEnabled(false);
        list->setRowCount(int(rows.size()));
        core::HomeworkDueReader reader;
        for (int i = 0; i < rows.size(); ++i)
            SetRow(list, i, core::HomeworkRowsFromLines({rows[i].text}).constFirst(), reader);
        if (current >= 0 && current < list->rowCount())
            list->setCurrentCell(current, 0);
        KeepCursor(list);
        list->setUpdatesEnabled(true);
        rowsChangedAt(services.now());
    }
    for (int i = 0; i < rows.size(); ++i) {
        if (QTableWidgetItem* item = list->item(i, 0))
            SetData(item, UidRole, rows[i].uid);
    }
}

void HomeworkPage::setSyncStatus(const QString& text)
{
    syncStatus->setText(text);
    syncStatus->setAccessibleName(text);
    syncStatus->setVisible(!text.isEmpty());
}

void HomeworkPage::load()
{
    const std::optional<QStringList> lines = files.loadLines(core::DataFile::Homework);
    if (!lines)
        return;
    const QList<core::HomeworkRow> rows = core::HomeworkRowsFromLines(*lines);
    if (rows.isEmpty())
        return;
    // One resize and no repaint per row keeps a long list quick to load.
    list->setUpdatesEnabled(false);
    const int first = list->rowCount();
    list->setRowCount(first + int(rows.size()));
    core::HomeworkDueReader reader;
    for (int i = 0; i < rows.size(); ++i)
        SetRow(list, first + i, rows[i], reader);
    KeepCursor(list);
    const QDateTime now = services.now();
    const QList<QDateTime> moments = dues();
    markPastDue(moments, now);
    list->setUpdatesEnabled(true);
    tellWhatIsDue(moments, now);
    rescheduleReminders(moments);
}

QList<QDateTime> HomeworkPage::dues() const
{
    QList<QDateTime> moments;
    const int count = list->rowCount();
    moments.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QTableWidgetItem* item = list->item(i, 1);
        const QDateTime due = item ? item->data(DueRole).toDateTime() : QDateTime();
        // Made again from the local date and time, so the moment follows a
        // change of the time zone; in UTC, so nothing converts it again.
        moments.append(due.isValid() ? QDateTime(due.date(), due.time()).toUTC() : QDateTime());
    }
    return moments;
}

void HomeworkPage::rescheduleReminders(const QList<QDateTime>& moments)
{
    reminders.duesChanged(moments);
    timekeeper.want(Timekeeper::For::Homework, reminders.nextMsecs());
}

void HomeworkPage::rowsChangedAt(const QDateTime& now)
{
    const QList<QDateTime> moments = dues();
    markPastDue(moments, now);
    rescheduleReminders(moments);
}

void HomeworkPage::remindWhatIsDue(const QDateTime& now)
{
    const QList<QDateTime> moments = dues();
    remind(moments, reminders.lookAt(moments, now.toMSecsSinceEpoch()), now);
}

void HomeworkPage::clockSet(const QDateTime& now)
{
    const QList<QDateTime> moments = dues();
    remind(moments, reminders.clockSet(moments, now.toMSecsSinceEpoch()), now);
}

// One look at the clock, one notification, however many reminders it finds
// (a list of thousands due in the same second, a computer woken after
// hours): a homework alone is named in its line, several are counted.
void HomeworkPage::remind(const QList<QDateTime>& moments, const QList<core::DueReminder>& told,
                          const QDateTime& now)
{
    if (told.size() == 1) {
        const qsizetype index = told.first().index;
        emit reminder(
            tr("Homework due: %1 — %2")
                .arg(CellText(list, int(index), 0), core::DueWhen(moments[index], now.date())),
            QString());
    } else if (told.size() > 1) {
        QList<qsizetype> due;
        due.reserve(told.size());
        bool dayBefore = false;
        for (const core::DueReminder& reminder : told) {
            due.append(reminder.index);
            dayBefore = dayBefore || reminder.reminder == core::Reminder::DayBefore;
        }
        const int count = int(due.size());
        emit reminder(dayBefore ? tr("%n homework due within a day", nullptr, count)
                                : tr("%n homework due now", nullptr, count),
                      dueLines(due, moments, now, false));
    }
    markPastDue(moments, now);
    timekeeper.want(Timekeeper::For::Homework, reminders.nextMsecs());
}

// At the start, one notification for everything past due or due within a
// day, rather than one each.
void HomeworkPage::tellWhatIsDue(const QList<QDateTime>& moments, const QDateTime& now)
{
    const QList<qsizetype> due = core::DueSoonOrPast(moments, now);
    if (due.isEmpty())
        return;
    emit reminder(tr("%n homework past due or due within a day", nullptr, int(due.size())),
                  dueLines(due, moments, now, true));
}

QString HomeworkPage::dueLines(const QList<qsizetype>& due, const QList<QDateTime>& moments,
                               const QDateTime& now, bool pastDueSaid) const
{
    QStringList lines;
    for (qsizetype i = 0; i < std::min(due.size(), SummaryNames); ++i) {
        const QDateTime& moment = moments[due[i]];
        const QString when = core::DueWhen(moment, now.date());
        lines.append(tr("%1 — %2").arg(CellText(list, int(due[i]), 0),
                                       pastDueSaid && core::PastDue(moment, now.toMSecsSinceEpoch())
                                           ? tr("past due since %1").arg(when)
                                           : when));
    }
    if (due.size() > SummaryNames)
        lines.append(tr("and %n more", nullptr, int(due.size() - SummaryNames)));
    return lines.join(QLatin1Char('\n'));
}

void HomeworkPage::markPastDue(const QList<QDateTime>& moments, const QDateTime& now)
{
    const QColor colour =
        ReadableOn(list->palette().color(QPalette::Base), PastDueOnLight, PastDueOnDark);
    const qint64 nowMsecs = now.toMSecsSinceEpoch();
    for (int i = 0; i < moments.size(); ++i) {
        const bool past = core::PastDue(moments[i], nowMsecs);
        for (int column = 0; column < 2; ++column)
            SetData(list->item(i, column), Qt::ForegroundRole,
                    past ? QVariant(colour) : QVariant());
        // The due moment as the row shows it.
        SetData(list->item(i, 1), Qt::ToolTipRole,
                past ? tr("Past due since %1").arg(CellText(list, i, 1)) : QVariant());
    }
}
