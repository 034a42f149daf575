#include "application.h"
#include "commandline.h"
#include "datafolder.h"
#include "synccommands.h"
#include "systemservices.h"
#include "translations.h"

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
        return QCoreApplication::translate("CommandLine",
                                           "none, the folder Tavelin runs from cannot be found");
    const QString folder = location->folder.directory();
    const QString real = QFileInfo(folder).canonicalFilePath();
    const QString shown =
        real.isEmpty() ? folder : QDir::toNativeSeparators(real + QLatin1Char('/'));
    if (location->installed)
        //: Follows the data folder's path in the answer to --version.
        return shown +
               QCoreApplication::translate("CommandLine", " (yours, as Tavelin is installed)");
    //: Follows the data folder's path in the answer to --version.
    return shown + QCoreApplication::translate("CommandLine", " (beside the program)");
}
} // namespace

int main(int argc, char** argv)
{
    // Read before any application object: --help and --version need no
    // display, and a wrong option must not first open a window.
    const QStringList arguments = Arguments(argc, argv);
    const CommandLine command = ParseCommandLine(arguments);
    if (command.action == CommandLine::Action::Run) {
        platform::FontConfigurationPreload fonts;
        Application app(argc, argv);
        platform::SystemServices services;
        // Before any window or box: every text is made in the user's
        // language.
        InstallTranslations(app, services.userLanguages());
        // Read twice otherwise: Qt would not wait for the other thread.
        fonts.wait();
        return app.run(services, command.startInTray);
    }
    // A core application needs no display, holds the translations the answer
    // is given in, and gives the program's own path on every system.
    QCoreApplication core(argc, argv);
    platform::SystemServices services;
    InstallTranslations(core, services.userLanguages());
    // The same answer, its texts now in the user's language.
    const CommandLine answer = ParseCommandLine(arguments);
    switch (answer.action) {
    case CommandLine::Action::ShowHelp:
        Print(stdout, answer.text);
        break;
    case CommandLine::Action::Refuse:
        Print(stderr, answer.text);
        break;
    case CommandLine::Action::ShowVersion:
        Print(stdout, VersionText(DataFolderText(services), services.whyNoWaking()));
        break;
    case CommandLine::Action::SyncSetup:
    case CommandLine::Action::SyncNow:
    case CommandLine::Action::SyncStop:
    case CommandLine::Action::ExportIcs:
        return RunSyncCommand(answer, services);
    case CommandLine::Action::Run:
        break;
    }
    return answer.exitCode;
}
