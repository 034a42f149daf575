/*
 * Stores the sync state as JSON and reads it back, refusing the whole file when any part of it
 * does not fit. SyncStateFromBytes passes each value through a small typed reader that returns
 * nothing on a bad one, and builds the state only after all of them succeeded. ReadSyncState adds
 * the file access and turns a refusal into a message for the user, while WriteSyncState replaces
 * the file with what SyncStateBytes produces. The key names and the format number must stay the
 * same on the writing and the reading side.
 */
#include "syncstate.h"

#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace core
{

namespace
{
// The reader accepts exactly this number, so raising it makes every file written before count as
// damaged unless the reader learns the old format too.
constexpr int Format = 1;
// Far more than a student's list (a task takes about a kilobyte): a larger
// file is no state this program wrote.
constexpr qint64 MaxBytes = qint64(64) * 1024 * 1024;

// Each reader gives nothing for a value of the wrong type, so a damaged file
// is refused whole rather than read in part.
std::optional<QString> String(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key reads as an empty string, so callers that need a value check for that
    // themselves. A JSON null is not undefined and is refused as a wrong type.
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> Bool(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return false;
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<QUrl> Url(const QJsonObject& object, const char* key)
{
    const std::optional<QString> text = String(object, key);
    if (!text)
        return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    // An empty QUrl is not valid either, so empty text is let through on purpose and comes back as
    // an empty URL; the caller decides whether it may be empty.
    if (!text->isEmpty() && !url.isValid())
        return std::nullopt;
    return url;
}

// Reads an array of objects, handing each to read, which returns an optional Item. One refused
// entry refuses the whole list, while a missing key is an empty list.
template <typename Item, typename Read>
std::optional<QList<Item>> Items(const QJsonObject& object, const char* key, Read read)
{
    const QJsonValue value = object.value(QLatin1String(key));
    QList<Item> items;
    if (value.isUndefined())
        return items;
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    items.reserve(array.size());
    for (const auto& entry : array) {
        if (!entry.isObject())
            return std::nullopt;
        std::optional<Item> item = read(entry.toObject());
        if (!item)
            return std::nullopt;
        items.append(std::move(*item));
    }
    return items;
}

std::optional<SyncedTask> ReadTask(const QJsonObject& object)
{
    const auto uid = String(object, "uid");
    const auto href = String(object, "href");
    const auto etag = String(object, "etag");
    const auto text = String(object, "text");
    const auto item = String(object, "item");
    // A task needs a UID, an address and its row, and the row must be a single line because it
    // stands for one line of hw.dat. The etag and item may be empty: an empty item is a task whose
    // first write is still unanswered.
    if (!uid || !href || !etag || !text || !item || uid->isEmpty() || href->isEmpty() ||
        text->isEmpty() || text->contains(QLatin1Char('\n')))
        return std::nullopt;
    return SyncedTask{*uid, *href, *etag, *text, item->toUtf8()};
}

std::optional<OtherItem> ReadOther(const QJsonObject& object)
{
    const auto href = String(object, "href");
    const auto etag = String(object, "etag");
    if (!href || !etag || href->isEmpty())
        return std::nullopt;
    return OtherItem{*href, *etag};
}
} // namespace

QByteArray SyncStateBytes(const SyncState& state)
{
    const SyncSettings& settings = state.settings;
    // Addresses are written fully encoded so that the strict parsing in Url takes them back.
    QJsonObject object{
        {QStringLiteral("format"), Format},
        {QStringLiteral("server"), settings.server.toString(QUrl::FullyEncoded)},
        {QStringLiteral("user"), settings.user},
        {QStringLiteral("collection"), settings.collection.toString(QUrl::FullyEncoded)},
        {QStringLiteral("collectionName"), settings.collectionName},
        {QStringLiteral("plainHttp"), settings.plainHttp},
        {QStringLiteral("syncCollection"), settings.syncCollection},
        {QStringLiteral("syncToken"), state.syncToken},
    };
    // A sync that never ran leaves the key out, which reads back as an empty string and so as an
    // invalid time again. UTC keeps the stored moment independent of the computer's time zone.
    if (state.lastSynced.isValid())
        object.insert(QStringLiteral("lastSynced"),
                      state.lastSynced.toUTC().toString(Qt::ISODateWithMs));
    QJsonArray tasks;
    for (const SyncedTask& task : state.tasks)
        tasks.append(QJsonObject{{QStringLiteral("uid"), task.uid},
                                 {QStringLiteral("href"), task.href},
                                 {QStringLiteral("etag"), task.etag},
                                 {QStringLiteral("text"), task.text},
                                 {QStringLiteral("item"), QString::fromUtf8(task.item)}});
    object.insert(QStringLiteral("tasks"), tasks);
    QJsonArray others;
    for (const OtherItem& other : state.others)
        others.append(QJsonObject{{QStringLiteral("href"), other.href},
                                  {QStringLiteral("etag"), other.etag}});
    object.insert(QStringLiteral("others"), others);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<SyncState> SyncStateFromBytes(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // A missing or non-numeric format gives -1, which never equals Format.
    if (object.value(QLatin1String("format")).toInt(-1) != Format)
        return std::nullopt;
    SyncState state;
    const auto server = Url(object, "server");
    const auto user = String(object, "user");
    const auto collection = Url(object, "collection");
    const auto collectionName = String(object, "collectionName");
    const auto plainHttp = Bool(object, "plainHttp");
    const auto syncCollection = Bool(object, "syncCollection");
    const auto syncToken = String(object, "syncToken");
    const auto lastSynced = String(object, "lastSynced");
    const auto tasks = Items<SyncedTask>(object, "tasks", ReadTask);
    const auto others = Items<OtherItem>(object, "others", ReadOther);
    // Every optional is checked here before the lines below dereference any of them.
    if (!server || !user || !collection || !collectionName || !plainHttp || !syncCollection ||
        !syncToken || !lastSynced || !tasks || !others)
        return std::nullopt;
    // A state without a task list to sync with is no state at all.
    const QString scheme = collection->scheme();
    // This also refuses a missing collection, which Url lets through as an empty address with an
    // empty scheme.
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return std::nullopt;
    state.settings = {*server, *user, *collection, *collectionName, *plainHttp, *syncCollection};
    state.syncToken = *syncToken;
    if (!lastSynced->isEmpty()) {
        state.lastSynced = QDateTime::fromString(*lastSynced, Qt::ISODateWithMs);
        if (!state.lastSynced.isValid())
            return std::nullopt;
    }
    state.tasks = *tasks;
    state.others = *others;
    return state;
}

SyncStateFile ReadSyncState(const QString& path)
{
    const Expected<QByteArray, ReadProblem> bytes = ReadRegularFile(path, MaxBytes);
    // Only a missing file means that sync is not set up: no state and no problem. Any other read
    // error, a file over MaxBytes included, goes on to the message below, as do bytes that are no
    // valid state.
    if (!bytes && bytes.error().kind == ReadProblem::Missing)
        return {};
    if (bytes) {
        if (std::optional<SyncState> state = SyncStateFromBytes(*bytes))
            return {std::move(state), QString()};
    }
    return {std::nullopt,
            QCoreApplication::translate(
                "SyncState", "The homework sync's settings in %1 are damaged or cannot be read, "
                             "so homework is not synced. Set up the sync again to go on; "
                             "nothing in your homework list is lost.")
                .arg(QDir::toNativeSeparators(path))};
}

// The key is made of the user and the server, so changing either one looks for the password under
// a different name. A user name or password typed inside the address is cut out, which keeps it
// from showing up in the key.
QString SyncSecretKey(const SyncSettings& settings)
{
    return QStringLiteral("homework-sync:") + settings.user + QLatin1Char('@') +
           settings.server.adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
}

bool WriteSyncState(const QString& path, const SyncState& state)
{
    return ReplaceFile(path, SyncStateBytes(state), FileMode::Private);
}

} // namespace core
