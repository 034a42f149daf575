/*
 * Tries folders in the caller's order of preference; a plain file is passed over.
 */
#include "startfolder.h"

#include <QFileInfo>

QString FirstExistingFolder(const QStringList& folders)
{
    for (const QString& folder : folders)
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QString();
}
