#pragma once
// Date and time pickers that Tab leaves as a whole, like any other control.
// Qt's pickers walk their fields with Tab, which takes many presses to get
// past one and sends typed digits into whatever field Tab stopped in; here
// the arrow keys walk the fields, and focus arriving from the keyboard, in
// either direction, lands on the first field so typing fills them in reading
// order. A date typed with its separators ("12/19/2025") fills the fields it
// names: Qt moves on by itself once a field is full, and the separator typed
// next would move on once more.

#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimeEdit>

template <typename Edit> class WholePicker : public Edit
{
public:
    using Edit::Edit;

protected:
    // Tab and Shift+Tab only: the pickers move between their fields through
    // the same function for separators and the arrow keys.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                const bool back =
                    key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
                // Past QDateTimeEdit's own, which walks the sections: Tab
                // leaves the picker, as it leaves any other control.
                QWidget::focusNextPrevChild(!back); // NOLINT(bugprone-parent-virtual-call)
                return true;
            }
        }
        return Edit::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Digits, or the letters of a month's name, fill a field; anything
        // else printable is taken for a separator (a space in "19 Dec 2025").
        const QString text = event->text();
        const bool fills = text.size() == 1 && text[0].isLetterOrNumber();
        const bool separator = text.size() == 1 && text[0].isPrint() && !fills;
        if (separator && movedOnByItself) {
            movedOnByItself = false;
            event->accept();
            return;
        }
        const auto section = this->currentSection();
        Edit::keyPressEvent(event);
        // Shift, pressed for the separator itself, types nothing and
        // changes nothing here.
        if (!text.isEmpty())
            movedOnByItself = fills && this->currentSection() != section;
    }

    void focusInEvent(QFocusEvent* event) override
    {
        if (event->reason() != Qt::BacktabFocusReason)
            return Edit::focusInEvent(event);
        QFocusEvent forward(QEvent::FocusIn, Qt::TabFocusReason);
        Edit::focusInEvent(&forward);
    }

private:
    bool movedOnByItself = false;
};

using TimePicker = WholePicker<QTimeEdit>;
using DatePicker = WholePicker<QDateEdit>;
