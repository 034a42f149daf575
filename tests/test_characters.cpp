// The user's own characters survive a close and the next start in every text
// data file: accented letters, CJK and emoji, on a UTF-8 system.

#include "app/tform1.h"
#include "fakeplatform.h"
#include "pages/notepad.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

class TestCharacters : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
};

void TestCharacters::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("accented") << QStringLiteral("Zoë Müller-Šťastná, École Polytechnique");
    QTest::newRow("CJK") << QStringLiteral("山田 花子 東京大学 数学の宿題");
    QTest::newRow("emoji") << QStringLiteral("Exam 📚 tomorrow 🎓✨");
    QTest::newRow("mixed right-to-left") << QStringLiteral("مدرسة Ünï 学校");
}

void TestCharacters::roundTrip()
{
    QFETCH(QString, text);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    const QString sound = fake.path(text + ".wav");
    {
        TForm1 form;
        for (QLineEdit* edit : {form.Edit2, form.Edit3, form.Edit4, form.Edit5})
            edit->setText(text);
        form.Note->setPlainText(text + "\n" + text);
        form.Edit1->setText(text);
        form.Button4Click();
        form.Edit6->setText(sound);
        form.close();
    }
    QVERIFY(fake.read("notes.txt").startsWith(text.toUtf8()));

    TForm1 again;
    for (QLineEdit* edit : {again.Edit2, again.Edit3, again.Edit4, again.Edit5})
        QCOMPARE(edit->text(), text);
    QCOMPARE(again.Note->text(), text + "\n" + text);
    QCOMPARE(again.ValueListEditor1->rowCount(), 1);
    QCOMPARE(again.ValueListEditor1->item(0, 0)->text(), text);
    QCOMPARE(again.Edit6->text(), sound);
    QVERIFY(fake.boxes.isEmpty());
    QVERIFY(fake.errors.isEmpty());
}

QTEST_MAIN(TestCharacters)
#include "test_characters.moc"
