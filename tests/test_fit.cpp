// Every caption of the window fits its control's fixed rectangle, in the
// design font and in the fallback a desktop without it would use.

#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "readable.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextDocument>
#include <QtTest>

namespace
{
QString Plain(QString text)
{
    // A single '&' marks a mnemonic and takes no room; "&&" shows as '&'.
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove('&')
        .replace('\x01', '&');
}

QSize TextSize(const QLabel* label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        return doc.size().toSize();
    }
    const QString shown = label->buddy() ? Plain(text) : text;
    return label->fontMetrics().boundingRect(QRect(), Qt::TextExpandTabs, shown).size();
}

// What does not fit, as "name: text (needs w x h, has w x h)".
QStringList Clipped(const MainWindow& form)
{
    QStringList clipped;
    auto report = [&](const QWidget* w, const QString& text, QSize need, QSize have) {
        if (need.width() > have.width() || need.height() > have.height())
            clipped << QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                           .arg(w->objectName(), text)
                           .arg(need.width())
                           .arg(need.height())
                           .arg(have.width())
                           .arg(have.height());
    };
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap())
            continue;
        report(label, label->text(), TextSize(label), label->contentsRect().size());
    }
    for (const QPushButton* button : form.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics fm(button->font());
        // Text is centred vertically and may use the frame's height.
        report(button, button->text(), {fm.horizontalAdvance(Plain(button->text())), fm.height()},
               {contents.width(), button->height()});
    }
    for (const QGroupBox* box : form.findChildren<QGroupBox*>()) {
        const QFontMetrics fm(box->font());
        report(box, box->title(), {fm.horizontalAdvance(Plain(box->title())) + 16, 0}, box->size());
    }
    // A tab's caption is drawn within the margins its style keeps inside
    // the tab, and cut off at them.
    const QTabBar* bar = Find<QTabBar>(form, "tabs");
    for (int i = 0; i < bar->count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(bar);
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        option.rect = bar->tabRect(i);
        const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        report(bar, bar->tabText(i), {bar->fontMetrics().horizontalAdvance(bar->tabText(i)), 0},
               text.size());
        if (option.rect.right() >= form.width())
            clipped
                << QStringLiteral("tab \"%1\" lies past the window's edge").arg(bar->tabText(i));
    }
    return clipped;
}

// A palette like a dark desktop theme's.
QPalette Dark()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    return dark;
}

// Puts the application's style and palette back when the test is done.
struct LookForOneTest {
    LookForOneTest(const QString& style, bool dark)
        : style(QApplication::style()->name()), palette(QApplication::palette())
    {
        if (!style.isEmpty())
            QApplication::setStyle(QStyleFactory::create(style));
        if (dark)
            QApplication::setPalette(Dark());
    }
    ~LookForOneTest()
    {
        QApplication::setStyle(QStyleFactory::create(style));
        QApplication::setPalette(palette);
    }
    QString style;
    QPalette palette;
};
} // namespace

class TestFit : public QObject
{
    Q_OBJECT
private slots:
    void captionsFit_data();
    void captionsFit();
};

void TestFit::captionsFit_data()
{
    QTest::addColumn<bool>("designFont");
    QTest::addColumn<QString>("style"); // empty: the platform's default
    QTest::addColumn<bool>("dark");
    for (bool design : {true, false}) {
        const char* font = design ? "design font" : "fallback font";
        QTest::addRow("%s, default style", font) << design << QString() << false;
        QTest::addRow("%s, Fusion", font) << design << QString("Fusion") << false;
        QTest::addRow("%s, Windows", font) << design << QString("Windows") << false;
        QTest::addRow("%s, Fusion, dark palette", font) << design << QString("Fusion") << true;
    }
}

void TestFit::captionsFit()
{
    QFETCH(bool, designFont);
    QFETCH(QString, style);
    QFETCH(bool, dark);
    const LookForOneTest look(style, dark);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    const QList<int> ids = designFont ? fake.registerDesignFont() : QList<int>();
    if (designFont && ids.isEmpty())
        QSKIP("the design font's replacement is not installed here");

    MainWindow form(fake, fake.dataFolder());
    form.show();
    auto* tabs = Find<QTabBar>(form, "tabs");
    for (int tab = tabs->count() - 1; tab >= 0; --tab)
        tabs->setCurrentIndex(tab); // lay out every page once
    const QString family = QFontInfo(form.font()).family();
    QVERIFY2(designFont == (family == "Tahoma"), qPrintable("font in use: " + family));

    QStringList clipped = Clipped(form);
    // Links, the ADD caption and the sound's path read on a dark palette as
    // on the light one they were chosen for.
    auto contrast = [&](const QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole back) {
        const double ratio =
            ContrastRatio(widget->palette().color(text), widget->palette().color(back));
        if (dark && ratio < 4.5)
            clipped << QStringLiteral("%1 reads at %2:1").arg(widget->objectName()).arg(ratio);
    };
    contrast(Find<QWidget>(form, "aboutPage", "aboutLink"), QPalette::WindowText, QPalette::Window);
    contrast(Find<QWidget>(form, "aboutPage", "contactLink"), QPalette::WindowText,
             QPalette::Window);
    contrast(Find<QWidget>(form, "homeworkPage", "addButton"), QPalette::ButtonText,
             QPalette::Button);
    auto* path = Find<QLineEdit>(form, "alarmPage", "soundPath");
    if (!path->isEnabled())
        clipped << QStringLiteral("the sound's path is greyed out");
    contrast(path, QPalette::Text, QPalette::Base);
    for (int id : ids)
        QFontDatabase::removeApplicationFont(id);
    QVERIFY2(clipped.isEmpty(), qPrintable(family + " in " + QApplication::style()->name() + ":\n" +
                                           clipped.join('\n')));
}

QTEST_MAIN(TestFit)
#include "test_fit.moc"
