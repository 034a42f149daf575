#pragma once
// The Student Information page: the student's record and photo, kept in
// "student_info.dat" with the photo and the Time Table page's picture saved
// beside it.

#include <QWidget>

class DataFiles;
class PictureBox;
class PictureSlot;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform
{
class Services;
}

class StudentPage : public QWidget
{
    Q_OBJECT

public:
    StudentPage(platform::Services& services, DataFiles& files, PictureSlot& timeTablePicture,
                QWidget* parent = nullptr);

    void load();
    void save();

private:
    void choosePhoto();

    platform::Services& services;
    DataFiles& files;
    PictureSlot& timeTablePicture;
    QLabel* nameLabel;
    QLabel* socialIdLabel;
    QLabel* schoolLabel;
    QLabel* schoolIdLabel;
    QLineEdit* name;
    QLineEdit* socialId;
    QLineEdit* school;
    QLineEdit* schoolId;
    PictureBox* photo;
    QLabel* photoPlaceholder;
    QPushButton* browseButton;
    PictureSlot* photoSlot;
    bool fieldsChanged = false;
};
