#include "textfit.h"

#include "tabstrip.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

#include <algorithm>
#include <functional>

namespace
{
constexpr int SmallestPixelSize = 9;
// How much smaller a caption may be drawn before it takes room beside it.
constexpr int SmallerFirst = 2;
// Kept free between a grown caption and the control beside it, and inside
// the edges of its page. Lines above and below are kept apart by the
// font's own leading.
constexpr int Gap = 3;
constexpr int Margin = 5;
// A text's box holds its letters' side bearings: the last letter may reach
// this far into the next control's edge, which draws nothing there.
constexpr int Bearing = 2;
const char* const OtherCaptions = "tavelinOtherCaptions";

QString Shown(QString text, bool mnemonic)
{
    if (!mnemonic)
        return text;
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

int PixelSize(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// Steps the widget's font down a pixel at a time, to no smaller than
// smallest, until fits() holds; whether it does.
bool Shrink(QWidget* widget, int smallest, const std::function<bool(const QFontMetrics&)>& fits)
{
    QFont font = widget->font();
    int size = PixelSize(font);
    while (!fits(QFontMetrics(font)) && size > smallest) {
        font.setPixelSize(--size);
        widget->setFont(font);
    }
    return fits(QFontMetrics(font));
}

void SetPixelSize(QWidget* widget, int size)
{
    QFont font = widget->font();
    font.setPixelSize(size);
    widget->setFont(font);
}

// The page a widget lies on: a child of a stack of pages.
const QWidget* PageOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget())
        if (qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return w;
    return nullptr;
}

// A control is laid out on the window, on a page or in a group box; the
// widgets inside it are its own business.
bool IsControl(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow() || qobject_cast<const QStackedWidget*>(widget) ||
        qobject_cast<const QStackedWidget*>(parent))
        return false;
    return parent->isWindow() || qobject_cast<const QGroupBox*>(parent) ||
           qobject_cast<const QStackedWidget*>(parent->parentWidget());
}

// A control that can show beside another, in that one's parent's
// coordinates, and whether it already lies under it (more than a letter's
// bearing).
struct Neighbour {
    QRect rect;
    bool under;
};

// The controls on the control's page and on the window itself.
QList<Neighbour> Neighbours(const QWidget* control)
{
    const QWidget* window = control->window();
    const QPoint origin = control->parentWidget()->mapTo(window, QPoint());
    const QWidget* page = PageOf(control);
    QList<Neighbour> neighbours;
    for (const QWidget* other : window->findChildren<QWidget*>()) {
        if (other == control || !IsControl(other) || other->isHidden() ||
            other->isAncestorOf(control) || control->isAncestorOf(other))
            continue;
        const QWidget* otherPage = PageOf(other);
        if (page && otherPage && page != otherPage)
            continue;
        const QRect rect(other->mapTo(window, QPoint()) - origin, other->size());
        const QRect common = rect & control->geometry();
        neighbours.append({rect, common.width() > Bearing && common.height() > Bearing});
    }
    return neighbours;
}

// Where a control may lie within its parent: inside a group box's frame and
// title, and a margin from the edges, unless it was placed nearer.
QRect Area(const QWidget* control)
{
    const QRect area =
        control->parentWidget()->contentsRect().adjusted(Margin, Margin, -Margin, -Margin);
    return area.united(control->geometry());
}

bool SameRow(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool SameColumn(const QRect& a, const QRect& b)
{
    return a.left() <= b.right() && b.left() <= a.right();
}

// The right edge (exclusive) up to which a control starting where it does
// may reach: a gap before the first control after its left edge on its row,
// or the end of its area. What lies under it by design (a placeholder on its
// picture, a button on a page it is hidden on) counts only where asked for.
int RightLimit(const QWidget* control, const QRect& rect, const QRect& area,
               bool countUnder = false, int gap = Gap)
{
    int right = area.x() + area.width();
    for (const Neighbour& other : Neighbours(control))
        if ((countUnder || !other.under) && SameRow(rect, other.rect) && other.rect.x() > rect.x())
            right = std::min(right, other.rect.x() - gap);
    return right;
}

int LeftLimit(const QWidget* control, const QRect& rect)
{
    int left = Area(control).x();
    for (const Neighbour& other : Neighbours(control))
        if (!other.under && SameRow(rect, other.rect) &&
            other.rect.x() + other.rect.width() <= rect.x())
            left = std::max(left, other.rect.x() + other.rect.width() + Gap);
    return std::min(left, rect.x());
}

// Widens the control towards want pixels into the free room on its row: to
// the right first, then to the left.
void Widen(QWidget* control, int want)
{
    QRect rect = control->geometry();
    if (rect.width() >= want)
        return;
    const int right = std::max(RightLimit(control, rect, Area(control)), rect.x() + rect.width());
    const int toRight = std::min(want - rect.width(), right - (rect.x() + rect.width()));
    rect.setWidth(rect.width() + toRight);
    const int toLeft = std::min(want - rect.width(), rect.x() - LeftLimit(control, rect));
    rect.setLeft(rect.left() - toLeft);
    control->setGeometry(rect);
}

// Makes the control towards want pixels tall in the free room above and
// below it, as evenly as the room allows.
void Heighten(QWidget* control, int want)
{
    QRect rect = control->geometry();
    if (rect.height() >= want)
        return;
    const QRect area = Area(control);
    int top = area.y();
    int bottom = area.y() + area.height();
    for (const Neighbour& neighbour : Neighbours(control)) {
        const QRect& other = neighbour.rect;
        if (neighbour.under || !SameColumn(rect, other) || SameRow(rect, other))
            continue;
        if (other.y() + other.height() <= rect.y())
            top = std::max(top, other.y() + other.height());
        else
            bottom = std::min(bottom, other.y());
    }
    const int above = std::max(0, rect.y() - top);
    const int below = std::max(0, bottom - (rect.y() + rect.height()));
    const int extra = want - rect.height();
    int up = std::min(above, (extra + 1) / 2);
    const int down = std::min(below, extra - up);
    up = std::min(above, extra - down);
    control->setGeometry(rect.adjusted(0, -up, 0, down));
}

// The text with the space nearest its middle made a line break; the text
// itself where it has no space.
QString InTwoLines(const QString& text)
{
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') &&
            (best < 0 || std::abs(2 * i - text.size()) < std::abs(2 * best - text.size())))
            best = i;
    if (best < 0)
        return text;
    QString broken = text;
    broken[best] = QLatin1Char('\n');
    return broken;
}

// Accents over capitals ("À") reach above the font's ascent, where a label
// of the font's height would cut them off: a vertically centred label is
// given the room its letters' ink needs, above and below alike, so its text
// stays where it is.
void RoomForInk(QLabel* label)
{
    if (!(label->alignment() & Qt::AlignVCenter))
        return;
    const QFontMetrics fm = label->fontMetrics();
    const QString text = Shown(label->text(), label->buddy() != nullptr);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QRect contents = label->contentsRect();
    const QRect block =
        QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                            fm.boundingRect(QRect(), Qt::TextExpandTabs, text).size(), contents);
    const int baseline = block.y() + fm.ascent();
    const int top = baseline + fm.boundingRect(lines.first()).top();
    const int bottom = baseline + int(lines.size() - 1) * fm.lineSpacing() +
                       fm.boundingRect(lines.last()).bottom();
    const int over = std::max({0, contents.top() - top, bottom - contents.bottom()});
    label->setGeometry(label->geometry().adjusted(0, -over, 0, over));
}

