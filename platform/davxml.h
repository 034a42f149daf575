#pragma once
// The WebDAV and CalDAV XML the sync sends and reads: request bodies, and a
// multistatus answer read into what the client needs of it. Reading uses
// QXmlStreamReader, which fetches no external entity and bounds the
// expansion of internal ones.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace platform
{

// The properties of one resource that a request asked for and the server
// gave (in a propstat with a 2xx status).
struct DavProperties {
    bool collection = false;
    bool calendar = false;
    QString displayName;
    bool componentsGiven = false;
    QStringList components; // VTODO, VEVENT...
    QStringList reports;    // local names: sync-collection, calendar-multiget...
    QString etag;
    QByteArray calendarData;
    QString principal; // hrefs, as absolute paths or URLs
    QString calendarHome;
};

struct DavResponse {
    QString href;   // absolute path, fully encoded
    int status = 0; // the response's own status, where it gives one
    DavProperties properties;
};

struct Multistatus {
    QList<DavResponse> responses;
    QString syncToken;
};

// Nothing when the bytes are no multistatus document. base resolves
// relative hrefs.
std::optional<Multistatus> ReadMultistatus(const QByteArray& xml, const QUrl& base);

// The href of a URL as the server names it: its path, fully encoded.
QString HrefOf(const QUrl& url);

namespace DavBody
{
QByteArray PrincipalQuery();
QByteArray HomeQuery();
QByteArray CalendarQuery();
QByteArray EtagQuery();
QByteArray SyncCollection(const QString& token);
QByteArray Multiget(const QStringList& hrefs);
QByteArray MakeCalendar(const QString& name);
} // namespace DavBody

} // namespace platform
