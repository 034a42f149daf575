// Every caption of the window fits its control's fixed rectangle, in the
// design font and in the fallback a desktop without it would use, in the
// language the test runs in (CTest runs it once per shipped language) and in
// a made-up one whose texts are all 40 % longer. That one also shows every
// text that does not go through the translation system. The tab captions
// are drawn whole, in English at the design size; the student record's
// values stand clear of their labels, lined up as in English.

#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "pseudotranslation.h"
#include "readable.h"
#include "systemservices.h"
#include "tabs.h"
#include "translations.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTableWidget>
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

// Kept free at least either side of a tab's caption.
constexpr int TabClearance = 3;

// Whether the pixel is more than the share of the way from the background
// colour to the text colour: half of it by default.
bool IsInk(QRgb pixel, QRgb text, QRgb back, int share = 2)
{
    return share * std::abs(qGray(pixel) - qGray(back)) > std::abs(qGray(text) - qGray(back));
}

int InkRows(const QImage& image, QRgb text, QRgb back, int share)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(image.pixel(x, y), text, back, share)) {
                ++rows;
                break;
            }
    return rows;
}

// The first and last columns of the rectangle the text's ink reaches, on
// the palette's window colour. Nothing where no pixel is.
std::optional<std::pair<int, int>> InkColumns(const QImage& image, const QRect& rect,
                                              const QPalette& palette)
{
    const QRgb text = palette.color(QPalette::WindowText).rgb();
    const QRgb back = palette.color(QPalette::Window).rgb();
    std::optional<std::pair<int, int>> columns;
    for (int x = rect.left(); x <= rect.right(); ++x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (IsInk(image.pixel(x, y), text, back)) {
                columns = {columns ? columns->first : x, x};
                break;
            }
    return columns;
}

int InkWidth(const QImage& image, const QRect& rect, const QPalette& palette)
{
    const auto columns = InkColumns(image, rect, palette);
    return columns ? columns->second - columns->first + 1 : 0;
}

// How many rows of a plain label's letters it cuts off (an accent over a
// capital, above a tight line): its letters drawn where it draws them, with
// room above and below, lie outside it or are more than it shows.
int RowsCutOff(QLabel* label)
{
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return 0;
    constexpr int Extra = 8;
    QImage drawn(label->width(), label->height() + 2 * Extra, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    painter.drawText(label->contentsRect().translated(0, Extra),
                     int(label->alignment()) | Qt::TextExpandTabs,
                     label->buddy() ? Plain(label->text()) : label->text());
    painter.end();
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const int outside =
        InkRows(drawn.copy(0, 0, drawn.width(), Extra), black, white, 2) +
        InkRows(drawn.copy(0, Extra + label->height(), drawn.width(), Extra), black, white, 2);
    // The label's faint edges count, so a palette's blending does not pass
    // for a cut.
    const QPalette& palette = label->palette();
    const int shown = InkRows(label->grab().toImage(), palette.color(QPalette::WindowText).rgb(),
                              palette.color(QPalette::Window).rgb(), 4);
    return std::max(outside, InkRows(drawn, black, white, 2) - shown);
}

// What does not fit, as "name: text (needs w x h, has w x h)".
QStringList Clipped(MainWindow& form)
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
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QSize room = label->contentsRect().size();
        if (label->wordWrap())
            report(label, label->text(), {0, label->heightForWidth(room.width())}, room);
        else
            report(label, label->text(), TextSize(label), room);
        if (const int cut = RowsCutOff(label))
            clipped << QStringLiteral("%1: \"%2\" has %3 rows of its letters cut off")
                           .arg(label->objectName(), label->text())
                           .arg(cut);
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
    // A tab's caption is drawn whole, clear of its tab's edges: its ink
    // spans the caption's width.
    auto* bar = Find<QTabBar>(form, "tabs");
    const QImage strip = bar->grab().toImage();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const QSize need = bar->fontMetrics().size(0, bar->tabText(i));
        report(bar, bar->tabText(i), {need.width() + 2 * TabClearance, need.height()},
               {tab.width(), bar->height()});
        // Less the letters' side bearings and their faintest edges.
        report(bar, bar->tabText(i) + " as drawn", {need.width() - 4, 0},
               {InkWidth(strip, tab.adjusted(2, 0, -2, 0), bar->palette()), 0});
        if (tab.right() >= form.width())
            clipped
                << QStringLiteral("tab \"%1\" lies past the window's edge").arg(bar->tabText(i));
    }
    return clipped;
}

