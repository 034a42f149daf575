#pragma once
// The window's six pages, in the order of their tabs: how the window, its
// notices and the tests name a page.

enum class Page { Student, TimeTable, Notes, Homework, AlarmClock, About };

inline constexpr int PageCount = 6;
