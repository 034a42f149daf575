#pragma once
// The strip of tabs above the pages. All the tabs share one row of the
// fixed-width window, as the pages' layout expects (the pages start right
// under that row): where the style's own tabs would not fit, each is made
// narrower, never below its caption and a few pixels either side of it.
// A caption the style's margins would then cut is drawn by the style across
// its whole tab, so the design font keeps its size wherever the captions
// themselves fit, whatever the style.

#include <QTabBar>

class TabStrip : public QTabBar
{
public:
    explicit TabStrip(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    // While the style draws the tabs, the captions it would cut are left
    // out of them, to be drawn after.
    bool leavingOutCutCaptions = false;
};

// The least width a tab shows its whole caption in, drawn with fm: the
// caption (its widest line) and a few pixels either side.
int TabCaptionNeed(const QTabBar& bar, int index, const QFontMetrics& fm);
