// The language is the window's, never the data's: a data folder filled in
// one language opens in another and is written back byte for byte after a
// close with no edits, whichever way round. Run under several regional
// formats, which the files do follow.

#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "tabs.h"
#include "translations.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimeEdit>
#include <QTranslator>
#include <QtTest>

namespace
{
const QStringList FolderFiles = {
    "student_info.dat", "student_image.bmp", "table.bmp",    "notes.txt",
    "hw.dat",           "alarm.dat",         "alarmfile.dat"};

// The program in one language for as long as it lives; "en" is the texts as
// written.
struct InLanguage {
    explicit InLanguage(const QString& language)
    {
        if (language == "en")
            return;
        if (!translator.load("tavelin_" + language, BuiltInTranslations()))
            qFatal("no built-in translation for %s", qPrintable(language));
        QCoreApplication::installTranslator(&translator);
    }
    ~InLanguage() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
};

QMap<QString, QByteArray> Folder(const FakePlatform& fake)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : FolderFiles)
        files[name] = fake.read(name);
    return files;
}
} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    void dataFilesDoNotFollowTheLanguage_data();
    void dataFilesDoNotFollowTheLanguage();
};

void TestLanguages::dataFilesDoNotFollowTheLanguage_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    for (const QString& language : QStringLiteral(TAVELIN_LANGUAGES).split(' ')) {
        QTest::addRow("written in %s, read in English", qPrintable(language)) << language << "en";
        QTest::addRow("written in English, read in %s", qPrintable(language)) << "en" << language;
    }
}

void TestLanguages::dataFilesDoNotFollowTheLanguage()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    QImage photo(30, 40, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    photo.save(fake.path("student_image.bmp"), "BMP");
    fake.write("student_info.dat", "Ann Example\r\nST-2041-77\r\nRiverside\r\n42-1187\r\n \r\n");
    {
        // Filled in through the window as a user of that language would,
        // the homework's name as the form offers it.
        const InLanguage language(written);
        MainWindow form(fake, fake.dataFolder());
        form.show();
        auto* tabs = Find<QTabBar>(form, "tabs");
        QCOMPARE(tabs->tabText(int(Page::AlarmClock)) == "Alarm Clock", written == "en");
        Find<QLineEdit>(form, "studentPage", "school")->setText("Riverside Üniversity");
        ShowPage(form, Page::Homework);
        QTest::mouseClick(Find<QPushButton>(form, "homeworkPage", "addButton"), Qt::LeftButton);
        ShowPage(form, Page::AlarmClock);
        Find<QTimeEdit>(form, "alarmPage", "alarm1Time")->setTime(QTime(6, 45, 0));
        QTest::mouseClick(Find<QPushButton>(form, "alarmPage", "arm1Button"), Qt::LeftButton);
        Find<QLineEdit>(form, "alarmPage", "soundPath")->setText("/home/ann/Sounds/bell.wav");
        form.close();
    }
    const QMap<QString, QByteArray> filled = Folder(fake);
    QVERIFY(filled["hw.dat"].contains(" @ "));
    for (const QString& language : {read, written}) {
        const InLanguage in(language);
        MainWindow form(fake, fake.dataFolder());
        form.show();
        form.close();
        const QMap<QString, QByteArray> now = Folder(fake);
        for (const QString& name : FolderFiles)
            QVERIFY2(now[name] == filled[name], qPrintable(name + " changed in " + language));
    }
    QVERIFY(fake.boxes.isEmpty());
    QVERIFY(fake.errors.isEmpty());
}

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
