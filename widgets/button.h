#pragma once
// A push button that Return and Enter press when it has the focus, as Space
// does; Qt leaves that to dialogs' default buttons.

#include <QKeyEvent>
#include <QPushButton>

class Button : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            if (!event->isAutoRepeat())
                click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};
