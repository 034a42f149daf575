// How the start-up load and the close-time save grow with the data: the
// homework list from 1,000 to 10,000 rows and the two pictures from 1.2 to
// 12 megapixels (10x is two 4000x3000 pictures). Runs the real loaders and
// savers of the window; prints median/min/max in ms and the 10x/1x ratio,
// which stays near 10 while the cost grows linearly.
//
// Pictures are timed twice: read at start-up, and saved at close after the
// student chose both anew (an unchanged picture is not written again). A save
// that writes no picture file says so instead of timing nothing.

#include "homeworkpage.h"
#include "pages.h"
#include "studentpage.h"
#include "timekeeper.h"
#include "timetablepage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr int Runs = 5;
constexpr int Scales[] = {1, 2, 5, 10};

struct Timing {
    double median, min, max;
};

Timing Time(const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < Runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

void Report(const char* what, int scale, const Timing& t)
{
    std::printf("%-16s %3dx  median %8.1f ms  min %8.1f  max %8.1f\n", what, scale, t.median, t.min,
                t.max);
}

void Growth(const char* what, const Timing& one, const Timing& ten)
{
    std::printf("%-16s growth 10x/1x = %.1f\n", what, ten.median / std::max(one.median, 0.01));
}

QByteArray HomeworkRows(int rows)
{
    QByteArray file;
    for (int i = 0; i < rows; ++i)
        file += "Exercise sheet " + QByteArray::number(i) + "=1/11/2006 @ 11:51:43\r\r\n";
    return file;
}

void BenchHomework()
{
    Timing one{}, ten{};
    for (int scale : Scales) {
        FakePlatform fake;
        fake.seedEmptyDataFiles();
        fake.write("hw.dat", HomeworkRows(1000 * scale));
        DataFiles files = FilesOf(fake);
        Timekeeper timekeeper(fake);
        HomeworkPage page(fake, files, timekeeper);
        auto* list = page.findChild<QTableWidget*>(QStringLiteral("list"));
        const Timing t = Time([&] { list->setRowCount(0); },
                              [&] {
                                  page.load();
                                  page.save();
                              });
        Report("homework l+s", scale, t);
        (scale == 1 ? one : ten) = t;
    }
    Growth("homework l+s", one, ten);
}

// A picture with detail everywhere, so no encoder can make it trivially
// small; written as the Windows bitmap the program keeps.
void WritePicture(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x * 7 + y, x ^ y, y * 3);
    }
    image.save(path, "BMP");
}

void BenchPictures()
{
    Timing loadOne{}, loadTen{}, saveOne{}, saveTen{};
    for (int scale : Scales) {
        // 10x is 4000x3000; the others keep its shape with a tenth of the
        // area per step.
        const double side = std::sqrt(scale / 10.0);
        const int width = int(4000 * side), height = int(3000 * side);
        FakePlatform fake;
        fake.seedEmptyDataFiles();
        WritePicture(fake.path("chosen.bmp"), width, height);
        DataFiles files = FilesOf(fake);
        std::unique_ptr<TimeTablePage> table;
        std::unique_ptr<StudentPage> student;
        const auto seed = [&] {
            student.reset();
            table.reset();
            for (const char* name : {"student_image.bmp", "table.bmp"}) {
                QFile::remove(fake.path(name));
                QFile::copy(fake.path("chosen.bmp"), fake.path(name));
            }
            fake.write("student_info.dat", "Ann\r\n\r\nUni\r\n42\r\n \r\n ");
            table = std::make_unique<TimeTablePage>(fake);
            student = std::make_unique<StudentPage>(fake, files, table->pictureSlot());
        };
        // Start-up: both pictures read and shown.
        const Timing load = Time(seed, [&] { student->load(); });
        // Close after the student chose both pictures anew: an unchanged
        // picture is never written again, so only a chosen one costs a save.
        const Timing save = Time(
            [&] {
                seed();
                student->load();
                fake.dialogAnswers = {fake.path("chosen.bmp"), fake.path("chosen.bmp")};
                for (QWidget* page :
                     {static_cast<QWidget*>(student.get()), static_cast<QWidget*>(table.get())})
                    page->findChild<QPushButton*>(QStringLiteral("browseButton"))->click();
                QFile::remove(fake.path("student_image.bmp"));
                QFile::remove(fake.path("table.bmp"));
            },
            [&] { student->save(); });
        if (!QFileInfo(fake.path("table.bmp")).exists() ||
            !QFileInfo(fake.path("student_image.bmp")).exists()) {
            std::printf("pictures         skipped: the save wrote no picture file\n");
            return;
        }
        std::printf("pictures         %3dx  two %dx%d\n", scale, width, height);
        Report("pictures load", scale, load);
        Report("pictures save", scale, save);
        (scale == 1 ? loadOne : loadTen) = load;
        (scale == 1 ? saveOne : saveTen) = save;
    }
    Growth("pictures load", loadOne, loadTen);
    Growth("pictures save", saveOne, saveTen);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchHomework();
    BenchPictures();
    return 0;
}
