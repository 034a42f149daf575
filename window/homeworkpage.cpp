#include "homeworkpage.h"

#include "cuttextdelegate.h"
#include "datafiles.h"
#include "dueeditor.h"
#include "homeworkdue.h"
#include "homeworkfile.h"
#include "homeworklist.h"
#include "labelled.h"
#include "pickers.h"
#include "place.h"
#include "readable.h"
#include "regional.h"
#include "services.h"
#include "timekeeper.h"

#include <QContextMenuEvent>
#include <QDateEdit>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimeEdit>

namespace
{
// Where the time picker starts, whatever the time: the program's own value
// since its first version (test_homework pins it). The date picker starts
// at tomorrow.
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
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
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

// Where the last close left "hw.dat": every close writes it anew, whether
// or not its rows changed. Nothing where it is not there (a first start).
std::optional<QDateTime> LastClose(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return std::nullopt;
    return file.lastModified();
}

// Like any grid, the list always has a row under its cursor while it has rows,
// so Delete works without clicking a row first.
void KeepCursor(QTableWidget* table)
{
    if (table->rowCount() > 0 && table->currentRow() < 0)
        table->setCurrentCell(0, 0);
}
} // namespace

// The list's cells edited in place: the page makes, fills and commits the
// editors; the delegate only hands them on.
class HomeworkPage::CellEditing : public CutTextDelegate
{
public:
    CellEditing(HomeworkPage& page, QObject* parent) : CutTextDelegate(parent), page(page) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        return page.makeEditor(parent, index.column());
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        page.fillEditor(editor, index.row(), index.column());
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        page.commitEditor(editor, index.row(), index.column());
    }
    // The pickers need more than a text line's height, and the date and
    // time more than a narrow column: the editor stands out of its cell,
    // inside the list.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override
    {
        QRect at = option.rect;
        const QSize wanted = editor->sizeHint();
        at.setHeight(std::max(at.height(), wanted.height()));
        at.setWidth(std::max(at.width(), wanted.width()));
        if (const QWidget* room = editor->parentWidget()) {
            if (at.bottom() > room->height())
                at.moveBottom(std::max(room->height(), wanted.height()) - 1);
            at.moveTop(std::max(at.top(), 0));
        }
        editor->setGeometry(at);
    }

private:
    HomeworkPage& page;
};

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
    auto* editing = new CellEditing(*this, list);
    list->setItemDelegate(editing);
    // Connected after the list's own: the editor is closed by then.
    connect(editing, &QAbstractItemDelegate::closeEditor, this, [this] {
        if (std::exchange(sortAfterEdit, false))
            sortRows();
    });
    list->verticalHeader()->hide();
    // Rows as compact as a text line, so the list shows several at once.
    list->verticalHeader()->setMinimumSectionSize(1);
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
    list->setFrameStyle(QFrame::Box | QFrame::Plain);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setShowGrid(true);
    // Double-click or F2 edits the cell; typing alone never does, so a key
    // pressed by mistake changes nothing.
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // A click on a column's title sorts by it, a second one the other way.
    QHeaderView* header = list->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this] { sortRows(); });
    // Tab leaves the list instead of walking its cells.
    list->setTabKeyNavigation(false);
    list->setAccessibleName(tr("Home work list"));
    // The hint is kept for assistive tools only: hover hints are not shown.
    list->setAccessibleDescription(tr("to Delete a HW: Select it and  Press [ Del ]"));
    list->installEventFilter(this);
}

