/*
 * Paints the program's pictures with QPainter. One function draws the icon in fractions of its
 * side, and an icon engine calls it again for whatever size Qt asks for, keeping nothing but
 * whether the alarm rings. The theme's icon is looked up with that painted icon as its fallback.
 * The About picture is drawn apart from these, on a fixed square of 100 units.
 */
#include "artwork.h"

#include "appinfo.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

QPixmap AppIconPixmap(int size, bool ringing)
{
    // A size of zero or less gives a null pixmap, on which no painter can open.
    QPixmap pixmap(size, size);
    // A new pixmap's pixels are undefined until filled; the rounded corners rely on this.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // Navy notebook with a white page...
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x3a, 0x8a));
    p.drawRoundedRect(QRectF(0.03 * s, 0.03 * s, 0.94 * s, 0.94 * s), 0.18 * s, 0.18 * s);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.16 * s, 0.14 * s, 0.56 * s, 0.72 * s), 0.06 * s, 0.06 * s);
    // Smaller icons keep a bare page. At 32 pixels the lines lie at y = 8.96, 12.8, 16.64 and
    // 20.48, one pixel thick.
    if (size >= 24) {
        p.setPen(QPen(QColor(0x7a, 0x9c, 0xd8), std::max(1.0, s / 32)));
        for (int i = 0; i < 4; ++i) {
            const qreal y = (0.28 + 0.12 * i) * s;
            p.drawLine(QPointF(0.24 * s, y), QPointF(0.62 * s, y));
        }
    }
    // ...and an orange clock face over its corner, red with sound waves
    // beside it while an alarm rings.
    const QPointF centre(0.68 * s, 0.68 * s);
    const qreal r = 0.25 * s;
    if (ringing) {
        p.setBrush(Qt::NoBrush);
        p.setPen(
            QPen(QColor(0xd3, 0x1f, 0x1f), std::max(1.0, s / 16), Qt::SolidLine, Qt::RoundCap));
        const QRectF wave(centre.x() - 1.45 * r, centre.y() - 1.45 * r, 2.9 * r, 2.9 * r);
        // Angles are sixteenths of a degree, counterclockwise from three o'clock: this arc spans
        // 100 to 170 degrees, the next 10 to 80, leaving a gap at the top.
        p.drawArc(wave, 100 * 16, 70 * 16);
        p.drawArc(wave, 10 * 16, 70 * 16);
    }
    p.setPen(QPen(Qt::white, std::max(1.0, s / 24)));
    // Pen and brush are both set anew, because the ringing branch leaves a red pen and no brush.
    p.setBrush(ringing ? QColor(0xd3, 0x1f, 0x1f) : QColor(0xf2, 0x8c, 0x1c));
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(Qt::white, std::max(1.0, s / 16), Qt::SolidLine, Qt::RoundCap));
    // y grows downwards, so the minus points this hand up; the shorter one points right, for three
    // o'clock.
    p.drawLine(centre, centre + QPointF(0, -0.65 * r));
    p.drawLine(centre, centre + QPointF(0.5 * r, 0));
    return pixmap;
}

namespace
{
// Mode and state are ignored, so a disabled or selected icon looks like the normal one.
class AppIconEngine : public QIconEngine
{
public:
    explicit AppIconEngine(bool ringing) : ringing(ringing) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        // The drawing is square, so the shorter side decides: a 40 x 24 rectangle gets a 24-pixel
        // icon at its top left.
        const int side = std::min(rect.width(), rect.height());
        painter->drawPixmap(rect.topLeft(), AppIconPixmap(side, ringing));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return AppIconPixmap(std::min(size.width(), size.height()), ringing);
    }
    QIconEngine* clone() const override { return new AppIconEngine(ringing); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // The base engine reports no sizes at all. These are only offers: pixmap() paints other
        // sizes too.
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {96, 96}, {128, 128}, {256, 256}};
    }

private:
    bool ringing;
};
} // namespace

