#pragma once
// A bar that finds text in a plain-text editor: forward and back, with or
// without matching case, wrapping around the ends or not. It only moves the
// editor's selection; the text is never touched. What became of the last
// search ("Not found", "Continued from the top") is said in the bar.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class FindBar : public QWidget
{
    Q_OBJECT

public:
    explicit FindBar(QPlainTextEdit* editor, QWidget* parent = nullptr);

    // Shows the bar with the focus in its text, all of it selected; a
    // selection of one line in the editor becomes the text to find.
    void open();
    // Hides the bar and hands the focus back to the editor.
    void close();
    // The next or previous match after the editor's cursor; false (said in
    // the bar) when there is none.
    bool findNext();
    bool findPrevious();

signals:
    // The bar was shown or hidden.
    void openChanged(bool open);

private:
    bool find(bool backward);
    void say(const QString& text);

    QPlainTextEdit* editor;
    QLabel* findLabel;
    QLineEdit* text;
    QPushButton* previous;
    QPushButton* next;
    QToolButton* closeButton;
    QCheckBox* matchCase;
    QCheckBox* wrap;
    QLabel* status;
};
