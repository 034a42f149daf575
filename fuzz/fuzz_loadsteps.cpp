// Every data file through the steps a page takes at start and at close,
// without the widgets: the first byte picks the file, the rest are its bytes.
// Whatever a file holds, its load gives the page something, and what the page
// then writes back loads as the same at the next start.

#include "alarmchoices.h"
#include "alarmfiles.h"
#include "datafolder.h"
#include "homeworkfile.h"
#include "picturefile.h"
#include "require.h"
#include "studentrecord.h"
#include "textfile.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

namespace
{
QStringList ReadBack(const QString& saved)
{
    return core::TextLinesFromDiskBytes(core::ToDiskBytes(core::ToDiskText(saved)));
}

void StudentRecord(const QByteArray& bytes)
{
    const core::StudentRecord record =
        core::StudentRecordFromLines(core::TextLinesFromDiskBytes(bytes));
    const core::StudentRecord again =
        core::StudentRecordFromLines(ReadBack(core::StudentRecordText(record)));
    REQUIRE(again.fields == record.fields);
    REQUIRE(again.photo == record.photo && again.timeTable == record.timeTable);
}

void Notes(const QByteArray& bytes)
{
    const QString text = core::FromDiskText(core::JoinedFromDiskBytes(bytes));
    const QByteArray saved = core::ToDiskBytes(core::ToDiskText(core::EditorLineEnds(text)));
    // A final line end adds no blank line at the next start.
    const QString expected = text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
    REQUIRE(core::FromDiskText(core::JoinedFromDiskBytes(saved)) == expected);
}

void Homework(const QByteArray& bytes)
{
    QStringList texts;
    for (const core::HomeworkRow& row :
         core::HomeworkRowsFromLines(core::TextLinesFromDiskBytes(bytes)))
        texts.append(row.text);
    QStringList again;
    for (const core::HomeworkRow& row :
         core::HomeworkRowsFromLines(ReadBack(core::HomeworkFileText(texts))))
        again.append(row.text);
    REQUIRE(again == texts);
}

void Picture(const QByteArray& bytes)
{
    const core::Expected<QImage> image =
        core::DecodePicture(bytes, QByteArray(), QStringLiteral("table.bmp"));
    REQUIRE(image ? !image->isNull() : image.error().text.contains(QStringLiteral("table.bmp")));
}

void AlarmTimes(const QByteArray& bytes)
{
    const std::array<QTime, 2> alarms = core::AlarmTimesFromLines(
        core::TextLinesFromDiskBytes(bytes), {core::AlarmPickerStart, core::AlarmPickerStart});
    const QStringList saved = ReadBack(core::AlarmTimesText(alarms[0], alarms[1]));
    REQUIRE(saved.size() == 2);
    for (int i = 0; i < 2; ++i)
        REQUIRE(core::ParseAlarmTime(saved[i]) == alarms[i]);
}

void SoundPath(const QByteArray& bytes)
{
    const QString path = core::SoundPathFromLines(core::TextLinesFromDiskBytes(bytes));
    // A path is one line; the last line of the file is the one kept.
    REQUIRE(!path.contains(QLatin1Char('\n')));
    REQUIRE(core::SoundPathFromLines(ReadBack(path)) == path);
}

void AlarmChoices(const QByteArray& bytes)
{
    const std::optional<core::AlarmChoices> choices =
        core::AlarmChoicesFromLines(core::TextLinesFromDiskBytes(bytes));
    if (choices)
        REQUIRE(core::AlarmChoicesFromLines(ReadBack(core::AlarmChoicesText(*choices))) == choices);
}

// The program's own steps, in its order, then the pictures the student
// record marks.
void Step(size_t index, const QByteArray& bytes)
{
    if (index >= core::DataSteps.size())
        return Picture(bytes);
    switch (core::DataSteps[index]) {
    case core::DataStep::StudentRecord:
        return StudentRecord(bytes);
    case core::DataStep::Notes:
        return Notes(bytes);
    case core::DataStep::Homework:
        return Homework(bytes);
    case core::DataStep::AlarmTimes:
        return AlarmTimes(bytes);
    case core::DataStep::AlarmSound:
        return SoundPath(bytes);
    case core::DataStep::AlarmChoices:
        return AlarmChoices(bytes);
    }
}
constexpr size_t StepCount = core::DataSteps.size() + 1;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image format plugins are found through the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Step(data[0] % StepCount,
         QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    return 0;
}
