#include "application.h"

#include "platform/fonts.h"
#include "platform/platform.h"
#include "platform/termination.h"
#include "tform1.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tavelin"));
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        platform::ShowCurrentError();
    }
    return false;
}

int RunTavelin(TApplication& app)
{
    try {
        platform::RegisterDesignFont();
        TForm1 Form1;
        // Every orderly end of the run saves, not only a window close: a
        // logout or shutdown with the window hidden in the tray must not cost
        // the day's notes.
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &Form1, &TForm1::FormClose);
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &Form1,
                         &TForm1::SaveForSessionEnd);
        platform::OnTerminationRequest([] { QCoreApplication::quit(); });
        // Only closing the main window ends the run: a message box closed
        // while the window is hidden in the tray must not end it.
        app.setQuitOnLastWindowClosed(false);
        QObject::connect(&Form1, &TForm1::windowClosed, &app, &QCoreApplication::quit);
        Form1.show();
        app.exec();
    } catch (...) {
        platform::ShowCurrentError();
    }
    return 0;
}
