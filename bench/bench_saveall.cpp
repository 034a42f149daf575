// How long the close-time save takes for a realistic set of data: a few
// hundred KB of notes, 1,000 homework rows and two 1-megapixel pictures. This
// is what a shutdown waits for. Prints median/min/max in ms.

#include "fakeplatform.h"
#include "mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
// Every pixel is worked out from its coordinates, so the picture has detail all over and is the
// same on each run.
void WritePhoto(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // qRgb keeps the low eight bits of each channel, so values past 255 wrap: at x=100, y=20
        // red is 520, stored as 8.
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x * 5 + y, (x ^ y) & 0xff, y * 3);
    }
    // The named format decides the encoding, not the suffix: the .bmp paths passed in below
    // receive JPEG data.
    image.save(path, "JPEG", 90);
}
} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    QByteArray notes;
    // Stops at the first whole line reaching the limit: 5,173 lines of 58 bytes, 300,034 in all.
    while (notes.size() < 300000)
        notes += "Revise chapter four before Friday; bring the lab report\r\r\n";
    fake.write("notes.txt", notes);
    QByteArray rows;
    for (int i = 0; i < 1000; ++i)
        rows += "Exercise " + QByteArray::number(i) + "=11/1/2006 @ 11:51:43 AM\r\r\n";
    fake.write("hw.dat", rows);
    WritePhoto(fake.path("student_image.bmp"), 1155, 866);
    WritePhoto(fake.path("table.bmp"), 1155, 866);
    fake.write("student_info.dat", "Ann\r\n\r\nUni\r\n42\r\n \r\n ");
    fake.write("alarm.dat", "6:45:00 AM\r\n7:00:00 AM");

    MainWindow form(fake, fake.dataFolder());
    std::vector<double> ms;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer t;
        t.start();
        form.saveAll();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    // Sorting puts the median of the nine runs at index 4, with the extremes at the ends.
    std::sort(ms.begin(), ms.end());
    std::printf("SaveAll (300 KB notes, 1000 rows, two 1 MP pictures)  median %.1f ms  min %.1f  "
                "max %.1f%s\n",
                ms[ms.size() / 2], ms.front(), ms.back(),
                fake.boxes.isEmpty() && fake.errors.isEmpty() ? "" : "  (reported failures!)");
    return 0;
}
