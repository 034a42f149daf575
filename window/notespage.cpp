/*
 * Lays a notepad and a find bar in one fixed rectangle and passes the notepad's text to and from
 * its data file through DataFiles. The bar works on the notepad directly; when it opens or closes,
 * the page resizes the notepad.
 */
#include "notespage.h"

#include "datafiles.h"
#include "findbar.h"
#include "notepad.h"
#include "place.h"
#include "textfile.h"

#include <QShortcut>

namespace
{
const QRect NotesPlace(5, 9, 538, 200);
// The find bar takes the notepad's lowest lines while it shows.
constexpr int FindBarHeight = 56;
} // namespace

NotesPage::NotesPage(DataFiles& files, QWidget* parent) : QWidget(parent), files(files)
{
    notes = Place<NotePad>(this, "notes", NotesPlace);
    notes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the notepad instead of typing a tab, so the keyboard never
    // gets stuck inside it.
    notes->setTabChangesFocus(true);
    notes->setAccessibleName(tr("Notes"));
    // Needs the notepad made first: the bar is handed that pointer.
    buildFindBar();
}

void NotesPage::buildFindBar()
{
    findBar = new FindBar(notes, this);
    findBar->setObjectName(QStringLiteral("findBar"));
    // QRect::bottom() is top + height - 1, here 208, so the added 1 puts the bar at 153 to 208.
    findBar->setGeometry(NotesPlace.left(), NotesPlace.bottom() + 1 - FindBarHeight,
                         NotesPlace.width(), FindBarHeight);
    connect(findBar, &FindBar::openChanged, this, [this](bool open) {
        QRect place = NotesPlace;
        if (open)
            place.setHeight(NotesPlace.height() - FindBarHeight);
        // Open, the notepad is 144 high and ends at 152, just above the bar. Shrinking can hide
        // the cursor's line, so the scroll follows.
        notes->setGeometry(place);
        notes->ensureCursorVisible();
    });
    const auto shortcut = [this](const QKeySequence& keys, auto act) {
        auto* made = new QShortcut(keys, this);
        // The keys act only while the focus is inside this page, not anywhere in the window.
        made->setContext(Qt::WidgetWithChildrenShortcut);
        connect(made, &QShortcut::activated, findBar, act);
    };
    shortcut(QKeySequence::Find, &FindBar::open);
    shortcut(QKeySequence(Qt::Key_F3), &FindBar::findNext);
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), &FindBar::findPrevious);
}

void NotesPage::save()
{
    if (files.keepUnread(core::DataFile::Notes, notes->edited()))
        return;
    files.saveText(core::DataFile::Notes, core::EditorLineEnds(notes->text()));
}

void NotesPage::load()
{
    const std::optional<QString> text = files.loadText(core::DataFile::Notes);
    // Missing and empty text both leave the notepad as it is.
    if (!text || text->isEmpty())
        return;
    notes->setTextDeferred(*text);
}
