#include "application.h"

#include "appinfo.h"
#include "datalocation.h"
#include "mainwindow.h"
#include "services.h"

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

namespace
{
// Whether this start goes on with the folder: it is the folder's one running
// copy, or the user chose to start although another computer may be using
// it. Every start that ends here has either brought the running window
// forward or said why it ends.
bool ClaimFolder(platform::Services& services, const QString& folder)
{
    using Outcome = platform::FolderClaim::Outcome;
    const QString shown = QDir::toNativeSeparators(folder);
    platform::FolderClaim claim = services.claimDataFolder(folder);
    if (claim.outcome == Outcome::HeldElsewhere) {
        // A shared or removable folder may really be in use there, or left
        // locked by a copy that computer no longer runs: only the user
        // knows, so the question is asked once and starting is the default.
        if (!services.askYesNo(
                QCoreApplication::translate(
                    "Application",
                    "Tavelin may be running with the data in %1 on the computer \"%2\". If it "
                    "is, whichever copy is closed last saves over the other's work.\n\n"
                    "Start Tavelin here anyway?")
                    .arg(shown, claim.otherComputer)))
            return false;
        claim = services.takeOverDataFolder();
    }
    switch (claim.outcome) {
    case Outcome::Ours:
    case Outcome::HeldElsewhere:
        return true;
    case Outcome::HandedOver:
        return false;
    case Outcome::NoAnswer:
        services.showError(
            QCoreApplication::translate(
                "Application",
                "Tavelin is already running with the data in %1, but does not answer.")
                .arg(shown));
        return false;
    case Outcome::Unguarded:
        services.showError(
            QCoreApplication::translate(
                "Application",
                "Tavelin cannot keep its lock in %1 (the disk may be full, or the folder "
                "read-only), so it cannot tell whether it is already running with this data. "
                "Saving your data there may fail too.")
                .arg(shown));
        return true;
    }
    return true;
}
} // namespace

int Application::run(platform::Services& services, bool startInTray)
{
    // A window that could not save would lose whatever the student types in
    // it: without a data folder the run ends after saying so.
    const std::optional<core::DataLocation> location = FindDataFolder(services);
    if (!location)
        return 1;
    if (!ClaimFolder(services, location->folder.directory()))
        return 0;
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
        // the day's notes, nor leave a ringing alarm's notification behind.
        connect(this, &QCoreApplication::aboutToQuit, &window, &MainWindow::endRun);
        connect(this, &QGuiApplication::commitDataRequest, &window, &MainWindow::saveForSessionEnd);
        connect(&services, &platform::Services::terminationRequested, this,
                &QCoreApplication::quit);
        services.watchTerminationRequests();
        // Only closing the main window ends the run: a message box closed
        // while the window is hidden in the tray must not end it.
        setQuitOnLastWindowClosed(false);
        connect(&window, &MainWindow::closed, this, &QCoreApplication::quit);
        connect(&services, &platform::Services::anotherStart, &window, &MainWindow::bringToFront);
        if (startInTray)
            window.startHiddenInTray();
        else
            window.show();
        exec();
    } catch (...) {
        services.showCurrentError();
    }
    this->services = nullptr;
    return 0;
}
