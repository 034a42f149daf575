#include "labelled.h"

#include <QLabel>

namespace
{
// What the label shows: a label with a buddy draws "&&" as "&" and hides the
// mnemonic marker; one without shows its text as it is.
QString LabelText(const QLabel* label)
{
    QString text = label->text().trimmed();
    if (label->buddy()) {
        QString shown;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&') && i + 1 < text.size())
                ++i;
            shown += text[i];
        }
        text = shown;
    }
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}
} // namespace

void NameAfterLabel(QWidget* control, QLabel* label, const QString& suffix)
{
    // A buddy would turn an "&" in the caption into a mnemonic and change
    // what the label shows; the accessible name is enough then.
    if (!label->text().contains(QLatin1Char('&')))
        label->setBuddy(control);
    control->setAccessibleName(LabelText(label) + suffix);
}
