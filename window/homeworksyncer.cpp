#include "homeworksyncer.h"

#include "datafiles.h"
#include "datafolder.h"
#include "homeworkfile.h"
#include "homeworkpage.h"
#include "services.h"
#include "timekeeper.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QPointer>

namespace
{
// A change is sent once the user has stopped changing the list this long.
constexpr int DebounceMsecs = 5000;
// While the program runs, the server's changes are looked for this often.
constexpr qint64 PeriodMsecs = qint64(15) * 60 * 1000;
} // namespace

HomeworkSyncer::HomeworkSyncer(platform::Services& services, DataFiles& files,
                               Timekeeper& timekeeper, HomeworkPage& page)
    : services(services), files(files), timekeeper(timekeeper), page(page)
{
    debounce.setSingleShot(true);
    debounce.setInterval(DebounceMsecs);
    connect(&debounce, &QTimer::timeout, this, &HomeworkSyncer::syncNow);
    connect(&page, &HomeworkPage::rowsEdited, this, &HomeworkSyncer::rowsEdited);
    connect(&page, &HomeworkPage::rowDeleted, this, &HomeworkSyncer::rowDeleted);
    timekeeper.serve(Timekeeper::For::HomeworkSync,
                     {[this](const QDateTime& now) { periodMoment(now); },
                      [this](const QDateTime&) { scheduleNext(); }});
}

HomeworkSyncer::~HomeworkSyncer() = default;

QString HomeworkSyncer::statePath() const
{
    return files.path(core::DataFile::HomeworkSync);
}

void HomeworkSyncer::start()
{
    if (files.folder().directory().isEmpty())
        return;
    const core::SyncStateFile read = core::ReadSyncState(statePath());
    if (!read.problem.isEmpty())
        services.showError(read.problem);
    if (!read.state)
        return;
    state = read.state;
    page.applySyncedRows(core::MatchRows(core::RowTexts(page.syncRows()), state->tasks));
    setStatus(state->lastSynced.isValid()
                  ? tr("Synced %1")
                        .arg(QLocale().toString(state->lastSynced.toLocalTime().time(),
                                                QLocale::ShortFormat))
                  : tr("Not synced yet"));
    QTimer::singleShot(0, this, &HomeworkSyncer::syncNow);
}

void HomeworkSyncer::rowsEdited()
{
    if (state && !finishing)
        debounce.start();
}

// With sync on, Delete does not destroy the task: the phone shows it ticked.
// A row that never reached the server has nothing there to mark.
void HomeworkSyncer::rowDeleted(const QString& name, const QString& uid)
{
    if (!state || uid.isEmpty())
        return;
    setStatus(tr("“%1” deleted: it is marked done on the server at the next sync.").arg(name));
}

void HomeworkSyncer::periodMoment(const QDateTime&)
{
    // The next moment is wanted at once: a moment left in the past would
    // come again and again until the sync answered.
    scheduleNext();
    syncNow();
}

void HomeworkSyncer::scheduleNext()
{
    if (!state || finishing) {
        timekeeper.want(Timekeeper::For::HomeworkSync, std::nullopt);
        return;
    }
    timekeeper.want(Timekeeper::For::HomeworkSync,
                    services.now().toMSecsSinceEpoch() + PeriodMsecs);
}

void HomeworkSyncer::syncNow()
{
    debounce.stop();
    if (!state)
        return;
    if (running) {
        again = true;
        return;
    }
    // A list that could not be read would look emptied to the sync.
    if (files.keepUnread(core::DataFile::Homework, false))
        return;
    if (!password) {
        wantPassword();
        return;
    }
    run();
}

void HomeworkSyncer::wantPassword()
{
    if (readingSecret || passwordRefused || finishing)
        return;
    readingSecret = true;
    const QPointer<HomeworkSyncer> self(this);
    services.readSecret(core::SyncSecretKey(state->settings),
                        [this, self](const platform::SecretAnswer& answer) {
                            if (!self || !state)
                                return;
                            readingSecret = false;
                            if (answer.status == platform::SecretAnswer::Done) {
                                password = answer.secret;
                            } else if (!askedPassword) {
                                // Without a secret store the password lives for this run only.
                                askedPassword = true;
                                password = services.askPassword(
                                    tr("The password of %1 for the homework sync with %2:")
                                        .arg(state->settings.user, state->settings.server.host()));
                            }
                            if (password)
                                run();
                            else
                                setStatus(tr("Not synced: no password"));
                        });
}

