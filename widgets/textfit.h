#pragma once
// The window's controls have fixed sizes chosen for its design font. Where a
// wider font stands in for it, a caption that would be clipped is drawn a
// little smaller instead, so nothing moves and nothing overlaps.

class QWidget;

void ShrinkCaptionsToFit(QWidget* window);
