#include "datasteps.h"

#include "platform/platform.h"
#include "storage/datafiles.h"

std::optional<QStringList> LoadDataLines(const QString& fileName)
{
    std::optional<QStringList> lines = storage::ReadTextLines(storage::DataFilePath(fileName));
    if (!lines)
        platform::ErrorBox(storage::FailureCaption, storage::LoadFailureMessage);
    return lines;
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
