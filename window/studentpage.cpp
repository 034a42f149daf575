#include "studentpage.h"

#include "datafiles.h"
#include "labelled.h"
#include "picturebox.h"
#include "pictureslot.h"
#include "place.h"
#include "regularfile.h"
#include "services.h"
#include "studentrecord.h"
#include "textfile.h"
#include "timetablepage.h"

#include <QApplication>
#include <QLineEdit>

#include <limits>

namespace
{
QLabel* FieldLabel(QWidget* page, const char* name, const QRect& geometry, const QString& text)
{
    return GrowToText(PlaceLabel(page, name, geometry, text));
}

QLineEdit* Field(QWidget* page, const char* name, const QRect& geometry, QLabel* label)
{
    auto* edit = Place<QLineEdit>(page, name, geometry);
    // The fields show what the file holds, however long: the editor's own
    // limit of 32,767 characters would cut a longer name at the next close.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setFrame(false);
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Base, QApplication::palette("QMenuBar").color(QPalette::Window));
    edit->setPalette(colours);
    NameAfterLabel(edit, label);
    return edit;
}
} // namespace

StudentPage::StudentPage(platform::Services& services, DataFiles& files,
                         PictureSlot& timeTablePicture, QWidget* parent)
    : QWidget(parent), services(services), files(files), timeTablePicture(timeTablePicture)
{
    nameLabel = FieldLabel(this, "nameLabel", {24, 16, 86, 16}, tr("Student Name:"));
    socialIdLabel = FieldLabel(this, "socialIdLabel", {24, 38, 64, 16}, tr("Social ID#:"));
    schoolLabel =
        FieldLabel(this, "schoolLabel", {24, 60, 148, 16}, tr("School / University Name:"));
    schoolIdLabel =
        FieldLabel(this, "schoolIdLabel", {24, 82, 156, 16}, tr("My School / University ID#:"));
    name = Field(this, "name", {116, 16, 225, 16}, nameLabel);
    socialId = Field(this, "socialId", {94, 38, 225, 16}, socialIdLabel);
    school = Field(this, "school", {178, 60, 225, 16}, schoolLabel);
    schoolId = Field(this, "schoolId", {186, 82, 225, 16}, schoolIdLabel);
    photo = Place<PictureBox>(this, "photo", {417, 13, 120, 105});
    photo->setAccessibleName(tr("Student photo"));
    //: Shown where the photo goes while there is none: its size in pixels.
    const QString photoSize = tr("105 x 120");
    photoPlaceholder = FieldLabel(this, "photoPlaceholder", {454, 102, 56, 16}, photoSize);
    //: The program's own spelling of "Browse..."; a translation spells it correctly.
    const QString browse = tr("Brows...");
    browseButton = PlaceButton(this, "browseButton", {444, 124, 75, 18}, browse);
    browseButton->setAccessibleName(tr("Choose the student photo"));
    photoSlot = new PictureSlot(photo, photoPlaceholder, core::DataFile::StudentPhoto, this);
    photoSlot->shareChosenFolder(timeTablePicture);

    connect(browseButton, &QPushButton::clicked, this, &StudentPage::choosePhoto);
    for (QLineEdit* field : {name, socialId, school, schoolId})
        connect(field, &QLineEdit::textChanged, this, [this] { fieldsChanged = true; });
}

void StudentPage::choosePhoto()
{
    photoSlot->choose(services, this);
}

// The record is committed last: when it cannot be written at all no picture
// is touched. A picture keeps its mark unless a new one was taken in and
// nothing could be written where it belongs.
void StudentPage::save()
{
    const bool changed = fieldsChanged || photoSlot->replaced() || timeTablePicture.replaced();
    if (files.keepUnread(core::DataFile::StudentRecord, changed))
        return;
    const std::unique_ptr<core::PendingFile> recordFile =
        files.beginSave(core::DataFile::StudentRecord);
    if (!recordFile)
        return;
    core::StudentRecord record;
    record.fields = {name->text(), socialId->text(), school->text(), schoolId->text()};
    record.photo = photoSlot->save(files);
    record.timeTable = timeTablePicture.save(files);
    files.finishSave(*recordFile, core::StudentRecordText(record));
}

void StudentPage::load()
{
    const std::optional<QStringList> lines = files.loadLines(core::DataFile::StudentRecord);
    if (!lines)
        return;
    const core::StudentRecord record = core::StudentRecordFromLines(*lines);
    name->setText(record.fields[0]);
    socialId->setText(record.fields[1]);
    school->setText(record.fields[2]);
    schoolId->setText(record.fields[3]);
    // A saved picture that is gone or damaged costs only that picture: its
    // placeholder stays, and the user hears why once for both.
    QStringList problems;
    if (record.photo)
        if (std::optional<QString> problem = photoSlot->loadSaved(files))
            problems.append(*problem);
    if (record.timeTable)
        if (std::optional<QString> problem = timeTablePicture.loadSaved(files))
            problems.append(*problem);
    if (!problems.isEmpty())
        services.showError(problems.join(QLatin1Char('\n')));
}
