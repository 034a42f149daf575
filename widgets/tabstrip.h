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

// The width the style leaves around a tab's caption: a tab narrower than the
// caption and this cuts the caption off.
int TabTextMargin(const QTabBar& bar, int index);
