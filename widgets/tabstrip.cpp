#include "tabstrip.h"

#include <QStyle>
#include <QStyleOptionTab>
#include <QToolButton>

#include <algorithm>
#include <numeric>
#include <vector>

int TabCaptionNeed(const QTabBar& bar, int index, const QFontMetrics& fm)
{
    QStyleOptionTab option;
    option.initFrom(&bar);
    option.text = bar.tabText(index);
    option.shape = bar.shape();
    constexpr int Wide = 1000;
    option.rect = QRect(0, 0, Wide, bar.height());
    const QRect text = bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
    int widest = 0;
    for (const QString& line : bar.tabText(index).split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest + Wide - text.width() + 1;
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
