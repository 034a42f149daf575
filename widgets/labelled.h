#pragma once
// A control named by the label beside it: the name is what a screen reader
// announces on focus, taken from the label so the two cannot drift apart.

#include <QString>

class QLabel;
class QWidget;

void NameAfterLabel(QWidget* control, QLabel* label, const QString& suffix = QString());
