#pragma once
// The Home Work Reminder page: a list of homework with due dates, kept in
// "hw.dat". Rows are added from the form under the list and removed with the
// Delete key. While the program runs it reminds of each homework a day
// before its due moment and at it, and marks the rows past due.

#include "homeworksync.h"
#include "reminderschedule.h"

#include <QDateTime>
#include <QWidget>

class DataFiles;
class Timekeeper;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTimeEdit;

namespace platform
{
class Services;
}

class HomeworkPage : public QWidget
{
    Q_OBJECT

public:
    HomeworkPage(platform::Services& services, DataFiles& files, Timekeeper& timekeeper,
                 QWidget* parent = nullptr);

    void load();
    void save();

    // The homework sync's hooks: the rows as they stand, each with the task
    // it is (where known); the rows the sync merged, in place of these; the
    // sync's status line under the list (hidden while empty).
    QList<core::LocalRow> syncRows() const;
    void applySyncedRows(const QList<core::LocalRow>& rows);
    void setSyncStatus(const QString& text);

signals:
    // A reminder for the user: of one homework at its moment, or of all
    // those past due or due within a day at the start.
    void reminder(const QString& summary, const QString& body);
    // The user added, deleted or changed a row.
    void rowsEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildList();
    void buildListMenu();
    void buildAddForm();
    void addHomework();
    void deleteSelected();

    QList<QDateTime> dues() const;
    // The timekeeper's calls: a reminder's moment came, the clock was set.
    void remindWhatIsDue(const QDateTime& now);
    void clockSet(const QDateTime& now);
    void remind(const QList<QDateTime>& moments, const QList<core::DueReminder>& reminders,
                const QDateTime& now);
    void tellWhatIsDue(const QList<QDateTime>& moments, const QDateTime& now);
    // The lines under a notification of several: the first few homework
    // named with when each is due (or since when it is past due, where
    // pastDueSaid), then how many more.
    QString dueLines(const QList<qsizetype>& due, const QList<QDateTime>& moments,
                     const QDateTime& now, bool pastDueSaid) const;
    void markPastDue(const QList<QDateTime>& moments, const QDateTime& now);
    void rescheduleReminders(const QList<QDateTime>& moments);
    // After the rows changed, or the clock: marks and reminders as the
    // rows now stand.
    void rowsChangedAt(const QDateTime& now);

    platform::Services& services;
    DataFiles& files;
    Timekeeper& timekeeper;
    QTableWidget* list = nullptr;
    QMenu* listMenu = nullptr;
    QGroupBox* addGroup = nullptr;
    QLabel* dueLabel = nullptr;
    QDateEdit* dueDate = nullptr;
    QTimeEdit* dueTime = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* name = nullptr;
    QPushButton* addButton = nullptr;
    QLabel* syncStatus = nullptr;
    bool rowsChanged = false;
    core::ReminderSchedule reminders;
};
