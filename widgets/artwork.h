#pragma once
// The program's own pictures, drawn in code so they are sharp at every size
// and cost nothing until shown.

#include <QIcon>
#include <QPixmap>

// Window and tray icon, offered at 16, 32 and 48 pixels and larger for
// high-density screens. The installed icons are this drawing: the build
// paints the PNG sizes with AppIconPixmap, and the scalable SVG matches it.
QIcon AppIcon();
// The tray icon while an alarm rings: the clock face turns red and rings.
QIcon RingingIcon();
// Paints the icon at size x size device pixels.
QPixmap AppIconPixmap(int size, bool ringing = false);

// The About page's picture: a smiling graduate with an open book, 100 x 100
// logical pixels, painted for the given device pixel ratio.
QPixmap AboutPicture(qreal devicePixelRatio = 1.0);
