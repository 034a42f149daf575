#pragma once
// A CalDAV task list in memory, answering from the event loop as the real
// client does: the server of the sync's table tests, and what the fake
// platform's calDav() talks to. Tests change its items as a phone would,
// refuse or lose writes, or have it never answer at all.

#include "caldav.h"
#include "homeworktask.h"

#include <QMap>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class MemoryDav : public core::CalDav
{
public:
    struct Stored {
        QString etag;
        QByteArray data;
    };
    QMap<QString, Stored> items;
    int nextEtag = 1;
    // What discovery finds, and where makeCalendar makes a list.
    core::DavDiscovery discovery;
    QStringList madeCalendars;
    // Before a write arrives: a test's own change to the server, or a
    // failure to answer with.
    std::function<void(const QString& href)> beforePut;
    std::function<std::optional<core::DavFailure>(const QString& href)> failPut;
    // The write is made, but its answer is lost on the way back.
    std::function<bool(const QString& href)> loseAnswer;
    // The write reaches the server but is carried out only when the test
    // says (the client killed while the server still works on it): true
    // holds it, unanswered.
    std::function<bool(const QString& href, const QByteArray& item)> holdPut;
    // Every request fails so (the server down, the password refused).
    std::optional<core::DavFailure> failEverything;
    // Requests are taken and never answered: a server that hangs.
    bool silent = false;
    // Writes wait unanswered until release(): a write in flight.
    bool holdPuts = false;
    QList<std::function<void()>> held;
    int puts = 0;
    int requests = 0;

    QString store(const QString& href, const QByteArray& data)
    {
        const QString etag = QStringLiteral("\"%1\"").arg(nextEtag++);
        items[href] = {etag, data};
        return etag;
    }

    void discover(core::DavAnswer<core::DavDiscovery> done) override
    {
        if (refused(done))
            return;
        later(done, discovery);
    }
    void makeCalendar(const QUrl& home, const QString& name,
                      core::DavAnswer<core::DavCalendar> done) override
    {
        if (refused(done))
            return;
        madeCalendars.append(name);
        core::DavCalendar made{home.resolved(QUrl(name + QLatin1Char('/'))), name, true, false};
        discovery.calendars.append(made);
        later(done, made);
    }
    void list(const QUrl&, bool, const QString&, core::DavAnswer<core::DavListing> done) override
    {
        if (refused(done))
            return;
        core::DavListing listing;
        for (auto item = items.cbegin(); item != items.cend(); ++item)
            listing.items.append({item.key(), item->etag});
        later(done, listing);
    }
    void fetch(const QUrl&, const QStringList& hrefs,
               core::DavAnswer<QList<core::DavItem>> done) override
    {
        if (refused(done))
            return;
        QList<core::DavItem> got;
        for (const QString& href : hrefs) {
            if (items.contains(href))
                got.append({href, items[href].etag, items[href].data});
        }
        later(done, got);
    }
    void put(const QString& href, const QByteArray& item, const QString& ifMatch,
             core::DavAnswer<QString> done) override
    {
        if (holdPuts) {
            held.append([this, href, item, ifMatch, done] { put(href, item, ifMatch, done); });
            return;
        }
        if (refused(done))
            return;
        ++puts;
        if (holdPut && holdPut(href, item))
            return;
        if (beforePut)
            beforePut(href);
        if (failPut) {
            if (const std::optional<core::DavFailure> failure = failPut(href))
                return later(done, *failure);
        }
        const bool exists = items.contains(href);
        if ((ifMatch.isEmpty() && exists) || (!ifMatch.isEmpty() && items[href].etag != ifMatch))
            return later(done, core::DavFailure{core::DavFailure::Precondition, QString()});
        const QString etag = store(href, item);
        if (loseAnswer && loseAnswer(href))
            return later(done,
                         core::DavFailure{core::DavFailure::Unreachable, QStringLiteral("lost")});
        later(done, etag);
    }
    core::DavTraffic traffic() const override { return {}; }

    // The writes held are made and answered; later ones go through at once.
    void release()
    {
        holdPuts = false;
        for (const std::function<void()>& put : std::exchange(held, {}))
            put();
    }

    // name=due, for the tasks still to do, sorted.
    QStringList open() const
    {
        QStringList tasks;
        for (const Stored& stored : items) {
            const core::TaskItem read = core::ReadTaskItem(stored.data);
            if (read.kind == core::TaskItem::Task && !read.task.done)
                tasks.append(core::RowOfContent(read.task.content).text);
        }
        tasks.sort();
        return tasks;
    }

private:
    template <typename T> bool refused(const core::DavAnswer<T>& done)
    {
        ++requests;
        if (silent)
            return true;
        if (failEverything) {
            later(done, *failEverything);
            return true;
        }
        return false;
    }
    template <typename T, typename V> void later(core::DavAnswer<T> done, const V& value)
    {
        const core::Expected<T, core::DavFailure> answer{T(value)};
        QTimer::singleShot(0, [done, answer] { done(answer); });
    }
    template <typename T> void later(core::DavAnswer<T> done, const core::DavFailure& failure)
    {
        const core::Expected<T, core::DavFailure> answer{failure};
        QTimer::singleShot(0, [done, answer] { done(answer); });
    }
};

// A client of one MemoryDav, as the platform hands out one per sync; the
// server outlives it. A client made with a refusal (plain HTTP not
// accepted) answers every request with it.
class MemoryDavClient : public core::CalDav
{
public:
    explicit MemoryDavClient(std::shared_ptr<MemoryDav> server,
                             std::optional<core::DavFailure> refusal = std::nullopt)
        : server(std::move(server)), refusal(std::move(refusal))
    {
    }
    void discover(core::DavAnswer<core::DavDiscovery> done) override
    {
        if (!refused(done))
            server->discover(std::move(done));
    }
    void makeCalendar(const QUrl& home, const QString& name,
                      core::DavAnswer<core::DavCalendar> done) override
    {
        if (!refused(done))
            server->makeCalendar(home, name, std::move(done));
    }
    void list(const QUrl& collection, bool syncCollection, const QString& token,
              core::DavAnswer<core::DavListing> done) override
    {
        if (!refused(done))
            server->list(collection, syncCollection, token, std::move(done));
    }
    void fetch(const QUrl& collection, const QStringList& hrefs,
               core::DavAnswer<QList<core::DavItem>> done) override
    {
        if (!refused(done))
            server->fetch(collection, hrefs, std::move(done));
    }
    void put(const QString& href, const QByteArray& item, const QString& ifMatch,
             core::DavAnswer<QString> done) override
    {
        if (!refused(done))
            server->put(href, item, ifMatch, std::move(done));
    }
    core::DavTraffic traffic() const override { return {}; }

private:
    template <typename T> bool refused(const core::DavAnswer<T>& done) const
    {
        if (!refusal)
            return false;
        const core::Expected<T, core::DavFailure> answer{*refusal};
        QTimer::singleShot(0, [done, answer] { done(answer); });
        return true;
    }

    std::shared_ptr<MemoryDav> server;
    std::optional<core::DavFailure> refusal;
};
