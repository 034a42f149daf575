#pragma once
// The strip of tabs above the pages. Its tabs are as narrow as their texts
// allow, so all of them share one row of the fixed-width window the way the
// pages' layout expects (the pages start right under that row).

#include <QTabBar>

class TabStrip : public QTabBar
{
public:
    explicit TabStrip(QWidget* parent = nullptr);
};
