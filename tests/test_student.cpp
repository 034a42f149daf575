// The Student Information and Time Table pages as a user meets them: typing
// the record, taking pictures in from files and the clipboard, and getting
// all of it back after a close and the next start.

#include "datafolder.h"
#include "fakeplatform.h"
#include "filesizelimit.h"
#include "find.h"
#include "imagebytes.h"
#include "mainwindow.h"
#include "notepad.h"
#include "picturebox.h"

#include <QBuffer>
#include <QClipboard>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtEndian>
#include <QtTest>

namespace
{
// A flat colour is enough where a test checks only that a picture is shown, where it is drawn, or
// that saved bytes have changed.
QImage Solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Every pixel different, so a picture restored pixel for pixel cannot pass
// by accident.
QImage Pattern(int width, int height)
{
    // RGB32 here and in Decoded() matters: QImage's == also compares the pixel format, so equal
    // pixels in two formats would count as different.
    QImage image(width, height, QImage::Format_RGB32);
    // The factors 5, 7 and 3 are odd, so each channel steps through all 256 values before it
    // repeats. Pixel (1, 0) becomes (5, 0, 3) and (0, 1) becomes (0, 7, 3), so a picture shifted
    // by a row or column, or with its channels swapped, does not compare equal.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 5 % 256, y * 7 % 256, (x + y) * 3 % 256));
    return image;
}

// The format is found from the bytes, not from a file name, so this also reads a JPEG kept under a
// .bmp name. Bytes that cannot be decoded give a null image, which equals no real picture.
QImage Decoded(const QByteArray& bytes)
{
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
}

// The error box a click brought up, empty when it brought none.
QString Raised(FakePlatform& fake, QPushButton* button)
{
    // Errors of earlier clicks are dropped first, so the result belongs to this click alone.
    // Several errors come back joined by line feeds, so an exact comparison with one message also
    // fails when a second error was raised.
    fake.errors.clear();
    button->click();
    return fake.errors.join('\n');
}

// Both pages have a button named "browseButton"; the page name is what tells this one from the one
// in ChooseTimeTable().
QPushButton* ChoosePhoto(const MainWindow& form)
{
    return Find<QPushButton>(form, "studentPage", "browseButton");
}

QPushButton* ChooseTimeTable(const MainWindow& form)
{
    return Find<QPushButton>(form, "timeTablePage", "browseButton");
}

QPushButton* PasteTimeTable(const MainWindow& form)
{
    return Find<QPushButton>(form, "timeTablePage", "clipboardButton");
}

QLabel* PhotoPlaceholder(const MainWindow& form)
{
    return Find<QLabel>(form, "studentPage", "photoPlaceholder");
}

QLabel* TimeTablePlaceholder(const MainWindow& form)
{
    return Find<QLabel>(form, "timeTablePage", "placeholder");
}

PictureBox* Photo(const MainWindow& form)
{
    return Find<PictureBox>(form, "studentPage", "photo");
}

PictureBox* TimeTable(const MainWindow& form)
{
    return Find<PictureBox>(form, "timeTablePage", "picture");
}

// The order here is the order of the first four lines in "student_info.dat". SetRecord() and
// Record() go by position, so changing it here breaks every expected record in the tables below.
QList<QLineEdit*> StudentFields(const MainWindow& form)
{
    QList<QLineEdit*> fields;
    for (const char* name : {"name", "socialId", "school", "schoolId"})
        fields.append(Find<QLineEdit>(form, "studentPage", name));
    return fields;
}

// What the user sees at a point of a picture box.
QColor ShownAt(QWidget* box, QPoint point)
{
    // grab() paints the box off-screen, so the check works on a window that was never shown, and
    // it sees the picture as scaled and placed by the box rather than the image it holds.
    return box->grab().toImage().pixelColor(point);
}

bool Near(QColor a, QColor b)
{
    // Lossy formats such as JPEG shift colours slightly, so each channel may be off by up to 11
    // steps; an exact comparison would reject a correctly drawn red.
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 &&
           qAbs(a.blue() - b.blue()) < 12;
}

void SetRecord(const MainWindow& form, const QStringList& fields)
{
    // The loop runs over the edits, so the list must hold at least four strings; a shorter one
    // would be indexed past its end.
    const QList<QLineEdit*> edits = StudentFields(form);
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->setText(fields[i]);
}

QStringList Record(const MainWindow& form)
{
    QStringList fields;
    for (const QLineEdit* edit : StudentFields(form))
        fields.append(edit->text());
    return fields;
}
} // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in "_data" first,
// to fill the rows for its namesake. Each test builds its own FakePlatform, so files, queued
// dialog answers and recorded errors do not carry over. The clipboard belongs to the whole
// process, which is why each paste is preceded by a setImage() or setText() of its own.
class TestStudent : public QObject
{
    Q_OBJECT
private slots:
    void pagesStartWithoutPictures();
    void saveAndRestore_data();
    void saveAndRestore();
    void loadReadsMarks_data();
    void loadReadsMarks();
    void chosenPicture_data();
    void chosenPicture();
    void pictureDialogsOpenWhereThePicturesAre_data();
    void pictureDialogsOpenWhereThePicturesAre();
    void clipboard();
    void roundTripRestoresPicturesExactly();
    void damagedSavedPicturesAtStart();
    void picturesKeptWhenTheCloseCannotWriteThem_data();
    void picturesKeptWhenTheCloseCannotWriteThem();
    void recordThatCannotBeWrittenSavesNoPicture();
    void longFieldsKeptWhole();
};