// The controls the user sees on the page shown, in the window's
// coordinates: the widgets laid out on the window, a page or a group box
// (Qt's own parts of a control are the control's business).
QList<const QWidget*> ShownControls(const QWidget& window)
{
    QList<const QWidget*> controls;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        const bool onPage = parent == &window || qobject_cast<const QGroupBox*>(parent) ||
                            qobject_cast<const QStackedWidget*>(parent->parentWidget());
        if (onPage && !qobject_cast<const QStackedWidget*>(widget) &&
            !qobject_cast<const QStackedWidget*>(parent) && widget->isVisible())
            controls << widget;
    }
    return controls;
}

QRect InWindow(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Where a caption's text is drawn, line by line, in the window's
// coordinates: a label draws its text where its alignment puts it, a button
// draws itself whole. A text's box holds its letters' side bearings, which
// may reach a little way into the next control.
QList<QRect> Ink(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label || label->text().isEmpty() || label->wordWrap())
        return {InWindow(control)};
    const QRect block = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                            TextSize(label), label->contentsRect());
    const QFontMetrics fm = label->fontMetrics();
    QList<QRect> lines;
    int y = block.y();
    for (const QString& line : label->text().split('\n')) {
        const int width = fm.boundingRect(QRect(), Qt::TextExpandTabs, line).width();
        const int x = label->alignment() & Qt::AlignRight ? block.right() + 1 - width
                      : label->alignment() & Qt::AlignHCenter
                          ? block.x() + (block.width() - width) / 2
                          : block.x();
        lines << QRect(x, y, std::max(0, width - 2), fm.height())
                     .translated(InWindow(control).topLeft());
        y += fm.lineSpacing();
    }
    return lines;
}

bool Caption(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return !button->text().isEmpty();
    return false;
}

// Captions drawn over another control or past the window's edge, on the
// page shown. The pictures' placeholders lie on their pictures.
QStringList Overlaps(const QWidget& window)
{
    const QList<QPair<QString, QString>> meant = {{"placeholder", "picture"},
                                                  {"photoPlaceholder", "photo"}};
    QStringList overlaps;
    const QList<const QWidget*> controls = ShownControls(window);
    for (const QWidget* control : controls) {
        if (!Caption(control))
            continue;
        for (const QRect& ink : Ink(control)) {
            if (!window.rect().contains(ink))
                overlaps << control->objectName() + " lies past the window's edge";
            for (const QWidget* other : controls)
                if (other != control && !control->isAncestorOf(other) &&
                    !other->isAncestorOf(control) && ink.intersects(InWindow(other)) &&
                    !meant.contains({control->objectName(), other->objectName()}))
                    overlaps << control->objectName() + " lies over " + other->objectName();
        }
    }
    return overlaps;
}

