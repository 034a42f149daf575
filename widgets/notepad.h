#pragma once
// The notepad's editor. A long text loaded at start reaches the editor only
// when the page is first shown: building the editor's document is by far the
// dearest part of taking in a notepad of many megabytes, and a student who
// starts the program for an alarm need not pay for it.

#include <QPlainTextEdit>

#include <optional>

class NotePad : public QPlainTextEdit
{
public:
    explicit NotePad(QWidget* parent = nullptr);

    // The whole text, whether or not it has reached the editor yet.
    QString text() const;
    // Replaces the text; the editor takes it in when it is first shown.
    void setTextDeferred(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::optional<QString> pending;
};
