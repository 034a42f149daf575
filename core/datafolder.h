#pragma once
// Where the data files live: one folder, the files in it named by bare fixed
// names, and the words the user is shown when one of them cannot be read or
// written.

#include <QString>

namespace core
{

// Shown in a box captioned FailureCaption when a data file cannot be read or
// written. The wording is the program's own and is kept exactly as it is.
extern const QString FailureCaption;
extern const QString LoadFailureMessage;
extern const QString SaveFailureMessage;

// The data files, each owned by one page.
namespace DataFile
{
extern const QString StudentRecord; // "student_info.dat"
extern const QString StudentPhoto;  // "student_image.bmp"
extern const QString TimeTable;     // "table.bmp"
extern const QString Notes;         // "notes.txt"
extern const QString Homework;      // "hw.dat"
extern const QString AlarmTimes;    // "alarm.dat"
extern const QString AlarmSound;    // "alarmfile.dat"
extern const QString DefaultSound;  // "alarm.wav", only ever read
} // namespace DataFile

class DataFolder
{
public:
    DataFolder() = default;
    // The folder holding the given executable (native or '/' separators).
    static DataFolder OfExecutable(const QString& executablePath);

    // The folder with its trailing separator; empty when none is known.
    QString directory() const { return folder; }
    // The folder followed by the bare file name.
    QString path(const QString& fileName) const { return folder + fileName; }

private:
    QString folder;
};

} // namespace core
