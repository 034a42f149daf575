#pragma once
// Controls as a user meets them: found by name in the window, so a test
// fails at once, by name, where a control is missing.

#include <QObject>
#include <QTest>
#include <QtGlobal>

template <typename T> T* Find(const QObject& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return child;
}

// A control of one page: several pages have a "browseButton".
template <typename T> T* Find(const QObject& window, const char* page, const char* name)
{
    return Find<T>(*Find<QObject>(window, page), name);
}

// The window shown and active, as a user has it before touching a key.
template <typename Window> bool ShowActive(Window& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
