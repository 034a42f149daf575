#pragma once
// The Note Taker page: a free-text notepad kept in "notes.txt".

#include <QWidget>

class DataFiles;
class NotePad;

class NotesPage : public QWidget
{
    Q_OBJECT

public:
    NotesPage(DataFiles& files, QWidget* parent = nullptr);

    void load();
    void save();

private:
    DataFiles& files;
    NotePad* notes;
};
