#pragma once
// "Export homework...": the homework list as an iCalendar file of tasks,
// which calendars and task programs import, where the user chooses.

#include "homeworksync.h"

#include <QList>

class QWidget;

namespace platform
{
class Services;
}

// Asks where to save, then writes the rows (each with its task's UID where
// the list is synced); a file that could not be written is said.
void ExportHomework(platform::Services& services, QWidget* parent,
                    const QList<core::LocalRow>& rows);
