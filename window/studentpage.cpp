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
#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace
{
// The record's four rows: a label and the field after it, where the design
// places them for the English captions.
struct Row {
    const char* name = nullptr;
    const char* caption = nullptr; // untranslated
    QRect label;
    const char* fieldName = nullptr;
    QRect field;
};
const std::array<Row, 4> Rows = {{
    {"nameLabel",
     QT_TRANSLATE_NOOP("StudentPage", "Student Name:"),
     {24, 16, 86, 16},
     "name",
     {116, 16, 225, 16}},
    {"socialIdLabel",
     QT_TRANSLATE_NOOP("StudentPage", "Social ID#:"),
     {24, 38, 64, 16},
     "socialId",
     {94, 38, 225, 16}},
    {"schoolLabel",
     QT_TRANSLATE_NOOP("StudentPage", "School / University Name:"),
     {24, 60, 148, 16},
     "school",
     {178, 60, 225, 16}},
    {"schoolIdLabel",
     QT_TRANSLATE_NOOP("StudentPage", "My School / University ID#:"),
     {24, 82, 156, 16},
     "schoolId",
     {186, 82, 225, 16}},
}};
// Kept at the least between a label's text and its field.
constexpr int LeastGap = 3;
// Where the fields end at the furthest, clear of the photo.
constexpr int FieldsEnd = 411;
// The least a field is left by a long caption, which is drawn smaller then.
constexpr int LeastFieldWidth = 60;

// The width of a caption as a label draws it in that font.
int CaptionWidth(const QFontMetrics& fm, const QString& caption)
{
    return fm.boundingRect(QRect(), Qt::TextExpandTabs, caption).width();
}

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
    for (size_t i = 0; i < Rows.size(); ++i) {
        const Row& row = Rows[i];
        labels[i] = PlaceLabel(this, row.name, row.label, tr(row.caption));
        fields[i] = Field(this, row.fieldName, row.field, labels[i]);
    }
    lineUpFields();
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
    for (QLineEdit* field : fields)
        connect(field, &QLineEdit::textChanged, this, [this] { fieldsChanged = true; });
}

// Each field follows its label's text as in English: a translated caption
// longer or shorter than the English one moves its field as much, so every
// row keeps the gap the design gives it. Where a font makes even the
// English caption too long, the field keeps a small gap after it; a caption
// that would leave its field too narrow is drawn smaller (FitCaptions).
void StudentPage::lineUpFields()
{
    for (size_t i = 0; i < Rows.size(); ++i) {
        const Row& row = Rows[i];
        const QFontMetrics fm = labels[i]->fontMetrics();
        const int shown = CaptionWidth(fm, labels[i]->text());
        const int english = CaptionWidth(fm, QString::fromLatin1(row.caption));
        const int gap = std::max(LeastGap, row.field.x() - row.label.x() - english);
        const int width = std::clamp(shown, 1, FieldsEnd - LeastFieldWidth - gap - row.label.x());
        labels[i]->resize(width, row.label.height());
        const int x = row.label.x() + width + gap;
        fields[i]->setGeometry(x, row.field.y(), std::min(row.field.width(), FieldsEnd - x),
                               row.field.height());
    }
}

void StudentPage::changeEvent(QEvent* event)
{
    // The page takes the window's font when it is put in the window.
    if (event->type() == QEvent::FontChange)
        lineUpFields();
    QWidget::changeEvent(event);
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
    for (size_t i = 0; i < fields.size(); ++i)
        record.fields[i] = fields[i]->text();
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
    // A value longer than its field shows its beginning, as it reads.
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i]->setText(record.fields[i]);
        fields[i]->setCursorPosition(0);
    }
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
