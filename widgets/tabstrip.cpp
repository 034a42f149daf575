#include "tabstrip.h"

#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{
// Kept free either side of a caption, within its tab's frame.
constexpr int CaptionPadding = 5;

int CaptionWidth(const QString& caption, const QFontMetrics& fm)
{
    int widest = 0;
    for (const QString& line : caption.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// How much wider the caption is than the room the style's margins leave it
// in its tab.
int CutBy(const QTabBar& bar, const QStyleOptionTab& option)
{
    const QRect room = bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
    return CaptionWidth(option.text, option.fontMetrics) - room.width();
}
} // namespace

int TabCaptionNeed(const QTabBar& bar, int index, const QFontMetrics& fm)
{
    return CaptionWidth(bar.tabText(index), fm) + 2 * CaptionPadding + 1;
}

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent)
{
    setDrawBase(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    // A click on a tab takes the keyboard focus, as a tab control's does:
    // otherwise the next key goes to whatever control had it, which may now
    // be out of sight.
    setFocusPolicy(Qt::StrongFocus);
    // The scroll arrows repeat what the arrow keys do; as Tab stops they
    // would only lengthen the walk to the page.
    for (QToolButton* arrow : findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
}

void TabStrip::initStyleOption(QStyleOptionTab* option, int tabIndex) const
{
    QTabBar::initStyleOption(option, tabIndex);
    if (leavingOutCutCaptions && CutBy(*this, *option) > 0)
        option->text.clear();
}

void TabStrip::paintEvent(QPaintEvent* event)
{
    leavingOutCutCaptions = true;
    QTabBar::paintEvent(event);
    leavingOutCutCaptions = false;
    // The style's margins are wider than the tab leaves: the caption is
    // drawn as the style draws it, in a tab as much wider as it needs,
    // centred on the real one.
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const int cut = CutBy(*this, option);
        if (cut <= 0 || !option.rect.intersects(event->rect()))
            continue;
        option.rect.adjust(-(cut + 1) / 2, 0, (cut + 1) / 2, 0);
        // The focus frame was drawn with the tab.
        option.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    }
}

QSize TabStrip::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

QSize TabStrip::tabSizeHint(int index) const
{
    QSize natural = QTabBar::tabSizeHint(index);
    // A caption on two lines (see FitCaptions) keeps to the strip's height.
    if (tabText(index).contains(QLatin1Char('\n')))
        natural.setHeight(std::min(natural.height(), height()));
    const size_t tabs = size_t(count());
    std::vector<int> wants(tabs), needs(tabs);
    for (int i = 0; i < count(); ++i) {
        wants[size_t(i)] = i == index ? natural.width() : QTabBar::tabSizeHint(i).width();
        needs[size_t(i)] = std::min(wants[size_t(i)], TabCaptionNeed(*this, i, fontMetrics()));
    }
    const int want = std::accumulate(wants.begin(), wants.end(), 0);
    const int need = std::accumulate(needs.begin(), needs.end(), 0);
    if (want <= width() || want == need)
        return natural;
    // What the row leaves beyond the captions' needs is shared out in
    // proportion to what each tab would take on its own.
    const int spare = std::max(0, width() - need);
    const int give = wants[size_t(index)] - needs[size_t(index)];
    return {needs[size_t(index)] + spare * give / (want - need), natural.height()};
}
