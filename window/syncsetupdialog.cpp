/*
 * Takes the user from a server's address to a running homework sync on a form page, and shows that
 * sync on a second page. findLists checks the fields, discover asks the server, found fills the
 * list, useChosen takes or makes an entry, and keep hands the result to the syncer. Answers come
 * back through answer, which drops those overtaken by a newer request number and sends errors to
 * failed. An enabled list is the shared sign that there is something to choose. The constructor
 * only builds the pages; showCurrent picks the one that fits the sync.
 */
#include "syncsetupdialog.h"

#include "homeworksyncer.h"
#include "services.h"
#include "syncsetup.h"
#include "syncstate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{
// The entry that makes a new task list rather than naming one found.
constexpr int MakeListRow = -1;
} // namespace

SyncSetupDialog::SyncSetupDialog(platform::Services& services, HomeworkSyncer& syncer,
                                 QWidget* parent)
    : QDialog(parent), services(services), syncer(syncer)
{
    setObjectName(QStringLiteral("syncSetupDialog"));
    setWindowTitle(tr("Sync homework"));
    pages = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    buildForm();
    buildSynced();
    // The focus stays where the user has it while the status changes.
    connect(&syncer, &HomeworkSyncer::statusChanged, this, [this] {
        if (pages->currentWidget() != synced)
            return;
        if (this->syncer.settings())
            describeSync(*this->syncer.settings());
        else
            showCurrent();
    });
}

SyncSetupDialog::~SyncSetupDialog() = default;

void SyncSetupDialog::buildForm()
{
    form = new QWidget(pages);
    auto* layout = new QFormLayout(form);
    auto* intro = new QLabel(
        tr("Your homework can be kept in a task list on your own server (Nextcloud, Radicale "
           "or any CalDAV server), where your phone and your other computers read it too."),
        form);
    intro->setWordWrap(true);
    layout->addRow(intro);

    address = new QLineEdit(form);
    address->setObjectName(QStringLiteral("address"));
    //: An example of a server's address, shown in the empty field; keep a
    //: domain reserved for examples (example.org).
    address->setPlaceholderText(tr("https://cloud.example.org"));
    address->setAccessibleName(tr("Server address"));
    layout->addRow(tr("&Server address:"), address);
    user = new QLineEdit(form);
    user->setObjectName(QStringLiteral("user"));
    user->setAccessibleName(tr("User name"));
    layout->addRow(tr("&User name:"), user);
    password = new QLineEdit(form);
    password->setObjectName(QStringLiteral("password"));
    password->setEchoMode(QLineEdit::Password);
    password->setAccessibleName(tr("Password"));
    layout->addRow(tr("&Password:"), password);
    findButton = new QPushButton(tr("&Find task lists"), form);
    findButton->setObjectName(QStringLiteral("findButton"));
    findButton->setAutoDefault(true);
    findButton->setDefault(true);
    layout->addRow(findButton);
    connect(findButton, &QPushButton::clicked, this, &SyncSetupDialog::findLists);
    for (QLineEdit* field : {address, user, password}) {
        // Return searches from any field, even once found has made the other button the default.
        connect(field, &QLineEdit::returnPressed, this, &SyncSetupDialog::findLists);
        // The lists found belong to the address and the login they were
        // found with.
        connect(field, &QLineEdit::textEdited, this, [this] {
            // An enabled list means found has offered entries. textEdited comes only from the
            // user's typing, so clearing the password in code does not end up here.
            if (!lists->isEnabled())
                return;
            ++request;
            // This connection carries the address and login from before the edit; without it
            // useChosen does nothing.
            dav.reset();
            lists->clear();
            lists->setEnabled(false);
            useButton->setEnabled(false);
            findButton->setDefault(true);
        });
    }

    lists = new QListWidget(form);
    lists->setObjectName(QStringLiteral("lists"));
    lists->setAccessibleName(tr("Task lists"));
    lists->setEnabled(false);
    layout->addRow(tr("&Task list:"), lists);
    useButton = new QPushButton(tr("S&ync with this list"), form);
    useButton->setObjectName(QStringLiteral("useButton"));
    useButton->setEnabled(false);
    layout->addRow(useButton);
    connect(useButton, &QPushButton::clicked, this, &SyncSetupDialog::useChosen);
    connect(lists, &QListWidget::itemActivated, this, &SyncSetupDialog::useChosen);

    message = new QLabel(form);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addRow(message);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, form);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    pages->addWidget(form);
}