// The starting state the other tests rely on: without saved marks, both placeholders stand in for
// the pictures and neither box holds one.
void TestStudent::pagesStartWithoutPictures()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    // Texts are compared to the letter, including "Brows..." with three dots on one page and
    // "Brows.." with two on the other, so a changed wording has to be changed here too.
    QCOMPARE(PhotoPlaceholder(form)->text(), QString("105 x 120"));
    QCOMPARE(TimeTablePlaceholder(form)->text(), QString("196 x 538"));
    // isHidden() is asked rather than isVisible(), because no test calls show(): a child of a
    // window that is not shown is never visible, whatever the page did with it.
    QVERIFY(!PhotoPlaceholder(form)->isHidden());
    QVERIFY(!TimeTablePlaceholder(form)->isHidden());
    QVERIFY(!Photo(form)->hasPicture());
    QVERIFY(!TimeTable(form)->hasPicture());
    QCOMPARE(ChoosePhoto(form)->text(), QString("Brows..."));
    QCOMPARE(ChooseTimeTable(form)->text(), QString("Brows.."));
    QCOMPARE(PasteTimeTable(form)->text(), QString("From Clipboard"));
    for (QLineEdit* edit : StudentFields(form)) {
        QVERIFY(!edit->hasFrame());
        QVERIFY(edit->font().bold());
    }
}

// Typed record and pictures -> "student_info.dat" bytes -> the next start.
void TestStudent::saveAndRestore_data()
{
    // "photo" and "timeTable" say both what the test puts in and what must be there after the next
    // start; "disk" is the exact content of the record in between.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("photo");
    QTest::addColumn<bool>("timeTable");
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<QStringList>("restored");

    // The empty second field makes sure a blank line in the middle of the record keeps its place
    // instead of moving "Uni" up.
    const QStringList ann = {"Ann", "", "Uni", "42"};
    QTest::newRow("no pictures") << ann << false << false << QByteArray("Ann\r\n\r\nUni\r\n42")
                                 << ann;
    QTest::newRow("both pictures")
        << ann << true << true << QByteArray("Ann\r\n\r\nUni\r\n42\r\n \r\n ") << ann;
    QTest::newRow("photo only") << ann << true << false << QByteArray("Ann\r\n\r\nUni\r\n42\r\n ")
                                << ann;
    QTest::newRow("time table only, its mark still on line 6")
        << ann << false << true << QByteArray("Ann\r\n\r\nUni\r\n42\r\n\r\n ") << ann;
    // Four empty fields still need the three line ends between them.
    QTest::newRow("all fields empty") << QStringList{"", "", "", ""} << false << false
                                      << QByteArray("\r\n\r\n\r\n") << QStringList{"", "", "", ""};
    QTest::newRow("line break pasted into a field cannot shift the marks")
        << QStringList{"Ann\nLee", "7", "Uni", "42"} << true << true
        << QByteArray("Ann Lee\r\n7\r\nUni\r\n42\r\n \r\n ")
        << QStringList{"Ann Lee", "7", "Uni", "42"};
}

