/*
 * Wraps one read or write of a data file: the storage call's result goes through ReportLoad or
 * ReportSave, which shows an error box on failure and hands the result back unchanged.
 */
#include "datasteps.h"

#include "platform/platform.h"
#include "storage/datafiles.h"

namespace
{
// Content must test false after a failed read. For an optional that asks whether there is a value,
// not whether it is empty.
template <typename Content> Content ReportLoad(Content content)
{
    if (!content)
        platform::ErrorBox(storage::FailureCaption, storage::LoadFailureMessage);
    return content;
}
} // namespace

std::optional<QStringList> LoadDataLines(const QString& fileName)
{
    return ReportLoad(storage::ReadTextLines(storage::DataFilePath(fileName)));
}

std::optional<QString> LoadDataText(const QString& fileName)
{
    return ReportLoad(storage::ReadTextJoined(storage::DataFilePath(fileName)));
}

namespace
{
bool ReportSave(bool written)
{
    if (!written)
        platform::ErrorBox(storage::FailureCaption, storage::SaveFailureMessage);
    return written;
}
} // namespace

bool SaveDataBytes(const QString& fileName, const QByteArray& bytes)
{
    return ReportSave(storage::WriteBytesFile(storage::DataFilePath(fileName), bytes));
}

bool SaveDataText(const QString& fileName, const QString& text)
{
    return ReportSave(storage::WriteTextFile(storage::DataFilePath(fileName), text));
}
