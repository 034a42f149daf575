#include "application.h"

#include "appinfo.h"
#include "datafiles.h"
#include "mainwindow.h"
#include "services.h"
#include "singlecopy.h"

#include <QDir>

#include <QPixmapCache>
#include <QThreadPool>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The name is the boxes' caption; the desktop file name lets the window
    // manager and the notification area match the window to its menu entry
    // and icon.
    setApplicationName(QStringLiteral("Tavelin"));
    setApplicationVersion(core::Version);
    setDesktopFileName(core::AppId);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (services)
            services->showCurrentError();
    }
    return false;
}

int Application::run(platform::Services& services, bool startInTray)
{
    // A window that could not save would lose whatever the student types in
    // it: without a data folder the run ends after saying so.
    const std::optional<core::DataLocation> location = FindDataFolder(services);
    if (!location)
        return 1;
    SingleCopy copy(location->folder.directory());
    switch (copy.claim()) {
    case SingleCopy::Claim::First:
        break;
    case SingleCopy::Claim::HandedOver:
        return 0;
    case SingleCopy::Claim::Unreachable:
        services.showError(
            QStringLiteral("Tavelin is already running with the data in %1, but does not answer.")
                .arg(QDir::toNativeSeparators(location->folder.directory())));
        return 0;
    }
    this->services = &services;
    // Qt's shared worker threads (taken for drawing on the first show of a
    // page) wake to end themselves 30 s after their last job; kept, they
    // sleep without a timeout and an idle program wakes for nothing.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    // Qt keeps drawn pieces of the style in a cache and wakes 30 s after the
    // last paint to trim it. A window this small redraws them in no time, and
    // without the cache a window left alone is never woken.
    QPixmapCache::setCacheLimit(0);
    try {
        services.registerDesignFont();
        MainWindow window(services, location->folder);
        // Every orderly end of the run saves, not only a window close: a
        // logout or shutdown with the window hidden in the tray must not cost
        // the day's notes.
        connect(this, &QCoreApplication::aboutToQuit, &window, &MainWindow::saveAtEnd);
        connect(this, &QGuiApplication::commitDataRequest, &window, &MainWindow::saveForSessionEnd);
        connect(&services, &platform::Services::terminationRequested, this,
                &QCoreApplication::quit);
        services.watchTerminationRequests();
        // Only closing the main window ends the run: a message box closed
        // while the window is hidden in the tray must not end it.
        setQuitOnLastWindowClosed(false);
        connect(&window, &MainWindow::closed, this, &QCoreApplication::quit);
        connect(&copy, &SingleCopy::anotherStart, &window, &MainWindow::bringForward);
        if (startInTray)
            window.startInTray();
        else
            window.show();
        exec();
    } catch (...) {
        services.showCurrentError();
    }
    this->services = nullptr;
    return 0;
}
