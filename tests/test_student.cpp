// The Student Information and Time Table pages as a user meets them: typing
// the record, taking pictures in from files and the clipboard, and getting
// all of it back after a close and the next start.

#include "app/tform1.h"
#include "pages/notepad.h"
#include "fakeplatform.h"
#include "imagebytes.h"
#include "pages/picturebox.h"
#include "storage/datafiles.h"

#include <QBuffer>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtEndian>
#include <QtTest>

namespace
{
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
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 5 % 256, y * 7 % 256, (x + y) * 3 % 256));
    return image;
}

QImage Decoded(const QByteArray& bytes)
{
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
}

// The text of the error a handler raised, empty when it raised none.
template <typename Handler> QString Raised(Handler handler)
{
    try {
        handler();
    } catch (const platform::Error& error) {
        return error.text();
    }
    return QString();
}

// What the user sees at a point of a picture box.
QColor ShownAt(QWidget* box, QPoint point)
{
    return box->grab().toImage().pixelColor(point);
}

bool Near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 &&
           qAbs(a.blue() - b.blue()) < 12;
}

void SetRecord(TForm1& form, const QStringList& fields)
{
    form.Edit2->setText(fields[0]);
    form.Edit3->setText(fields[1]);
    form.Edit4->setText(fields[2]);
    form.Edit5->setText(fields[3]);
}

QStringList Record(const TForm1& form)
{
    return {form.Edit2->text(), form.Edit3->text(), form.Edit4->text(), form.Edit5->text()};
}
} // namespace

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
    void clipboard();
    void roundTripRestoresPicturesExactly();
    void damagedSavedPicturesAtStart();
    void recordThatCannotBeWrittenSavesNoPicture();
};

void TestStudent::pagesStartWithoutPictures()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    TForm1 form;
    QCOMPARE(form.Label5->text(), QString("105 x 120"));
    QCOMPARE(form.Label6->text(), QString("196 x 538"));
    QVERIFY(!form.Label5->isHidden());
    QVERIFY(!form.Label6->isHidden());
    QVERIFY(!form.Image1->HasPicture());
    QVERIFY(!form.Image2->HasPicture());
    QCOMPARE(form.Button1->text(), QString("Brows..."));
    QCOMPARE(form.Button2->text(), QString("Brows.."));
    QCOMPARE(form.Button3->text(), QString("From Clipboard"));
    for (QLineEdit* edit : {form.Edit2, form.Edit3, form.Edit4, form.Edit5}) {
        QVERIFY(!edit->hasFrame());
        QVERIFY(edit->font().bold());
    }
}

// Typed record and pictures -> "student_info.dat" bytes -> the next start.
void TestStudent::saveAndRestore_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("photo");
    QTest::addColumn<bool>("timeTable");
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<QStringList>("restored");

    const QStringList ann = {"Ann", "", "Uni", "42"};
    QTest::newRow("no pictures") << ann << false << false << QByteArray("Ann\r\n\r\nUni\r\n42")
                                 << ann;
    QTest::newRow("both pictures")
        << ann << true << true << QByteArray("Ann\r\n\r\nUni\r\n42\r\n \r\n ") << ann;
    QTest::newRow("photo only") << ann << true << false << QByteArray("Ann\r\n\r\nUni\r\n42\r\n ")
                                << ann;
    QTest::newRow("time table only, its mark still on line 6")
        << ann << false << true << QByteArray("Ann\r\n\r\nUni\r\n42\r\n\r\n ") << ann;
    QTest::newRow("all fields empty") << QStringList{"", "", "", ""} << false << false
                                      << QByteArray("\r\n\r\n\r\n") << QStringList{"", "", "", ""};
    QTest::newRow("line break pasted into a field cannot shift the marks")
        << QStringList{"Ann\nLee", "7", "Uni", "42"} << true << true
        << QByteArray("Ann Lee\r\n7\r\nUni\r\n42\r\n \r\n ")
        << QStringList{"Ann Lee", "7", "Uni", "42"};
}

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
    fake.write("table.bmp", "earlier table");
    fake.write("chosen.bmp", Encoded(Solid({30, 40}, Qt::blue), "bmp"));
    {
        TForm1 form;
        SetRecord(form, typed);
        if (photo) {
            fake.dialogAnswers << fake.path("chosen.bmp");
            form.Button1Click();
        }
        if (timeTable) {
            QGuiApplication::clipboard()->setImage(Solid({50, 20}, Qt::green));
            form.Button3Click();
        }
        form.close();
    }
    QCOMPARE(fake.read("student_info.dat"), disk);
    QCOMPARE(fake.read("student_image.bmp") == "earlier photo", !photo);
    QCOMPARE(fake.read("table.bmp") == "earlier table", !timeTable);

    TForm1 again;
    QVERIFY(fake.boxes.isEmpty());
    QVERIFY(fake.errors.isEmpty());
    QCOMPARE(Record(again), restored);
    QCOMPARE(again.Label5->isHidden(), photo);
    QCOMPARE(again.Label6->isHidden(), timeTable);
    QCOMPARE(again.Image1->HasPicture(), photo);
    QCOMPARE(again.Image2->HasPicture(), timeTable);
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
    fake.write("student_image.bmp", Encoded(Solid({10, 10}, Qt::red), "bmp"));
    fake.write("table.bmp", Encoded(Solid({10, 10}, Qt::red), "bmp"));
    TForm1 form;
    QVERIFY(fake.errors.isEmpty());
    QCOMPARE(Record(form), record);
    QCOMPARE(form.Label5->isHidden(), photo);
    QCOMPARE(form.Image1->HasPicture(), photo);
    QCOMPARE(form.Label6->isHidden(), timeTable);
    QCOMPARE(form.Image2->HasPicture(), timeTable);
}

