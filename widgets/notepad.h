#pragma once
// The notepad's editor. It hands back exactly the text it was given for as
// long as the user leaves it alone: Qt's editor keeps a no-break space, a
// paragraph separator and a few other characters in forms of its own, and
// a student's notes must not change by being looked at.
//
// A text loaded at start reaches the editor only when the page is first
// shown, and then a slice at a time between events: building the editor's
// document costs microseconds per line, and ten megabytes of blank lines
// would otherwise stop the window for most of a minute. Until it holds the
// whole text the editor is read-only.

#include <QBasicTimer>
#include <QPlainTextEdit>

#include <optional>

class NotePad : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit NotePad(QWidget* parent = nullptr);

    // The whole text: the text given, exactly, while the user has not changed
    // it (whether or not it has all reached the editor yet); otherwise the
    // editor's text, every character it holds kept as it is.
    QString text() const;
    // Replaces the text; the editor takes it in once it is shown.
    void setTextDeferred(const QString& text);
    // Whether the text changed after it was given, other than by the editor
    // taking it in: by the user, or by anything else setting the editor's
    // text.
    bool edited() const { return changed; }
    // Whether the editor holds the whole text given.
    bool holdsAll() const { return !given || filledTo == given->size(); }

protected:
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void contentsChanging(int from, int removed, int added);
    void startFilling();
    void fillSlice();
    void finishFilling();
    QString editorText() const;

    std::optional<QString> given; // the text given, while the user leaves it be
    qsizetype filledTo = 0;       // how much of it the editor holds
    bool filling = false;         // the editor is taking the text in
    bool changed = false;
    bool splitLongLines = false; // some lines are held as several blocks
    QBasicTimer fillTimer;
};
