#include "datafolder.h"

#include <algorithm>

namespace core
{

const QString FailureCaption = QStringLiteral("Saving Error");
const QString LoadFailureMessage = QStringLiteral(
    "Somthing wrong happend, either you've deleted the setting files genertaed by Tavelin\n"
    "or you don't have the access to write files in within this accout.\n"
    " the program will not load any information sorry for this distribution");
const QString SaveFailureMessage = QStringLiteral(
    "Somthing wrong happend, either disk space is full or you don't have the access to write "
    "files in within this accout.\n"
    " the program will not save any information sorry for this distribution");

namespace DataFile
{
const QString StudentRecord = QStringLiteral("student_info.dat");
const QString StudentPhoto = QStringLiteral("student_image.bmp");
const QString TimeTable = QStringLiteral("table.bmp");
const QString Notes = QStringLiteral("notes.txt");
const QString Homework = QStringLiteral("hw.dat");
const QString AlarmTimes = QStringLiteral("alarm.dat");
const QString AlarmSound = QStringLiteral("alarmfile.dat");
const QString DefaultSound = QStringLiteral("alarm.wav");
} // namespace DataFile

DataFolder DataFolder::OfExecutable(const QString& executablePath)
{
    // Windows paths may arrive with either separator; cut at whichever is last.
    const qsizetype cut = std::max(executablePath.lastIndexOf(QLatin1Char('/')),
                                   executablePath.lastIndexOf(QLatin1Char('\\')));
    DataFolder data;
    data.folder = executablePath.left(cut + 1);
    return data;
}

} // namespace core