// The right button, or the menu key, offers what the keys and the column
// titles do.
void HomeworkPage::buildListMenu()
{
    listMenu = new QMenu(list);
    listMenu->setObjectName(QStringLiteral("listMenu"));
    editAction = listMenu->addAction(tr("Edit"));
    editAction->setObjectName(QStringLiteral("editAction"));
    // Shown beside the entry; the list's own F2 does the editing.
    editAction->setShortcut(Qt::Key_F2);
    editAction->setShortcutContext(Qt::WidgetShortcut);
    connect(editAction, &QAction::triggered, this, &HomeworkPage::editCurrent);
    deleteAction = listMenu->addAction(tr("Delete"));
    deleteAction->setObjectName(QStringLiteral("deleteAction"));
    deleteAction->setShortcut(QKeySequence::Delete);
    deleteAction->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteAction, &QAction::triggered, this, &HomeworkPage::deleteSelected);
    listMenu->addSeparator();
    QAction* byName = listMenu->addAction(tr("Sort by Name"));
    byName->setObjectName(QStringLiteral("sortByNameAction"));
    connect(byName, &QAction::triggered, this, [this] { sortBy(0); });
    QAction* byDue = listMenu->addAction(tr("Sort by Date && Time"));
    byDue->setObjectName(QStringLiteral("sortByDueAction"));
    connect(byDue, &QAction::triggered, this, [this] { sortBy(1); });
    listMenu->addSeparator();
    QAction* syncSetup = listMenu->addAction(tr("Sync homework…"));
    syncSetup->setObjectName(QStringLiteral("syncSetupAction"));
    connect(syncSetup, &QAction::triggered, this, &HomeworkPage::syncSetupWanted);
    QAction* exportAll = listMenu->addAction(tr("Export homework…"));
    exportAll->setObjectName(QStringLiteral("exportAction"));
    connect(exportAll, &QAction::triggered, this, &HomeworkPage::exportWanted);

    list->viewport()->installEventFilter(this);
}

