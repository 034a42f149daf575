// The whole window's load steps on any file: one window, made once, reloads
// the page the first byte picks from the rest of the input, with the
// platform replaced by the tests' recorders.

#include "app/tform1.h"
#include "pages/notepad.h"
#include "pages/picturebox.h"
#include "tests/fakeplatform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace
{
FakePlatform* fake = nullptr;
TForm1* form = nullptr;

struct Step {
    const char* file;
    std::function<void()> load;
};

// A picture named by the record is the damaged file; the record itself is
// sound.
void LoadPictures()
{
    fake->write(QStringLiteral("student_info.dat"), "Ann\r\n\r\nUni\r\n42\r\n \r\n ");
    form->Label5->show();
    form->Label6->show();
    form->Image1->SetImage(QImage());
    form->Image2->SetImage(QImage());
    form->LoadStudentInfo();
}

const Step Steps[] = {
    {"student_info.dat", [] { form->LoadStudentInfo(); }},
    {"notes.txt",
     [] {
         form->Note->clear();
         form->LoadNotes();
     }},
    {"hw.dat",
     [] {
         form->ValueListEditor1->setRowCount(0);
         form->LoadHomework();
     }},
    {"student_image.bmp", LoadPictures},
    {"table.bmp", LoadPictures},
    {"alarm.dat", [] { form->LoadAlarmTimes(); }},
    {"alarmfile.dat",
     [] {
         form->Edit6->clear();
         form->LoadAlarmFile();
     }},
};
constexpr size_t StepCount = sizeof(Steps) / sizeof(Steps[0]);
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    fake = new FakePlatform;
    fake->seedEmptyDataFiles();
    form = new TForm1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Step& step = Steps[data[0] % StepCount];
    fake->seedEmptyDataFiles();
    fake->write(QString::fromLatin1(step.file),
                QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    step.load();
    fake->boxes.clear();
    fake->errors.clear();
    return 0;
}