// On the student page each label's text ends a few pixels before its
// field's text begins, and the four rows keep about the same gap between
// them, as the English ones do; in English, with the design font, the
// fields stand where the design puts them.
QStringList ValuesClearOfLabels(MainWindow& form, bool designEnglish)
{
    struct Row {
        const char* label;
        const char* field;
        int designX;
    };
    const Row rows[] = {{"nameLabel", "name", 116},
                        {"socialIdLabel", "socialId", 94},
                        {"schoolLabel", "school", 178},
                        {"schoolIdLabel", "schoolId", 186}};
    constexpr int LeastGap = 5;
    constexpr int MostUneven = 5;
    QStringList problems;
    QList<int> gaps;
    auto* page = Find<QWidget>(form, "studentPage");
    const QImage image = page->grab().toImage();
    for (const Row& row : rows) {
        const auto* label = Find<QLabel>(form, "studentPage", row.label);
        const auto* field = Find<QLineEdit>(form, "studentPage", row.field);
        const auto labelInk = InkColumns(image, label->geometry(), label->palette());
        const auto valueInk = InkColumns(image, field->geometry(), label->palette());
        if (!labelInk || !valueInk) {
            problems << QStringLiteral("%1 or its value is not drawn").arg(row.label);
            continue;
        }
        const int gap = valueInk->first - labelInk->second - 1;
        gaps << gap;
        if (gap < LeastGap)
            problems << QStringLiteral("\"%1\" runs into \"%2\" (%3 px apart)")
                            .arg(label->text(), field->text())
                            .arg(gap);
        if (designEnglish && field->x() != row.designX)
            problems << QStringLiteral("%1 moved from x %2 to %3")
                            .arg(row.field)
                            .arg(row.designX)
                            .arg(field->x());
    }
    if (gaps.isEmpty())
        return problems;
    const auto [least, most] = std::minmax_element(gaps.begin(), gaps.end());
    if (*most - *least > MostUneven)
        problems << QStringLiteral("the student record's values stand %1 to %2 px after their "
                                   "labels")
                        .arg(*least)
                        .arg(*most);
    return problems;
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

// Puts the application's style and palette back when the test is done,
// and takes the made-up translation out again.
struct LookForOneTest {
    LookForOneTest(const QString& style, bool dark, bool pseudo = false)
        : style(QApplication::style()->name()), palette(QApplication::palette())
    {
        if (!style.isEmpty())
            QApplication::setStyle(QStyleFactory::create(style));
        if (dark)
            QApplication::setPalette(Dark());
        if (pseudo)
            QCoreApplication::installTranslator(&translator);
    }
    ~LookForOneTest()
    {
        QCoreApplication::removeTranslator(&translator);
        QApplication::setStyle(QStyleFactory::create(style));
        QApplication::setPalette(palette);
    }
    QString style;
    QPalette palette;
    PseudoTranslator translator;
};

// Whether the widget is one of Qt's own parts of a control (a picker's
// edit, a tab strip's scroll buttons, a list's scroll bars): Qt names them.
bool PartOfQtControl(const QWidget* widget)
{
    for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(above) || qobject_cast<const QTabBar*>(above) ||
            qobject_cast<const QScrollBar*>(above) || qobject_cast<const QHeaderView*>(above) ||
            qobject_cast<const QAbstractScrollArea*>(above))
            return true;
    return false;
}
} // namespace

class TestFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void captionsFit_data();
    void captionsFit();
    void everyTextIsTranslated();
};

// The language comes from the desktop as at a real start; CTest names the
// one it expects in TAVELIN_TEST_LANGUAGE.
void TestFit::initTestCase()
{
    InstallTranslations(*qApp, platform::SystemServices().userLanguages());
    const QString expected = qEnvironmentVariable("TAVELIN_TEST_LANGUAGE");
    const QString tab = QCoreApplication::translate("MainWindow", "Time Table");
    if (expected.isEmpty())
        QCOMPARE(tab, QString("Time Table"));
    else
        QVERIFY2(tab != "Time Table", qPrintable("no translation in " + expected));
}

void TestFit::captionsFit_data()
{
    QTest::addColumn<bool>("designFont");
    QTest::addColumn<QString>("style"); // empty: the platform's default
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("pseudo");
    for (bool pseudo : {false, true}) {
        for (bool design : {true, false}) {
            const char* font = design ? "design font" : "fallback font";
            const char* texts = pseudo ? ", 40 % longer" : "";
            QTest::addRow("%s, default style%s", font, texts)
                << design << QString() << false << pseudo;
            QTest::addRow("%s, Fusion%s", font, texts)
                << design << QString("Fusion") << false << pseudo;
            QTest::addRow("%s, Windows%s", font, texts)
                << design << QString("Windows") << false << pseudo;
            QTest::addRow("%s, Fusion, dark palette%s", font, texts)
                << design << QString("Fusion") << true << pseudo;
        }
    }
}

