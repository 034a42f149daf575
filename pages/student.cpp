// Student Information and Time Table pages: the student record in
// "student_info.dat" and the two pictures saved beside it.

#include "app/datasteps.h"
#include "app/tform1.h"
#include "pages/picturebox.h"
#include "pages/studentrecord.h"
#include "platform/opendialog.h"
#include "platform/platform.h"
#include "storage/datafiles.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>

#include <algorithm>

namespace
{
const QString StudentInfoFile = QStringLiteral("student_info.dat");
const QString StudentImageFile = QStringLiteral("student_image.bmp");
const QString TableFile = QStringLiteral("table.bmp");

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    // The sizes fit the captions in the design font; where the font at hand
    // runs a little wider the label grows rather than cut its last letters.
    label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    edit->setFrame(false);
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Base, QApplication::palette("QMenuBar").color(QPalette::Window));
    edit->setPalette(colours);
    return edit;
}

PictureBox* MakePictureBox(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry, const char* text)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

// The placeholder is hidden only once the picture is in the box, so a file
// that fails to load leaves the page saying no picture is held.
void ChoosePicture(QWidget* owner, platform::OpenDialog& dialog, PictureBox& box,
                   QLabel& placeholder)
{
    dialog.Filter = QStringLiteral("BMP Images|*.bmp");
    if (!dialog.Execute(owner))
        return;
    box.LoadFromFile(dialog.FileName);
    placeholder.hide();
}

// True when the picture reached its file; a box without one writes nothing,
// leaving any older file alone.
bool SavePicture(const PictureBox& box, const QString& fileName)
{
    const QByteArray bytes = box.FileBytes();
    if (bytes.isEmpty())
        return false;
    return SaveDataBytes(fileName, bytes);
}

// A saved picture that is gone or damaged costs only that picture: its
// placeholder stays and the reason is added to problems.
void LoadSavedPicture(PictureBox& box, QLabel& placeholder, const QString& fileName,
                      QStringList& problems)
{
    try {
        box.LoadSavedFile(storage::DataFilePath(fileName));
        placeholder.hide();
    } catch (const platform::Error& error) {
        problems.append(error.text());
    }
}
} // namespace

void TForm1::buildStudentPage()
{
    Panel0 = buildPanel("Panel0");
    Label1 = MakeLabel(Panel0, "Label1", {24, 16, 86, 16}, "Student Name:");
    Label2 = MakeLabel(Panel0, "Label2", {24, 38, 64, 16}, "Social ID#:");
    Label4 = MakeLabel(Panel0, "Label4", {24, 60, 148, 16}, "School / University Name:");
    Label3 = MakeLabel(Panel0, "Label3", {24, 82, 156, 16}, "My School / University ID#:");
    Edit2 = MakeEdit(Panel0, "Edit2", {116, 16, 225, 16});
    Edit3 = MakeEdit(Panel0, "Edit3", {94, 38, 225, 16});
    Edit4 = MakeEdit(Panel0, "Edit4", {178, 60, 225, 16});
    Edit5 = MakeEdit(Panel0, "Edit5", {186, 82, 225, 16});
    Image1 = MakePictureBox(Panel0, "Image1", {417, 13, 120, 105});
    Label5 = MakeLabel(Panel0, "Label5", {454, 102, 56, 16}, "105 x 120");
    Button1 = MakeButton(Panel0, "Button1", {444, 124, 75, 18}, "Brows...");
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::buildTimeTablePage()
{
    Panel1 = buildPanel("Panel1");
    Image2 = MakePictureBox(Panel1, "Image2", {5, 13, 538, 196});
    Label6 = MakeLabel(Panel1, "Label6", {255, 184, 56, 16}, "196 x 538");
    Button2 = MakeButton(Panel1, "Button2", {196, 215, 75, 18}, "Brows..");
    Button3 = MakeButton(Panel1, "Button3", {292, 215, 110, 18}, "From Clipboard");
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

void TForm1::Button1Click()
{
    ChoosePicture(this, *OpenDialog1, *Image1, *Label5);
}

void TForm1::Button2Click()
{
    ChoosePicture(this, *OpenDialog1, *Image2, *Label6);
}

void TForm1::Button3Click()
{
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        throw platform::Error(QStringLiteral("Unsupported clipboard format"));
    Image2->SetImage(image);
    Label6->hide();
}

// The record is committed last: when it cannot be written at all no picture
// is touched, and a picture that could not be written gets no mark, so the
// next start never looks for a file this close did not produce.
void TForm1::SaveStudentInfo()
{
    QSaveFile file(storage::DataFilePath(StudentInfoFile));
    if (!file.open(QIODevice::WriteOnly)) {
        platform::ErrorBox(storage::FailureCaption, storage::SaveFailureMessage);
        return;
    }
    StudentRecord record;
    record.fields = {Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()};
    record.photo = Label5->isHidden() && SavePicture(*Image1, StudentImageFile);
    record.timeTable = Label6->isHidden() && SavePicture(*Image2, TableFile);
    const QByteArray bytes = storage::ToDiskBytes(StudentRecordText(record).toLocal8Bit());
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        platform::ErrorBox(storage::FailureCaption, storage::SaveFailureMessage);
    }
}

void TForm1::LoadStudentInfo()
{
    const std::optional<QStringList> lines = LoadDataLines(StudentInfoFile);
    if (!lines)
        return;
    const StudentRecord record = StudentRecordFromLines(*lines);
    Edit2->setText(record.fields[0]);
    Edit3->setText(record.fields[1]);
    Edit4->setText(record.fields[2]);
    Edit5->setText(record.fields[3]);
    QStringList problems;
    if (record.photo)
        LoadSavedPicture(*Image1, *Label5, StudentImageFile, problems);
    if (record.timeTable)
        LoadSavedPicture(*Image2, *Label6, TableFile, problems);
    if (!problems.isEmpty())
        platform::ShowError(problems.join(QLatin1Char('\n')));
}
