#pragma once
// The program's own pictures, drawn in code so they are sharp at every size
// and cost nothing until shown.

#include <QIcon>
#include <QImage>
#include <QPixmap>

// Window and tray icon: the icon theme's, where Tavelin is installed, or
// else the one painted here, offered at 16, 32 and 48 pixels and larger for
// high-density screens.
QIcon AppIcon();
// Paints the icon at size x size device pixels. The installed icons are the
// same drawing: the PNGs are painted by the build, and the scalable SVG is
// drawn to match it.
QPixmap AppIconPixmap(int size);
QImage AppIconImage(int size);

// The About page's picture: a smiling graduate with an open book, 100 x 100
// logical pixels, painted for the given device pixel ratio.
QPixmap AboutPicture(qreal devicePixelRatio = 1.0);
