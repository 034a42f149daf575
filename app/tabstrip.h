#pragma once
// The tab strip above the pages. Its tabs are as narrow as their texts allow,
// so the six of them share one row of the fixed-width window the way the
// pages' layout expects (the pages start right under that row).

#include <QTabWidget>

class TabStrip : public QTabWidget
{
public:
    explicit TabStrip(QWidget* parent = nullptr);
};
