/*
 * Answers a view's tooltip request by measuring the cell's text against the room the style leaves
 * for it.
 */
#include "cuttextdelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

bool CutTextDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem item = option;
    // Fills in the cell's text and font from the model; without it there would be no text to
    // measure.
    initStyleOption(&item, index);
    const QWidget* widget = item.widget ? item.widget : view;
    const QStyle* style = widget ? widget->style() : nullptr;
    const QRect room =
        style ? style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget) : item.rect;
    QStringList lines;
    if (item.fontMetrics.horizontalAdvance(item.text) > room.width())
        lines.append(item.text);
    const QString note = index.data(Qt::ToolTipRole).toString();
    if (!note.isEmpty())
        lines.append(note);
    // With nothing to say, a tip left from another cell is taken down.
    if (lines.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), lines.join(QLatin1Char('\n')), view->viewport(),
                           item.rect);
    // Handled either way, so no default tooltip follows.
    return true;
}