// Runs one full cycle: fill the form, close it, check the bytes on disk, then start a second
// window on the same folder and compare what it shows.
void TestStudent::saveAndRestore()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, photo);
    QFETCH(bool, timeTable);
    QFETCH(QByteArray, disk);
    QFETCH(QStringList, restored);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    // Files from an earlier run: a box without a picture must leave them be.
    fake.write("student_image.bmp", "earlier photo");
    // Neither earlier file is a real picture. A start that loaded one without its mark would
    // therefore raise an error, which the check on fake.errors further down would catch.
    fake.write("table.bmp", "earlier table");
    fake.write("chosen.bmp", Encoded(Solid({30, 40}, Qt::blue), "bmp"));
    {
        MainWindow form(fake, fake.dataFolder());
        SetRecord(form, typed);
        if (photo) {
            // The answer has to be queued before the click, because the click itself opens the
            // dialog and takes it.
            fake.dialogAnswers << fake.path("chosen.bmp");
            ChoosePhoto(form)->click();
        }
        if (timeTable) {
            QGuiApplication::clipboard()->setImage(Solid({50, 20}, Qt::green));
            PasteTimeTable(form)->click();
        }
        // Closing is what saves. The close event is delivered even though the window was never
        // shown, and the end of the block destroys the form before the next start.
        form.close();
    }
    QCOMPARE(fake.read("student_info.dat"), disk);
    // Comparing with !photo checks both directions: a chosen photo must have replaced the earlier
    // bytes, and without one they must still be there. The time table is checked the same way.
    QCOMPARE(fake.read("student_image.bmp") == "earlier photo", !photo);
    QCOMPARE(fake.read("table.bmp") == "earlier table", !timeTable);

    MainWindow again(fake, fake.dataFolder());
    // Neither list was cleared since the test began, so this covers the first window and its close
    // as well as the second start.
    QVERIFY(fake.boxes.isEmpty());
    QVERIFY(fake.errors.isEmpty());
    QCOMPARE(Record(again), restored);
    QCOMPARE(PhotoPlaceholder(again)->isHidden(), photo);
    QCOMPARE(TimeTablePlaceholder(again)->isHidden(), timeTable);
    QCOMPARE(Photo(again)->hasPicture(), photo);
    QCOMPARE(TimeTable(again)->hasPicture(), timeTable);
}

// Files as found on disk, possibly written by hand or by an older version.
void TestStudent::loadReadsMarks_data()
{
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<bool>("photo");
    QTest::addColumn<bool>("timeTable");

    const QStringList abcd = {"A", "B", "C", "D"};
    QTest::newRow("line 5 of two spaces")
        << QByteArray("A\r\nB\r\nC\r\nD\r\n  \r\n ") << abcd << false << true;
    QTest::newRow("empty line 5") << QByteArray("A\r\nB\r\nC\r\nD\r\n\r\n ") << abcd << false
                                  << true;
    QTest::newRow("more than six lines")
        << QByteArray("A\r\nB\r\nC\r\nD\r\n \r\n \r\n \r\nextra") << abcd << true << true;
    QTest::newRow("mark after a line end")
        << QByteArray("A\r\nB\r\nC\r\nD\r\n \r\n \r\n") << abcd << true << true;
    // Lines the file does not have read as empty fields and as no marks, without an error.
    QTest::newRow("short file") << QByteArray("Ann") << QStringList{"Ann", "", "", ""} << false
                                << false;
    QTest::newRow("plain line feeds") << QByteArray("A\nB\nC\nD\n \n ") << abcd << true << true;
}

void TestStudent::loadReadsMarks()
{
    QFETCH(QByteArray, disk);
    QFETCH(QStringList, record);
    QFETCH(bool, photo);
    QFETCH(bool, timeTable);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("student_info.dat", disk);
    // Both picture files are present and readable in every row, so whether a picture appears
    // depends on the marks alone.
    fake.write("student_image.bmp", Encoded(Solid({10, 10}, Qt::red), "bmp"));
    fake.write("table.bmp", Encoded(Solid({10, 10}, Qt::red), "bmp"));
    MainWindow form(fake, fake.dataFolder());
    QVERIFY(fake.errors.isEmpty());
    QCOMPARE(Record(form), record);
    QCOMPARE(PhotoPlaceholder(form)->isHidden(), photo);
    QCOMPARE(Photo(form)->hasPicture(), photo);
    QCOMPARE(TimeTablePlaceholder(form)->isHidden(), timeTable);
    QCOMPARE(TimeTable(form)->hasPicture(), timeTable);
}

