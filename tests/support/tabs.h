#pragma once
// The page a user picks by its tab, and the page the window shows.

#include "find.h"
#include "page.h"

#include <QMetaType>
#include <QTabBar>

// Pages in tests' tables.
Q_DECLARE_METATYPE(Page)

inline void ShowPage(const QWidget& form, Page page)
{
    Find<QTabBar>(form, "tabs")->setCurrentIndex(int(page));
}

inline Page ShownPage(const QWidget& form)
{
    return Page(Find<QTabBar>(form, "tabs")->currentIndex());
}
