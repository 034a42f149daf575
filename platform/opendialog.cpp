/*
 * Asks ChooseFileToOpen for a file and keeps its answer.
 */
#include "opendialog.h"

#include "platform.h"

namespace platform
{

bool OpenDialog::Execute(QWidget* parent)
{
    const std::optional<QString> chosen = ChooseFileToOpen(parent, Filter);
    // Without a choice, FileName keeps its earlier value.
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

} // namespace platform