void TestStudent::chosenPicture_data()
{
    // An empty "error" means the picture must load; otherwise it is a part of the message that
    // must be raised.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // Wider than the photo box, so it is shown shrunk in proportion.
    const QImage wide = Solid({200, 50}, Qt::red);
    // A JPEG whose frame header claims 60000 x 60000 pixels.
    QByteArray huge = Encoded(wide, "jpeg");
    // FF C0 starts the frame header of a baseline JPEG. Two bytes of marker, two of length and one
    // of precision come first, which puts the height at offset 5 and the width at offset 7, each a
    // big-endian 16-bit number. 60000 still fits, as 65535 is the largest; at four bytes a pixel
    // such a picture would need about 14 GB.
    const qsizetype frame = huge.indexOf("\xff\xc0");
    qToBigEndian<quint16>(60000, huge.data() + frame + 5);
    qToBigEndian<quint16>(60000, huge.data() + frame + 7);

    QTest::newRow("bitmap") << "photo.bmp" << Encoded(wide, "bmp") << "";
    QTest::newRow("JPEG") << "photo.jpg" << Encoded(wide, "jpeg") << "";
    QTest::newRow("JPEG, long upper-case extension") << "PHOTO.JPEG" << Encoded(wide, "jpeg") << "";
    QTest::newRow("PNG") << "photo.png" << Encoded(wide, "png") << "";
    // Kinds a plugin reads, offered where the plugin is there.
    for (const char* kind : {"webp", "tiff"})
        if (QImageWriter::supportedImageFormats().contains(kind))
            QTest::addRow("%s", kind) << QString("photo.") + kind << Encoded(wide, kind) << "";
    // The bytes are a good bitmap, so it is the extension alone that gets the file refused.
    QTest::newRow("unknown extension")
        << "photo.txt" << Encoded(wide, "bmp") << "Unknown picture file extension (.txt)";
    QTest::newRow("no extension") << "photo" << Encoded(wide, "bmp")
                                  << "Unknown picture file extension (.)";
    // The bytes open with "BM" as a bitmap does but hold no usable header, so looking at the first
    // two bytes is not enough to accept it.
    QTest::newRow("not a picture")
        << "photo.bmp" << QByteArray("BM this is no bitmap") << "is not a valid bitmap picture";
    QTest::newRow("cut-off JPEG") << "photo.jpg" << Encoded(wide, "jpeg").left(20)
                                  << "is not a valid JPEG picture";
    QTest::newRow("header claims 60000 x 60000 pixels")
        << "photo.jpg" << huge << "is too large to load";
}

