#pragma once
// Where the data files live: one folder, the files in it named by bare fixed
// names, and the words the user is shown when one of them cannot be read or
// written.

#include <QString>

#include <array>
#include <optional>

namespace core
{

// Shown in a box captioned FailureCaption() when a data file cannot be read
// or written, in the user's language. The English wording, spelling
// included, is the program's own and is kept exactly as it is (test_damaged
// pins it); the translations say the same in good grammar.
QString FailureCaption();
QString LoadFailureMessage();
QString SaveFailureMessage();
// Shown when the program cannot tell which folder it runs from.
QString NoDataFolderMessage();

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
extern const QString AlarmChoices;  // "alarmchoices.dat"
extern const QString DefaultSound;  // "alarm.wav", only ever read
extern const QString HomeworkSync;  // "hwsync.json", the homework sync's state
} // namespace DataFile

// The data files with a load and save step each, in the order a run reads
// them at start and writes them at close. The pictures go with the student
// record, whose file marks them.
// The alarm choices come after the times, whose alarms they may arm.
enum class DataStep { StudentRecord, Notes, Homework, AlarmTimes, AlarmSound, AlarmChoices };
inline constexpr std::array<DataStep, 6> DataSteps = {
    DataStep::StudentRecord, DataStep::Notes,      DataStep::Homework,
    DataStep::AlarmTimes,    DataStep::AlarmSound, DataStep::AlarmChoices};

class DataFolder
{
public:
    DataFolder() = default;
    // The folder (native or '/' separators); a missing trailing separator is
    // added.
    explicit DataFolder(const QString& directory);

    // The folder with its trailing separator; empty when none is known.
    QString directory() const { return folder; }
    // The folder followed by the bare file name; empty when no folder is
    // known, so that nothing is ever read from or written to the working
    // directory by mistake.
    QString path(const QString& fileName) const;

private:
    QString folder;
};

// Where a run keeps its data. A portable executable keeps it beside itself.
// One run from an install tree (it sits in a bin folder whose
// ../share/tavelin exists) keeps it in the user's own data folder, since the
// program's folder there belongs to the system and is shared by every user.
struct DataLocation {
    DataFolder folder;
    bool installed = false;
    // Installed: the install tree's default alarm sound, which a new data
    // folder is given a copy of.
    QString sharedSound;
};

// executableDirectory is the real folder of the running executable, nothing
// when the system would not tell; userDataFolder the per-user data folder.
// Nothing when no folder can be had: then nothing may be read or written.
std::optional<DataLocation> LocateDataFolder(const std::optional<QString>& executableDirectory,
                                             const QString& userDataFolder);

// Readies an installed run's folder on its first start: creates it, private
// to the user, and copies the default alarm sound into it when it has none,
// as a portable executable has one beside it. Leaves a portable folder alone.
// A folder that cannot be made shows up later, as files that cannot be read
// or written.
void PrepareDataFolder(const DataLocation& location);

} // namespace core
