// Note Taker page: a free-text notepad kept in "notes.txt".

#include "pages/notepad.h"
#include "app/datasteps.h"
#include "app/tform1.h"
#include "storage/datafiles.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace
{
const QString NotesFile = QStringLiteral("notes.txt");

// Wrapping at word boundaries costs the square of a run's length when a run
// has no white space to break at (a pasted hash or base64 block of some
// hundred kilobytes froze the page for minutes); such text wraps anywhere.
constexpr qsizetype LongestRunWrappedAtWords = 2000;

qsizetype LongestUnbrokenRun(const QString& text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}
} // namespace

NotePad::NotePad(QWidget* parent) : QPlainTextEdit(parent)
{
    // Whatever changes the editor's text supersedes a text still waiting.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { pending.reset(); });
}

QString NotePad::text() const
{
    return pending ? *pending : toPlainText();
}

void NotePad::setTextDeferred(const QString& text)
{
    if (isVisible()) {
        setPlainText(text);
        return;
    }
    clear();
    pending = text;
}

void NotePad::showEvent(QShowEvent* event)
{
    if (pending) {
        setWordWrapMode(LongestUnbrokenRun(*pending) > LongestRunWrappedAtWords
                            ? QTextOption::WrapAnywhere
                            : QTextOption::WrapAtWordBoundaryOrAnywhere);
        setPlainText(*pending);
    }
    QPlainTextEdit::showEvent(event);
}

void TForm1::buildNotePage()
{
    Panel2 = buildPanel("Panel2");
    Note = new NotePad(Panel2);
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
    QByteArray text = Note->text().toLocal8Bit();
    text.replace("\n", "\r\n");
    SaveDataBytes(NotesFile, storage::ToDiskBytes(text));
}

void TForm1::LoadNotes()
{
    const std::optional<QString> text = LoadDataText(NotesFile);
    if (!text || text->isEmpty())
        return;
    // The file's lines are appended to what the notepad holds (nothing at
    // start).
    const QString held = Note->text();
    Note->setTextDeferred(held.isEmpty() ? *text : held + QLatin1Char('\n') + *text);
}
