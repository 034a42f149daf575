/*
 * Picks between two text colours by contrast and keeps the pick current. KeepReadable attaches a
 * Keeper to a widget, which applies the choice at once and again on each palette change its event
 * filter sees. The choice itself is ReadableOn's, made by comparing contrast ratios built on
 * Luminance.
 */
#include "readable.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

namespace
{
double Luminance(const QColor& colour)
{
    // Undoes the sRGB curve, since the weights below apply to linear light.
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

constexpr double ReadableRatio = 4.5;

class Keeper : public QObject
{
public:
    Keeper(QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background,
           const QColor& preferred, const QColor& onDark)
        : QObject(widget), widget(widget), text(text), background(background), preferred(preferred),
          onDark(onDark)
    {
        apply();
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Setting the colour is itself a palette change; it finds the colour
        // already chosen and goes no further.
        if (event->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        const QColor chosen = ReadableOn(widget->palette().color(background), preferred, onDark);
        if (widget->palette().color(text) == chosen)
            return;
        QPalette palette = widget->palette();
        palette.setColor(text, chosen);
        widget->setPalette(palette);
    }

    QWidget* widget;
    QPalette::ColorRole text;
    QPalette::ColorRole background;
    QColor preferred;
    QColor onDark;
};
} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& behind, const QColor& preferred, const QColor& onDark)
{
    // Where neither colour reaches the ratio, the better one wins and a tie keeps preferred: 3.0
    // against 4.0 takes onDark, 3.0 against 2.5 does not.
    const double preferredRatio = ContrastRatio(preferred, behind);
    return preferredRatio >= ReadableRatio || preferredRatio >= ContrastRatio(onDark, behind)
               ? preferred
               : onDark;
}

void KeepReadable(QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background,
                  const QColor& preferred, const QColor& onDark)
{
    // The widget becomes the Keeper's parent and deletes it, so no pointer is kept here.
    new Keeper(widget, text, background, preferred, onDark);
}
