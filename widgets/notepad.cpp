#include "notepad.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace
{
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
