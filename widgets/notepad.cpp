#include "notepad.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimerEvent>

namespace
{
// Wrapping at word boundaries costs the square of a run's length when a run
// has no white space to break at (a pasted hash or base64 block of some
// hundred kilobytes froze the page for minutes); such text wraps anywhere.
constexpr qsizetype LongestRunWrappedAtWords = 2000;

// The editor takes the text in for at most this long between events, in
// pieces of whole lines that cost well under it even when every line is
// blank.
constexpr int SliceMillis = 40;
constexpr qsizetype PieceChars = 4096;

// The editor lays a line out whole whenever it is shown or typed in, which
// takes a second or more for a line of megabytes. A line longer than a piece
// is held as several blocks, each after the first marked as continuing it.
constexpr int ContinuesLine = 1;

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
    connect(document(), &QTextDocument::contentsChange, this, &NotePad::contentsChanging);
}

void NotePad::contentsChanging(int, int removed, int added)
{
    if (filling || (removed == 0 && added == 0))
        return;
    changed = true;
    // Whatever changed the editor's text supersedes a text still waiting.
    if (given && !holdsAll())
        finishFilling();
    given.reset();
}

QString NotePad::text() const
{
    return given ? *given : editorText();
}

QString NotePad::editorText() const
{
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin() && block.userState() != ContinuesLine)
            text += QLatin1Char('\n');
        // A block's own text, unlike toPlainText(), keeps a no-break space
        // and a line separator as they are.
        text += block.text();
    }
    return text;
}

void NotePad::setTextDeferred(const QString& text)
{
    fillTimer.stop();
    filling = true;
    clear();
    filling = false;
    given = text;
    filledTo = 0;
    changed = false;
    if (isVisible())
        startFilling();
}

void NotePad::showEvent(QShowEvent* event)
{
    if (given && !holdsAll() && !fillTimer.isActive())
        startFilling();
    QPlainTextEdit::showEvent(event);
}

void NotePad::startFilling()
{
    setWordWrapMode(LongestUnbrokenRun(*given) > LongestRunWrappedAtWords
                        ? QTextOption::WrapAnywhere
                        : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Taking the text in is no step the user could undo.
    document()->setUndoRedoEnabled(false);
    setReadOnly(true);
    splitLongLines = false;
    // A short text is whole at once, before the page is first painted.
    fillSlice();
    if (!holdsAll())
        fillTimer.start(0, this);
}

void NotePad::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == fillTimer.timerId())
        fillSlice();
    else
        QPlainTextEdit::timerEvent(event);
}

void NotePad::fillSlice()
{
    QElapsedTimer clock;
    clock.start();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const QString& text = *given;
    filling = true;
    while (filledTo < text.size() && clock.elapsed() < SliceMillis) {
        qsizetype end = std::min(filledTo + PieceChars, text.size());
        bool continues = false;
        if (end < text.size()) {
            const qsizetype feed = text.lastIndexOf(QLatin1Char('\n'), end - 1);
            if (feed >= filledTo) {
                end = feed + 1;
            } else {
                // A line longer than a block is cut between characters, never
                // inside a surrogate pair.
                if (text.at(end - 1).isHighSurrogate())
                    --end;
                continues = true;
            }
        }
        cursor.beginEditBlock();
        cursor.insertText(text.mid(filledTo, end - filledTo));
        if (continues) {
            cursor.insertBlock();
            cursor.block().setUserState(ContinuesLine);
            splitLongLines = true;
        }
        cursor.endEditBlock();
        filledTo = end;
    }
    filling = false;
    if (holdsAll())
        finishFilling();
}

void NotePad::finishFilling()
{
    fillTimer.stop();
    setReadOnly(false);
    // Undoing an edit across a line held as several blocks would lose which
    // block continues which; such a text is edited without undo.
    document()->setUndoRedoEnabled(!splitLongLines);
}
