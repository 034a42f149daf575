#pragma once
// The program's own pictures, drawn in code so they are sharp at every size
// and cost nothing until shown.

#include <QIcon>
#include <QPixmap>

// Window and tray icon, offered at 16, 32 and 48 pixels and larger for
// high-density screens. The installed icons are this drawing: the build
// paints the PNG sizes with AppIconPixmap, and the scalable SVG matches it.
// The icon theme's copy where Tavelin is installed, the painted one otherwise.
QIcon AppIcon();
// The painted drawing alone. Looking into the icon theme reads every theme's
// index and costs more than building the rest of the window's frame, so the
// window starts with this and follows the theme once it is on screen.
QIcon PaintedAppIcon();
// Whether the icon theme has a copy of the program's icon.
bool ThemeHasAppIcon();
// The tray icon while an alarm rings: the clock face turns red and rings.
QIcon RingingIcon();
// Paints the icon at size x size device pixels.
QPixmap AppIconPixmap(int size, bool ringing = false);

// The About page's picture: a smiling graduate with an open book, 100 x 100
// logical pixels, painted for the given device pixel ratio.
QPixmap AboutPicture(qreal devicePixelRatio = 1.0);
