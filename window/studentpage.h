#pragma once
// The Student Information page: the student's record and photo, kept in
// "student_info.dat" with the photo and the Time Table page's picture saved
// beside it.

#include <QWidget>

#include <array>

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

protected:
    void changeEvent(QEvent* event) override;

private:
    void choosePhoto();
    void lineUpFields();

    platform::Services& services;
    DataFiles& files;
    PictureSlot& timeTablePicture;
    // The record's rows in the file's order: name, social ID, school,
    // school ID.
    std::array<QLabel*, 4> labels{};
    std::array<QLineEdit*, 4> fields{};
    PictureBox* photo;
    QLabel* photoPlaceholder;
    QPushButton* browseButton;
    PictureSlot* photoSlot;
    bool fieldsChanged = false;
};