// Chooses one file through the photo dialog, then checks the filter the dialog was given, what the
// box shows or which error came up, and what the close leaves on disk.
void TestStudent::chosenPicture()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    // A folder of its own keeps the chosen file apart from the data files, so a
    // "student_image.bmp" beside the record can only come from the form.
    QDir(fake.dir.path()).mkdir("chosen");
    fake.write("chosen/" + fileName, bytes);
    MainWindow form(fake, fake.dataFolder());
    fake.dialogAnswers << fake.path("chosen/" + fileName);
    const QString raised = Raised(fake, ChoosePhoto(form));

    // Every kind the readers know first, so the photo shows in the dialog;
    // the bitmaps alone after it.
    QCOMPARE(fake.dialogFilters.size(), 1);
    // The filter is pairs of a name and its patterns, all separated by '|', with ';' between
    // patterns. Two pairs make four parts: index 0 and 1 for the pictures, 2 and 3 for the
    // bitmaps.
    const QStringList filter = fake.dialogFilters[0].split('|');
    QCOMPARE(filter.size(), 4);
    QCOMPARE(filter[0], QString("Pictures"));
    QCOMPARE(filter.mid(2), (QStringList{"BMP Images", "*.bmp"}));
    for (const char* pattern : {"*.bmp", "*.jpg", "*.jpeg", "*.png", "*.gif"})
        QVERIFY2(filter[1].split(';').contains(pattern), qPrintable(filter[1]));
    if (error.isEmpty()) {
        // Patterns are in lower case, so "PHOTO.JPEG" is looked up as "*.jpeg". This also proves
        // that a plugin's kind is offered when its row was added.
        const QString pattern = "*." + QFileInfo(fileName).suffix().toLower();
        QVERIFY2(filter[1].split(';').contains(pattern), qPrintable(filter[1]));
        QCOMPARE(raised, QString());
        QVERIFY(PhotoPlaceholder(form)->isHidden());
        // 200 x 50 in a 120 x 105 box: 120 x 30, centred.
        QVERIFY(Near(ShownAt(Photo(form), {60, 52}), Qt::red));
        // The scale is the smaller of 120/200 and 105/50, that is 0.6, so the picture covers
        // roughly rows 37 to 67. Rows 10 and 95 lie above and below it and would be red only if
        // the picture were stretched or cropped to fill the box.
        QVERIFY(!Near(ShownAt(Photo(form), {60, 10}), Qt::red));
        QVERIFY(!Near(ShownAt(Photo(form), {60, 95}), Qt::red));
    } else {
        QVERIFY2(raised.contains(error), qPrintable(raised));
        QVERIFY(!PhotoPlaceholder(form)->isHidden());
        QVERIFY(!Photo(form)->hasPicture());
    }
    // Nothing is copied before the close; then the chosen file's own bytes.
    QVERIFY(!QFile::exists(fake.path("student_image.bmp")));
    if (error.isEmpty()) {
        form.close();
        // The copy keeps the file's own format, so a JPEG or PNG ends up under the .bmp name byte
        // for byte. Encoding it anew would lose quality with each save of a JPEG.
        QCOMPARE(fake.read("student_image.bmp"), bytes);
    }
}

// The folder each picture dialog opens in, through a run. Steps: "photo" or
// "table" clicks that page's Brows button, with ":file" the file chosen in
// the dialog (a bitmap, or bytes that are none for damaged.bmp), without it
// the dialog is cancelled; "gone:folder" removes a folder. Paths are in the
// test's folder; "~" is the user's home.
void TestStudent::pictureDialogsOpenWhereThePicturesAre_data()
{
    QTest::addColumn<QString>("pictures"); // the system's Pictures folder; empty: it names none
    QTest::addColumn<QStringList>("made");
    // Steps run in order on one window, and "opened" has one entry for each step that opens a
    // dialog, so a "gone:" step has none.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("opened");

    QTest::newRow("nothing chosen yet: Pictures")
        << "Pictures" << QStringList{"Pictures"} << QStringList{"photo", "table"}
        << QStringList{"Pictures", "Pictures"};
    // "made" is empty, so the system names a Pictures folder that does not exist, unlike the next
    // row where it names none.
    QTest::newRow("no Pictures folder: home")
        << "Pictures" << QStringList{} << QStringList{"photo", "table"} << QStringList{"~", "~"};
    QTest::newRow("the system names no Pictures folder: home")
        << "" << QStringList{} << QStringList{"table"} << QStringList{"~"};
    QTest::newRow("a photo chosen: both dialogs open in its folder next")
        << "Pictures" << QStringList{"Pictures", "x/y"}
        << QStringList{"photo:x/y/a.bmp", "photo", "table"}
        << QStringList{"Pictures", "x/y", "x/y"};
    QTest::newRow("a time table chosen: the photo's dialog opens in its folder")
        << "Pictures" << QStringList{"x/y"} << QStringList{"table:x/y/a.bmp", "photo"}
        << QStringList{"~", "x/y"};
    // A dialog's folder is settled before its own file is chosen, so each choice shows up one
    // entry later: home first, then "x" from a.bmp, "x/y" from b.bmp and "x" again from c.bmp.
    QTest::newRow("the last one chosen counts")
        << "Pictures" << QStringList{"x/y"}
        << QStringList{"photo:x/a.bmp", "table:x/y/b.bmp", "photo:x/c.bmp", "table"}
        << QStringList{"~", "x", "x/y", "x"};
    QTest::newRow("a cancelled dialog changes nothing")
        << "Pictures" << QStringList{"x"} << QStringList{"photo:x/a.bmp", "table", "photo"}
        << QStringList{"~", "x", "x"};
    QTest::newRow("a file that cannot be shown still names its folder")
        << "Pictures" << QStringList{"x"} << QStringList{"photo:x/damaged.bmp", "photo"}
        << QStringList{"~", "x"};
    // The second dialog would have opened in "x", but the folder is removed in between; three
    // steps therefore give two entries.
    QTest::newRow("its folder gone since: Pictures again")
        << "Pictures" << QStringList{"Pictures", "x"}
        << QStringList{"table:x/a.bmp", "gone:x", "table"} << QStringList{"Pictures", "Pictures"};
}