void TestStudent::chosenPicture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // Wider than the photo box, so it is shown shrunk in proportion.
    const QImage wide = Solid({200, 50}, Qt::red);
    // A JPEG whose frame header claims 60000 x 60000 pixels.
    QByteArray huge = Encoded(wide, "jpeg");
    const qsizetype frame = huge.indexOf("\xff\xc0");
    qToBigEndian<quint16>(60000, huge.data() + frame + 5);
    qToBigEndian<quint16>(60000, huge.data() + frame + 7);

    QTest::newRow("bitmap") << "photo.bmp" << Encoded(wide, "bmp") << "";
    QTest::newRow("JPEG") << "photo.jpg" << Encoded(wide, "jpeg") << "";
    QTest::newRow("JPEG, long upper-case extension") << "PHOTO.JPEG" << Encoded(wide, "jpeg") << "";
    QTest::newRow("PNG") << "photo.png" << Encoded(wide, "png") << "";
    QTest::newRow("unknown extension")
        << "photo.txt" << Encoded(wide, "bmp") << "Unknown picture file extension (.txt)";
    QTest::newRow("no extension") << "photo" << Encoded(wide, "bmp")
                                  << "Unknown picture file extension (.)";
    QTest::newRow("not a picture")
        << "photo.bmp" << QByteArray("BM this is no bitmap") << "is not a valid bitmap picture";
    QTest::newRow("cut-off JPEG") << "photo.jpg" << Encoded(wide, "jpeg").left(20)
                                  << "is not a valid JPEG picture";
    QTest::newRow("header claims 60000 x 60000 pixels")
        << "photo.jpg" << huge << "is too large to load";
}

void TestStudent::chosenPicture()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    QDir(fake.dir.path()).mkdir("chosen");
    fake.write("chosen/" + fileName, bytes);
    TForm1 form;
    fake.dialogAnswers << fake.path("chosen/" + fileName);
    const QString raised = Raised([&] { form.Button1Click(); });

    QCOMPARE(fake.dialogFilters, QStringList{"BMP Images|*.bmp"});
    if (error.isEmpty()) {
        QCOMPARE(raised, QString());
        QVERIFY(form.Label5->isHidden());
        // 200 x 50 in a 120 x 105 box: 120 x 30, centred.
        QVERIFY(Near(ShownAt(form.Image1, {60, 52}), Qt::red));
        QVERIFY(!Near(ShownAt(form.Image1, {60, 10}), Qt::red));
        QVERIFY(!Near(ShownAt(form.Image1, {60, 95}), Qt::red));
    } else {
        QVERIFY2(raised.contains(error), qPrintable(raised));
        QVERIFY(!form.Label5->isHidden());
        QVERIFY(!form.Image1->HasPicture());
    }
    // Nothing is copied before the close.
    QVERIFY(!QFile::exists(fake.path("student_image.bmp")));
}

