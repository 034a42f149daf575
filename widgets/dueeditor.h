#pragma once
// A date picker and a time picker side by side, as one editor of a list's
// cell: the same pickers as a form's, in the same formats. Return and Escape
// reach the editor's owner (the list's delegate), which commits or cancels.

#include "pickers.h"

#include <QDateTime>
#include <QFrame>

class DueEditor : public QFrame
{
    Q_OBJECT

public:
    DueEditor(const QString& dateFormat, const QString& timeFormat, QWidget* parent = nullptr);

    void setDue(const QDate& date, const QTime& time);
    QDate date() const { return datePicker->date(); }
    QTime time() const { return timePicker->time(); }
    DatePicker* dateEdit() const { return datePicker; }
    TimePicker* timeEdit() const { return timePicker; }

private:
    DatePicker* datePicker;
    TimePicker* timePicker;
};