void TestStudent::pictureDialogsOpenWhereThePicturesAre()
{
    QFETCH(QString, pictures);
    QFETCH(QStringList, made);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, opened);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.picturesFolder = pictures.isEmpty() ? QString() : fake.path(pictures);
    // mkpath() makes the parents too, so "x/y" alone is enough for rows that also put files in
    // "x".
    QDir folder(fake.dir.path());
    for (const QString& name : made)
        QVERIFY(folder.mkpath(name));
    MainWindow form(fake, fake.dataFolder());
    for (const QString& step : steps) {
        // "photo:x/a.bmp" splits into "photo" and "x/a.bmp". A bare "photo" leaves the file empty,
        // which stands for a cancelled dialog below.
        const QString chooser = step.section(':', 0, 0);
        const QString file = step.section(':', 1);
        if (chooser == QLatin1String("gone")) {
            QVERIFY(QDir(fake.path(file)).removeRecursively());
            continue;
        }
        if (!file.isEmpty())
            fake.write(file, file.endsWith(QLatin1String("damaged.bmp"))
                                 ? QByteArray("BM no bitmap")
                                 : Encoded(Solid({8, 8}, Qt::red), "bmp"));
        // The list is replaced, not added to, so an answer left over from an earlier step cannot
        // be taken by this one.
        fake.dialogAnswers = {file.isEmpty() ? QString() : fake.path(file)};
        (chooser == QLatin1String("photo") ? ChoosePhoto(form) : ChooseTimeTable(form))->click();
    }

    QStringList expected;
    for (const QString& name : opened)
        expected.append(name == QLatin1String("~") ? fake.homeFolder : fake.path(name));
    // Comparing whole lists checks the number of dialogs as well as their order and folders.
    QCOMPARE(fake.dialogFolders, expected);
}

void TestStudent::clipboard()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());

    // With only text on the clipboard, the paste must report it and leave the page as it was.
    QGuiApplication::clipboard()->setText("no picture here");
    QCOMPARE(Raised(fake, PasteTimeTable(form)), QString("Unsupported clipboard format"));
    QVERIFY(!TimeTablePlaceholder(form)->isHidden());
    QVERIFY(!TimeTable(form)->hasPicture());

    // (269, 98) is the middle of a picture of 538 x 196, so the checks below look well inside it.
    QGuiApplication::clipboard()->setImage(Solid({538, 196}, Qt::magenta));
    QCOMPARE(Raised(fake, PasteTimeTable(form)), QString());
    QVERIFY(TimeTablePlaceholder(form)->isHidden());
    QVERIFY(Near(ShownAt(TimeTable(form), {269, 98}), Qt::magenta));

    // Cancelling the dialog afterwards changes nothing.
    QCOMPARE(Raised(fake, ChooseTimeTable(form)), QString());
    QVERIFY(TimeTablePlaceholder(form)->isHidden());
    QVERIFY(Near(ShownAt(TimeTable(form), {269, 98}), Qt::magenta));
}

