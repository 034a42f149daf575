/*
 * Builds the XML request bodies for CalDAV and reads multistatus answers into plain structs.
 * Reading goes down one level per function: ReadMultistatus hands a response to ReadResponse,
 * which hands a propstat to ReadPropstat, which hands a property to ReadProperty, all moving one
 * shared QXmlStreamReader forward. Each of them starts with the reader on a start element and must
 * leave it on the matching end element, or the caller's loop loses its place. The bodies are
 * written through Writer, which declares both namespaces up front and gives out the bytes in
 * done().
 */
#include "davxml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace platform
{

namespace
{
const QString Dav = QStringLiteral("DAV:");
const QString CalDavNs = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// Compares the namespace URI and the local name, not the prefix, so an element matches whichever
// prefix the server chose for it.
bool Is(const QXmlStreamReader& xml, const QString& ns, const char* name)
{
    return xml.namespaceUri() == ns && xml.name() == QLatin1String(name);
}

// The first href inside the current element, its end consumed.
QString InnerHref(QXmlStreamReader& xml)
{
    QString href;
    while (xml.readNextStartElement()) {
        // Once an href with text is found, later ones are skipped. With none the result stays
        // empty, and ReadPropstat does not merge an empty href.
        if (Is(xml, Dav, "href") && href.isEmpty())
            href = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else
            xml.skipCurrentElement();
    }
    return href;
}

// The names come as "namespace|local", so equal local names from different namespaces stay apart.
// Each child is skipped whole, which leaves the reader at the end of the parent.
QStringList ChildNames(QXmlStreamReader& xml)
{
    QStringList names;
    while (xml.readNextStartElement()) {
        names.append(xml.namespaceUri().toString() + QLatin1Char('|') + xml.name().toString());
        xml.skipCurrentElement();
    }
    return names;
}

// Every branch must consume the property up to its end element, unknown properties included;
// ReadPropstat's loop would otherwise take the property's children for properties of their own.
void ReadProperty(QXmlStreamReader& xml, DavProperties& properties)
{
    if (Is(xml, Dav, "resourcetype")) {
        const QStringList types = ChildNames(xml);
        properties.collection = types.contains(Dav + QStringLiteral("|collection"));
        properties.calendar = types.contains(CalDavNs + QStringLiteral("|calendar"));
    } else if (Is(xml, Dav, "displayname")) {
        properties.displayName = xml.readElementText(QXmlStreamReader::SkipChildElements);
    } else if (Is(xml, CalDavNs, "supported-calendar-component-set")) {
        // Set even when the list turns out empty, so that a server naming no component can be told
        // from one that did not give the property.
        properties.componentsGiven = true;
        while (xml.readNextStartElement()) {
            // The attributes belong to the start element the reader stands on, so they are read
            // before skipCurrentElement moves past it.
            if (Is(xml, CalDavNs, "comp"))
                properties.components.append(
                    xml.attributes().value(QLatin1String("name")).toString().toUpper());
            xml.skipCurrentElement();
        }
    } else if (Is(xml, Dav, "supported-report-set")) {
        // supported-report / report / the report's own element.
        while (xml.readNextStartElement()) {
            while (xml.readNextStartElement()) {
                if (Is(xml, Dav, "report")) {
                    // The namespace is cut off here: "DAV:|sync-collection" has its bar at index
                    // 4, so mid(5) leaves "sync-collection".
                    for (const QString& name : ChildNames(xml))
                        properties.reports.append(name.mid(name.indexOf(QLatin1Char('|')) + 1));
                } else {
                    xml.skipCurrentElement();
                }
            }
        }
    } else if (Is(xml, Dav, "getetag")) {
        // Only the white space around the tag goes; its quotes stay part of the value.
        properties.etag = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
    } else if (Is(xml, CalDavNs, "calendar-data")) {
        properties.calendarData = xml.readElementText(QXmlStreamReader::SkipChildElements).toUtf8();
    } else if (Is(xml, Dav, "current-user-principal")) {
        properties.principal = InnerHref(xml);
    } else if (Is(xml, CalDavNs, "calendar-home-set")) {
        properties.calendarHome = InnerHref(xml);
    } else {
        xml.skipCurrentElement();
    }
}

// Gives 0 when there is no second word or it is not a number, which callers see as no status.
int StatusCode(const QString& line)
{
    // "HTTP/1.1 404 Not Found"
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

void ReadPropstat(QXmlStreamReader& xml, DavResponse& response)
{
    // Gathered apart from the response, because the status that decides whether these values count
    // may come after the prop element.
    DavProperties properties;
    int status = 0;
    while (xml.readNextStartElement()) {
        if (Is(xml, Dav, "prop")) {
            while (xml.readNextStartElement())
                ReadProperty(xml, properties);
        } else if (Is(xml, Dav, "status")) {
            status = StatusCode(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else {
            xml.skipCurrentElement();
        }
    }
    // A propstat with 404 lists properties the resource lacks, as empty elements. It is dropped
    // whole, and so is one without a readable status, which is still 0 here.
    if (status < 200 || status > 299)
        return;
    // A response may hold several propstats, so values are merged: flags are only ever switched
    // on, and an empty string does not overwrite what an earlier propstat gave.
    DavProperties& into = response.properties;
    into.collection = into.collection || properties.collection;
    into.calendar = into.calendar || properties.calendar;
    if (!properties.displayName.isEmpty())
        into.displayName = properties.displayName;
    // Decided by the flag and not by the list, so that an empty set is carried over too.
    if (properties.componentsGiven) {
        into.componentsGiven = true;
        into.components = properties.components;
    }
    into.reports += properties.reports;
    if (!properties.etag.isEmpty())
        into.etag = properties.etag;
    if (!properties.calendarData.isEmpty())
        into.calendarData = properties.calendarData;
    if (!properties.principal.isEmpty())
        into.principal = properties.principal;
    if (!properties.calendarHome.isEmpty())
        into.calendarHome = properties.calendarHome;
}

DavResponse ReadResponse(QXmlStreamReader& xml, const QUrl& base)
{
    DavResponse response;
    while (xml.readNextStartElement()) {
        if (Is(xml, Dav, "href") && response.href.isEmpty()) {
            const QString href = xml.readElementText(QXmlStreamReader::SkipChildElements);
            // Servers may send a full URL, an absolute path or a relative one; all are brought to
            // one form so hrefs can be compared as strings. With a base path of /cal/, "a b.ics"
            // becomes "/cal/a%20b.ics".
            response.href = HrefOf(base.resolved(QUrl(href.trimmed())));
        } else if (Is(xml, Dav, "status")) {
            // This is the status of the resource as a whole, as for an item reported gone with
            // 404; a status inside a propstat is handled in ReadPropstat and does not end up here.
            response.status = StatusCode(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (Is(xml, Dav, "propstat")) {
            ReadPropstat(xml, response);
        } else {
            xml.skipCurrentElement();
        }
    }
    return response;
}

// A QXmlStreamWriter together with the buffer it writes to. Callers close the elements they open,
// then take the result from done().
class Writer
{
public:
    Writer() : xml(&bytes)
    {
        xml.writeStartDocument();
        // No element is open yet, so both declarations land on the first element written, the
        // root, and everything below it can use the prefixes.
        xml.writeNamespace(Dav, QStringLiteral("d"));
        xml.writeNamespace(CalDavNs, QStringLiteral("c"));
    }
    QXmlStreamWriter& operator*() { return xml; }
    QXmlStreamWriter* operator->() { return &xml; }
    QByteArray done()
    {
        xml.writeEndDocument();
        return bytes;
    }

private:
    // Must stay declared before xml: members are built in this order, and the writer is given the
    // address of bytes.
    QByteArray bytes;
    QXmlStreamWriter xml;
};

// Each pair is a namespace and a local name, written as an empty element inside prop, which asks
// for that property's value.
QByteArray Propfind(const QList<std::pair<QString, const char*>>& properties)
{
    Writer xml;
    xml->writeStartElement(Dav, QStringLiteral("propfind"));
    xml->writeStartElement(Dav, QStringLiteral("prop"));
    for (const auto& [ns, name] : properties)
        xml->writeEmptyElement(ns, QString::fromLatin1(name));
    xml->writeEndElement();
    xml->writeEndElement();
    return xml.done();
}
} // namespace

// Scheme, host and query are left out. Percent-encoding is kept, so an encoded slash within a name
// is not turned into a path separator.
QString HrefOf(const QUrl& url)
{
    return url.path(QUrl::FullyEncoded);
}

std::optional<Multistatus> ReadMultistatus(const QByteArray& bytes, const QUrl& base)
{
    QXmlStreamReader xml(bytes);
    // Also the way out for an empty body or for an HTML page sent in place of an answer.
    if (!xml.readNextStartElement() || !Is(xml, Dav, "multistatus"))
        return std::nullopt;
    Multistatus multistatus;
    while (xml.readNextStartElement()) {
        if (Is(xml, Dav, "response"))
            multistatus.responses.append(ReadResponse(xml, base));
        else if (Is(xml, Dav, "sync-token"))
            multistatus.syncToken =
                xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else
            xml.skipCurrentElement();
    }
    // The loops also end when the XML breaks off or is malformed. Answering nothing then keeps a
    // partly read list from passing for the complete one.
    if (xml.hasError())
        return std::nullopt;
    return multistatus;
}

namespace DavBody
{
// Asks for the principal and the home, and also for what describes a calendar, so that one answer
// serves whether the address is a calendar itself or only leads to one.
QByteArray PrincipalQuery()
{
    return Propfind({{Dav, "current-user-principal"},
                     {Dav, "resourcetype"},
                     {Dav, "displayname"},
                     {Dav, "supported-report-set"},
                     {CalDavNs, "supported-calendar-component-set"},
                     {CalDavNs, "calendar-home-set"}});
}

QByteArray HomeQuery()
{
    return Propfind({{CalDavNs, "calendar-home-set"}});
}

QByteArray CalendarQuery()
{
    return Propfind({{Dav, "resourcetype"},
                     {Dav, "displayname"},
                     {Dav, "supported-report-set"},
                     {CalDavNs, "supported-calendar-component-set"}});
}

// The resource type is asked for along with the ETag so that collections in the answer can be told
// from items.
QByteArray EtagQuery()
{
    return Propfind({{Dav, "resourcetype"}, {Dav, "getetag"}});
}

// An empty token still writes its element, which the protocol takes as a request for the full
// listing. Level 1 limits the report to the direct members of the collection.
QByteArray SyncCollection(const QString& token)
{
    Writer xml;
    xml->writeStartElement(Dav, QStringLiteral("sync-collection"));
    xml->writeTextElement(Dav, QStringLiteral("sync-token"), token);
    xml->writeTextElement(Dav, QStringLiteral("sync-level"), QStringLiteral("1"));
    xml->writeStartElement(Dav, QStringLiteral("prop"));
    xml->writeEmptyElement(Dav, QStringLiteral("getetag"));
    xml->writeEndElement();
    xml->writeEndElement();
    return xml.done();
}

// Fetches many items in one request. The hrefs follow the prop element, and the writer escapes
// characters such as "&" in them.
QByteArray Multiget(const QStringList& hrefs)
{
    Writer xml;
    xml->writeStartElement(CalDavNs, QStringLiteral("calendar-multiget"));
    xml->writeStartElement(Dav, QStringLiteral("prop"));
    xml->writeEmptyElement(Dav, QStringLiteral("getetag"));
    xml->writeEmptyElement(CalDavNs, QStringLiteral("calendar-data"));
    xml->writeEndElement();
    for (const QString& href : hrefs)
        xml->writeTextElement(Dav, QStringLiteral("href"), href);
    xml->writeEndElement();
    return xml.done();
}

// The name is written as escaped text, so it may hold any markup characters. The component set
// limits the new calendar to tasks.
QByteArray MakeCalendar(const QString& name)
{
    Writer xml;
    xml->writeStartElement(CalDavNs, QStringLiteral("mkcalendar"));
    xml->writeStartElement(Dav, QStringLiteral("set"));
    xml->writeStartElement(Dav, QStringLiteral("prop"));
    xml->writeTextElement(Dav, QStringLiteral("displayname"), name);
    xml->writeStartElement(CalDavNs, QStringLiteral("supported-calendar-component-set"));
    xml->writeEmptyElement(CalDavNs, QStringLiteral("comp"));
    // writeEmptyElement leaves the tag open until the next write, so the attribute still goes onto
    // comp. The four ends below close the component set, prop, set and mkcalendar.
    xml->writeAttribute(QStringLiteral("name"), QStringLiteral("VTODO"));
    xml->writeEndElement();
    xml->writeEndElement();
    xml->writeEndElement();
    xml->writeEndElement();
    return xml.done();
}
} // namespace DavBody

} // namespace platform
