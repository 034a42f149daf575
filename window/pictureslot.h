#pragma once
// A picture a page holds, with the placeholder that shows while it holds
// none. The placeholder hidden is the page's record that a picture is held:
// it is hidden only once the picture is in the box, so a file that fails to
// load leaves the page saying no picture is held.
//
// Its file is written only when the user has taken a new picture in this
// run. The record marks the picture when it marked it at start and no new one
// was taken in, so a picture that could not be shown this time (damaged, or
// away for a moment) is looked for again at the next start; and when a new
// one was written, or could not be while an earlier file still stands.

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class DataFiles;
class QWidget;
class PictureBox;
class QLabel;
class QImage;

namespace core
{
struct Picture;
}

namespace platform
{
class Services;
}

class PictureSlot : public QObject
{
    Q_OBJECT

public:
    PictureSlot(PictureBox* box, QLabel* placeholder, const QString& fileName, QObject* parent);

    // Whether the user took a new picture in during this run.
    bool replaced() const { return newPicture; }
    // Lets the user choose a picture file and takes it in; a file that
    // cannot be shown is reported, the picture held before left as it was.
    // The dialog opens in the folder the last picture was chosen from, by
    // this slot or one it shares that folder with, else in the user's
    // Pictures folder, else in the home folder.
    void choose(platform::Services& services, QWidget* dialogParent);
    // From now on, the two slots' dialogs open where either's last picture
    // was chosen.
    void shareChosenFolder(PictureSlot& other) { chosenFolder = other.chosenFolder; }
    void takeImage(const QImage& image);

    // The picture the record marks; what went wrong when it cannot be shown.
    std::optional<QString> loadSaved(DataFiles& files);
    // Writes a picture taken in during this run to its file, leaving the
    // file alone otherwise. Whether the record marks the picture.
    bool save(DataFiles& files) const;

private:
    void hold(const core::Picture& picture);
    void take(const core::Picture& picture);
    PictureBox* box;
    QLabel* placeholder;
    QString fileName;
    bool markedAtStart = false;
    bool newPicture = false;
    // For this run only; empty until a picture is chosen.
    std::shared_ptr<QString> chosenFolder = std::make_shared<QString>();
};
