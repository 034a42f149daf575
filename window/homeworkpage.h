#pragma once
// The Home Work Reminder page: a list of homework with due dates, kept in
// "hw.dat". Rows are added from the form under the list and removed with the
// Delete key.

#include <QWidget>

class DataFiles;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTimeEdit;

class HomeworkPage : public QWidget
{
    Q_OBJECT

public:
    HomeworkPage(DataFiles& files, QWidget* parent = nullptr);

    void load();
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildList();
    void buildListMenu();
    void buildAddForm();
    void addHomework();
    void deleteSelected();

    DataFiles& files;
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
};