void HomeworkSyncer::run()
{
    if (finishing && !password)
        return;
    // Every row gets the UID of its task before the sync, so that the rows
    // the user adds meanwhile are told apart from those the sync saw.
    snapshot = page.syncRows();
    bool named = false;
    for (core::LocalRow& row : snapshot) {
        if (row.uid.isEmpty()) {
            row.uid = core::NewTaskUid();
            named = true;
        }
    }
    if (named)
        page.applySyncedRows(snapshot);
    running.reset();
    dav = services.calDav(state->settings.collection, state->settings.user, *password,
                          state->settings.plainHttp);
    running = std::make_unique<core::HomeworkSync>(
        *dav, snapshot, *state,
        core::SyncOptions{services.now().toUTC(), tr(" (conflict)"), acceptDeletions});
    acceptDeletions = false;
    again = false;
    running->start([this](const core::SyncResult& result) {
        // The run that answers is not destroyed from within its answer.
        QTimer::singleShot(0, this, [this, result] { answered(result); });
    });
}

void HomeworkSyncer::answered(const core::SyncResult& result)
{
    running.reset();
    dav.reset();
    if (!state)
        return;
    switch (result.outcome) {
    case core::SyncResult::Outcome::Synced:
    case core::SyncResult::Outcome::Partly:
        applied(result);
        break;
    case core::SyncResult::Outcome::Failed:
        failed(result.failure.value_or(core::DavFailure{}));
        break;
    case core::SyncResult::Outcome::Stopped:
        askAboutStop(result);
        break;
    }
    if (again && !finishing)
        QTimer::singleShot(0, this, &HomeworkSyncer::syncNow);
    scheduleNext();
}

void HomeworkSyncer::applied(const core::SyncResult& result)
{
    const QList<core::LocalRow> merged =
        core::MergeSyncedRows(page.syncRows(), snapshot, result.rows, tr(" (conflict)"));
    page.applySyncedRows(merged);
    // The state never runs ahead of hw.dat: a task it names as agreed must be
    // a row on disk, or the next start would take it as deleted here.
    if (!files.saveText(core::DataFile::Homework, core::HomeworkFileText(core::RowTexts(merged))))
        return;
    if (!core::WriteSyncState(statePath(), result.state)) {
        setStatus(tr("Not synced: %1 cannot be written").arg(core::DataFile::HomeworkSync));
        return;
    }
    state = result.state;
    tellSkipped(result.skipped);
    // What the user changed during the sync goes at the next.
    if (merged != result.rows)
        again = true;
    if (result.outcome == core::SyncResult::Outcome::Partly) {
        failed(result.failure.value_or(core::DavFailure{}));
        return;
    }
    lastFailure.reset();
    setStatus(
        tr("Synced %1")
            .arg(QLocale().toString(state->lastSynced.toLocalTime().time(), QLocale::ShortFormat)));
}

