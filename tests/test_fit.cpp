// Every caption of the window fits its control's fixed rectangle, in the
// design font and in the fallback a desktop without it would use.

#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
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
    const QTabBar* bar = Find<QTabBar>(form, "tabs");
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        report(bar, bar->tabText(i), {bar->fontMetrics().horizontalAdvance(bar->tabText(i)), 0},
               tab.size());
        if (tab.right() >= form.width())
            clipped
                << QStringLiteral("tab \"%1\" lies past the window's edge").arg(bar->tabText(i));
    }
    return clipped;
}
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
    QTest::newRow("design font") << true;
    QTest::newRow("fallback font") << false;
}

void TestFit::captionsFit()
{
    QFETCH(bool, designFont);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    const QList<int> ids = designFont ? fake.registerDesignFont() : QList<int>();
    if (designFont && ids.isEmpty())
        QSKIP("the design font's replacement is not installed here");

    MainWindow form(fake);
    form.show();
    auto* tabs = Find<QTabBar>(form, "tabs");
    for (int tab = tabs->count() - 1; tab >= 0; --tab)
        tabs->setCurrentIndex(tab); // lay out every page once
    const QString family = QFontInfo(form.font()).family();
    QVERIFY2(designFont == (family == "Tahoma"), qPrintable("font in use: " + family));

    const QStringList clipped = Clipped(form);
    for (int id : ids)
        QFontDatabase::removeApplicationFont(id);
    QVERIFY2(clipped.isEmpty(), qPrintable(family + ":\n" + clipped.join('\n')));
}

QTEST_MAIN(TestFit)
#include "test_fit.moc"
