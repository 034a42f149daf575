/*
 * Talks to a CalDAV server without blocking: finds or makes a task list, lists its items, fetches
 * them and writes them back. Every request goes through send(), which files it in pending under
 * its reply; when the reply finishes, answered() either sends the request on to a redirect's
 * target or hands an Answer to the stored handler. Discovery is a chain of such handlers, from the
 * given address to the principal, the calendar home and its calendars, and may stop early. The
 * origins in trusted decide where the password may go. list() and fetch() set base, against which
 * put() resolves item addresses, so one of them comes first.
 */
#include "caldavclient.h"

#include "davxml.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslError>
#include <QTimer>

namespace platform
{

namespace
{
using core::DavFailure;

// No answer at all for this long is no answer (the connection stalls).
constexpr int StallMsecs = 30000;
// However it trickles in, an answer takes no longer than this.
constexpr int AnswerMsecs = 120000;
// Far more than a few hundred tasks take; a larger answer is refused.
constexpr qint64 MaxAnswerBytes = qint64(32) * 1024 * 1024;
// Compared with Pending::redirects, the hops already followed: at 5, a further redirect ends the
// request with BadAnswer.
constexpr int MaxRedirects = 5;
// Items fetched in one request.
constexpr int BatchSize = 100;

// The key of the trusted set. The port is always written out, so host DAV over https with no port
// and host dav with port 443 both give a key ending in dav:443, while http on the same host gives
// a different one.
QString Origin(const QUrl& url)
{
    return url.scheme() + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') +
           QString::number(url.port(url.scheme() == QLatin1String("https") ? 443 : 80));
}

// The server as the user's messages name it, without any password an
// address might carry.
QString Shown(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toDisplayString();
}

// Judged by the text alone, without a name lookup: a host name that merely resolves to this
// computer does not count, and Refusal() then treats it as remote.
bool IsThisComputer(const QString& host)
{
    const QString name = host.toLower();
    if (name == QLatin1String("localhost") || name == QLatin1String("localhost.") ||
        name == QLatin1String("::1"))
        return true;
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() != 4 || parts[0] != QLatin1String("127"))
        return false;
    for (const QString& part : parts) {
        bool number = false;
        const int value = part.toInt(&number);
        if (!number || value < 0 || value > 255)
            return false;
    }
    return true;
}

// Resolving a relative address replaces whatever follows the last slash: a.ics against /dav/tasks
// gives /dav/a.ics, against /dav/tasks/ it gives /dav/tasks/a.ics. Collection addresses therefore
// need the slash.
QUrl Folder(QUrl url)
{
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        url.setPath(path + QLatin1Char('/'));
    return url;
}

// Other 3xx answers, 304 for one, are not followed; answered() reports them as failures because
// they lie outside 200 to 299.
bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}
} // namespace

// The address is not checked here; send() does that for each request. Until list() or fetch() is
// called, base is the server address too.
CalDavClient::CalDavClient(const QUrl& server, const QString& user, const QString& password,
                           bool plainHttp, QObject* parent)
    : QObject(parent), server(server), base(server), user(user), password(password),
      plainHttp(plainHttp)
{
    // Without this first entry no challenge would ever be answered, and no redirect could add
    // another origin.
    trusted.insert(Origin(server));
    // Redirects are followed here, where each is checked like the address
    // itself.
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // The slot has to fill in the authenticator before it returns, so this must stay a direct
    // connection.
    connect(&network, &QNetworkAccessManager::authenticationRequired, this,
            &CalDavClient::authenticate);
}

