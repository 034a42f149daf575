#include "regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace core
{

namespace
{
// As many links as the system itself follows before it gives up on a path.
constexpr int MaxLinks = 40;

// What a path leads to once its links are followed; nothing for a link that
// leads round in a circle or further than the system would go.
std::optional<QFileInfo> Resolved(const QString& path)
{
    QFileInfo info(path);
    for (int links = 0; info.isSymLink(); ++links) {
        if (links == MaxLinks)
            return std::nullopt;
        info.setFile(info.symLinkTarget());
    }
    return info;
}
} // namespace

Expected<std::unique_ptr<QFile>, ReadProblem> OpenRegularFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return ReadProblem{ReadProblem::NotAFile, QString()};
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        // A dangling or circular link still stands in the file's place.
        const bool missing = !info.exists() && !info.isSymLink();
        return ReadProblem{missing ? ReadProblem::Missing : ReadProblem::CannotOpen,
                           file->errorString()};
    }
    return file;
}

Expected<QByteArray, ReadProblem> ReadRegularFile(const QString& path, qint64 maxBytes)
{
    Expected<std::unique_ptr<QFile>, ReadProblem> opened = OpenRegularFile(path);
    if (!opened)
        return opened.error();
    QFile& file = **opened;
    if (file.size() > maxBytes)
        return ReadProblem{ReadProblem::TooLarge, QString()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadProblem{ReadProblem::ReadFailed, file.errorString()};
    return bytes;
}

bool MayReplace(const QString& path)
{
    const std::optional<QFileInfo> target = Resolved(path);
    return target && (!target->exists() || target->isFile());
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, FileMode mode)
{
    PendingFile file(path, mode);
    return file.open() && file.commit(bytes);
}

bool PendingFile::open()
{
    // QSaveFile renames its new file over whatever the path leads to, a
    // device node as readily as a file.
    if (!MayReplace(file.fileName()))
        return false;
    const bool existed = QFileInfo::exists(file.fileName());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A new file is made with the process's umask, which commonly lets
    // everyone read it; the student record holds a social ID. A file that
    // existed has been given its mode already, before anything is written.
    if (!existed || mode == FileMode::Private)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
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
