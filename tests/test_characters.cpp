// The user's own characters survive a close and the next start in every text
// data file: accented letters, CJK and emoji, on a UTF-8 system.

#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "notepad.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace
{
QList<QLineEdit*> StudentFields(const MainWindow& form)
{
    QList<QLineEdit*> fields;
    for (const char* name : {"name", "socialId", "school", "schoolId"})
        fields.append(Find<QLineEdit>(form, "studentPage", name));
    return fields;
}
} // namespace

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
        MainWindow form(fake);
        for (QLineEdit* edit : StudentFields(form))
            edit->setText(text);
        Find<NotePad>(form, "notesPage", "notes")->setPlainText(text + "\n" + text);
        Find<QLineEdit>(form, "homeworkPage", "name")->setText(text);
        Find<QPushButton>(form, "homeworkPage", "addButton")->click();
        Find<QLineEdit>(form, "alarmPage", "soundPath")->setText(sound);
        form.close();
    }
    QVERIFY(fake.read("notes.txt").startsWith(text.toUtf8()));

    MainWindow again(fake);
    for (QLineEdit* edit : StudentFields(again))
        QCOMPARE(edit->text(), text);
    QCOMPARE(Find<NotePad>(again, "notesPage", "notes")->text(), text + "\n" + text);
    auto* list = Find<QTableWidget>(again, "homeworkPage", "list");
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 0)->text(), text);
    QCOMPARE(Find<QLineEdit>(again, "alarmPage", "soundPath")->text(), sound);
    QVERIFY(fake.boxes.isEmpty());
    QVERIFY(fake.errors.isEmpty());
}

QTEST_MAIN(TestCharacters)
#include "test_characters.moc"