void FitLabelWidth(QLabel* label)
{
    const int design = PixelSize(label->font());
    // A label stretched over the control after it or past its page (made
    // to hold its text in another font) ends where that control or the
    // page begins.
    QRect rect = label->geometry();
    const int right =
        RightLimit(label, rect, label->parentWidget()->contentsRect(), true, -Bearing);
    if (rect.x() + rect.width() > right) {
        rect.setWidth(std::max(1, right - rect.x()));
        label->setGeometry(rect);
    }
    auto need = [label](const QFontMetrics& fm) {
        return fm
            .boundingRect(QRect(), Qt::TextExpandTabs,
                          Shown(label->text(), label->buddy() != nullptr))
            .size();
    };
    auto fits = [&](const QFontMetrics& fm) {
        const QSize size = need(fm);
        const QSize room = label->contentsRect().size();
        return size.width() <= room.width() && size.height() <= room.height();
    };
    const int smaller = std::max(SmallestPixelSize, design - SmallerFirst);
    if (Shrink(label, smaller, fits))
        return;
    const int frame = label->width() - label->contentsRect().width();
    Widen(label, need(label->fontMetrics()).width() + frame);
    if (Shrink(label, SmallestPixelSize, fits))
        return;
    const QString twoLines = InTwoLines(label->text());
    if (twoLines == label->text())
        return;
    const int oldHeight = label->height();
    label->setText(twoLines);
    SetPixelSize(label, smaller);
    const QSize size = need(label->fontMetrics());
    const int frameHeight = label->height() - label->contentsRect().height();
    Heighten(label, size.height() + frameHeight);
    Widen(label, size.width() + frame);
    Shrink(label, SmallestPixelSize, fits);
    // What the smaller lines leave is given back to the neighbours.
    const QRect grown = label->geometry();
    const int height = std::min(
        grown.height(), std::max(oldHeight, need(label->fontMetrics()).height() + frameHeight));
    label->setGeometry(grown.x(), grown.y() + (grown.height() - height) / 2, grown.width(), height);
}

