#include "homeworkpage.h"

#include "cuttextdelegate.h"
#include "datafiles.h"
#include "homeworkfile.h"
#include "labelled.h"
#include "pickers.h"
#include "place.h"
#include "readable.h"
#include "regional.h"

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

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

void SetRow(QTableWidget* table, int index, const core::HomeworkRow& row)
{
    QTableWidgetItem* name = Cell(row.name);
    name->setData(RowTextRole, row.text);
    table->setItem(index, 0, name);
    table->setItem(index, 1, Cell(row.value));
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

HomeworkPage::HomeworkPage(DataFiles& files, QWidget* parent) : QWidget(parent), files(files)
{
    buildList();
    buildListMenu();
    buildAddForm();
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
        SetRow(list, selected, row);
        return;
    }
    const int index = list->rowCount();
    list->insertRow(index);
    SetRow(list, index, row);
    KeepCursor(list);
    list->scrollToItem(list->item(index, 0));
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
    for (int i = 0; i < rows.size(); ++i)
        SetRow(list, first + i, rows[i]);
    KeepCursor(list);
    list->setUpdatesEnabled(true);
}
