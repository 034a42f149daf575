#include "textfit.h"

#include "tabstrip.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

#include <functional>

namespace
{
constexpr int SmallestPixelSize = 9;

QString Shown(QString text, bool mnemonic)
{
    if (!mnemonic)
        return text;
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Steps the widget's font down a pixel at a time until fits() holds.
void Shrink(QWidget* widget, const std::function<bool(const QFontMetrics&)>& fits)
{
    QFont font = widget->font();
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    while (!fits(QFontMetrics(font)) && size > SmallestPixelSize) {
        font.setPixelSize(--size);
        widget->setFont(font);
    }
}

int ButtonTextRoom(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// What the tabs need at the least: each caption and the style's margins.
int TabsWidth(const QTabBar* bar, const QFontMetrics& fm)
{
    int width = 0;
    for (int i = 0; i < bar->count(); ++i)
        width += TabCaptionNeed(*bar, i, fm);
    return width;
}
} // namespace

void ShrinkCaptionsToFit(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText ||
            Qt::mightBeRichText(label->text()))
            continue;
        const QString text = Shown(label->text(), label->buddy() != nullptr);
        const QSize room = label->contentsRect().size();
        Shrink(label, [&](const QFontMetrics& fm) {
            const QSize need = fm.boundingRect(QRect(), Qt::TextExpandTabs, text).size();
            return need.width() <= room.width() && need.height() <= room.height();
        });
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || qobject_cast<QTabBar*>(button->parentWidget()))
            continue;
        const QString text = Shown(button->text(), true);
        const int room = ButtonTextRoom(button);
        Shrink(button, [&](const QFontMetrics& fm) { return fm.horizontalAdvance(text) <= room; });
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        Shrink(bar, [&](const QFontMetrics& fm) { return TabsWidth(bar, fm) <= bar->width(); });
}