void FitLabel(QLabel* label)
{
    if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText ||
        Qt::mightBeRichText(label->text()))
        return;
    FitLabelWidth(label);
    RoomForInk(label);
}

int ButtonTextRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

void FitButton(QAbstractButton* button)
{
    if (button->text().isEmpty() || qobject_cast<QTabBar*>(button->parentWidget()))
        return;
    const QStringList texts =
        QStringList{button->text()} + button->property(OtherCaptions).toStringList();
    auto widest = [&](const QFontMetrics& fm) {
        int width = 0;
        for (const QString& text : texts)
            width = std::max(width, fm.horizontalAdvance(Shown(text, true)));
        return width;
    };
    auto fits = [&](const QFontMetrics& fm) { return widest(fm) <= ButtonTextRoom(button); };
    const int design = PixelSize(button->font());
    if (Shrink(button, std::max(SmallestPixelSize, design - SmallerFirst), fits))
        return;
    const int frame = button->width() - ButtonTextRoom(button);
    Widen(button, widest(button->fontMetrics()) + frame);
    Shrink(button, SmallestPixelSize, fits);
}

// What the tabs need at the least: each caption and a few pixels either side.
int TabsWidth(const QTabBar* bar, const QFontMetrics& fm)
{
    int width = 0;
    for (int i = 0; i < bar->count(); ++i)
        width += TabCaptionNeed(*bar, i, fm);
    return width;
}

// Where the row holds the captions at no readable size, the widest ones are
// broken onto two lines, one at a time.
void FitTabs(QTabBar* bar)
{
    auto fits = [&](const QFontMetrics& fm) { return TabsWidth(bar, fm) <= bar->width(); };
    if (Shrink(bar, SmallestPixelSize, fits))
        return;
    QList<int> order;
    for (int i = 0; i < bar->count(); ++i)
        order << i;
    const QFontMetrics fm = bar->fontMetrics();
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return TabCaptionNeed(*bar, a, fm) > TabCaptionNeed(*bar, b, fm);
    });
    for (int i : order) {
        if (fits(fm))
            return;
        bar->setTabText(i, InTwoLines(bar->tabText(i)));
    }
}
} // namespace

void AlsoFits(QWidget* control, const QStringList& captions)
{
    control->setProperty(OtherCaptions, captions);
}

void FitCaptions(QWidget* window)
{
    // The pages take their size from their stack's layout, which would
    // otherwise wait for the window to be shown.
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>())
        if (QLayout* layout = stack->layout())
            layout->activate();
    for (QLabel* label : window->findChildren<QLabel*>())
        FitLabel(label);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        FitButton(button);
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        FitTabs(bar);
}