// A JPEG photo keeps its own bytes; a clipboard time table becomes a real
// bitmap. Both come back exactly.
void TestStudent::roundTripRestoresPicturesExactly()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    const QByteArray jpeg = Encoded(Pattern(90, 110), "jpeg");
    const QImage table = Pattern(300, 150);
    fake.write("photo.jpg", jpeg);
    {
        MainWindow form(fake, fake.dataFolder());
        fake.dialogAnswers << fake.path("photo.jpg");
        ChoosePhoto(form)->click();
        QGuiApplication::clipboard()->setImage(table);
        PasteTimeTable(form)->click();
        // With the clipboard emptied before the close, the time table can only be saved from the
        // copy the form holds.
        QGuiApplication::clipboard()->clear();
        form.close();
    }
    QCOMPARE(fake.read("student_image.bmp"), jpeg);
    // The clipboard gives pixels and no file bytes to keep, so here the form has to encode the
    // picture itself, and "BM" shows it did so as a bitmap.
    QVERIFY(fake.read("table.bmp").startsWith("BM"));

    MainWindow again(fake, fake.dataFolder());
    QVERIFY(fake.errors.isEmpty());
    QVERIFY(PhotoPlaceholder(again)->isHidden());
    QVERIFY(TimeTablePlaceholder(again)->isHidden());
    // The photo is compared with the decoded JPEG, not with Pattern(90, 110), because encoding
    // already changed the pixels once. The time table went through a lossless bitmap and must
    // match its source.
    QCOMPARE(Photo(again)->image().convertToFormat(QImage::Format_RGB32), Decoded(jpeg));
    QCOMPARE(TimeTable(again)->image().convertToFormat(QImage::Format_RGB32), table);

    // And again through a second close, unchanged.
    again.close();
    QCOMPARE(fake.read("student_image.bmp"), jpeg);
    // Only the pixels are compared here, while the photo above must match byte for byte.
    QCOMPARE(Decoded(fake.read("table.bmp")), table);
}

void TestStudent::damagedSavedPicturesAtStart()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    // Both marks are set, but the photo's file does not exist and the time table's is no picture:
    // two ways for a marked picture to fail at once.
    fake.write("student_info.dat", "Ann\r\n\r\nUni\r\n42\r\n \r\n ");
    fake.write("table.bmp", "not a picture at all");
    fake.write("notes.txt", "still loaded");
    MainWindow form(fake, fake.dataFolder());
    // Both failures are reported together in one message that names each file, so the user is not
    // stopped twice at the start.
    QCOMPARE(fake.errors.size(), 1);
    QVERIFY2(fake.errors[0].contains("student_image.bmp"), qPrintable(fake.errors[0]));
    QVERIFY2(fake.errors[0].contains("table.bmp"), qPrintable(fake.errors[0]));
    QVERIFY(fake.boxes.isEmpty());
    QCOMPARE(Record(form), (QStringList{"Ann", "", "Uni", "42"}));
    QVERIFY(!PhotoPlaceholder(form)->isHidden());
    QVERIFY(!TimeTablePlaceholder(form)->isHidden());
    QVERIFY(!Photo(form)->hasPicture());
    QVERIFY(!TimeTable(form)->hasPicture());
    // A picture that fails to load must not end the rest of the start: the notes are still read.
    QCOMPARE(Find<NotePad>(form, "notesPage", "notes")->text(), QString("still loaded"));

    // The close keeps both marks and touches neither file, so the pictures
    // are looked for again once they are mended (the photo is back, the
    // time table still damaged).
    form.close();
    QCOMPARE(fake.read("student_info.dat"), QByteArray("Ann\r\n\r\nUni\r\n42\r\n \r\n "));
    QCOMPARE(fake.read("table.bmp"), QByteArray("not a picture at all"));
    QVERIFY(!QFile::exists(fake.path("student_image.bmp")));
    fake.write("student_image.bmp", Encoded(Solid({10, 10}, Qt::red), "bmp"));
    // Cleared so that the count below belongs to the next start alone; it must name only the
    // picture still damaged.
    fake.errors.clear();
    MainWindow mended(fake, fake.dataFolder());
    QVERIFY(PhotoPlaceholder(mended)->isHidden());
    QVERIFY(Photo(mended)->hasPicture());
    QCOMPARE(fake.errors.size(), 1);
    QVERIFY2(fake.errors[0].contains("table.bmp"), qPrintable(fake.errors[0]));
}

