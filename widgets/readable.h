#pragma once
// Text colours chosen for a light window that must still read on a dark one:
// where the chosen colour does not stand out from its background (WCAG's
// 4.5:1), the lighter alternative is used, and the choice is made again
// whenever the palette changes.

#include <QColor>
#include <QPalette>

class QWidget;

// WCAG contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// preferred, or onDark where preferred does not read on behind.
QColor ReadableOn(const QColor& behind, const QColor& preferred, const QColor& onDark);

// Sets the widget's text colour (role) to preferred, or to onDark where
// preferred does not read on the widget's background role.
void KeepReadable(QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background,
                  const QColor& preferred, const QColor& onDark);
