#pragma once
// Controls as a user meets them: found by name in the window, so a test
// fails at once, by name, where a control is missing.

#include <QObject>
#include <QTimer>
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

// What the timer does when it fires, at once.
inline void Fire(QTimer* timer)
{
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}