void SyncSetupDialog::buildSynced()
{
    synced = new QWidget(pages);
    auto* layout = new QVBoxLayout(synced);
    syncedWith = new QLabel(synced);
    syncedWith->setObjectName(QStringLiteral("syncedWith"));
    syncedWith->setWordWrap(true);
    syncedWith->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(syncedWith);
    stopButton = new QPushButton(tr("S&top syncing"), synced);
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setAccessibleDescription(
        tr("Forgets the server and the password; the tasks on the server and the list here stay "
           "as they are."));
    connect(stopButton, &QPushButton::clicked, this, &SyncSetupDialog::stopSyncing);
    closeButton = new QPushButton(tr("Close"), synced);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(stopButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addStretch();
    layout->addLayout(buttons);
    pages->addWidget(synced);
}

void SyncSetupDialog::showCurrent()
{
    const std::optional<core::SyncSettings> settings = syncer.settings();
    if (!settings) {
        // Cleared only on the way back from the other page: a call while the form is already up
        // keeps what the user has typed and the lists found.
        if (pages->currentWidget() != form) {
            ++request;
            dav.reset();
            password->clear();
            lists->clear();
            lists->setEnabled(false);
            useButton->setEnabled(false);
            // Raising the request number may have dropped an answer that would have ended the busy
            // state, so it is ended here. The list is disabled by now, which keeps the use button
            // off.
            setBusy(false);
        }
        pages->setCurrentWidget(form);
        (address->text().isEmpty() ? address : password)->setFocus();
        return;
    }
    describeSync(*settings);
    pages->setCurrentWidget(synced);
    closeButton->setFocus();
}

void SyncSetupDialog::describeSync(const core::SyncSettings& settings)
{
    // All three values go in with one call of arg, so a list whose own name contains “%2” is shown
    // as it is named. User information is stripped from the address to keep a password in it off
    // the screen.
    QString text = tr("Homework is synced with the task list “%1” on %2, as %3.")
                       .arg(settings.collectionName,
                            settings.server.toDisplayString(QUrl::RemoveUserInfo), settings.user);
    if (!syncer.status().isEmpty())
        text += QLatin1Char('\n') + syncer.status();
    syncedWith->setText(text);
    syncedWith->setAccessibleName(text);
}

// Wraps then for one request: the callback keeps the number given to it here and does nothing once
// request has moved on. With request at 3, this call makes it 4; the callback runs while it is
// still 4, and the next call, making it 5, silences it. The QPointer is tested first, as the
// dialog may be gone by then. On an error failed ends the busy state; on success then has to call
// setBusy(false) itself.
template <typename T> core::DavAnswer<T> SyncSetupDialog::answer(std::function<void(const T&)> then)
{
    return [self = QPointer<SyncSetupDialog>(this), asked = ++request,
            then = std::move(then)](const core::Expected<T, core::DavFailure>& answered) {
        if (!self || self->request != asked)
            return;
        if (answered)
            then(*answered);
        else
            self->failed(answered.error());
    };
}

void SyncSetupDialog::findLists()
{
    // Return in a field calls this directly, so the disabled button is what tells that a request
    // is under way.
    if (!findButton->isEnabled())
        return;
    if (address->text().trimmed().isEmpty() || user->text().isEmpty() ||
        password->text().isEmpty()) {
        say(tr("Give the server's address, your user name and your password."));
        return;
    }
    server = core::SyncServerUrl(address->text());
    // A valid QUrl may still lack a host, so that is tested too. QUrl keeps the scheme in lower
    // case, so “HTTPS” matches as well.
    if (!server.isValid() || server.host().isEmpty() ||
        (server.scheme() != QLatin1String("https") && server.scheme() != QLatin1String("http"))) {
        say(tr("“%1” is not a server address.").arg(address->text().trimmed()));
        return;
    }
    plainHttp = false;
    discover();
}

void SyncSetupDialog::discover()
{
    setBusy(true);
    lists->clear();
    // Until found enables the list again, setBusy(false) leaves the use button off.
    lists->setEnabled(false);
    useButton->setEnabled(false);
    say(tr("Looking for task lists…"));
    dav = services.calDav(server, user->text(), password->text(), plainHttp);
    dav->discover(answer<core::DavDiscovery>(
        [this](const core::DavDiscovery& discovery) { found(discovery); }));
}

void SyncSetupDialog::found(const core::DavDiscovery& discovery)
{
    setBusy(false);
    home = discovery.home;
    calendars = discovery.calendars;
    const bool canMake = home.isValid() && !home.isEmpty();
    // A server without lists is still of use where it names a home to make one in; with neither,
    // the list stays disabled and only a new search leads on.
    if (calendars.isEmpty() && !canMake) {
        say(tr("The server has no task list for %1, and no place to make one.").arg(user->text()));
        return;
    }
    const std::optional<core::DavCalendar> proposed =
        core::ChooseTaskList(calendars, QString(), tr("Homework"));
    bool homeworkFound = false;
    for (qsizetype i = 0; i < calendars.size(); ++i) {
        auto* item = new QListWidgetItem(
            calendars[i].name.isEmpty() ? calendars[i].url.toDisplayString() : calendars[i].name,
            lists);
        // useChosen reads this index back into calendars. No index is negative, so MakeListRow
        // cannot be taken for one.
        item->setData(Qt::UserRole, int(i));
        item->setToolTip(calendars[i].url.toDisplayString());
        if (proposed && proposed->url == calendars[i].url) {
            lists->setCurrentItem(item);
            // Both the English and the translated name count, so a proposed list named in English
            // is not doubled when the program runs in another language.
            homeworkFound =
                proposed->name == QLatin1String("Homework") || proposed->name == tr("Homework");
        }
    }
    if (canMake && !homeworkFound) {
        auto* make = new QListWidgetItem(tr("Create “Homework”"), lists);
        make->setData(Qt::UserRole, MakeListRow);
        if (calendars.isEmpty())
            lists->setCurrentItem(make);
    }
    lists->setEnabled(true);
    // setBusy(false) above ran while the list was still disabled, so the button has to be enabled
    // here.
    useButton->setEnabled(true);
    useButton->setDefault(true);
    lists->setFocus();
    say(calendars.isEmpty() ? tr("The server has no task list yet: Tavelin can make one.")
                            : tr("Found %n task lists. Pick the one to keep your homework in.",
                                 nullptr, int(calendars.size())));
}

void SyncSetupDialog::useChosen()
{
    const QListWidgetItem* item = lists->currentItem();
    // The list stays enabled while a new one is being made, so activating an entry again would
    // start a second request; the disabled button stops it.
    if (!item || !dav || !useButton->isEnabled())
        return;
    const int index = item->data(Qt::UserRole).toInt();
    if (index != MakeListRow) {
        // In range because calendars changes only in found, after discover has emptied the list of
        // old entries.
        keep(calendars.at(index));
        return;
    }
    setBusy(true);
    say(tr("Making the task list…"));
    dav->makeCalendar(home, tr("Homework"),
                      answer<core::DavCalendar>([this](const core::DavCalendar& made) {
                          // Comes before keep, so that the form can be used again if the sync's
                          // file cannot be written.
                          setBusy(false);
                          keep(made);
                      }));
}

void SyncSetupDialog::keep(const core::DavCalendar& list)
{
    const core::SyncState state = core::NewSyncState(server, user->text(), list, plainHttp);
    // Copied first, as the field is emptied before the secret is stored.
    const QString secret = password->text();
    // On failure nothing has been cleared yet: the password, the list and dav are still there for
    // another try.
    if (!syncer.setUp(state, secret)) {
        say(tr("The sync could not be set up: its file in the data folder could not be "
               "written (the disk may be full, or the folder read-only)."));
        return;
    }
    dav.reset();
    password->clear();
    // Comes before writeSecret because it sets the text that the answer may add to.
    showCurrent();
    const QPointer<SyncSetupDialog> self(this);
    services.writeSecret(
        core::SyncSecretKey(state.settings), secret, [self](const platform::SecretAnswer& kept) {
            if (!self || kept.status == platform::SecretAnswer::Done)
                return;
            // The sync has it for this run; the next asks once.
            self->syncedWith->setText(self->syncedWith->text() + QLatin1Char('\n') +
                                      tr("The desktop has no password store to keep the password "
                                         "in, so Tavelin asks for it once each time it starts."));
            self->syncedWith->setAccessibleName(self->syncedWith->text());
        });
}

void SyncSetupDialog::stopSyncing()
{
    syncer.stop();
    // Written to the form's message label, which showCurrent brings into view and leaves
    // untouched.
    say(tr("Homework is no longer synced, and the password is forgotten. The tasks on the "
           "server and the list here stay as they are."));
    showCurrent();
}

void SyncSetupDialog::failed(const core::DavFailure& failure)
{
    // Comes first: a disabled password field could not take the focus below.
    setBusy(false);
    // Asked at most once in a search: with plainHttp already set, the same failure falls to the
    // default case below.
    if (failure.kind == core::DavFailure::PlainHttp && !plainHttp) {
        const bool accepted = services.askYesNo(
            tr("%1 is reached over plain HTTP, without encryption: anyone on the network "
               "between you and it could read your password and your homework, and change "
               "them. Use it all the same?")
                .arg(server.host()));
        if (accepted) {
            plainHttp = true;
            discover();
            return;
        }
        say(tr("Not set up: the server's address uses plain HTTP. Use an https:// address "
               "where the server offers one."));
        return;
    }
    QString text;
    switch (failure.kind) {
    case core::DavFailure::Unreachable:
        text = tr("The server could not be reached. Check the address and the network, then try "
                  "again.");
        break;
    case core::DavFailure::Authentication:
        text = tr("The server refused the user name or the password.");
        password->selectAll();
        password->setFocus();
        break;
    case core::DavFailure::Certificate:
        text = tr("The server's certificate is not valid for this address, so nothing was sent "
                  "to it.");
        break;
    case core::DavFailure::Missing:
        text = tr("No task list was found at this address.");
        break;
    default:
        text = tr("The server answered with an error.");
        break;
    }
    if (!failure.text.isEmpty())
        text += QLatin1Char('\n') + failure.text;
    say(text);
}

void SyncSetupDialog::setBusy(bool busy)
{
    for (QWidget* field : std::initializer_list<QWidget*>{address, user, password, findButton})
        field->setEnabled(!busy);
    // After a failed discovery the list is disabled, so the button stays off; after a failed
    // attempt to make a list the entries are still there, so it comes back on.
    useButton->setEnabled(!busy && lists->isEnabled() && lists->count() > 0);
}

void SyncSetupDialog::say(const QString& text)
{
    message->setText(text);
    message->setAccessibleName(text);
}