// A disk that fills up (here a file-size limit) at the close: no picture that
// was there is lost, and the record still marks every picture it can show.
void TestStudent::picturesKeptWhenTheCloseCannotWriteThem_data()
{
    QTest::addColumn<bool>("newPhoto");
    QTest::addColumn<int>("boxes");
    // Pictures the user did not change need no writing, so the close succeeds under the limit and
    // shows no box.
    QTest::newRow("pictures shown since the start") << false << 0;
    // The new photo fails with one box, but the earlier photo is still on disk, so its mark has to
    // stay.
    QTest::newRow("a new photo that cannot be written") << true << 1;
}

void TestStudent::picturesKeptWhenTheCloseCannotWriteThem()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, newPhoto);
    QFETCH(int, boxes);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("student_info.dat", "Ann\r\n\r\nUni\r\n42\r\n \r\n ");
    // Larger than the limit below, as any real photo is.
    const QByteArray photo = Encoded(Pattern(200, 150), "bmp");
    // Even at three bytes a pixel, 300 x 100 makes 90000 bytes, far above the limit of 16384. The
    // chosen picture is also above it with about 80000, while the record of a few bytes fits.
    const QByteArray table = Encoded(Pattern(300, 100), "bmp");
    fake.write("student_image.bmp", photo);
    fake.write("table.bmp", table);
    fake.write("chosen.bmp", Encoded(Pattern(190, 140), "bmp"));
    {
        MainWindow form(fake, fake.dataFolder());
        QVERIFY(fake.errors.isEmpty());
        if (newPhoto) {
            fake.dialogAnswers << fake.path("chosen.bmp");
            ChoosePhoto(form)->click();
        }
        // Set only now, so the files above could be written in full. It is destroyed at the end of
        // the block, before the form, and the next start runs without it.
        FileSizeLimit limit(16384);
        form.close();
    }
    QCOMPARE(fake.boxes.size(), boxes);
    QCOMPARE(fake.read("student_image.bmp"), photo);
    QCOMPARE(fake.read("table.bmp"), table);
    QCOMPARE(fake.read("student_info.dat"), QByteArray("Ann\r\n\r\nUni\r\n42\r\n \r\n "));

    // The next start must find a picture for each mark; in the second row that is the earlier
    // photo, not the one that could not be saved.
    MainWindow again(fake, fake.dataFolder());
    QVERIFY(fake.errors.isEmpty());
    QVERIFY(Photo(again)->hasPicture());
    QVERIFY(TimeTable(again)->hasPicture());
#else
    QSKIP("file-size limits are a POSIX facility");
#endif
}

// The record is what marks the pictures, so when it cannot be saved the pasted time table must not
// be written either.
void TestStudent::recordThatCannotBeWrittenSavesNoPicture()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    StudentFields(form)[0]->setText("Ann");
    QGuiApplication::clipboard()->setImage(Solid({20, 20}, Qt::green));
    PasteTimeTable(form)->click();
    // A directory in the record's place makes the write fail on any system. It is put there after
    // the form has loaded, so the start itself is not affected.
    QFile::remove(fake.path("student_info.dat"));
    QDir(fake.dir.path()).mkdir("student_info.dat");

    form.saveAll();
    // A single box also shows that no second failure was reported for the picture.
    QCOMPARE(fake.boxes.size(), 1);
    QCOMPARE(fake.boxes[0].caption, QString("Saving Error"));
    QCOMPARE(fake.boxes[0].text, core::SaveFailureMessage());
    QVERIFY(!QFile::exists(fake.path("table.bmp")));
}

// A record longer than any field would let a user type comes back whole:
// the fields show what the file holds.
void TestStudent::longFieldsKeptWhole()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    // QLineEdit holds 32767 characters unless told otherwise and cuts off what is longer. Both
    // lengths are above that, and 70000 is also more than 16 bits can count.
    const QByteArray name(40000, 'n');
    const QByteArray school(70000, 's');
    const QByteArray disk = name + "\r\n7\r\n" + school + "\r\n42";
    fake.write("student_info.dat", disk);
    {
        MainWindow form(fake, fake.dataFolder());
        // Checked before the close as well, so a failure tells whether the text was cut while
        // loading or while saving.
        QCOMPARE(Record(form)[0].size(), name.size());
        form.close();
    }
    QCOMPARE(fake.read("student_info.dat"), disk);
}

// QTEST_MAIN creates the application object that widgets and the clipboard need. The .moc file
// must be included after the class, because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(TestStudent)
#include "test_student.moc"
