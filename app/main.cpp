#include "application.h"
#include "commandline.h"
#include "datafolder.h"
#include "systemservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace
{
QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The data folder as --version names it: its real path (a folder reached
// through a handle is shown by its name), or why there is none.
QString DataFolderText(platform::Services& services)
{
    const std::optional<core::DataLocation> location =
        core::LocateDataFolder(services.executableDirectory(), services.userDataFolder());
    if (!location)
        return QStringLiteral("none, the folder Tavelin runs from cannot be found");
    const QString folder = location->folder.directory();
    const QString real = QFileInfo(folder).canonicalFilePath();
    return (real.isEmpty() ? folder : QDir::toNativeSeparators(real + QLatin1Char('/'))) +
           (location->installed ? QStringLiteral(" (yours, as Tavelin is installed)")
                                : QStringLiteral(" (beside the program)"));
}
} // namespace

int main(int argc, char** argv)
{
    // Read before any application object: --help and --version need no
    // display, and a wrong option must not first open a window.
    const CommandLine command = ParseCommandLine(Arguments(argc, argv));
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        Print(stdout, command.text);
        return command.exitCode;
    case CommandLine::Action::Refuse:
        Print(stderr, command.text);
        return command.exitCode;
    case CommandLine::Action::ShowVersion: {
        // A core application needs no display, and gives the program's own
        // path on every system.
        QCoreApplication core(argc, argv);
        platform::SystemServices services;
        Print(stdout, VersionText(DataFolderText(services), services.whyNoWaking()));
        return command.exitCode;
    }
    case CommandLine::Action::Run:
        break;
    }
    Application app(argc, argv);
    platform::SystemServices services;
    return app.run(services, command.startInTray);
}
