// The homework sync against a real server (bench/run_sync.py starts
// Radicale): a first sync of a long list, then an incremental sync after one
// change, with sync-collection reports and with the listing of every ETag.
// Time and what the client sent and received: an incremental sync should
// grow with the changes, not with the list.
//
//   bench_sync URL USER PASSWORD [ROWS]

#include "await.h"
#include "homeworksync.h"
#include "regional.h"
#include "systemservices.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace
{
struct Measure {
    qint64 msecs;
    core::DavTraffic traffic;
    core::SyncResult result;
};

// Runs one sync and writes its outcome back into rows and state, so the next call carries on from
// where this one ended. Each call makes its own client, so the traffic reported is that client's
// alone.
Measure Sync(platform::SystemServices& services, const QUrl& url, const QString& user,
             const QString& password, QStringList& rows, core::SyncState& state)
{
    std::unique_ptr<core::CalDav> dav = services.calDav(url, user, password, false);
    QElapsedTimer timer;
    // The client already exists here, so its creation is not timed; matching the rows against the
    // remembered tasks is.
    timer.start();
    core::HomeworkSync sync(
        *dav, core::MatchRows(rows, state.tasks), state,
        {QDateTime::currentDateTimeUtc(), QStringLiteral(" (conflict)"), false});
    const core::SyncResult result =
        core::Await<core::SyncResult>([&](auto done) { sync.start(done); });
    const qint64 msecs = timer.elapsed();
    // The list is rebuilt from what the sync returned, keeping rows and state in step for the next
    // matching.
    rows.clear();
    for (const core::LocalRow& row : result.rows)
        rows.append(row.text);
    state = result.state;
    return {msecs, dav->traffic(), result};
}

// A run that did not end as Synced is still printed, but marked, so its figures are not taken for
// a real measurement.
void Print(const char* what, int count, const Measure& measure)
{
    std::printf("%-44s %6d rows %8lld ms %6lld requests %10lld B sent %10lld B received  %s\n",
                what, count, measure.msecs, measure.traffic.requests, measure.traffic.bytesSent,
                measure.traffic.bytesReceived,
                measure.result.outcome == core::SyncResult::Outcome::Synced ? "" : "NOT SYNCED");
}
} // namespace

int main(int argc, char** argv)
{
    // The requests are answered through callbacks, which need an application object for their
    // event loop.
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_sync URL USER PASSWORD [ROWS]\n");
        return 2;
    }
    const QUrl server(QString::fromLocal8Bit(argv[1]));
    const QString user = QString::fromLocal8Bit(argv[2]);
    const QString password = QString::fromLocal8Bit(argv[3]);
    const int count = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 1000;
    platform::SystemServices services;

    // Each pass makes a calendar of its own and starts from a fresh state, so the second mode
    // gains nothing from the first.
    for (bool syncCollection : {true, false}) {
        std::unique_ptr<core::CalDav> dav = services.calDav(server, user, password, false);
        using Found = core::Expected<core::DavDiscovery, core::DavFailure>;
        const Found found = core::Await<Found>([&](auto done) { dav->discover(done); });
        if (!found) {
            std::fprintf(stderr, "%s\n", qPrintable(found.error().text));
            return 1;
        }
        using Made = core::Expected<core::DavCalendar, core::DavFailure>;
        // The calendar is created under the home that discovery found, so discovery has to succeed
        // first.
        const Made made = core::Await<Made>(
            [&](auto done) { dav->makeCalendar(found->home, QStringLiteral("Bench"), done); });
        if (!made) {
            std::fprintf(stderr, "%s\n", qPrintable(made.error().text));
            return 1;
        }
        core::SyncState state;
        state.settings.collection = made->url;
        // The first pass uses sync-collection only if the new calendar offers it. The heading
        // printed below follows this setting, not the loop variable, so a fallback shows up as
        // "ETag listing".
        state.settings.syncCollection = syncCollection && made->syncCollection;
        QStringList rows;
        const QDate day = QDate::currentDate().addDays(30);
        // Dates cycle over 60 days and hours over 8 to 17, so every time is valid: row 75 is due
        // 15 days after the base day at 13:00.
        for (int i = 0; i < count; ++i)
            rows.append(QStringLiteral("Homework %1=").arg(i) +
                        core::HomeworkDue(day.addDays(i % 60), QTime(8 + i % 10, 0)));
        const char* mode = state.settings.syncCollection ? "sync-collection" : "ETag listing";
        std::printf("%s\n", mode);
        Print("  first sync", count, Sync(services, server, user, password, rows, state));
        Print("  nothing changed", count, Sync(services, server, user, password, rows, state));
        // Edits in place: the due moment moved, the name kept.
        rows[count / 2] =
            QStringLiteral("Homework %1=").arg(count / 2) + core::HomeworkDue(day, QTime(9, 30));
        // With 1,000 rows this is row 500, moved from 08:00 on day 20 to 09:30 on the base day.
        // Generated times fall on the full hour, so half past is always a change. The name is
        // rebuilt from the index, which relies on the sync keeping the row order.
        Print("  one row changed", count, Sync(services, server, user, password, rows, state));
        // All ten rows really change: row 0 moves from 08:00 to 10:00, and rows 1 to 9 were due on
        // later days.
        for (int i = 0; i < 10; ++i)
            rows[i] = QStringLiteral("Homework %1=").arg(i) + core::HomeworkDue(day, QTime(10, 0));
        Print("  ten rows changed", count, Sync(services, server, user, password, rows, state));
    }
    return 0;
}