// From the mouse, the menu is for the row under it; from the keyboard, for
// the row under the cursor.
void HomeworkPage::showListMenu(const QContextMenuEvent& event, bool fromViewport)
{
    QPoint at = fromViewport ? event.pos() : QPoint();
    if (fromViewport) {
        const int row = list->rowAt(at.y());
        if (row >= 0)
            list->setCurrentCell(row, list->columnAt(at.x()) == 1 ? 1 : 0);
    } else if (const QTableWidgetItem* current = list->currentItem()) {
        at = list->visualItemRect(current).center();
    }
    const bool onRow = list->currentRow() >= 0;
    editAction->setEnabled(onRow);
    deleteAction->setEnabled(onRow);
    listMenu->popup(list->viewport()->mapToGlobal(at));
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
    dueDateSet = core::DefaultDueDate(services.now());
    dueDate->setDate(dueDateSet);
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

// A window left open or in the tray for days: the picker the user has not
// touched moves on to the new tomorrow.
void HomeworkPage::showEvent(QShowEvent* event)
{
    const QDate tomorrow = core::DefaultDueDate(services.now());
    if (dueDate->date() == dueDateSet && tomorrow > dueDateSet) {
        dueDateSet = tomorrow;
        dueDate->setDate(tomorrow);
    }
    QWidget::showEvent(event);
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
    if ((watched == list || watched == list->viewport()) && event->type() == QEvent::ContextMenu) {
        showListMenu(*static_cast<QContextMenuEvent*>(event), watched == list->viewport());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void HomeworkPage::addHomework()
{
    const core::HomeworkRow row =
        core::MakeHomeworkRow(name->text(), core::HomeworkDue(dueDate->date(), dueTime->time()));
    // A selected row left blank by a "=" line in "hw.dat" is filled rather
    // than kept as an empty entry.
    const int selected = list->currentRow();
    if (selected >= 0 && CellText(list, selected, 0).isEmpty() &&
        CellText(list, selected, 1).isEmpty()) {
        replaceRow(selected, row);
        return;
    }
    appendRow(row);
}

void HomeworkPage::deleteSelected()
{
    const int selected = list->currentRow();
    if (list->rowCount() <= 0 || selected < 0)
        return;
    const QTableWidgetItem* item = list->item(selected, 0);
    const QString uid = item ? item->data(UidRole).toString() : QString();
    const QString name = CellText(list, selected, 0);
    removeRowAt(selected);
    emit rowDeleted(name, uid);
}

void HomeworkPage::editCurrent()
{
    if (list->currentRow() < 0)
        return;
    QTableWidgetItem* item = list->item(list->currentRow(), std::max(list->currentColumn(), 0));
    if (item)
        list->editItem(item);
}

// The column's sort, ascending first and then the other way, as a click on
// its title does.
void HomeworkPage::sortBy(int column)
{
    QHeaderView* header = list->horizontalHeader();
    const bool again = header->sortIndicatorSection() == column &&
                       header->sortIndicatorOrder() == Qt::AscendingOrder;
    header->setSortIndicator(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QList<core::HomeworkRow> HomeworkPage::rows() const
{
    QList<core::HomeworkRow> all;
    const int count = list->rowCount();
    all.reserve(count);
    for (int i = 0; i < count; ++i)
        all.append(rowAt(i));
    return all;
}

core::HomeworkRow HomeworkPage::rowAt(int index) const
{
    const QTableWidgetItem* item = list->item(index, 0);
    return {CellText(list, index, 0), CellText(list, index, 1),
            item ? item->data(RowTextRole).toString() : QStringLiteral("=")};
}

void HomeworkPage::appendRow(const core::HomeworkRow& row)
{
    rowsChanged = true;
    const int index = list->rowCount();
    list->insertRow(index);
    core::HomeworkDueReader reader;
    SetRow(list, index, row, reader);
    KeepCursor(list);
    const QTableWidgetItem* added = list->item(index, 0);
    rowChanged(true);
    if (!applyingSync)
        list->scrollToItem(added);
}

bool HomeworkPage::replaceRow(int index, const core::HomeworkRow& row, bool fromEditor)
{
    const core::HomeworkRow old = rowAt(index);
    // An editor closed on what it showed keeps the row's line as read, even
    // where that line would be written another way.
    if (fromEditor ? old.name == row.name && old.value == row.value : old.text == row.text)
        return false;
    rowsChanged = true;
    const QTableWidgetItem* before = list->item(index, 0);
    const QVariant uid = before ? before->data(UidRole) : QVariant();
    core::HomeworkDueReader reader;
    SetRow(list, index, row, reader);
    SetData(list->item(index, 0), UidRole, uid);
    // The rows are not moved under an editor still open.
    if (fromEditor)
        sortAfterEdit = true;
    rowChanged(!fromEditor);
    return true;
}

void HomeworkPage::removeRowAt(int index)
{
    rowsChanged = true;
    const int count = list->rowCount();
    const bool current = index == list->currentRow();
    // Deleting the last row leaves the cursor on the row above it; any other
    // row hands the cursor to the row that takes its place.
    const int next = index == count - 1 ? index - 1 : index;
    if (current && next >= 0 && next != index)
        list->setCurrentCell(next, 0);
    list->removeRow(index);
    if (current && next >= 0)
        list->setCurrentCell(next, 0);
    rowChanged(false);
}

void HomeworkPage::rowChanged(bool sort)
{
    if (applyingSync)
        return;
    if (sort)
        sortRows();
    rowsChangedAt(services.now());
    emit rowsEdited();
}

void HomeworkPage::sortRows()
{
    const QHeaderView* header = list->horizontalHeader();
    const int column = header->sortIndicatorSection();
    if (column < 0 || column > 1 || list->rowCount() < 2)
        return;
    const QList<qsizetype> order = core::HomeworkOrder(
        rows(), column == 0 ? core::HomeworkColumn::Name : core::HomeworkColumn::Due,
        header->sortIndicatorOrder());
    bool moved = false;
    for (qsizetype i = 0; i < order.size() && !moved; ++i)
        moved = order[i] != i;
    if (!moved)
        return;
    rowsChanged = true;
    const int current = list->currentRow();
    const int currentColumn = std::max(list->currentColumn(), 0);
    list->setUpdatesEnabled(false);
    QList<QList<QTableWidgetItem*>> taken(order.size());
    for (int i = 0; i < int(order.size()); ++i)
        for (int c = 0; c < 2; ++c)
            taken[i].append(list->takeItem(i, c));
    int newCurrent = -1;
    for (int i = 0; i < int(order.size()); ++i) {
        for (int c = 0; c < 2; ++c)
            list->setItem(i, c, taken[order[i]][c]);
        if (order[i] == current)
            newCurrent = i;
    }
    if (newCurrent >= 0)
        list->setCurrentCell(newCurrent, currentColumn);
    list->setUpdatesEnabled(true);
}

QWidget* HomeworkPage::makeEditor(QWidget* parent, int column) const
{
    if (column == 0) {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("nameEditor"));
        editor->setAccessibleName(tr("Name of the homework"));
        return editor;
    }
    auto* editor = new DueEditor(core::ShortDateFormat(), core::LongTimeFormat(), parent);
    editor->setObjectName(QStringLiteral("dueEditor"));
    editor->dateEdit()->setAccessibleName(tr("Due date"));
    editor->timeEdit()->setAccessibleName(tr("Due time"));
    return editor;
}

void HomeworkPage::fillEditor(QWidget* editor, int row, int column) const
{
    if (auto* text = qobject_cast<QLineEdit*>(editor)) {
        text->setText(CellText(list, row, 0));
        text->selectAll();
        return;
    }
    auto* due = qobject_cast<DueEditor*>(editor);
    if (!due || column != 1)
        return;
    // A value that reads as no moment is edited from where the form's
    // pickers start.
    const QTableWidgetItem* item = list->item(row, 1);
    const QDateTime moment = item ? item->data(DueRole).toDateTime() : QDateTime();
    if (moment.isValid())
        due->setDue(moment.date(), moment.time());
    else
        due->setDue(core::DefaultDueDate(services.now()), DuePickerStartTime);
}

void HomeworkPage::commitEditor(QWidget* editor, int row, int column)
{
    core::HomeworkRow edited = rowAt(row);
    if (auto* text = qobject_cast<QLineEdit*>(editor); text && column == 0)
        edited.name = text->text();
    else if (auto* due = qobject_cast<DueEditor*>(editor); due && column == 1)
        edited.value = core::HomeworkDue(due->date(), due->time());
    else
        return;
    replaceRow(row, core::MakeHomeworkRow(edited.name, edited.value), true);
}

void HomeworkPage::save()
{
    if (files.keepUnread(core::DataFile::Homework, rowsChanged))
        return;
    QStringList texts;
    for (const core::HomeworkRow& row : rows())
        texts.append(row.text);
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

// Row by row, so each row keeps its cells (and an editor open on one its
// place) where the sync changed nothing; sorted and marked once at the end.
void HomeworkPage::applySyncedRows(const QList<core::LocalRow>& rows)
{
    const int count = int(rows.size());
    bool changed = false;
    applyingSync = true;
    list->setUpdatesEnabled(false);
    while (list->rowCount() > count) {
        removeRowAt(list->rowCount() - 1);
        changed = true;
    }
    for (int i = 0; i < count; ++i) {
        const core::HomeworkRow row = core::HomeworkRowsFromLines({rows[i].text}).value(0);
        if (i < list->rowCount()) {
            changed = replaceRow(i, row) || changed;
        } else {
            appendRow(row);
            changed = true;
        }
        SetData(list->item(i, 0), UidRole, rows[i].uid);
    }
    list->setUpdatesEnabled(true);
    applyingSync = false;
    if (changed) {
        sortRows();
        rowsChangedAt(services.now());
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
    const std::optional<QDateTime> lastClose = LastClose(files.path(core::DataFile::Homework));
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
    tellWhatIsDue(moments, now, lastClose);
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

// At the start, one notification for everything due within a day or past
// due since the last close, rather than one each.
void HomeworkPage::tellWhatIsDue(const QList<QDateTime>& moments, const QDateTime& now,
                                 const std::optional<QDateTime>& lastClose)
{
    const QList<qsizetype> due = core::ToldAtStart(moments, now, lastClose);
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
