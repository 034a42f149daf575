// Home Work Reminder page: a list of homework with due dates, kept in "hw.dat".

#include "app/datasteps.h"
#include "app/tform1.h"
#include "pages/homeworkrows.h"
#include "platform/regional.h"

#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>

namespace
{
const QString HomeworkFile = QStringLiteral("hw.dat");

// The row's text as it goes to "hw.dat" rides on its name cell.
constexpr int RowTextRole = Qt::UserRole;

class KeyDownFilter : public QObject
{
public:
    explicit KeyDownFilter(TForm1* form) : QObject(form), form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        form->ValueListEditor1KeyDown(key);
        return key == Qt::Key_Delete;
    }

private:
    TForm1* form;
};

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

void SetRow(QTableWidget* table, int index, const HomeworkRow& row)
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

void TForm1::buildHomeworkPage()
{
    Panel3 = buildPanel("Panel3");

    ValueListEditor1 = new QTableWidget(0, 2, Panel3);
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->setGeometry(5, 9, 538, 125);
    ValueListEditor1->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Date & Time")});
    ValueListEditor1->setColumnWidth(0, 150);
    ValueListEditor1->setColumnWidth(1, 384);
    ValueListEditor1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ValueListEditor1->horizontalHeader()->setStretchLastSection(false);
    ValueListEditor1->verticalHeader()->hide();
    // Rows as compact as a text line, so the list shows several at once.
    ValueListEditor1->verticalHeader()->setMinimumSectionSize(1);
    ValueListEditor1->verticalHeader()->setDefaultSectionSize(
        ValueListEditor1->fontMetrics().height() + 4);
    ValueListEditor1->setFrameStyle(QFrame::Box | QFrame::Plain);
    ValueListEditor1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);
    ValueListEditor1->setShowGrid(true);
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ValueListEditor1->setTabKeyNavigation(false);
    // The hint is kept for assistive tools only: hover hints are not shown.
#if QT_CONFIG(accessibility)
    ValueListEditor1->setAccessibleDescription(
        QStringLiteral("to Delete a HW: Select it and  Press [ Del ]"));
#endif
    ValueListEditor1->installEventFilter(new KeyDownFilter(this));

    GroupBox1 = new QGroupBox(QStringLiteral("Add a Home Work"), Panel3);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(5, 140, 538, 84);

    // No buddy, so the ampersand is shown as it is.
    Label7 = new QLabel(QStringLiteral("Select Date & Time"), GroupBox1);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setGeometry(19, 24, 111, 16);

    DateTimePicker1 = new QDateEdit(QDate(2006, 11, 1), GroupBox1);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setGeometry(138, 20, 98, 25);
    DateTimePicker1->setDisplayFormat(platform::ShortDateFormat());
    DateTimePicker1->setCalendarPopup(true);

    DateTimePicker2 = new QTimeEdit(QTime(11, 51, 43), GroupBox1);
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    DateTimePicker2->setGeometry(242, 20, 103, 25);
    DateTimePicker2->setDisplayFormat(platform::LongTimeFormat());

    Label8 = new QLabel(QStringLiteral("Name of the H.Work"), GroupBox1);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setGeometry(19, 56, 116, 16);

    Edit1 = new QLineEdit(QStringLiteral("Math Ex"), GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(138, 51, 207, 24);

    Button4 = new QPushButton(QStringLiteral("ADD"), GroupBox1);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setGeometry(376, 20, 153, 53);
    QFont font = Button4->font();
    font.setPixelSize(21);
    font.setBold(true);
    font.setUnderline(true);
    Button4->setFont(font);
    QPalette green = Button4->palette();
    green.setColor(QPalette::ButtonText, QColor(0, 128, 0));
    Button4->setPalette(green);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
}

void TForm1::Button4Click()
{
    const HomeworkRow row = MakeHomeworkRow(
        Edit1->text(), HomeworkDue(DateTimePicker1->date(), DateTimePicker2->time()));
    // A selected row left blank by a "=" line in "hw.dat" is filled rather
    // than kept as an empty entry.
    const int selected = ValueListEditor1->currentRow();
    if (selected >= 0 && CellText(ValueListEditor1, selected, 0).isEmpty() &&
        CellText(ValueListEditor1, selected, 1).isEmpty()) {
        SetRow(ValueListEditor1, selected, row);
        return;
    }
    const int index = ValueListEditor1->rowCount();
    ValueListEditor1->insertRow(index);
    SetRow(ValueListEditor1, index, row);
    KeepCursor(ValueListEditor1);
}

void TForm1::ValueListEditor1KeyDown(int key)
{
    if (key != Qt::Key_Delete)
        return;
    const int count = ValueListEditor1->rowCount();
    const int selected = ValueListEditor1->currentRow();
    if (count == 0 || selected < 0)
        return;
    // Deleting the last row leaves the cursor on the row above it; any other
    // row hands the cursor to the row that takes its place.
    const int next = selected == count - 1 ? selected - 1 : selected;
    if (next >= 0 && next != selected)
        ValueListEditor1->setCurrentCell(next, 0);
    ValueListEditor1->removeRow(selected);
    if (next >= 0)
        ValueListEditor1->setCurrentCell(next, 0);
}

void TForm1::SaveHomework()
{
    QStringList texts;
    const int count = ValueListEditor1->rowCount();
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QTableWidgetItem* name = ValueListEditor1->item(i, 0);
        texts.append(name ? name->data(RowTextRole).toString() : QStringLiteral("="));
    }
    SaveDataText(HomeworkFile, HomeworkFileText(texts));
}

void TForm1::LoadHomework()
{
    const std::optional<QStringList> lines = LoadDataLines(HomeworkFile);
    if (!lines)
        return;
    const QList<HomeworkRow> rows = HomeworkRowsFromLines(*lines);
    if (rows.isEmpty())
        return;
    // One resize and no repaint per row keeps a long list quick to load.
    ValueListEditor1->setUpdatesEnabled(false);
    const int first = ValueListEditor1->rowCount();
    ValueListEditor1->setRowCount(first + int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        SetRow(ValueListEditor1, first + i, rows[i]);
    KeepCursor(ValueListEditor1);
    ValueListEditor1->setUpdatesEnabled(true);
}
