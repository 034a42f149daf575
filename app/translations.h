#pragma once
// The program speaks the user's language: its own texts from the
// translations built into it, and Qt's (the file dialog, the message boxes'
// buttons, the edits' context menus, the command line's headings) from the
// translations Qt has installed. There is no setting: the desktop's
// languages decide.

#include <QStringList>

class QCoreApplication;

// Installs, for the application's lifetime, the program's translation into
// the first of the languages (most wanted first: "fr", "de-DE") it has one
// for, and Qt's own into the same language. An English language on the way
// ends the search, as the texts are written in English; so does the end of
// the list, and then Qt's texts stay English too. Call before any text is
// made.
void InstallTranslations(QCoreApplication& app, const QStringList& languages);

// The folder of the program's built-in translations, tavelin_<language>.qm.
QString BuiltInTranslations();
