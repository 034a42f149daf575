// Note Taker page: a free-text notepad kept in "notes.txt".

#include "app/datasteps.h"
#include "app/tform1.h"

#include <QFrame>
#include <QPlainTextEdit>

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
    const std::optional<QStringList> lines = LoadDataLines(NotesFile);
    if (!lines || lines->isEmpty())
        return;
    // One setPlainText instead of a line-by-line append: the same text, and
    // it keeps a notepad of many megabytes quick to load.
    QString text = Note->toPlainText();
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    text += lines->join(QLatin1Char('\n'));
    Note->setPlainText(text);
}
