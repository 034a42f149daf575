#pragma once
// The Home Work Reminder page: a list of homework with due dates, kept in
// "hw.dat". Rows are added from the form under the list and removed with the
// Delete key. While the program runs it reminds of each homework a day
// before its due moment and at it, and marks the rows past due.

#include <QDateTime>
#include <QWidget>

#include <optional>

class DataFiles;
class WakeUps;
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
    HomeworkPage(platform::Services& services, DataFiles& files, WakeUps& wakeUps,
                 QWidget* parent = nullptr);

    void load();
    void save();

signals:
    // A reminder for the user: of one homework at its moment, or of all
    // those past due or due within a day at the start.
    void reminder(const QString& summary, const QString& body);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildList();
    void buildListMenu();
    void buildAddForm();
    void addHomework();
    void deleteSelected();

    QList<QDateTime> dues() const;
    void wake();
    void clockChanged();
    void remind(const QDateTime& now);
    void tellWhatIsDue(const QList<QDateTime>& moments, const QDateTime& now);
    void markPastDue(const QList<QDateTime>& moments, const QDateTime& now);
    void rescheduleReminders(const QList<QDateTime>& moments);
    // After the rows changed, or the clock: marks and reminders as the
    // rows now stand.
    void rowsChangedAt(const QDateTime& now);

    platform::Services& services;
    DataFiles& files;
    WakeUps& wakeUps;
    QTableWidget* list = nullptr;
    QMenu* listMenu = nullptr;
    QGroupBox* addGroup = nullptr;
    QLabel* dueLabel = nullptr;
    QDateEdit* dueDate = nullptr;
    QTimeEdit* dueTime = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* name = nullptr;
    QPushButton* addButton = nullptr;
    bool rowsChanged = false;
    // Every reminder moment up to this one has been told or was before the
    // start (milliseconds since the epoch).
    qint64 remindedUpTo;
    std::optional<qint64> nextReminder;
};
