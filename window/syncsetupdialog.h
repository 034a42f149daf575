#pragma once
// "Sync homework...": where the homework sync is not set up, the server's
// address, the user name and the password, the task lists the server has to
// pick from (or one to make), and then the sync starts; where it is set up,
// where it syncs and a way to stop. Every request to the server is answered
// later, so the window goes on meanwhile; a failure is said in the dialog.

#include "caldav.h"
#include "syncstate.h"

#include <QDialog>
#include <QUrl>

#include <memory>

class HomeworkSyncer;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace platform
{
class Services;
}

class SyncSetupDialog : public QDialog
{
    Q_OBJECT

public:
    SyncSetupDialog(platform::Services& services, HomeworkSyncer& syncer,
                    QWidget* parent = nullptr);
    ~SyncSetupDialog() override;

    // The form or the sync's place, as the sync now stands.
    void showCurrent();

private:
    void buildForm();
    void buildSynced();
    // Where the sync is set up, and how it stands.
    void describeSync(const core::SyncSettings& settings);
    void findLists();
    void discover();
    void found(const core::DavDiscovery& discovery);
    void useChosen();
    void keep(const core::DavCalendar& list);
    void stopSyncing();
    void failed(const core::DavFailure& failure);
    void setBusy(bool busy);
    void say(const QString& text);
    // An answer for a request the user has moved on from is dropped.
    template <typename T> core::DavAnswer<T> answer(std::function<void(const T&)> then);

    platform::Services& services;
    HomeworkSyncer& syncer;
    QStackedWidget* pages = nullptr;
    QWidget* form = nullptr;
    QLineEdit* address = nullptr;
    QLineEdit* user = nullptr;
    QLineEdit* password = nullptr;
    QPushButton* findButton = nullptr;
    QListWidget* lists = nullptr;
    QPushButton* useButton = nullptr;
    QLabel* message = nullptr;
    QWidget* synced = nullptr;
    QLabel* syncedWith = nullptr;
    QPushButton* stopButton = nullptr;
    QPushButton* closeButton = nullptr;

    std::unique_ptr<core::CalDav> dav;
    QUrl server;
    bool plainHttp = false;
    QUrl home;
    QList<core::DavCalendar> calendars;
    quint64 request = 0;
};