CalDavClient::~CalDavClient()
{
    // No answer reaches a caller after this.
    const QList<QNetworkReply*> replies = pending.keys();
    // Requests still under way are dropped without their handlers being called.
    pending.clear();
    for (QNetworkReply* reply : replies) {
        // abort() emits finished at once, so the disconnect has to come first, or answered() would
        // be entered during destruction.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

// Gives nothing when the address may be contacted. send() asks before each request, redirected
// ones included, and answered() asks before it adds an origin to trusted.
std::optional<DavFailure> CalDavClient::Refusal(const QUrl& url, bool plainHttp)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return DavFailure{DavFailure::BadAnswer,
                          QCoreApplication::translate(
                              "CalDav", "%1 is no server address: it must start with https://.")
                              .arg(url.toDisplayString(QUrl::RemoveUserInfo))};
    if (scheme == QLatin1String("http") && !plainHttp && !IsThisComputer(url.host()))
        return DavFailure{
            DavFailure::PlainHttp,
            QCoreApplication::translate(
                "CalDav",
                "%1 uses plain HTTP: anyone on the network between this computer and the "
                "server could read your password and your homework, and change them. Tavelin "
                "uses plain HTTP only to this computer, unless you accept that risk.")
                .arg(Shown(url))};
    return std::nullopt;
}

// Calls handler exactly once, with an answer or a failure, unless the client is destroyed first. A
// redirect passes the same handler on to the next send(), with redirects one higher.
void CalDavClient::send(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                        const QList<std::pair<QByteArray, QByteArray>>& headers, Handler handler,
                        int redirects)
{
    if (const std::optional<DavFailure> refused = Refusal(url, plainHttp)) {
        Answer answer;
        answer.failure = refused;
        // Put off to the event loop, so that a refusal, like a network answer, arrives only after
        // send() has returned. With this as context, the call is dropped if the client goes first.
        QTimer::singleShot(0, this, [handler, answer] { handler(answer); });
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(StallMsecs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tavelin"));
    // A PUT carries a calendar item; the other bodies sent here are XML queries.
    if (!body.isEmpty())
        request.setRawHeader("Content-Type", verb == "PUT" ? "text/calendar; charset=utf-8"
                                                           : "application/xml; charset=utf-8");
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = network.sendCustomRequest(request, verb, body);
    // Each redirect hop counts as a request of its own, a refused address as none. The byte counts
    // cover bodies only, not headers.
    ++counted.requests;
    counted.bytesSent += body.size();
    // The signal handlers find their request through this entry. The handler is moved into it and
    // must not be used below.
    pending.insert(reply, {verb, body, headers, std::move(handler), redirects, false, false, {}});

    QPointer<QNetworkReply> watched(reply);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, watched](qint64 received, qint64 total) {
                // total is -1 while the size is unknown, which passes the test. An answer that
                // declares too large a size is thus stopped at once, any other as soon as the
                // bytes received exceed the limit.
                const auto found = pending.find(watched.data());
                if (!watched || found == pending.end() ||
                    (received <= MaxAnswerBytes && total <= MaxAnswerBytes))
                    return;
                // Set before abort(), which runs answered() at once: that reads the flag and
                // erases the entry, so found must not be used afterwards.
                found->tooLarge = true;
                watched->abort();
            });
    connect(reply, &QNetworkReply::sslErrors, this,
            [this, watched](const QList<QSslError>& errors) {
                // The error is only noted for failureOf(). Since nothing tells Qt to ignore it,
                // the handshake still fails.
                const auto found = pending.find(watched.data());
                if (watched && found != pending.end() && !errors.isEmpty())
                    found->certificate = errors.constFirst().errorString();
            });
    // Owned by the reply and gone with it. Each redirect hop has a new reply and so a new
    // deadline.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(AnswerMsecs);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { answered(reply); });
}

void CalDavClient::authenticate(QNetworkReply* reply, QAuthenticator* authenticator)
{
    const auto found = pending.find(reply);
    // Once per request, and only to the server the user named: a password
    // refused is not tried again.
    if (found == pending.end() || found->authenticated || !trusted.contains(Origin(reply->url())))
        return;
    // The mark belongs to one reply. With a wrong password the first challenge is answered, the
    // second returns above with the authenticator untouched, and Qt ends the request with an
    // authentication error. A redirected request starts unmarked.
    found->authenticated = true;
    authenticator->setUser(user);
    authenticator->setPassword(password);
}

// Reads the request's notes from pending, so answered() may erase the entry only afterwards. The
// order of the tests matters: an answer cut off for its size also looks cancelled, and a failed
// handshake also has no status, so both are tested before the general cases.
DavFailure CalDavClient::failureOf(QNetworkReply* reply, int status) const
{
    const QString where = Shown(reply->url());
    const Pending& request = pending[reply];
    if (request.tooLarge)
        return {DavFailure::BadAnswer,
                QCoreApplication::translate(
                    "CalDav", "The server %1 sent an answer larger than Tavelin accepts.")
                    .arg(where)};
    if (!request.certificate.isEmpty() || reply->error() == QNetworkReply::SslHandshakeFailedError)
        return {DavFailure::Certificate,
                QCoreApplication::translate(
                    "CalDav",
                    "The server %1 could not prove who it is: its certificate is not valid (%2). "
                    "Tavelin sent it nothing.")
                    .arg(where, request.certificate.isEmpty() ? reply->errorString()
                                                              : request.certificate)};
    if (status == 401 || reply->error() == QNetworkReply::AuthenticationRequiredError)
        return {DavFailure::Authentication,
                QCoreApplication::translate(
                    "CalDav", "The server %1 did not accept the user name or password.")
                    .arg(where)};
    // The server's copy did not meet the condition put() sent. There is no text; the caller has to
    // go by the kind.
    if (status == 412)
        return {DavFailure::Precondition, QString()};
    if (status == 404 || status == 410)
        return {DavFailure::Missing,
                QCoreApplication::translate("CalDav", "There is no task list at %1.").arg(where)};
    // No HTTP status came at all. Both the stall limit and the deadline cancel the reply, so they
    // end up in the first message here.
    if (status == 0) {
        if (reply->error() == QNetworkReply::OperationCanceledError ||
            reply->error() == QNetworkReply::TimeoutError)
            return {DavFailure::Unreachable,
                    QCoreApplication::translate("CalDav", "The server %1 did not answer in time.")
                        .arg(where)};
        return {DavFailure::Unreachable,
                QCoreApplication::translate("CalDav", "The server %1 cannot be reached: %2")
                    .arg(where, reply->errorString())};
    }
    // What is left, such as 403 or 500. list() relies on this kind to notice a server that rejects
    // the sync report.
    return {DavFailure::Server,
            QCoreApplication::translate("CalDav", "The server %1 answered with an error: %2 %3")
                .arg(where, QString::number(status),
                     reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())};
}

void CalDavClient::answered(QNetworkReply* reply)
{
    // The reply is still emitting finished, so it cannot be deleted directly.
    reply->deleteLater();
    const auto found = pending.find(reply);
    if (found == pending.end())
        return;
    // A copy, because the entry is erased before the handler is called.
    const Pending request = *found;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Read for failed answers too: list() looks into the body of an error for the reason.
    const QByteArray body = request.tooLarge ? QByteArray() : reply->readAll();
    counted.bytesReceived += body.size();

    // A redirect without a Location goes on below and becomes a Server failure.
    if (IsRedirect(status) && reply->hasRawHeader("Location")) {
        // Location may be relative, so it is resolved against the address that answered.
        const QUrl next = reply->url().resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
        pending.erase(found);
        if (request.redirects >= MaxRedirects) {
            Answer answer;
            answer.failure =
                DavFailure{DavFailure::BadAnswer,
                           QCoreApplication::translate(
                               "CalDav", "The server %1 sends Tavelin round in circles.")
                               .arg(Shown(reply->url()))};
            request.handler(answer);
            return;
        }
        // A server the user trusts may send the client on, over HTTPS.
        if (trusted.contains(Origin(reply->url())) && !Refusal(next, plainHttp))
            trusted.insert(Origin(next));
        // 303 asks for the result to be fetched with GET and no body. The other codes repeat verb
        // and body, without which a PROPFIND or PUT would lose its meaning. The headers go along
        // either way, so a PUT keeps its condition. If next is not allowed, this send() reports it
        // to the handler.
        send(status == 303 ? QByteArray("GET") : request.verb, next,
             status == 303 ? QByteArray() : request.body, request.headers, request.handler,
             request.redirects + 1);
        return;
    }

    Answer answer;
    answer.status = status;
    answer.body = body;
    answer.etag = reply->rawHeader("ETag");
    // The address after any redirects; the handlers resolve the server's hrefs against it.
    answer.url = reply->url();
    if (request.tooLarge || reply->error() != QNetworkReply::NoError || status < 200 ||
        status > 299)
        answer.failure = failureOf(reply, status);
    // Erased before the handler runs, which may itself send the next request. Nothing here touches
    // the client after that call.
    pending.erase(pending.find(reply));
    request.handler(answer);
}

// The multistatus an answer holds, or why there is none.
core::Expected<Multistatus, DavFailure> CalDavClient::MultistatusOf(const Answer& answer,
                                                                    const QUrl& where)
{
    if (answer.failure)
        return *answer.failure;
    // The hrefs are read relative to the address that answered; where serves only to name the
    // server in the message.
    if (std::optional<Multistatus> status = ReadMultistatus(answer.body, answer.url))
        return *status;
    return DavFailure{
        DavFailure::BadAnswer,
        QCoreApplication::translate("CalDav", "The server %1 gave an answer Tavelin cannot read.")
            .arg(Shown(where))};
}

// An href may be a path or a full address. /cal/a.ics keeps the scheme, host and port of base,
// while a full address replaces them. The parameter hides the member of the same name.
QUrl CalDavClient::at(const QUrl& base, const QString& href) const
{
    return base.resolved(QUrl::fromEncoded(href.toUtf8()));
}

void CalDavClient::discover(core::DavAnswer<core::DavDiscovery> done)
{
    // Starts from server rather than base, so an earlier list() or fetch() does not change where
    // discovery begins.
    findPrincipal(server, false, std::move(done));
}

// The address itself may be the task list (as other clients are given it),
// or lead to the user's principal; where it does neither, the well-known
// address of the server does.
void CalDavClient::findPrincipal(const QUrl& url, bool wellKnownTried,
                                 core::DavAnswer<core::DavDiscovery> done)
{
    send("PROPFIND", url, DavBody::PrincipalQuery(), {{"Depth", "0"}},
         [this, url, wellKnownTried, done](const Answer& answer) {
             // The listed kinds would not be cured by another path on the same server and are
             // final. Others, such as a 404, lead to one more try at the well-known address;
             // wellKnownTried makes a failure there final and ends the recursion.
             const auto failed = [&](const DavFailure& failure) {
                 if (failure.kind == DavFailure::Authentication ||
                     failure.kind == DavFailure::Certificate ||
                     failure.kind == DavFailure::PlainHttp ||
                     failure.kind == DavFailure::Unreachable || wellKnownTried) {
                     done(failure);
                     return;
                 }
                 QUrl wellKnown = url;
                 wellKnown.setPath(QStringLiteral("/.well-known/caldav"));
                 wellKnown.setQuery(QString());
                 findPrincipal(wellKnown, true, done);
             };
             if (answer.failure)
                 return failed(*answer.failure);
             const std::optional<Multistatus> status = ReadMultistatus(answer.body, answer.url);
             const DavFailure nothing{
                 DavFailure::Missing,
                 QCoreApplication::translate("CalDav", "No CalDAV server was found at %1.")
                     .arg(Shown(server))};
             if (!status || status->responses.isEmpty())
                 return failed(nothing);
             // Depth 0 asks about the address alone, so the first response describes it.
             const DavProperties& found = status->responses.constFirst().properties;
             if (found.calendar) {
                 const QUrl collection = Folder(answer.url);
                 core::DavDiscovery discovery;
                 // The parent folder: /cal/u/tasks/ gives /cal/u/. Without the slash Folder()
                 // adds, it would give /cal/. A calendar that takes no tasks still yields this
                 // home, with an empty list.
                 discovery.home = collection.resolved(QUrl(QStringLiteral("..")));
                 if (!found.componentsGiven || found.components.contains(QLatin1String("VTODO")))
                     discovery.calendars.append(
                         {collection, found.displayName, true,
                          found.reports.contains(QLatin1String("sync-collection"))});
                 done(discovery);
                 return;
             }
             // Tested before the principal, because a home given directly saves the request
             // findHome() would make.
             if (!found.calendarHome.isEmpty())
                 return findCalendars(Folder(at(answer.url, found.calendarHome)), done);
             if (!found.principal.isEmpty())
                 return findHome(at(answer.url, found.principal), done);
             failed(nothing);
         });
}

// Asks the principal where its calendars are kept. There is no well-known fallback from here on: a
// failure goes straight to done.
void CalDavClient::findHome(const QUrl& principal, const core::DavAnswer<core::DavDiscovery>& done)
{
    send("PROPFIND", principal, DavBody::HomeQuery(), {{"Depth", "0"}},
         [this, done](const Answer& answer) {
             if (answer.failure)
                 return done(*answer.failure);
             const std::optional<Multistatus> status = ReadMultistatus(answer.body, answer.url);
             if (!status || status->responses.isEmpty() ||
                 status->responses.constFirst().properties.calendarHome.isEmpty())
                 return done(
                     DavFailure{DavFailure::Missing,
                                QCoreApplication::translate(
                                    "CalDav", "The server %1 keeps no calendars for this user.")
                                    .arg(Shown(server))});
             findCalendars(
                 Folder(at(answer.url, status->responses.constFirst().properties.calendarHome)),
                 done);
         });
}

void CalDavClient::findCalendars(const QUrl& home, const core::DavAnswer<core::DavDiscovery>& done)
{
    send("PROPFIND", home, DavBody::CalendarQuery(), {{"Depth", "1"}},
         [this, home, done](const Answer& answer) {
             const auto status = MultistatusOf(answer, home);
             if (!status)
                 return done(status.error());
             core::DavDiscovery discovery;
             discovery.home = home;
             // Depth 1 returns the home itself along with its children; the calendar test drops it
             // and any ordinary folder. Finding no task list is an empty result, not a failure.
             for (const DavResponse& response : status->responses) {
                 const DavProperties& found = response.properties;
                 // A collection whose component set is not given takes
                 // every kind (RFC 4791).
                 if (!found.calendar ||
                     (found.componentsGiven && !found.components.contains(QLatin1String("VTODO"))))
                     continue;
                 discovery.calendars.append(
                     {Folder(at(answer.url, response.href)), found.displayName, true,
                      found.reports.contains(QLatin1String("sync-collection"))});
             }
             done(discovery);
         });
}

void CalDavClient::makeCalendar(const QUrl& home, const QString& name,
                                core::DavAnswer<core::DavCalendar> done)
{
    // The address comes from the clock, not from name, which may thus hold any characters. Second
    // 1700000000 written in base 36 gives tavelin-homework-s44we8/.
    const QUrl collection = Folder(home).resolved(
        QUrl(QStringLiteral("tavelin-homework-") +
             QString::number(QDateTime::currentSecsSinceEpoch(), 36) + QLatin1Char('/')));
    send("MKCALENDAR", collection, DavBody::MakeCalendar(name), {},
         [this, collection, name, done](const Answer& made) {
             if (made.failure)
                 return done(*made.failure);
             // What the new list offers, sync-collection reports above all.
             send("PROPFIND", collection, DavBody::CalendarQuery(), {{"Depth", "0"}},
                  [collection, name, done](const Answer& answer) {
                      // The list exists by now, so a failure of this second request is not
                      // reported: syncCollection stays false, with which list() compares ETags
                      // instead.
                      core::DavCalendar calendar{collection, name, true, false};
                      if (!answer.failure) {
                          if (const auto status = ReadMultistatus(answer.body, answer.url);
                              status && !status->responses.isEmpty())
                              calendar.syncCollection =
                                  status->responses.constFirst().properties.reports.contains(
                                      QLatin1String("sync-collection"));
                      }
                      done(calendar);
                  });
         });
}

// An empty token asks for all items, any other for the changes since that token was given.
void CalDavClient::list(const QUrl& collection, bool syncCollection, const QString& token,
                        core::DavAnswer<core::DavListing> done)
{
    base = collection;
    if (!syncCollection)
        return listByEtag(collection, done);
    send("REPORT", collection, DavBody::SyncCollection(token), {{"Depth", "0"}},
         [this, collection, token, done](const Answer& answer) {
             if (answer.failure) {
                 // The retry passes an empty token, and the test for one keeps it from repeating:
                 // if the server complains again, the next test takes over.
                 const DavFailure& failure = *answer.failure;
                 // An expired token: everything again. A server that does not
                 // offer the report after all: every ETag.
                 if (answer.body.contains("valid-sync-token") && !token.isEmpty())
                     return list(collection, true, QString(), done);
                 // 403 or 405 leads to the ETag listing, while 503 is a fault of the moment and is
                 // reported. Statuses with a kind of their own, such as 401 and 404, never count
                 // as a missing report.
                 if (failure.kind == DavFailure::Server && answer.status >= 400 &&
                     answer.status < 500 && answer.status != 401 && answer.status != 404)
                     return listByEtag(collection, done);
                 return done(failure);
             }
             const auto status = MultistatusOf(answer, collection);
             if (!status)
                 return done(status.error());
             core::DavListing listing;
             // In an incomplete listing an item not named is unchanged, not gone; deletions are
             // named in removed.
             listing.complete = token.isEmpty();
             listing.syncToken = status->syncToken;
             listing.syncCollection = true;
             const QString self = HrefOf(collection);
             for (const DavResponse& response : status->responses) {
                 // Skips the collection itself and folders within it, which are not items.
                 if (response.href == self || response.href.endsWith(QLatin1Char('/')))
                     continue;
                 if (response.status == 404 || response.status == 410)
                     listing.removed.append(response.href);
                 else if (!response.properties.etag.isEmpty())
                     listing.items.append({response.href, response.properties.etag});
             }
             done(listing);
         });
}

// The way without sync reports. The listing is always complete and removed stays empty, so a
// deleted item shows only by its absence.
void CalDavClient::listByEtag(const QUrl& collection, const core::DavAnswer<core::DavListing>& done)
{
    send("PROPFIND", collection, DavBody::EtagQuery(), {{"Depth", "1"}},
         [collection, done](const Answer& answer) {
             const auto status = MultistatusOf(answer, collection);
             if (!status)
                 return done(status.error());
             core::DavListing listing;
             listing.complete = true;
             for (const DavResponse& response : status->responses) {
                 if (response.properties.collection || response.properties.etag.isEmpty())
                     continue;
                 listing.items.append({response.href, response.properties.etag});
             }
             done(listing);
         });
}

// The result can be shorter than hrefs and follows the order of the server's answers, so items
// must be matched by href, not by position.
void CalDavClient::fetch(const QUrl& collection, const QStringList& hrefs,
                         core::DavAnswer<QList<core::DavItem>> done)
{
    base = collection;
    fetchBatch(collection, hrefs, {}, done);
}

// Sends one batch and calls itself with the rest once it is answered: 250 hrefs go out as 100, 100
// and 50, and the fourth call finds none left and finishes.
void CalDavClient::fetchBatch(const QUrl& collection, QStringList hrefs, QList<core::DavItem> got,
                              const core::DavAnswer<QList<core::DavItem>>& done)
{
    if (hrefs.isEmpty()) {
        // Deferred, so that fetch() with no hrefs does not call done before it returns.
        QTimer::singleShot(0, this, [got, done] { done(got); });
        return;
    }
    const QStringList batch = hrefs.mid(0, BatchSize);
    hrefs = hrefs.mid(batch.size());
    send("REPORT", collection, DavBody::Multiget(batch), {{"Depth", "1"}},
         [this, collection, hrefs, got, done](const Answer& answer) mutable {
             // One failed batch fails the whole fetch; what earlier batches brought is dropped.
             const auto status = MultistatusOf(answer, collection);
             if (!status)
                 return done(status.error());
             for (const DavResponse& response : status->responses) {
                 // An item deleted since it was listed comes back as 404 and is left out without
                 // an error.
                 if (response.status >= 300 || response.properties.calendarData.isEmpty())
                     continue;
                 got.append(
                     {response.href, response.properties.etag, response.properties.calendarData});
             }
             fetchBatch(collection, hrefs, got, done);
         });
}

void CalDavClient::put(const QString& href, const QByteArray& item, const QString& ifMatch,
                       core::DavAnswer<QString> done)
{
    // Keeps a write from overwriting someone else's. Without an ETag the item must not exist yet;
    // with one, the server's copy must still carry it. Otherwise the server answers 412, which
    // arrives as Precondition.
    const QList<std::pair<QByteArray, QByteArray>> condition{
        ifMatch.isEmpty() ? std::pair<QByteArray, QByteArray>("If-None-Match", "*")
                          : std::pair<QByteArray, QByteArray>("If-Match", ifMatch.toUtf8())};
    send("PUT", at(base, href), item, condition, [done](const Answer& answer) {
        if (answer.failure)
            return done(*answer.failure);
        // Empty when the server sent no ETag with its answer. Its quotes are kept, so the value
        // can be passed back unchanged as ifMatch.
        done(QString::fromUtf8(answer.etag));
    });
}

} // namespace platform
