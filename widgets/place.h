#pragma once
// The window's controls sit at fixed positions chosen for its design font.
// Each is made here with the name the code knows it by (the tests find it by
// that name) and its place in its parent.

#include "button.h"

#include <QLabel>
#include <QRect>
#include <QString>

#include <algorithm>

template <typename Widget> Widget* Place(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

inline QLabel* PlaceLabel(QWidget* parent, const char* name, const QRect& geometry,
                          const QString& text)
{
    auto* label = Place<QLabel>(parent, name, geometry);
    label->setText(text);
    return label;
}

// Where the font at hand runs a little wider than the design font, a label
// grows to the right rather than cut its last letters; FitCaptions later
// ends it where the control after it begins.
inline QLabel* GrowToText(QLabel* label)
{
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    return label;
}

inline QPushButton* PlaceButton(QWidget* parent, const char* name, const QRect& geometry,
                                const QString& text)
{
    auto* button = Place<Button>(parent, name, geometry);
    button->setText(text);
    return button;
}
