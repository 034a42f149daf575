#pragma once
// Where a file dialog opens: a folder the user is likely to want, never the
// working directory the program happened to be started from.

#include <QString>
#include <QStringList>

// The first of the folders that exists (an empty entry never does); empty
// when none does, which leaves the choice to the toolkit.
QString FirstExistingFolder(const QStringList& folders);