// The icon theme's copy where Tavelin is installed, so a theme that draws
// its own is followed; the same drawing painted here otherwise.
QIcon AppIcon()
{
    // The fallback is built even when the theme has the icon, which is cheap because nothing is
    // painted yet.
    return QIcon::fromTheme(core::AppId, PaintedAppIcon());
}

QIcon PaintedAppIcon()
{
    // The QIcon takes ownership of the engine and deletes it.
    return QIcon(new AppIconEngine(false));
}

bool ThemeHasAppIcon()
{
    return QIcon::hasThemeIcon(core::AppId);
}

QIcon RingingIcon()
{
    // The theme is not asked, so the red face shows even where the theme supplies the normal icon.
    return QIcon(new AppIconEngine(true));
}

QPixmap AboutPicture(qreal devicePixelRatio)
{
    constexpr int Side = 100;
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatio);
    // Rounded up so that a fractional ratio still covers the square: 1.25 gives 125 pixels, 1.333
    // gives 134.
    QPixmap pixmap(qCeil(Side * ratio), qCeil(Side * ratio));
    // Set before the painter opens, so everything below is in units from 0 to 100.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // Sky with a warm sun behind the figure.
    QLinearGradient sky(0, 0, 0, Side);
    sky.setColorAt(0, QColor(0xbf, 0xe3, 0xff));
    sky.setColorAt(1, QColor(0xf4, 0xfa, 0xff));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(0, 0, Side, Side);
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawEllipse(QPointF(82, 18), 11, 11);

    // Shoulders in the notebook's navy.
    p.setBrush(QColor(0x1f, 0x3a, 0x8a));
    // Reaches down to 114, so the picture's edge cuts off the lower rounding.
    p.drawRoundedRect(QRectF(22, 74, 56, 40), 20, 20);

    // Face.
    const QColor skin(0xf6, 0xc8, 0x9f);
    p.setBrush(skin);
    p.drawEllipse(QPointF(50, 50), 20, 21);
    p.setBrush(QColor(0x2b, 0x2b, 0x2b));
    p.drawEllipse(QPointF(43, 48), 2.4, 2.8);
    p.drawEllipse(QPointF(57, 48), 2.4, 2.8);
    p.setBrush(QColor(0xf2, 0x9e, 0x9e, 150));
    p.drawEllipse(QPointF(38, 56), 3.5, 2.5);
    p.drawEllipse(QPointF(62, 56), 3.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8a, 0x3b, 0x2b), 2, Qt::SolidLine, Qt::RoundCap));
    // From 200 to 340 degrees, through the bottom of the ellipse, which makes a smile.
    p.drawArc(QRectF(42, 50, 16, 11), 200 * 16, 140 * 16);

    // Mortarboard with its tassel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x2e));
    p.drawRect(QRectF(36, 29, 28, 7));
    const QPointF board[] = {{50, 18}, {76, 27}, {50, 35}, {24, 27}};
    p.drawPolygon(board, 4);
    p.setPen(QPen(QColor(0xf2, 0x8c, 0x1c), 1.6));
    // The cord runs from the board's middle to just past its edge, then hangs down.
    p.drawLine(QPointF(50, 27), QPointF(70, 31));
    p.drawLine(QPointF(70, 31), QPointF(70, 41));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0x8c, 0x1c));
    p.drawEllipse(QPointF(70, 42), 2, 2.5);

    // An open book held in front.
    p.setPen(QPen(QColor(0x7a, 0x9c, 0xd8), 1));
    p.setBrush(Qt::white);
    const QPointF left[] = {{50, 84}, {27, 80}, {27, 97}, {50, 100}};
    const QPointF right[] = {{50, 84}, {73, 80}, {73, 97}, {50, 100}};
    p.drawPolygon(left, 4);
    p.drawPolygon(right, 4);
    for (int i = 0; i < 3; ++i) {
        const qreal y = 86 + 4 * i;
        // Both lines drop two units towards the spine at x = 50, following the slope of the pages.
        p.drawLine(QPointF(31, y - 1), QPointF(46, y + 1));
        p.drawLine(QPointF(54, y + 1), QPointF(69, y - 1));
    }
    return pixmap;
}
