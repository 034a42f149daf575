/*
 * Carries out the homework work of the command line without a window: setting up the sync, syncing
 * once, stopping it, and writing the list as iCalendar tasks. RunSyncCommand picks one function by
 * the action, and what that returns is the exit code of the process. Each function first finds the
 * data folder; the three sync ones then claim it before they touch hw.dat or the sync state. The
 * server and the secret store answer through callbacks, which Await turns into return values, so
 * the steps run in order. In a sync, hw.dat is written before the state that describes it.
 */
#include "synccommands.h"

#include "await.h"
#include "datafolder.h"
#include "homeworkfile.h"
#include "homeworksync.h"
#include "homeworktask.h"
#include "regularfile.h"
#include "syncsetup.h"
#include "syncstate.h"
#include "systemservices.h"
#include "textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace
{
void Say(const QString& text)
{
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    // Output to a pipe or file is buffered; without the flush these lines could show up after
    // later ones on the error stream, or only when the process ends.
    std::fflush(stdout);
}

void Complain(const QString& text)
{
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

// folder makes the paths the work uses; shown is the same folder with the system's own separators
// and goes only into messages.
struct Folder {
    core::DataFolder folder;
    QString shown;
};

std::optional<Folder> FindFolder(platform::SystemServices& services)
{
    const std::optional<core::DataLocation> location =
        core::LocateDataFolder(services.executableDirectory(), services.userDataFolder());
    if (!location) {
        Complain(core::NoDataFolderMessage());
        return std::nullopt;
    }
    core::PrepareDataFolder(*location);
    return Folder{location->folder, QDir::toNativeSeparators(location->folder.directory())};
}

// Work on the data folder only where no running copy holds it: that copy
// writes hw.dat at its close, over anything written here meanwhile.
bool Claim(platform::SystemServices& services, const Folder& folder)
{
    if (services.claimDataFolderQuietly(folder.folder.directory()))
        return true;
    Complain(QCoreApplication::translate(
                 "SyncCommands",
                 "Tavelin is running with the data in %1, so nothing was done here. Use the "
                 "running Tavelin, or close it and try again.")
                 .arg(folder.shown));
    return false;
}

// Plain HTTP counts as a usage mistake because an option settles it, and a refused login has a
// code of its own so that a script can tell it from the rest. Other kinds, new ones included, fall
// to Failed.
int ExitFor(const core::DavFailure& failure)
{
    switch (failure.kind) {
    case core::DavFailure::Authentication:
        return SyncExit::Refused;
    case core::DavFailure::PlainHttp:
        return SyncExit::Usage;
    default:
        return SyncExit::Failed;
    }
}

void ComplainOf(const core::DavFailure& failure)
{
    QString text = failure.text;
    if (failure.kind == core::DavFailure::PlainHttp)
        text += QLatin1Char(' ') +
                QCoreApplication::translate("SyncCommands",
                                            "To accept the risk, add --allow-plain-http.");
    Complain(text);
}

// An empty answer counts as none, so callers have one case to test. The prompt names only the host
// of the server, not the whole address.
std::optional<QString> AskPassword(platform::SystemServices& services, const QString& user,
                                   const QUrl& server)
{
    std::optional<QString> password =
        services.readPassword(QCoreApplication::translate("SyncCommands", "Password for %1 at %2: ")
                                  .arg(user, server.adjusted(QUrl::RemoveUserInfo).host()));
    if (!password || password->isEmpty())
        return std::nullopt;
    return password;
}

// A file of the data folder read as lines; a file that is not there has
// none.
std::optional<QStringList> HomeworkTexts(platform::SystemServices& services, const Folder& folder)
{
    const QString path = folder.folder.path(core::DataFile::Homework);
    // Asked before the file is opened, since reading would already follow the link.
    if (services.ownersOf(path).linkByOther) {
        Complain(QCoreApplication::translate(
                     "SyncCommands",
                     "%1 in %2 is a link that another user put there. Tavelin neither reads nor "
                     "writes through it.")
                     .arg(core::DataFile::Homework, folder.shown));
        return std::nullopt;
    }
    const core::Expected<QStringList, core::ReadProblem> lines = core::ReadTextLines(path);
    // Only a missing file passes as an empty list. Any other read problem has to stop the work:
    // taken as empty, it would look to the sync as if every homework had been removed here.
    if (!lines && lines.error().kind != core::ReadProblem::Missing) {
        Complain(QCoreApplication::translate("SyncCommands",
                                             "%1 in %2 cannot be read, so nothing was done.")
                     .arg(core::DataFile::Homework, folder.shown));
        return std::nullopt;
    }
    QStringList texts;
    if (lines) {
        for (const core::HomeworkRow& row : core::HomeworkRowsFromLines(*lines))
            texts.append(row.text);
    }
    return texts;
}

bool WriteHomework(platform::SystemServices& services, const Folder& folder,
                   const QStringList& texts)
{
    const QString path = folder.folder.path(core::DataFile::Homework);
    // Where another user owns the present file, the new one is made Private instead of taking over
    // the old file's mode.
    const core::FileMode mode =
        services.ownersOf(path).fileByOther ? core::FileMode::Private : core::FileMode::KeepOld;
    const QByteArray bytes = core::ToDiskBytes(core::ToDiskText(core::HomeworkFileText(texts)));
    if (core::ReplaceFile(path, bytes, mode))
        return true;
    Complain(QCoreApplication::translate(
                 "SyncCommands",
                 "%1 in %2 could not be written (the disk may be full, or the folder "
                 "read-only). The server's changes come again at the next sync.")
                 .arg(core::DataFile::Homework, folder.shown));
    return false;
}

bool WriteState(const Folder& folder, const core::SyncState& state)
{
    const QString path = folder.folder.path(core::DataFile::HomeworkSync);
    if (core::WriteSyncState(path, state))
        return true;
    Complain(QCoreApplication::translate(
                 "SyncCommands",
                 "The sync's state could not be written to %1 (the disk may be full, or the "
                 "folder read-only).")
                 .arg(QDir::toNativeSeparators(path)));
    return false;
}

// Asks the server for its task lists, picks or makes one, and then writes a new sync state and
// stores the password. Nothing is written to the state before the server has answered, so a wrong
// address or password leaves an earlier setup as it was.
int SyncSetup(const CommandLine& command, platform::SystemServices& services)
{
    const std::optional<Folder> folder = FindFolder(services);
    if (!folder)
        return SyncExit::Failed;
    const QUrl server = core::SyncServerUrl(command.server);
    // Claimed before the password is asked for, so that nobody types one only to hear that the
    // folder is busy.
    if (!Claim(services, *folder))
        return SyncExit::FolderBusy;
    const std::optional<QString> password = AskPassword(services, command.user, server);
    if (!password) {
        Complain(QCoreApplication::translate("SyncCommands",
                                             "No password was given on standard input."));
        return SyncExit::Usage;
    }
    std::unique_ptr<core::CalDav> dav =
        services.calDav(server, command.user, *password, command.allowPlainHttp);
    using Found = core::Expected<core::DavDiscovery, core::DavFailure>;
    const Found found = core::Await<Found>([&](auto done) { dav->discover(done); });
    if (!found) {
        ComplainOf(found.error());
        return ExitFor(found.error());
    }
    // A server without task lists is no failure: the run goes on, and a list can be made below.
    if (found->calendars.isEmpty()) {
        Say(QCoreApplication::translate("SyncCommands", "No task lists were found at %1.")
                .arg(server.toDisplayString(QUrl::RemoveUserInfo)));
    } else {
        Say(QCoreApplication::translate("SyncCommands", "Task lists found at %1:")
                .arg(server.toDisplayString(QUrl::RemoveUserInfo)));
        for (const core::DavCalendar& calendar : found->calendars)
            Say(QStringLiteral("  %1  <%2>").arg(calendar.name, calendar.url.toDisplayString()));
    }
    std::optional<core::DavCalendar> chosen =
        core::ChooseTaskList(found->calendars, command.taskList,
                             QCoreApplication::translate("SyncCommands", "Homework"));
    // With --sync-list Physics and no such list, one named "Physics" is made; without --sync-list
    // it is named by the translated "Homework", the same word ChooseTaskList was given.
    if (!chosen) {
        const QString name = command.taskList.isEmpty()
                                 ? QCoreApplication::translate("SyncCommands", "Homework")
                                 : command.taskList;
        using Made = core::Expected<core::DavCalendar, core::DavFailure>;
        const Made made =
            core::Await<Made>([&](auto done) { dav->makeCalendar(found->home, name, done); });
        if (!made) {
            ComplainOf(made.error());
            return ExitFor(made.error());
        }
        // From here on chosen is set on both ways through, which the dereferences below rely on.
        chosen = *made;
        Say(QCoreApplication::translate("SyncCommands", "Made the task list \"%1\" <%2>.")
                .arg(name, chosen->url.toDisplayString()));
    }

    // The consent to plain HTTP is stored with the settings because --sync-now cannot be given
    // --allow-plain-http; it reads the consent from the state.
    const core::SyncState state =
        core::NewSyncState(server, command.user, *chosen, command.allowPlainHttp);
    // Written before the password is stored, so a failure here leaves no password in the secret
    // store for a setup that does not exist.
    if (!WriteState(*folder, state))
        return SyncExit::Failed;
    // The key is made from the settings just written. SyncNow and SyncStop make it again from the
    // state file to read and to forget the password, so all three must use the same call.
    const platform::SecretAnswer kept = core::Await<platform::SecretAnswer>([&](auto done) {
        services.writeSecret(core::SyncSecretKey(state.settings), *password, done);
    });
    // A missing secret store does not fail the setup: the run still ends with Done, and SyncNow
    // asks for the password instead.
    if (kept.status == platform::SecretAnswer::Done)
        Say(QCoreApplication::translate("SyncCommands",
                                        "The password is kept in the desktop's secret store."));
    else
        Say(QCoreApplication::translate(
                "SyncCommands",
                "The desktop has no secret store to keep the password in (%1), so Tavelin asks "
                "for it at each sync: give it on standard input to tavelin --sync-now.")
                .arg(kept.detail));
    Say(QCoreApplication::translate(
            "SyncCommands", "Homework is synced with \"%1\". Run tavelin --sync-now to sync.")
            .arg(chosen->name));
    return SyncExit::Done;
}

QString StopText(const core::SyncResult& result)
{
    // Any stop other than ServerEmptied is told as an empty list on this side, so a further kind
    // of stop would need a text of its own. %n takes the number of tasks lost: with 12 it reads
    // "none of the 12 tasks".
    if (result.stop == core::SyncPlan::Stop::ServerEmptied)
        return QCoreApplication::translate(
                   "SyncCommands",
                   "The server has none of the %n tasks synced last time: it may have lost "
                   "them, or they were removed elsewhere. Nothing was changed.",
                   nullptr, int(result.lost)) +
               QLatin1Char(' ') +
               QCoreApplication::translate(
                   "SyncCommands",
                   "To remove them here too, run tavelin --sync-now --accept-deletions; to send "
                   "them to the server again, set up the sync again with tavelin --sync-setup.");
    return QCoreApplication::translate("SyncCommands",
                                       "The homework list here is empty, but %n tasks were "
                                       "synced last time. Nothing was changed.",
                                       nullptr, int(result.lost)) +
           QLatin1Char(' ') +
           QCoreApplication::translate(
               "SyncCommands",
               "To mark them all completed on the server, run tavelin --sync-now "
               "--accept-deletions; to have them back here, set up the sync again with tavelin "
               "--sync-setup.");
}

int SyncNow(const CommandLine& command, platform::SystemServices& services)
{
    const std::optional<Folder> folder = FindFolder(services);
    if (!folder)
        return SyncExit::Failed;
    if (!Claim(services, *folder))
        return SyncExit::FolderBusy;
    const core::SyncStateFile file =
        core::ReadSyncState(folder->folder.path(core::DataFile::HomeworkSync));
    // Looked at before the missing state: a state file that is there but cannot be used must not
    // be reported as a sync never set up.
    if (!file.problem.isEmpty()) {
        Complain(file.problem);
        return SyncExit::Failed;
    }
    if (!file.state) {
        Complain(QCoreApplication::translate(
            "SyncCommands", "Homework sync is not set up: run tavelin --sync-setup URL --user NAME "
                            "first."));
        return SyncExit::NotSetUp;
    }
    // A reference into file, which therefore has to live until the end of the function.
    const core::SyncState& state = *file.state;
    const std::optional<QStringList> texts = HomeworkTexts(services, *folder);
    if (!texts)
        return SyncExit::Failed;

    const platform::SecretAnswer kept = core::Await<platform::SecretAnswer>(
        [&](auto done) { services.readSecret(core::SyncSecretKey(state.settings), done); });
    std::optional<QString> password;
    // A stored but empty secret counts as none, as an empty answer does in AskPassword; both lead
    // to asking or to the complaint below.
    if (kept.status == platform::SecretAnswer::Done && !kept.secret.isEmpty())
        password = kept.secret;
    else
        password = AskPassword(services, state.settings.user, state.settings.server);
    if (!password) {
        Complain(QCoreApplication::translate(
            "SyncCommands",
            "No password: the desktop's secret store keeps none for this server, and "
            "none was given on standard input."));
        return SyncExit::Refused;
    }

    // Goes straight to the task list chosen at setup, where SyncSetup started from the server's
    // address and had to look for the lists.
    std::unique_ptr<core::CalDav> dav = services.calDav(
        state.settings.collection, state.settings.user, *password, state.settings.plainHttp);
    core::SyncOptions options;
    options.now = QDateTime::currentDateTimeUtc();
    //: Ends the name of the homework that keeps this computer's version of a
    //: task changed here and elsewhere; the leading space separates it.
    options.conflictMark = QCoreApplication::translate("SyncCommands", " (conflict)");
    options.acceptDeletions = command.acceptDeletions;
    // The texts carry no identity of their own, so the tasks of the last sync are needed to tell
    // which row is which task.
    const QList<core::LocalRow> rows = core::MatchRows(*texts, state.tasks);
    // What hw.dat holds now: the checkpoint before a round's writes may have
    // written it.
    QStringList onDisk = *texts;
    // The checkpoint handed to the sync: hw.dat first, then the pending state, and false as soon
    // as either fails. onDisk moves on only after a successful write. If hw.dat held A and B and
    // the checkpoint brings A, B and C, the three are written once, and the same three at the end
    // cause no second write.
    const auto keep = [&](const QList<core::LocalRow>& kept, const core::SyncState& pending) {
        const QStringList now = core::RowTexts(kept);
        if (now != onDisk && !WriteHomework(services, *folder, now))
            return false;
        onDisk = now;
        return WriteState(*folder, pending);
    };
    core::HomeworkSync sync(*dav, rows, state, options);
    const core::SyncResult result =
        core::Await<core::SyncResult>([&](auto done) { sync.start(done, keep); });

    switch (result.outcome) {
    // A failure may come without a DavFailure to explain it; the exit code is then plain Failed.
    case core::SyncResult::Outcome::Failed:
        if (result.failure)
            ComplainOf(*result.failure);
        Complain(QCoreApplication::translate("SyncCommands", "Nothing was synced."));
        return result.failure ? ExitFor(*result.failure) : SyncExit::Failed;
    // The sync held back because one side had lost all its tasks. The user has to choose, so
    // neither hw.dat nor the state is written from the result.
    case core::SyncResult::Outcome::Stopped:
        Complain(StopText(result));
        return SyncExit::Stopped;
    // A partly sent sync goes the same way as a full one, because what did get through has to be
    // recorded as well.
    case core::SyncResult::Outcome::Synced:
    case core::SyncResult::Outcome::Partly:
        break;
    }
    const QStringList after = core::RowTexts(result.rows);
    // The state only ever follows hw.dat: a state that knew rows hw.dat
    // does not hold would have their tasks completed at the next sync.
    if (after != onDisk && !WriteHomework(services, *folder, after))
        return SyncExit::Failed;
    if (!WriteState(*folder, result.state))
        return SyncExit::Failed;
    // Skipped items are only told; they do not change the exit code.
    for (const QString& skipped : result.skipped)
        Complain(QCoreApplication::translate(
                     "SyncCommands", "Skipped an item the server holds, which cannot be read: %1")
                     .arg(skipped));
    // The name and the three counts go in by one call of arg, so a list name containing "%2" is
    // not filled in by mistake.
    Say(QCoreApplication::translate("SyncCommands", "Synced with \"%1\": %2, %3, %4.")
            .arg(state.settings.collectionName,
                 QCoreApplication::translate("SyncCommands", "%n sent", nullptr, result.sent),
                 QCoreApplication::translate("SyncCommands", "%n received", nullptr,
                                             result.received),
                 QCoreApplication::translate("SyncCommands", "%n conflicts", nullptr,
                                             result.conflicts)));
    if (result.outcome == core::SyncResult::Outcome::Partly) {
        if (result.failure && !result.failure->text.isEmpty())
            Complain(result.failure->text);
        Complain(QCoreApplication::translate(
            "SyncCommands", "Some changes could not be sent; they are sent at the next sync."));
        // A partial sync never ends with Done: ExitFor has no such answer, and where no failure
        // came along a default DavFailure picks the code.
        return ExitFor(result.failure.value_or(core::DavFailure{}));
    }
    return SyncExit::Done;
}

int SyncStop(platform::SystemServices& services)
{
    const std::optional<Folder> folder = FindFolder(services);
    if (!folder)
        return SyncExit::Failed;
    if (!Claim(services, *folder))
        return SyncExit::FolderBusy;
    const QString path = folder->folder.path(core::DataFile::HomeworkSync);
    const core::SyncStateFile file = core::ReadSyncState(path);
    // Nothing to stop is a success, so the command can be repeated. A state file with a problem
    // does not end here: it goes on to be removed.
    if (!file.state && file.problem.isEmpty()) {
        Say(QCoreApplication::translate("SyncCommands", "Homework sync is not set up."));
        return SyncExit::Done;
    }
    // The password goes before the file, because the file holds the settings its key is made from.
    // If removing the file then fails, --sync-stop can be run again; the other way round, a break
    // in between would leave a password with nothing to find it by.
    if (file.state) {
        core::Await<platform::SecretAnswer>([&](auto done) {
            services.forgetSecret(core::SyncSecretKey(file.state->settings), done);
        });
    }
    if (!QFile::remove(path)) {
        Complain(QCoreApplication::translate("SyncCommands", "%1 could not be removed.")
                     .arg(QDir::toNativeSeparators(path)));
        return SyncExit::Failed;
    }
    Say(QCoreApplication::translate(
        "SyncCommands",
        "Homework is no longer synced, and the password is forgotten. The tasks on the "
        "server and the list here stay as they are."));
    return SyncExit::Done;
}

// Takes no claim, because hw.dat and the state are only read: it works beside a running Tavelin
// too, and exports what is on the disk at that moment.
int ExportIcs(const CommandLine& command, platform::SystemServices& services)
{
    const std::optional<Folder> folder = FindFolder(services);
    if (!folder)
        return SyncExit::Failed;
    const std::optional<QStringList> texts = HomeworkTexts(services, *folder);
    if (!texts)
        return SyncExit::Failed;
    // The tasks' own UIDs where the list is synced, so that a calendar
    // importing both knows them as the same; else UIDs made from the rows,
    // the same at each export.
    const core::SyncStateFile file =
        core::ReadSyncState(folder->folder.path(core::DataFile::HomeworkSync));
    // Without a usable state the list of known tasks is empty and the export still goes on; a
    // problem with the state file is no reason to refuse it.
    const QList<core::LocalRow> rows =
        core::MatchRows(*texts, file.state ? file.state->tasks : QList<core::SyncedTask>());
    const QByteArray calendar = core::HomeworkCalendar(rows, QDateTime::currentDateTimeUtc());
    if (!core::ReplaceFile(command.file, calendar)) {
        Complain(QCoreApplication::translate("SyncCommands", "%1 could not be written.")
                     .arg(QDir::toNativeSeparators(command.file)));
        return SyncExit::Failed;
    }
    Say(QCoreApplication::translate("SyncCommands", "Wrote %n homework to %1.", nullptr,
                                    int(rows.size()))
            .arg(QDir::toNativeSeparators(command.file)));
    return SyncExit::Done;
}
} // namespace

int RunSyncCommand(const CommandLine& command, platform::SystemServices& services)
{
    switch (command.action) {
    case CommandLine::Action::SyncSetup:
        return SyncSetup(command, services);
    case CommandLine::Action::SyncNow:
        return SyncNow(command, services);
    case CommandLine::Action::SyncStop:
        return SyncStop(services);
    case CommandLine::Action::ExportIcs:
        return ExportIcs(command, services);
    // main calls this only for the four actions above; any other would be a mistake in the call
    // and is answered as wrong usage.
    default:
        return SyncExit::Usage;
    }
}
