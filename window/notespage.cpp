#include "notespage.h"

#include "datafiles.h"
#include "notepad.h"
#include "place.h"
#include "textfile.h"

NotesPage::NotesPage(DataFiles& files, QWidget* parent) : QWidget(parent), files(files)
{
    notes = Place<NotePad>(this, "notes", {5, 9, 538, 200});
    notes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the notepad instead of typing a tab, so the keyboard never
    // gets stuck inside it.
    notes->setTabChangesFocus(true);
    notes->setAccessibleName(tr("Notes"));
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
    if (!text || text->isEmpty())
        return;
    notes->setTextDeferred(*text);
}
