// Note Taker page: a free-text notepad kept in "notes.txt".

#include "app/datasteps.h"
#include "app/tform1.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace
{
const QString NotesFile = QStringLiteral("notes.txt");
}

void TForm1::buildNotePage()
{
    Panel2 = buildPanel("Panel2");
    Note = new QPlainTextEdit(Panel2);
    Note->setObjectName(QStringLiteral("Note"));
    Note->setGeometry(5, 9, 538, 200);
    Note->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The notepad's lines are separated by CR LF in the text written, which the
// file conventions turn into CR CR LF on disk; reading drops every CR again.
void TForm1::SaveNotes()
{
    QString text = Note->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    SaveDataText(NotesFile, text);
}

void TForm1::LoadNotes()
{
    const std::optional<QString> text = LoadDataText(NotesFile);
    if (!text || text->isEmpty())
        return;
    // The file's lines appended to what the notepad holds (nothing at start)
    // in one go: a notepad of many megabytes stays quick to load.
    if (Note->document()->isEmpty())
        Note->setPlainText(*text);
    else
        Note->setPlainText(Note->toPlainText() + QLatin1Char('\n') + *text);
}
