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
    initStyleOption(&item, index);
    const QWidget* widget = item.widget ? item.widget : view;
    const QStyle* style = widget ? widget->style() : nullptr;
    const QRect room =
        style ? style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget) : item.rect;
    if (item.fontMetrics.horizontalAdvance(item.text) > room.width())
        QToolTip::showText(event->globalPos(), item.text, view->viewport(), item.rect);
    else
        QToolTip::hideText();
    return true;
}
