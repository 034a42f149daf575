#pragma once
// What the homework sync asks of a CalDAV server, as an interface: the
// platform answers it over the network, the tests with a server in memory.
// Every call returns at once; its answer comes later, from the event loop,
// through the function given (never from within the call).

#include "error.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace core
{

// Why a request came to nothing, in the user's words (text), and of which
// kind, which decides what the program does next.
struct DavFailure {
    enum Kind {
        Unreachable,    // no answer: no network, the server down, too slow
        Authentication, // the user name or password was refused
        Certificate,    // the server's certificate is not valid for it
        PlainHttp,      // plain HTTP to another computer, not accepted
        Precondition,   // 412: the item changed on the server meanwhile
        Missing,        // 404: the task list is gone
        Server,         // the server answered with an error
        BadAnswer,      // an answer the program cannot use (too large, not XML)
    };
    Kind kind = Server;
    QString text;
};

template <typename T> using DavAnswer = std::function<void(const Expected<T, DavFailure>&)>;

// A collection on the server that can hold tasks.
struct DavCalendar {
    QUrl url;
    QString name;
    bool tasks = true;           // its component set allows VTODO
    bool syncCollection = false; // it offers RFC 6578 sync-collection
};

struct DavDiscovery {
    QUrl home;                    // where new calendars are made
    QList<DavCalendar> calendars; // those holding tasks, in the server's order
};

// The items of a collection as href and ETag: every one (complete) or what
// changed since a sync token, with what was removed.
struct DavListing {
    bool complete = true;
    QList<std::pair<QString, QString>> items; // href, ETag
    QStringList removed;                      // hrefs; only where !complete
    QString syncToken;                        // empty: the server gives none
    bool syncCollection = false;              // it was listed that way
};

struct DavItem {
    QString href;
    QString etag;
    QByteArray data; // the calendar object as the server keeps it
};

// How much a client has sent and received, request bodies and answers.
struct DavTraffic {
    qint64 requests = 0;
    qint64 bytesSent = 0;
    qint64 bytesReceived = 0;
};

class CalDav
{
public:
    virtual ~CalDav() = default;

    // Finds the user's calendars from the server address: the address itself
    // where it is one, else /.well-known/caldav, the principal and its
    // calendar home.
    virtual void discover(DavAnswer<DavDiscovery> done) = 0;
    // Makes a task list named name in home.
    virtual void makeCalendar(const QUrl& home, const QString& name,
                              DavAnswer<DavCalendar> done) = 0;
    // The items of the collection: with a sync-collection report where
    // syncCollection (since token; everything for an empty or expired
    // token), else a listing of every item with its ETag.
    virtual void list(const QUrl& collection, bool syncCollection, const QString& token,
                      DavAnswer<DavListing> done) = 0;
    // The items at hrefs (absolute paths); an item gone meanwhile is left
    // out.
    virtual void fetch(const QUrl& collection, const QStringList& hrefs,
                       DavAnswer<QList<DavItem>> done) = 0;
    // Writes the item at href only where the server's still has the ETag
    // ifMatch, or, for an empty ifMatch, only where none is yet. Answers the
    // new ETag (empty where the server gives none).
    virtual void put(const QString& href, const QByteArray& item, const QString& ifMatch,
                     DavAnswer<QString> done) = 0;

    virtual DavTraffic traffic() const = 0;
};

} // namespace core
