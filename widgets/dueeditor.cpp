/*
 * Builds the two pickers in one row and passes a due date and time on to them; they hold the only
 * copy of the value.
 */
#include "dueeditor.h"

#include <QHBoxLayout>

DueEditor::DueEditor(const QString& dateFormat, const QString& timeFormat, QWidget* parent)
    : QFrame(parent), datePicker(new DatePicker(this)), timePicker(new TimePicker(this))
{
    datePicker->setObjectName(QStringLiteral("datePicker"));
    datePicker->setDisplayFormat(dateFormat);
    datePicker->setCalendarPopup(true);
    timePicker->setObjectName(QStringLiteral("timePicker"));
    timePicker->setDisplayFormat(timeFormat);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(datePicker);
    layout->addWidget(timePicker);
    layout->addStretch();
    // The cell under the editor does not show through beside the pickers.
    setAutoFillBackground(true);
    // Focus given to the editor as a whole lands in the date picker, so typing can start there.
    setFocusProxy(datePicker);
}

void DueEditor::setDue(const QDate& date, const QTime& time)
{
    datePicker->setDate(date);
    timePicker->setTime(time);
}
