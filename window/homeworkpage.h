#pragma once
// The Home Work Reminder page: a list of homework with due dates, kept in
// "hw.dat". Rows are added from the form under the list, edited in place
// (double-click or F2), sorted by a click on a column's title and removed
// with the Delete key; the order shown is the order saved. While the program
// runs it reminds of each homework a day before its due moment and at it,
// and marks the rows past due.

#include "homeworkfile.h"
#include "homeworksync.h"
#include "reminderschedule.h"

#include <QDateTime>
#include <QWidget>

class DataFiles;
class Timekeeper;
class QAction;
class QContextMenuEvent;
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

    // The rows as they stand, in the order shown.
    QList<core::HomeworkRow> rows() const;

    // The homework sync's hooks: the rows as they stand, each with the task
    // it is (where known); the rows the sync merged, in place of these (then
    // sorted as the list is); the sync's status line under the list (hidden
    // while empty).
    QList<core::LocalRow> syncRows() const;
    void applySyncedRows(const QList<core::LocalRow>& rows);
    void setSyncStatus(const QString& text);

signals:
    // A reminder for the user: of one homework at its moment, or of all
    // those past due or due within a day at the start.
    void reminder(const QString& summary, const QString& body);
    // The user added, deleted or changed a row, once for each change; not
    // for a sort, which changes no homework, nor for the sync's own rows.
    void rowsEdited();
    // The user deleted a row (uid: its task, where it is one).
    void rowDeleted(const QString& name, const QString& uid);
    // The list's menu asks for the sync's setup, or for an export.
    void syncSetupWanted();
    void exportWanted();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CellEditing;

    void buildList();
    void buildListMenu();
    void buildAddForm();
    void addHomework();
    void deleteSelected();
    void showListMenu(const QContextMenuEvent& event, bool fromViewport);
    void editCurrent();
    void sortBy(int column);

    // Every change of the rows goes through these, each leaving the marks,
    // the reminders and the sort as the rows now stand. A row replaced stays
    // the same task for the sync; replaceRow is false where nothing changed.
    core::HomeworkRow rowAt(int index) const;
    void appendRow(const core::HomeworkRow& row);
    bool replaceRow(int index, const core::HomeworkRow& row, bool fromEditor = false);
    void removeRowAt(int index);
    // After one change: the sort (unless an editor is still open), the marks
    // and the reminders, and the sync told; while the sync's rows are being
    // applied, all of it waits for the last.
    void rowChanged(bool sort);
    // Puts the rows in the order the column titles' sort indicator asks for;
    // nothing while the list is as loaded.
    void sortRows();

    // In-place editing, for the delegate: the editor of a cell, filled from
    // the row, and what it holds put back into the row.
    QWidget* makeEditor(QWidget* parent, int column) const;
    void fillEditor(QWidget* editor, int row, int column) const;
    void commitEditor(QWidget* editor, int row, int column);

    QList<QDateTime> dues() const;
    // The timekeeper's calls: a reminder's moment came, the clock was set.
    void remindWhatIsDue(const QDateTime& now);
    void clockSet(const QDateTime& now);
    void remind(const QList<QDateTime>& moments, const QList<core::DueReminder>& reminders,
                const QDateTime& now);
    void tellWhatIsDue(const QList<QDateTime>& moments, const QDateTime& now,
                       const std::optional<QDateTime>& lastClose);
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
    QAction* editAction = nullptr;
    QAction* deleteAction = nullptr;
    QLabel* dueLabel = nullptr;
    QDateEdit* dueDate = nullptr;
    QDate dueDateSet; // what the program last set the date picker to
    QTimeEdit* dueTime = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* name = nullptr;
    QPushButton* addButton = nullptr;
    QLabel* syncStatus = nullptr;
    bool rowsChanged = false;
    // An edit moved a row's sort key: the rows are sorted again once its
    // editor is closed.
    bool sortAfterEdit = false;
    bool applyingSync = false;
    core::ReminderSchedule reminders;
};
