// Load and save of a large notepad through the real window, from 1 MB to
// 10 MB, to show the cost grows linearly. Prints median/min/max in ms.

#include "notespage.h"
#include "pages.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
QByteArray Notes(int megabytes)
{
    QByteArray line("a line of the student's notes, about forty bytes\r\r\n");
    QByteArray out;
    out.reserve(megabytes * 1000000);
    while (out.size() < megabytes * 1000000)
        out += line;
    return out;
}

void Report(const char* what, int scale, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-12s %3dx  median %8.1f ms  min %8.1f  max %8.1f\n", what, scale,
                ms[ms.size() / 2], ms.front(), ms.back());
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = 5;
    for (int scale : {1, 2, 5, 10}) {
        FakePlatform fake;
        fake.seedEmptyDataFiles();
        fake.write("notes.txt", Notes(scale));
        std::vector<double> load, save, shown;
        for (int i = 0; i < runs; ++i) {
            DataFiles files = FilesOf(fake);
            NotesPage page(files);
            QElapsedTimer t;
            t.start();
            page.load();
            load.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            page.save();
            save.push_back(t.nsecsElapsed() / 1e6);
            // Opening the Note Taker page: the editor's first slice of the
            // text; the rest follows between events (bench_stalls times that).
            t.restart();
            page.show();
            shown.push_back(t.nsecsElapsed() / 1e6);
        }
        Report("notes load", scale, load);
        Report("notes save", scale, save);
        Report("notes shown", scale, shown);
    }
    return 0;
}
