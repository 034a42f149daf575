#include "datafolder.h"

#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace core
{

// Made when shown, not when the program starts: only then are the user's
// translations in.
QString FailureCaption()
{
    return QCoreApplication::translate("DataFolder", "Saving Error");
}

QString LoadFailureMessage()
{
    //: The English text's spelling mistakes are its own: a translation says
    //: the same in correct language.
    return QCoreApplication::translate(
        "DataFolder",
        "Somthing wrong happend, either you've deleted the setting files genertaed by Tavelin\n"
        "or you don't have the access to write files in within this accout.\n"
        " the program will not load any information sorry for this distribution");
}

QString SaveFailureMessage()
{
    //: The English text's spelling mistakes are its own: a translation says
    //: the same in correct language.
    return QCoreApplication::translate(
        "DataFolder",
        "Somthing wrong happend, either disk space is full or you don't have the access to write "
        "files in within this accout.\n"
        " the program will not save any information sorry for this distribution");
}

QString NoDataFolderMessage()
{
    return QCoreApplication::translate(
        "DataFolder", "Tavelin cannot find the folder it runs from, so it cannot read or save "
                      "your data.\nNothing has been read or written, and Tavelin will close now.");
}

namespace DataFile
{
const QString StudentRecord = QStringLiteral("student_info.dat");
const QString StudentPhoto = QStringLiteral("student_image.bmp");
const QString TimeTable = QStringLiteral("table.bmp");
const QString Notes = QStringLiteral("notes.txt");
const QString Homework = QStringLiteral("hw.dat");
const QString AlarmTimes = QStringLiteral("alarm.dat");
const QString AlarmSound = QStringLiteral("alarmfile.dat");
const QString AlarmChoices = QStringLiteral("alarmchoices.dat");
const QString DefaultSound = QStringLiteral("alarm.wav");
const QString HomeworkSync = QStringLiteral("hwsync.json");
} // namespace DataFile

namespace
{
// Windows paths may arrive with either separator.
bool IsSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The last name in a folder's path, without the separators around it.
QString LastName(const QString& directory)
{
    qsizetype end = directory.size();
    while (end > 0 && IsSeparator(directory[end - 1]))
        --end;
    qsizetype start = end;
    while (start > 0 && !IsSeparator(directory[start - 1]))
        --start;
    return directory.mid(start, end - start);
}

// The install rules put the executable in bin/ and what it reads in
// share/tavelin/ beside it, under whatever prefix; a build folder never has
// that shape.
std::optional<QString> InstallTreeShare(const QString& executableDirectory)
{
    if (LastName(executableDirectory) != QLatin1String("bin"))
        return std::nullopt;
    const QString share =
        QDir::cleanPath(executableDirectory + QStringLiteral("/../share/tavelin"));
    if (!QFileInfo(share).isDir())
        return std::nullopt;
    return share;
}
} // namespace

DataFolder::DataFolder(const QString& directory) : folder(directory)
{
    if (!folder.isEmpty() && !IsSeparator(folder.back()))
        folder += QDir::separator();
}

QString DataFolder::path(const QString& fileName) const
{
    return folder.isEmpty() ? QString() : folder + fileName;
}

std::optional<DataLocation> LocateDataFolder(const std::optional<QString>& executableDirectory,
                                             const QString& userDataFolder)
{
    if (!executableDirectory || executableDirectory->isEmpty())
        return std::nullopt;
    const std::optional<QString> share = InstallTreeShare(*executableDirectory);
    if (!share)
        return DataLocation{DataFolder(*executableDirectory), false, QString()};
    if (userDataFolder.isEmpty())
        return std::nullopt;
    return DataLocation{
        DataFolder(userDataFolder), true,
        QDir::toNativeSeparators(*share + QLatin1Char('/') + DataFile::DefaultSound)};
}

void PrepareDataFolder(const DataLocation& location)
{
    if (!location.installed)
        return;
    const QString directory = location.folder.directory();
    if (!QFileInfo(directory).isDir()) {
        // Notes and records are the student's own: the folder is the user's
        // alone, whatever the umask.
        const QString parent = QDir::cleanPath(directory + QStringLiteral("/.."));
        if (!QDir().mkpath(parent) ||
            !QDir().mkdir(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return;
    }
    const QString sound = location.folder.path(DataFile::DefaultSound);
    if (QFileInfo::exists(sound) || location.sharedSound.isEmpty())
        return;
    const Expected<QByteArray, ReadProblem> bytes = ReadRegularFile(location.sharedSound);
    if (bytes)
        ReplaceFile(sound, *bytes);
}

} // namespace core
