#pragma once
// The data files as the pages meet them: one load or save step of a file,
// with the user told once, in the program's own words, when the file cannot
// be read or written.

#include "datafolder.h"
#include "regularfile.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace core
{
class PendingFile;
}

namespace platform
{
class Services;
}

class DataFiles
{
public:
    // folder: where the files are; empty when none could be had.
    DataFiles(platform::Services& services, const core::DataFolder& folder)
        : services(services), dataFolder(folder)
    {
    }

    const core::DataFolder& folder() const { return dataFolder; }
    QString path(const QString& fileName) const { return dataFolder.path(fileName); }

    // The file's lines, or nothing after showing the load-failure box.
    std::optional<QStringList> loadLines(const QString& fileName);
    // The same for a file a run may not have yet: nothing, silently, when
    // it is missing.
    std::optional<QStringList> loadLinesIfThere(const QString& fileName);
    // The same lines joined by line feeds.
    std::optional<QString> loadText(const QString& fileName);

    // Whether the file's save step must leave it as it is: it was there at
    // start but could not be read (no permission, an I/O error, something
    // other than a file in its place), so the page holds none of what it
    // has, and the user has not changed the page's data since.
    bool keepUnread(const QString& fileName, bool pageChanged) const
    {
        return !pageChanged && unread.contains(fileName);
    }

    // Replaces the file with text (line feeds become CR LF) or bytes; shows
    // the save-failure box (or why another user's link is left alone) and
    // returns false when that fails, leaving the previous file as it was.
    // Another user's file is replaced by one of the user's own, private to
    // the user.
    bool saveText(const QString& fileName, const QString& text);
    bool saveBytes(const QString& fileName, const QByteArray& bytes);
    // The same in two steps, for a file committed after others: nothing
    // (the user told why) when it cannot be written at all.
    std::unique_ptr<core::PendingFile> beginSave(const QString& fileName);
    bool finishSave(core::PendingFile& file, const QString& text);

    // Why the program leaves the file alone: in a folder others can write
    // to, a link another user put in the file's place is never followed, to
    // read or to write. Nothing for a file that may be used.
    std::optional<QString> refusal(const QString& fileName);

    void showLoadFailure();
    void showSaveFailure();

private:
    template <typename Read> auto load(const QString& fileName, Read read);
    bool commit(core::PendingFile& file, const QByteArray& bytes);
    QString othersLinkText(const QString& fileName) const;

    platform::Services& services;
    core::DataFolder dataFolder;
    QSet<QString> unread;
};
