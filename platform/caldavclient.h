#pragma once
// The CalDAV client the homework sync talks through, on Qt's network access:
// asynchronous, so nothing ever waits on the network.
//
// Safe by default: HTTPS is checked against the system's certificates and
// never accepted otherwise; plain HTTP only to this computer (127.0.0.0/8,
// ::1, localhost) unless the user accepted the risk; the password goes only
// to the server the user named (and where it sends the client on) and is
// never logged; answers are limited in size and time; a refused password is
// said once, never tried again.

#include "caldav.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkReply;
class QAuthenticator;

namespace platform
{

struct Multistatus;

class CalDavClient : public QObject, public core::CalDav
{
    Q_OBJECT

public:
    // server: the address the user gave. plainHttp: the user accepted plain
    // HTTP to a computer other than this one.
    CalDavClient(const QUrl& server, const QString& user, const QString& password, bool plainHttp,
                 QObject* parent = nullptr);
    ~CalDavClient() override;

    void discover(core::DavAnswer<core::DavDiscovery> done) override;
    void makeCalendar(const QUrl& home, const QString& name,
                      core::DavAnswer<core::DavCalendar> done) override;
    void list(const QUrl& collection, bool syncCollection, const QString& token,
              core::DavAnswer<core::DavListing> done) override;
    void fetch(const QUrl& collection, const QStringList& hrefs,
               core::DavAnswer<QList<core::DavItem>> done) override;
    void put(const QString& href, const QByteArray& item, const QString& ifMatch,
             core::DavAnswer<QString> done) override;
    core::DavTraffic traffic() const override { return counted; }

    // Whether the client may talk to url: nothing where it may, else why not.
    static std::optional<core::DavFailure> Refusal(const QUrl& url, bool plainHttp);

private:
    struct Answer {
        int status = 0;
        QByteArray body;
        QByteArray etag;
        QUrl url; // where the answer came from, after any redirect
        std::optional<core::DavFailure> failure;
    };
    using Handler = std::function<void(const Answer&)>;

    void send(const QByteArray& verb, const QUrl& url, const QByteArray& body,
              const QList<std::pair<QByteArray, QByteArray>>& headers, Handler handler,
              int redirects = 0);
    void answered(QNetworkReply* reply);
    void authenticate(QNetworkReply* reply, QAuthenticator* authenticator);
    core::DavFailure failureOf(QNetworkReply* reply, int status) const;
    QUrl at(const QUrl& base, const QString& href) const;
    static core::Expected<Multistatus, core::DavFailure> MultistatusOf(const Answer& answer,
                                                                       const QUrl& where);

    void findPrincipal(const QUrl& url, bool wellKnownTried,
                       core::DavAnswer<core::DavDiscovery> done);
    void findHome(const QUrl& principal, const core::DavAnswer<core::DavDiscovery>& done);
    void findCalendars(const QUrl& home, const core::DavAnswer<core::DavDiscovery>& done);
    void listByEtag(const QUrl& collection, const core::DavAnswer<core::DavListing>& done);
    void fetchBatch(const QUrl& collection, QStringList hrefs, QList<core::DavItem> got,
                    const core::DavAnswer<QList<core::DavItem>>& done);

    QNetworkAccessManager network;
    QUrl server;
    // What the hrefs of items are paths on: the task list last listed.
    QUrl base;
    QString user;
    QString password;
    bool plainHttp;
    // Where the password may go: the server's own address and those it
    // redirected the client to.
    QSet<QString> trusted;

    struct Pending {
        QByteArray verb;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        Handler handler;
        int redirects = 0;
        bool authenticated = false;
        bool tooLarge = false;
        QString certificate; // why the certificate was refused
    };
    QHash<QNetworkReply*, Pending> pending;
    core::DavTraffic counted;
};

} // namespace platform