// An item that cannot be read is left alone on the server; it is named once,
// though a sync that could not record it, or a change to the item that left it
// unreadable, brings it up again.
void HomeworkSyncer::tellSkipped(const QStringList& skipped)
{
    constexpr qsizetype NamedAtMost = 5;
    QStringList fresh;
    for (const QString& item : skipped) {
        if (!toldSkipped.contains(item)) {
            toldSkipped.insert(item);
            fresh.append(item);
        }
    }
    if (fresh.isEmpty())
        return;
    QStringList lines = fresh.mid(0, NamedAtMost);
    if (fresh.size() > NamedAtMost)
        lines.append(tr("and %n more", nullptr, int(fresh.size() - NamedAtMost)));
    emit notice(tr("Homework sync"),
                tr("%n items in the task list on the server cannot be read, so the sync leaves "
                   "them as they are:",
                   nullptr, int(fresh.size())) +
                    QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

void HomeworkSyncer::failed(const core::DavFailure& failure)
{
    if (failure.kind == core::DavFailure::Authentication) {
        password.reset();
        // Asked again once; after that the sync waits for the user to set it
        // up again rather than knock with a refused password.
        if (askedPassword || finishing) {
            passwordRefused = true;
        } else {
            askedPassword = true;
            password = services.askPassword(
                tr("The server refused the password of %1. The password for the homework "
                   "sync with %2:")
                    .arg(state->settings.user, state->settings.server.host()));
            if (password)
                again = true;
            else
                passwordRefused = true;
        }
    }
    QString why;
    switch (failure.kind) {
    case core::DavFailure::Unreachable:
        why = tr("server not reachable");
        break;
    case core::DavFailure::Authentication:
        why = tr("wrong password");
        break;
    case core::DavFailure::Certificate:
        why = tr("certificate not valid");
        break;
    case core::DavFailure::Missing:
        why = tr("task list gone");
        break;
    case core::DavFailure::PlainHttp:
        why = tr("plain HTTP not accepted");
        break;
    default:
        why = tr("the server answered with an error");
        break;
    }
    lastFailure = failure.kind;
    setStatus(state->lastSynced.isValid()
                  ? tr("Not synced since %1: %2")
                        .arg(QLocale().toString(state->lastSynced.toLocalTime().time(),
                                                QLocale::ShortFormat),
                             why)
                  : tr("Not synced yet: %1").arg(why));
}

void HomeworkSyncer::askAboutStop(const core::SyncResult& result)
{
    if (finishing)
        return;
    const int count = int(result.lost);
    const bool serverEmptied = result.stop == core::SyncPlan::Stop::ServerEmptied;
    const QString question =
        serverEmptied ? tr("The task list on the server has none of the %n homework synced before.",
                           nullptr, count)
                      : tr("The homework list here has none of the %n homework synced before.",
                           nullptr, count);
    const QStringList choices =
        serverEmptied ? QStringList{tr("Remove them here too"), tr("Send them to the server again"),
                                    tr("Not now")}
                      : QStringList{tr("Mark them completed on the server"), tr("Bring them back"),
                                    tr("Not now")};
    setStatus(tr("Not synced: waiting for your answer"));
    switch (services.askChoice(question, choices)) {
    case 0:
        acceptDeletions = true;
        again = true;
        break;
    case 1:
        // Forgotten, the tasks and the rows meet again by their content.
        state->tasks.clear();
        state->syncToken.clear();
        again = true;
        break;
    default:
        break;
    }
}

void HomeworkSyncer::setStatus(const QString& text)
{
    if (text == statusText)
        return;
    statusText = text;
    page.setSyncStatus(text);
    emit statusChanged(text);
}

std::optional<core::SyncSettings> HomeworkSyncer::settings() const
{
    if (!state)
        return std::nullopt;
    return state->settings;
}

bool HomeworkSyncer::setUp(const core::SyncState& fresh, const QString& secret)
{
    if (!core::WriteSyncState(statePath(), fresh))
        return false;
    running.reset();
    dav.reset();
    state = fresh;
    password = secret;
    askedPassword = false;
    passwordRefused = false;
    readingSecret = false;
    lastFailure.reset();
    setStatus(tr("Not synced yet"));
    scheduleNext();
    syncNow();
    return true;
}

void HomeworkSyncer::stop()
{
    if (!state)
        return;
    running.reset();
    dav.reset();
    debounce.stop();
    const QString key = core::SyncSecretKey(state->settings);
    services.forgetSecret(key, [](const platform::SecretAnswer&) {});
    QFile::remove(statePath());
    state.reset();
    password.reset();
    QList<core::LocalRow> rows = page.syncRows();
    for (core::LocalRow& row : rows)
        row.uid.clear();
    page.applySyncedRows(rows);
    setStatus(QString());
    scheduleNext();
}

void HomeworkSyncer::finish(int msecs)
{
    if (!state || finishing)
        return;
    // No question and no box from here on: the run is ending.
    finishing = true;
    debounce.stop();
    if (!running && password)
        run();
    if (running) {
        QEventLoop loop;
        const QDeadlineTimer deadline(msecs);
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&] {
            // What the user changed while the last sync ran goes too, in the
            // time left.
            if (!running && again && password && !deadline.hasExpired())
                run();
            if (deadline.hasExpired() || !running)
                loop.quit();
        });
        poll.start(20);
        loop.exec();
    }
    // Unanswered: hw.dat is saved as usual and the state stays as it was;
    // the next start sends what is left.
    running.reset();
    dav.reset();
    scheduleNext();
}
