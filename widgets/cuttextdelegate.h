#pragma once
// Table cells whose text does not fit show the whole text as a tooltip;
// cells that show all of it show none. A cell's own tooltip (Qt::ToolTipRole)
// is shown in either case, under the whole text.

#include <QStyledItemDelegate>

class CutTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
