// Keyboard order and names for assistive technology, across every page.
// Controls are looked up by name, so a page that lacks one is simply skipped.

#include "tform1.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <array>

namespace
{
// Tab visits the pages' controls in reading order. Controls on hidden
// pages are skipped by Qt, so one chain serves every page; Button8 follows
// the first three pages, the ones it shows on.
constexpr std::array TabChain = {"TabControl1",
                                 // Student Information
                                 "Edit2", "Edit3", "Edit4", "Edit5", "Button1",
                                 // Time Table
                                 "Button2", "Button3",
                                 // Note Taker
                                 "Note", "Button8",
                                 // Home Work Reminder
                                 "ValueListEditor1", "DateTimePicker1", "DateTimePicker2", "Edit1",
                                 "Button4",
                                 // Alarm Clock
                                 "DateTimePicker4", "Button5", "DateTimePicker3", "Button9",
                                 "Button6", "Edit6", "Button11", "Button7",
                                 // About
                                 "Label13", "Label14"};

// A control named by the label beside it; the name is what a screen reader
// announces on focus. The label text is preferred over the fallback so the
// two cannot drift apart.
struct LabelledControl {
    const char* control;
    const char* label; // may be null
    const char* fallback;
    const char* suffix;
};
constexpr std::array Labelled = {
    LabelledControl{"Edit2", "Label1", "Student Name", ""},
    LabelledControl{"Edit3", "Label2", "Social ID#", ""},
    LabelledControl{"Edit4", "Label4", "School / University Name", ""},
    LabelledControl{"Edit5", "Label3", "My School / University ID#", ""},
    LabelledControl{"Edit1", "Label8", "Name of the H.Work", ""},
    LabelledControl{"Edit6", "Label11", "Alarm Sound", ""},
    LabelledControl{"DateTimePicker1", "Label7", "Select Date & Time", " (date)"},
    LabelledControl{"DateTimePicker2", nullptr, "Select Date & Time", " (time)"},
    LabelledControl{"DateTimePicker4", "Label10", "Alarm[1] Time", ""},
    LabelledControl{"DateTimePicker3", "Label9", "Alarm[2] Time", ""},
};

// Controls with no label beside them, or whose caption says little when
// read aloud.
struct NamedControl {
    const char* control;
    const char* name;
    const char* description;
};
constexpr std::array Named = {
    NamedControl{"Image1", "Student photo", ""},
    NamedControl{"Image2", "Time table picture", ""},
    NamedControl{"Image3", "About picture", ""},
    NamedControl{"Note", "Notes", ""},
    NamedControl{"ValueListEditor1", "Home work list",
                 "to Delete a HW: Select it and  Press [ Del ]"},
    NamedControl{"Button1", "", "Choose the student photo"},
    NamedControl{"Button2", "", "Choose the time table picture"},
    NamedControl{"Button3", "", "Take the time table picture from the clipboard"},
    NamedControl{"Button11", "", "Choose the alarm sound"},
    NamedControl{"Button7", "Preview alarm sound", "Plays the alarm sound; press again to stop"},
};

// What the label shows: a label with a buddy draws "&&" as "&" and hides
// the mnemonic marker; one without shows its text as it is.
QString LabelText(const QLabel* label)
{
    QString text = label->text().trimmed();
    if (label->buddy()) {
        QString shown;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&') && i + 1 < text.size())
                ++i;
            shown += text[i];
        }
        text = shown;
    }
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

void SetNameIfUnset(QWidget* widget, const QString& name)
{
    if (widget->accessibleName().isEmpty() && !name.isEmpty())
        widget->setAccessibleName(name);
}

// A button under a page that covers it must not be reached with Tab either,
// or a keyboard user could trigger it unseen.
void KeepCoveredButtonOutOfReach(QWidget* button)
{
    QWidget* parent = button->parentWidget();
    if (!parent)
        return;
    const QObjectList& siblings = parent->children(); // in stacking order
    bool covered = false;
    for (qsizetype i = siblings.indexOf(button) + 1; i < siblings.size() && !covered; ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        covered = above && !above->isHidden() && !above->isWindow() &&
                  above->geometry().contains(button->geometry());
    }
    button->setFocusPolicy(covered ? Qt::NoFocus : Qt::StrongFocus);
    if (!covered || !button->hasFocus())
        return;
    for (QWidget* next = button->nextInFocusChain(); next != button;
         next = next->nextInFocusChain()) {
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    button->clearFocus();
}

// Pages change under the button when the tab changes and when the start-up
// layout hides all pages but the first, before the window is first shown.
class CoveredButtonGuard : public QObject
{
public:
    CoveredButtonGuard(QWidget* button, QWidget* window) : QObject(button), button(button)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            KeepCoveredButtonOutOfReach(button);
        return false;
    }
    void update() { KeepCoveredButtonOutOfReach(button); }

private:
    QWidget* button;
};
} // namespace

void TForm1::buildAccessibility()
{
    QWidget* previous = nullptr;
    for (const char* name : TabChain) {
        QWidget* widget = name == QLatin1String("TabControl1")
                              ? TabControl1
                              : findChild<QWidget*>(QString::fromLatin1(name));
        if (!widget)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }

    for (const LabelledControl& entry : Labelled) {
        auto* control = findChild<QWidget*>(QString::fromLatin1(entry.control));
        if (!control)
            continue;
        QString name = QString::fromLatin1(entry.fallback);
        if (auto* label =
                entry.label ? findChild<QLabel*>(QString::fromLatin1(entry.label)) : nullptr) {
            // A buddy would turn an "&" in the caption into a mnemonic and
            // change what the label shows; the accessible name is enough.
            if (!label->text().contains(QLatin1Char('&')))
                label->setBuddy(control);
            name = LabelText(label);
        }
        SetNameIfUnset(control, name + QString::fromLatin1(entry.suffix));
    }

    for (const NamedControl& entry : Named) {
        auto* control = findChild<QWidget*>(QString::fromLatin1(entry.control));
        if (!control)
            continue;
        SetNameIfUnset(control, QString::fromLatin1(entry.name));
        if (control->accessibleDescription().isEmpty())
            control->setAccessibleDescription(QString::fromLatin1(entry.description));
    }

    // Tab leaves the notepad and the homework grid instead of typing a tab
    // or walking the cells, so the keyboard never gets stuck inside them.
    if (auto* note = findChild<QPlainTextEdit*>(QStringLiteral("Note")))
        note->setTabChangesFocus(true);
    if (auto* note = findChild<QTextEdit*>(QStringLiteral("Note")))
        note->setTabChangesFocus(true);
    if (auto* grid = findChild<QAbstractItemView*>(QStringLiteral("ValueListEditor1")))
        grid->setTabKeyNavigation(false);

    // The tab strip's scroll arrows repeat what its arrow keys do; as Tab
    // stops they only lengthen the walk to the page.
    for (QToolButton* arrow : TabControl1->tabBar()->findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);

    if (Button8) {
        auto* guard = new CoveredButtonGuard(Button8, this);
        // Runs after the page switch itself, which was connected first.
        connect(TabControl1, &QTabWidget::currentChanged, guard, &CoveredButtonGuard::update);
    }
}
