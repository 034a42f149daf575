/*
 * Searches a plain-text editor from a bar of controls. Buttons, Return and Shift+Return all end in
 * find(), which starts at the editor's cursor, tries once more from the far end if wrapping is on,
 * and selects the match, from where the next search goes on. The outcome goes through say(), and a
 * change to the words or options clears it. The editor is not owned and must be alive while the
 * bar is in use.
 */
#include "findbar.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

FindBar::FindBar(QPlainTextEdit* editor, QWidget* parent)
    : QWidget(parent), editor(editor), findLabel(new QLabel(tr("&Find:"), this)),
      text(new QLineEdit(this)), previous(new QPushButton(tr("&Previous"), this)),
      next(new QPushButton(tr("&Next"), this)), closeButton(new QToolButton(this)),
      matchCase(new QCheckBox(tr("Match &case"), this)),
      wrap(new QCheckBox(tr("&Wrap around"), this)), status(new QLabel(this))
{
    findLabel->setObjectName(QStringLiteral("findLabel"));
    findLabel->setBuddy(text);
    text->setObjectName(QStringLiteral("findText"));
    text->setAccessibleName(tr("Text to find"));
    previous->setObjectName(QStringLiteral("findPrevious"));
    previous->setToolTip(tr("Find the previous match (Shift+F3)"));
    next->setObjectName(QStringLiteral("findNext"));
    next->setToolTip(tr("Find the next match (F3)"));
    next->setDefault(true);
    closeButton->setObjectName(QStringLiteral("closeFind"));
    //: The close button's caption in the find bar; a cross.
    closeButton->setText(tr("×"));
    closeButton->setAccessibleName(tr("Close the find bar"));
    closeButton->setToolTip(tr("Close the find bar (Escape)"));
    matchCase->setObjectName(QStringLiteral("matchCase"));
    wrap->setObjectName(QStringLiteral("wrapAround"));
    wrap->setChecked(true);
    status->setObjectName(QStringLiteral("findStatus"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 2, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(text, 0, 1);
    grid->addWidget(previous, 0, 2);
    grid->addWidget(next, 0, 3);
    grid->addWidget(closeButton, 0, 4);
    auto* options = new QHBoxLayout;
    options->setSpacing(12);
    options->addWidget(matchCase);
    options->addWidget(wrap);
    options->addWidget(status, 1);
    // Under the whole bar: the words of a long language need the room.
    grid->addLayout(options, 1, 0, 1, 5);
    grid->setColumnStretch(1, 1);

    connect(text, &QLineEdit::returnPressed, this, [this] { findNext(); });
    // The last outcome no longer fits once the words change. textEdited comes from the user's
    // edits, not from setText().
    connect(text, &QLineEdit::textEdited, this, [this] { say(QString()); });
    connect(previous, &QPushButton::clicked, this, [this] { findPrevious(); });
    connect(next, &QPushButton::clicked, this, [this] { findNext(); });
    connect(closeButton, &QToolButton::clicked, this, &FindBar::close);
    connect(matchCase, &QCheckBox::toggled, this, [this] { say(QString()); });
    connect(wrap, &QCheckBox::toggled, this, [this] { say(QString()); });
    // The text field would treat Shift+Return as a plain Return and search forward; the shortcut
    // takes the key first, while that field has the focus.
    auto* back = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Return), text);
    back->setContext(Qt::WidgetShortcut);
    connect(back, &QShortcut::activated, this, [this] { findPrevious(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the bar only when the focus is inside it; in the editor the key keeps its own
    // meaning.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &FindBar::close);
    // An explicit hide keeps the bar from appearing with its parent, and makes isHidden() true for
    // the checks in open(), close() and find().
    hide();
}

void FindBar::open()
{
    const QString selected = editor->textCursor().selectedText();
    // A selection across lines holds a paragraph separator; such text is no
    // search anyone means.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        text->setText(selected);
    // Read before show(), so that openChanged is sent only on a real change; opening an open bar
    // just returns to the text.
    const bool wasHidden = isHidden();
    // The clear button's icon comes from the desktop's icon theme, whose
    // folders Qt reads whole the first time: a quarter of the window's start.
    // The bar starts hidden, so the button is made when it is first needed.
    text->setClearButtonEnabled(true);
    show();
    raise();
    text->setFocus(Qt::ShortcutFocusReason);
    text->selectAll();
    if (wasHidden)
        emit openChanged(true);
}

// QWidget::close() is not virtual, so a call through a QWidget pointer would skip the signal and
// the focus handover.
void FindBar::close()
{
    if (isHidden())
        return;
    const bool hadFocus = isAncestorOf(focusWidget()) || hasFocus();
    hide();
    say(QString());
    if (hadFocus)
        editor->setFocus(Qt::OtherFocusReason);
    emit openChanged(false);
}

bool FindBar::findNext()
{
    return find(false);
}

bool FindBar::findPrevious()
{
    return find(true);
}

bool FindBar::find(bool backward)
{
    const QString wanted = text->text();
    // Without words the bar opens to ask for them. Even if open() takes them from the selection,
    // the search waits for the next call.
    if (wanted.isEmpty()) {
        open();
        return false;
    }
    // F3 from the editor: the bar shows what came of it, the focus stays.
    if (isHidden()) {
        // Not open(), which would take the focus and could replace the words being searched for.
        show();
        emit openChanged(true);
    }
    QTextDocument::FindFlags flags;
    if (backward)
        flags |= QTextDocument::FindBackward;
    if (matchCase->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    const QTextCursor from = editor->textCursor();
    // A selection is skipped: with a match selected from 3 to 5, a forward search starts at 5 and
    // a backward one at 3, so repeating moves on.
    QTextCursor found = editor->document()->find(wanted, from, flags);
    QString said;
    if (found.isNull() && wrap->isChecked()) {
        QTextCursor end(editor->document());
        end.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        // This pass covers the whole document, so a sole match that is already selected is found
        // again and reported as continued.
        found = editor->document()->find(wanted, end, flags);
        if (!found.isNull())
            said = backward ? tr("Continued from the bottom") : tr("Continued from the top");
    }
    if (found.isNull()) {
        // The editor's cursor and selection stay where they were.
        say(tr("Not found"));
        return false;
    }
    editor->setTextCursor(found);
    editor->ensureCursorVisible();
    say(said);
    return true;
}

void FindBar::say(const QString& words)
{
    // The same words twice in a row, such as a second "Not found", raise no new event.
    if (status->text() == words)
        return;
    status->setText(words);
    if (words.isEmpty())
        return;
    QAccessibleEvent changed(status, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}
