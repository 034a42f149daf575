#pragma once
// A file-open dialog object that keeps its filter between runs, so a page can
// switch the filter for one choice and set it back afterwards.

#include <QObject>
#include <QString>

class QWidget;

namespace platform
{

class OpenDialog : public QObject
{
    Q_OBJECT
public:
    explicit OpenDialog(QObject* parent = nullptr) : QObject(parent) {}

    // Windows-style filter: "BMP Images|*.bmp".
    QString Filter;
    // The chosen file's full path after a confirmed Execute().
    QString FileName;

    // Runs the dialog; true when the user confirmed a file.
    bool Execute(QWidget* parent);
};

} // namespace platform
