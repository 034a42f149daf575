#pragma once

#include <QApplication>

// The application object: an error that escapes an event handler is shown in
// the standard error box and the program goes on.
class TApplication : public QApplication
{
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Program entry after argument handling: creates the window, runs the event
// loop, and always returns 0.
int RunTavelin(TApplication& app);
