#pragma once
// The Time Table page: a picture of the weekly time table, from a file or the
// clipboard. Its picture is saved with the student record (StudentPage).

#include <QWidget>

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
    explicit TimeTablePage(platform::Services& services, QWidget* parent = nullptr);

    // The page's picture, which the student record loads and saves with
    // the photo: the record file marks both.
    PictureSlot& pictureSlot() { return *slot; }

private:
    void choosePicture();
    void pasteFromClipboard();

    platform::Services& services;
    PictureBox* picture;
    QLabel* placeholder;
    QPushButton* browseButton;
    QPushButton* clipboardButton;
    PictureSlot* slot;
};
