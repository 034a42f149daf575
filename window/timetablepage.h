#pragma once
// The Time Table page: a picture of the weekly time table, from a file or the
// clipboard. Its picture is saved with the student record (StudentPage).

#include <QWidget>

#include <optional>

class DataFiles;
class PictureBox;
class PictureSlot;
class QLabel;
class QPushButton;

namespace platform
{
class Services;
}

class TimeTablePage : public QWidget
{
    Q_OBJECT

public:
    TimeTablePage(platform::Services& services, DataFiles& files, QWidget* parent = nullptr);

    // Whether the user took a new picture in during this run.
    bool pictureReplaced() const;
    // Writes "table.bmp" when the picture is new in this run; whether the
    // record marks the picture (see PictureSlot).
    bool savePicture();
    // Shows the picture saved at the last close; what went wrong otherwise.
    std::optional<QString> loadSavedPicture();

private:
    void choosePicture();
    void pasteFromClipboard();

    platform::Services& services;
    DataFiles& files;
    PictureBox* picture;
    QLabel* placeholder;
    QPushButton* browseButton;
    QPushButton* clipboardButton;
    PictureSlot* slot;
};
