#pragma once
// The Note Taker page: a free-text notepad kept in "notes.txt", with a find
// bar under it (Ctrl+F, F3 and Shift+F3).

#include <QWidget>

class DataFiles;
class FindBar;
class NotePad;

class NotesPage : public QWidget
{
    Q_OBJECT

public:
    NotesPage(DataFiles& files, QWidget* parent = nullptr);

    void load();
    void save();

private:
    void buildFindBar();

    DataFiles& files;
    NotePad* notes;
    FindBar* findBar = nullptr;
};
