// The program's icon: the scalable SVG installed for the icon theme is the
// drawing the program paints (and the build paints the PNG sizes from), and
// an icon installed in the theme is the one the window and the tray show.

#include "artwork.h"
#include "icontheme.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

class TestIcon : public QObject
{
    Q_OBJECT
private slots:
    void svgIsThePaintedDrawing_data();
    void svgIsThePaintedDrawing();
    void themeIconWhereInstalled();
};

void TestIcon::svgIsThePaintedDrawing_data()
{
    QTest::addColumn<int>("size");
    for (int size : {32, 64, 128, 256})
        QTest::addRow("%dpx", size) << size;
}

void TestIcon::svgIsThePaintedDrawing()
{
    QFETCH(int, size);
    QSvgRenderer svg(QStringLiteral(TAVELIN_ICON_SVG));
    QVERIFY(svg.isValid());
    QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    const QImage painted =
        AppIconPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // Two renderers smooth edges a little differently; a shape moved,
    // resized or recoloured differs over whole runs of pixels.
    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = painted.pixel(x, y);
            const int worst =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            if (worst > 64)
                ++differing;
        }
    }
    QVERIFY2(differing <= size * size / 200,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(size * size)));
}

void TestIcon::themeIconWhereInstalled()
{
    PrivateIconTheme theme;

    // Not installed: the painted icon.
    QVERIFY(!ThemeHasAppIcon());
    QCOMPARE(AppIcon().pixmap(32).toImage(), AppIconPixmap(32).toImage());
    QCOMPARE(PaintedAppIcon().pixmap(32).toImage(), AppIconPixmap(32).toImage());

    // Installed (here as a plain green square, to tell them apart).
    QVERIFY(theme.installAppIcon(Qt::green));
    QVERIFY(ThemeHasAppIcon());
    QCOMPARE(AppIcon().pixmap(32).toImage().pixelColor(16, 16), QColor(Qt::green));
    // The window's first icon never looks.
    QCOMPARE(PaintedAppIcon().pixmap(32).toImage(), AppIconPixmap(32).toImage());
}

QTEST_MAIN(TestIcon)
#include "test_icon.moc"
