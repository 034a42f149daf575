/*
 * Asks for a path, builds the calendar text from the rows and writes it there, showing an error
 * box if the write fails.
 */
#include "homeworkexport.h"

#include "regularfile.h"
#include "services.h"
#include "syncsetup.h"

#include <QCoreApplication>
#include <QDir>

void ExportHomework(platform::Services& services, QWidget* parent,
                    const QList<core::LocalRow>& rows)
{
    // The dialog starts at homework.ics, with the name's stem translated, in the home folder.
    const QString suggested =
        QDir(services.standardFolder(platform::StandardFolder::Home))
            .filePath(QCoreApplication::translate("HomeworkExport", "homework") +
                      QStringLiteral(".ics"));
    const std::optional<QString> path = services.chooseFileToSave(
        parent, QCoreApplication::translate("HomeworkExport", "iCalendar Files|*.ics"),
        QDir::toNativeSeparators(suggested));
    // No path means nothing was chosen, so this ends without a message.
    if (!path)
        return;
    // The current time goes in as UTC, whatever zone the clock reports it in.
    if (!core::ReplaceFile(*path, core::HomeworkCalendar(rows, services.now().toUTC())))
        services.showError(
            QCoreApplication::translate(
                "HomeworkExport",
                "The homework could not be exported: %1 could not be written (the disk may be "
                "full, or the folder read-only).")
                .arg(QDir::toNativeSeparators(*path)));
}
