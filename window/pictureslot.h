#pragma once
// A picture a page holds, with the placeholder that shows while it holds
// none. The placeholder hidden is the page's record that a picture is held:
// it is hidden only once the picture is in the box, so a file that fails to
// load leaves the page saying no picture is held.

#include <QObject>
#include <QString>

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
public:
    PictureSlot(PictureBox* box, QLabel* placeholder, const QString& fileName, QObject* parent);

    bool held() const;
    // Lets the user choose a picture file and takes it in; a file that
    // cannot be shown is reported, the picture held before left as it was.
    void choose(platform::Services& services, QWidget* dialogParent);
    void takeImage(const QImage& image);

    // The picture written at the last close; what went wrong when it cannot
    // be shown.
    std::optional<QString> loadSaved(const DataFiles& files);
    // Writes the held picture to its file; true when written. A box without
    // a picture writes nothing, leaving any older file alone.
    bool save(DataFiles& files) const;

private:
    void hold(const core::Picture& picture);
    PictureBox* box;
    QLabel* placeholder;
    QString fileName;
};
