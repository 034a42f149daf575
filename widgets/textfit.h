#pragma once
// The window's controls have fixed places and sizes chosen for its design
// font and its English captions. Where a wider font or a wordier language
// stands in, a caption that would be cut off is fitted instead, in steps
// that disturb the design least:
//   1. drawn up to two pixels smaller;
//   2. given the free room beside it (never over another control, never
//      past its page);
//   3. drawn smaller still, down to a smallest readable size;
//   4. broken onto two lines, where the room above and below allows.
// A caption that fits is left exactly as it is, so the English window keeps
// its design; a label whose accents reach above its line (as over a
// capital "À") is only given the room they need, its text staying put.

#include <QStringList>

class QWidget;

void FitCaptions(QWidget* window);

// Makes room for other captions the control shows at other times (an arm
// button's "Disable" beside its "Activate"): it is fitted for the widest.
void AlsoFits(QWidget* control, const QStringList& captions);