void TestFit::captionsFit()
{
    QFETCH(bool, designFont);
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QFETCH(bool, pseudo);
    const LookForOneTest look(style, dark, pseudo);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write("student_info.dat",
               "Lena Schmidt\r\nST-2041-77\r\nRiverside University\r\n42-1187\r\n \r\n ");
    const QList<int> ids =
        designFont ? platform::SystemServices().registerDesignFont() : QList<int>();
    if (designFont && ids.isEmpty())
        QSKIP("the design font's replacement is not installed here");

    MainWindow form(fake, fake.dataFolder());
    form.show();
    auto* tabs = Find<QTabBar>(form, "tabs");
    // Each page as it shows, then the alarm page once more with both alarms
    // armed and a preview playing: the other captions of its buttons and
    // the longest status line.
    QStringList clipped;
    for (int tab = tabs->count() - 1; tab >= 0; --tab) {
        tabs->setCurrentIndex(tab);
        for (const QString& overlap : Overlaps(form))
            clipped << tabs->tabText(tab) + ": " + overlap;
    }
    // In English the design font fits the tab strip at its design size.
    const bool english = qEnvironmentVariableIsEmpty("TAVELIN_TEST_LANGUAGE") && !pseudo;
    clipped << ValuesClearOfLabels(form, designFont && english);
    clipped << Clipped(form);
    ShowPage(form, Page::AlarmClock);
    for (const char* button : {"arm1Button", "arm2Button", "previewButton"})
        QTest::mouseClick(Find<QPushButton>(form, "alarmPage", button), Qt::LeftButton);
    for (const QString& overlap : Overlaps(form) + Clipped(form))
        clipped << "armed, " + overlap;
    const QString family = QFontInfo(form.font()).family();
    const int tabSize = QFontInfo(tabs->font()).pixelSize();
    if (designFont && english && tabSize != 13)
        clipped << QStringLiteral("the English tabs are drawn at %1 px, not 13").arg(tabSize);
    QVERIFY2(designFont == (family == "Tahoma"), qPrintable("font in use: " + family));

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

// With the made-up translation in, every text the user can see or hear
// read out is the made-up one: on every page, in the window's title after
// each tab click, in the tray, in the boxes, the file dialogs' filters and
// the alarm status line. A plain one never went through the translation.
void TestFit::everyTextIsTranslated()
{
    const LookForOneTest look(QString(), false, true);
    FakePlatform fake; // no data files: the first start's boxes come up
    MainWindow form(fake, fake.dataFolder());
    form.show();
    QStringList plain;
    auto check = [&](const QString& where, const QString& text) {
        if (!text.isEmpty() && !PseudoTranslator::Marked(text))
            plain << where + ": \"" + text + '"';
    };
    auto* tabs = Find<QTabBar>(form, "tabs");
    for (int tab = tabs->count() - 1; tab >= 0; --tab) {
        tabs->setCurrentIndex(tab);
        check("tab", tabs->tabText(tab));
        check("title on tab " + QString::number(tab), form.windowTitle());
    }
    QTest::mouseClick(Find<QPushButton>(form, "alarmPage", "arm1Button"), Qt::LeftButton);
    QApplication::clipboard()->clear();
    QTest::mouseClick(Find<QPushButton>(form, "timeTablePage", "clipboardButton"), Qt::LeftButton);
    fake.dialogAnswers = {QString(), QString(), fake.path("picture.xyz")};
    for (const char* page : {"alarmPage", "studentPage", "timeTablePage"})
        QTest::mouseClick(Find<QPushButton>(form, page, "browseButton"), Qt::LeftButton);

    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (PartOfQtControl(widget))
            continue;
        const QString name = widget->objectName();
        check(name + " accessible name", widget->accessibleName());
        check(name + " accessible description", widget->accessibleDescription());
        check(name + " tooltip", widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check(name, label->text());
        // A day's letter on the alarm page is the locale's own, not a text
        // of the program's; its name and tooltip are checked above.
        const bool dayLetter = name.startsWith("alarm") && name.contains("Day");
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !dayLetter)
            check(name, button->text());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            check(name, edit->text());
            check(name + " placeholder", edit->placeholderText());
        }
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            check(name, box->title());
        if (const auto* table = qobject_cast<const QTableWidget*>(widget))
            for (int column = 0; column < table->columnCount(); ++column)
                check(name + " heading", table->horizontalHeaderItem(column)->text());
    }
    for (const QMenu* menu : form.findChildren<QMenu*>())
        for (const QAction* action : menu->actions())
            check(menu->objectName() + " " + action->objectName(), action->text());
    check("tray icon", Find<QSystemTrayIcon>(form, "trayIcon")->toolTip());
    for (const FakePlatform::Box& box : fake.boxes) {
        check("box caption", box.caption);
        check("box text", box.text);
    }
    for (const QString& error : fake.errors)
        check("error", error);
    for (const QString& filter : fake.dialogFilters)
        check("file dialog filter", filter.section('|', 0, 0));
    QCOMPARE(fake.boxes.size(), 5);
    QCOMPARE(fake.errors.size(), 2); // the clipboard, the picture's extension
    QCOMPARE(fake.dialogFilters.size(), 3);
    QVERIFY(!Find<QLabel>(form, "alarmPage", "status")->text().isEmpty());
    QVERIFY2(plain.isEmpty(), qPrintable("not translated:\n" + plain.join('\n')));
}

QTEST_MAIN(TestFit)
#include "test_fit.moc"
