#include "regularfile.h"

#include <QFile>
#include <QFileInfo>

namespace core
{

Expected<QByteArray, ReadProblem> ReadRegularFile(const QString& path, qint64 maxBytes,
                                                  OverLimit overLimit)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return ReadProblem{ReadProblem::NotAFile, QString()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadProblem{ReadProblem::CannotOpen, file.errorString()};
    if (file.size() > maxBytes && overLimit == OverLimit::Refuse)
        return ReadProblem{ReadProblem::TooLarge, QString()};
    QByteArray bytes = file.size() > maxBytes ? file.read(maxBytes) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadProblem{ReadProblem::ReadFailed, file.errorString()};
    return bytes;
}

bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
    PendingFile file(path);
    return file.open() && file.commit(bytes);
}

bool PendingFile::open()
{
    return file.open(QIODevice::WriteOnly);
}

bool PendingFile::commit(const QByteArray& bytes)
{
    if (!file.isOpen())
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace core
