#pragma once
// The strip of tabs above the pages. All the tabs share one row of the
// fixed-width window, as the pages' layout expects (the pages start right
// under that row): where the style's own tabs would not fit, each is made
// narrower, never below its caption and the margins the style draws the
// caption within, whatever the style.

#include <QTabBar>

class TabStrip : public QTabBar
{
public:
    explicit TabStrip(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
};

// The least width a tab shows its whole caption in, drawn with fm: the
// caption (its widest line) and the margins the style leaves around it.
int TabCaptionNeed(const QTabBar& bar, int index, const QFontMetrics& fm);
