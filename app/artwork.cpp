/*
 * Draws the program's icon in code at the size asked for. AppIcon returns an icon whose engine
 * calls AppIconPixmap for each request, and every shape is placed as a fraction of the side, so
 * the proportions hold at all sizes.
 */
#include "artwork.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

QPixmap AppIconPixmap(int size)
{
    QPixmap pixmap(size, size);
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
    if (size >= 24) {
        // The rules are skipped below 24 pixels. At 24 the pen would be 0.75 wide, so it is raised
        // to 1.
        p.setPen(QPen(QColor(0x7a, 0x9c, 0xd8), std::max(1.0, s / 32)));
        for (int i = 0; i < 4; ++i) {
            const qreal y = (0.28 + 0.12 * i) * s;
            p.drawLine(QPointF(0.24 * s, y), QPointF(0.62 * s, y));
        }
    }
    // ...and an orange clock face over its corner.
    const QPointF centre(0.68 * s, 0.68 * s);
    const qreal r = 0.25 * s;
    p.setPen(QPen(Qt::white, std::max(1.0, s / 24)));
    p.setBrush(QColor(0xf2, 0x8c, 0x1c));
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(Qt::white, std::max(1.0, s / 16), Qt::SolidLine, Qt::RoundCap));
    // The y axis points down, so the negative offset draws this hand upwards; the other points
    // right.
    p.drawLine(centre, centre + QPointF(0, -0.65 * r));
    p.drawLine(centre, centre + QPointF(0.5 * r, 0));
    return pixmap;
}

namespace
{
class AppIconEngine : public QIconEngine
{
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        // The shorter side keeps the icon square: a 40 by 24 area gets a 24 pixel icon at its
        // left.
        const int side = std::min(rect.width(), rect.height());
        painter->drawPixmap(rect.topLeft(), AppIconPixmap(side));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return AppIconPixmap(std::min(size.width(), size.height()));
    }
    // The engine holds no state, so a new one is a full copy.
    QIconEngine* clone() const override { return new AppIconEngine; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {96, 96}, {128, 128}, {256, 256}};
    }
};
} // namespace

QIcon AppIcon()
{
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new AppIconEngine);
}