void TestStudent::clipboard()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    TForm1 form;

    QGuiApplication::clipboard()->setText("no picture here");
    QCOMPARE(Raised([&] { form.Button3Click(); }), QString("Unsupported clipboard format"));
    QVERIFY(!form.Label6->isHidden());
    QVERIFY(!form.Image2->HasPicture());

    QGuiApplication::clipboard()->setImage(Solid({538, 196}, Qt::magenta));
    QCOMPARE(Raised([&] { form.Button3Click(); }), QString());
    QVERIFY(form.Label6->isHidden());
    QVERIFY(Near(ShownAt(form.Image2, {269, 98}), Qt::magenta));

    // Cancelling the dialog afterwards changes nothing.
    QCOMPARE(Raised([&] { form.Button2Click(); }), QString());
    QVERIFY(form.Label6->isHidden());
    QVERIFY(Near(ShownAt(form.Image2, {269, 98}), Qt::magenta));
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
        TForm1 form;
        fake.dialogAnswers << fake.path("photo.jpg");
        form.Button1Click();
        QGuiApplication::clipboard()->setImage(table);
        form.Button3Click();
        QGuiApplication::clipboard()->clear();
        form.close();
    }
    QCOMPARE(fake.read("student_image.bmp"), jpeg);
    QVERIFY(fake.read("table.bmp").startsWith("BM"));

    TForm1 again;
    QVERIFY(fake.errors.isEmpty());
    QVERIFY(again.Label5->isHidden());
    QVERIFY(again.Label6->isHidden());
    QCOMPARE(again.Image1->Image().convertToFormat(QImage::Format_RGB32), Decoded(jpeg));
    QCOMPARE(again.Image2->Image().convertToFormat(QImage::Format_RGB32), table);

    // And again through a second close, unchanged.
    again.close();
    QCOMPARE(fake.read("student_image.bmp"), jpeg);
    QCOMPARE(Decoded(fake.read("table.bmp")), table);
}

void TestStudent::damagedSavedPicturesAtStart()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("student_info.dat", "Ann\r\n\r\nUni\r\n42\r\n \r\n ");
    fake.write("table.bmp", "not a picture at all");
    fake.write("notes.txt", "still loaded");
    TForm1 form;
    QCOMPARE(fake.errors.size(), 1);
    QVERIFY2(fake.errors[0].contains("student_image.bmp"), qPrintable(fake.errors[0]));
    QVERIFY2(fake.errors[0].contains("table.bmp"), qPrintable(fake.errors[0]));
    QVERIFY(fake.boxes.isEmpty());
    QCOMPARE(Record(form), (QStringList{"Ann", "", "Uni", "42"}));
    QVERIFY(!form.Label5->isHidden());
    QVERIFY(!form.Label6->isHidden());
    QVERIFY(!form.Image1->HasPicture());
    QVERIFY(!form.Image2->HasPicture());
    QCOMPARE(form.Note->text(), QString("still loaded"));

    // With no picture held, the close neither marks nor touches the files.
    form.close();
    QCOMPARE(fake.read("student_info.dat"), QByteArray("Ann\r\n\r\nUni\r\n42"));
    QCOMPARE(fake.read("table.bmp"), QByteArray("not a picture at all"));
}

void TestStudent::recordThatCannotBeWrittenSavesNoPicture()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    TForm1 form;
    form.Edit2->setText("Ann");
    QGuiApplication::clipboard()->setImage(Solid({20, 20}, Qt::green));
    form.Button3Click();
    QFile::remove(fake.path("student_info.dat"));
    QDir(fake.dir.path()).mkdir("student_info.dat");

    form.SaveStudentInfo();
    QCOMPARE(fake.boxes.size(), 1);
    QCOMPARE(fake.boxes[0].caption, QString("Saving Error"));
    QCOMPARE(fake.boxes[0].text, storage::SaveFailureMessage);
    QVERIFY(!QFile::exists(fake.path("table.bmp")));
}

QTEST_MAIN(TestStudent)
#include "test_student.moc"
