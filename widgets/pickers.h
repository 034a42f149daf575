#pragma once
// Date and time pickers that Tab leaves as a whole, like any other control.
// Qt's pickers walk their fields with Tab, which takes many presses to get
// past one and sends typed digits into whatever field Tab stopped in; here
// the arrow keys walk the fields, and focus arriving from the keyboard, in
// either direction, lands on the first field so typing fills them in reading
// order. A date typed with its separators ("12/19/2025") fills the fields it
// names: Qt moves on by itself once a field is full, and the separator typed
// next would move on once more.
//
// A click in a field, or on the frame above or below it, selects the whole
// field, as the desktops' own pickers do, so what is typed next replaces it
// and moves on. Qt leaves the cursor where the click fell, and digits typed
// into a field that is already full are dropped.

#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimeEdit>

template <typename Edit> class WholePicker : public Edit
{
public:
    explicit WholePicker(QWidget* parent = nullptr) : Edit(parent)
    {
        this->lineEdit()->installEventFilter(this);
    }

protected:
    // The click reaches the field's editor, not the picker. The editor
    // places the cursor, which makes the field under it the current one;
    // a plain click then selects that field. A drag or a Shift+click keeps
    // the selection the user made.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QLineEdit* editor = this->lineEdit();
        if (watched != editor || event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return Edit::eventFilter(watched, event);
        static_cast<QObject*>(editor)->event(event);
        if (!editor->hasSelectedText())
            this->setSelectedSection(this->currentSection());
        return true;
    }

    // With the calendar's arrow, Qt takes a press on the frame for one on
    // the up arrow, which a picker drawn as a drop-down does not have, and
    // steps the field.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (this->calendarPopup() && !besideText(event->position().toPoint()))
            return event->accept();
        Edit::mousePressEvent(event);
    }

    // A click on the picker's frame around the text, which the editor never
    // sees, selects the field above or below it; one on the arrows beside
    // the text only steps or opens the calendar, as ever.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        Edit::mouseReleaseEvent(event);
        const QPoint at = event->position().toPoint();
        if (event->button() != Qt::LeftButton || besideText(at))
            return;
        QLineEdit* editor = this->lineEdit();
        const int x = editor->mapFrom(this, at).x();
        editor->setCursorPosition(editor->cursorPositionAt({x, editor->height() / 2}));
        this->setSelectedSection(this->currentSection());
    }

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
    // Whether a point of the picker is on the side of its text where the
    // arrows are.
    bool besideText(QPoint at) const
    {
        const QRect text = this->lineEdit()->geometry();
        return this->isRightToLeft() ? at.x() < text.left() : at.x() > text.right();
    }

    bool movedOnByItself = false;
};

using TimePicker = WholePicker<QTimeEdit>;
using DatePicker = WholePicker<QDateEdit>;
