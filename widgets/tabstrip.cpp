#include "tabstrip.h"

#include <QProxyStyle>
#include <QToolButton>

#include <algorithm>

namespace
{
// Narrows the space the style puts around each tab's text to what the row
// leaves beyond the texts (never more than the style's own), so a wider
// fallback font still keeps one row. The style uses the same figure to size a
// tab and to place its text, so nothing is clipped.
class CompactTabStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        const auto* bar = qobject_cast<const QTabBar*>(widget);
        if (metric != PM_TabBarTabHSpace || !bar || bar->count() == 0)
            return base;
        int texts = 0;
        for (int i = 0; i < bar->count(); ++i)
            texts += bar->fontMetrics().horizontalAdvance(bar->tabText(i));
        const int room = bar->width() - 4;
        return std::clamp((room - texts) / bar->count(), 6, base);
    }
};
} // namespace

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent)
{
    auto* style = new CompactTabStyle;
    style->setParent(this);
    setStyle(style);
    setDrawBase(false);
    // The scroll arrows repeat what the arrow keys do; as Tab stops they
    // would only lengthen the walk to the page.
    for (QToolButton* arrow : findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
}
