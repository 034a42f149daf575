// What Tavelin's frame needs at the least, with nothing of its own behind it:
// the fixed 553x266 window, six empty tabs, a tray icon (hidden at start, as
// Tavelin's is), a one-second timer that formats the clock the way the alarm
// tick does, and a sound output object created at start. Tavelin may beat
// this only by creating less at start; matching it means its pages, files and
// tick cost next to nothing.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QWidget>

#ifdef FLOOR_WITH_SOUND
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#endif

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor skeleton"));
    window.setFixedSize(553, 266);

    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(0, 0, 553, 265);
    for (const char* text : {"Student Information", "Time Table", "Note Taker",
                             "Home Work Reminder", "Alarm Clock", "About"})
        tabs->addTab(new QWidget, QString::fromLatin1(text));

    QPixmap pixels(16, 16);
    pixels.fill(Qt::darkBlue);
    QSystemTrayIcon tray{QIcon(pixels)};

    // The result lands in a property so the compiler cannot drop the work.
    QTimer tick;
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout, &window, [&window] {
        window.setProperty("now", QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
    tick.start();

#ifdef FLOOR_WITH_SOUND
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    auto sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
#endif

    window.show();
    return app.exec();
}
