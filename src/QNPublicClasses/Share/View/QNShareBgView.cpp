#include "QNShareBgView.h"
#include "QNLine.h"

#include "QNShareItemView.h"
#include "QNShareManager.h"
#include "QNShareStyle.h"

#include <QPointer>

QNShareBgView::QNShareBgView(QWidget *parent) : QWidget(parent) {}

QList<QNShareItemView *> QNShareBgView::itemViews() const
{
    return findChildren<QNShareItemView *>(QString(), Qt::FindDirectChildrenOnly);
}

QList<QNShareItemModel> QNShareBgView::availableItems(const QList<QNShareItemModel> &items)
{
    if (QNShareManager::sharedQNShareManager().isWeixinInstalled())
        return items;
    QList<QNShareItemModel> kept;
    for (const QNShareItemModel &item : items) {
        if (item.shareType != 0 && item.shareType != 1)
            kept.append(item);
    }
    return kept;
}

int QNShareBgView::rowCount(const QList<QNShareItemModel> &items, int perRow)
{
    const int count = int(availableItems(items).size());
    if (count == 0 || perRow <= 0)
        return 0;
    return (count + perRow - 1) / perRow;
}

void QNShareBgView::loadShareItems(const QList<QNShareItemModel> &items, int lineCount)
{
    // A refill replaces what the panel shows: cells of an earlier list would otherwise stay
    // under the new ones. They leave now and are destroyed later, as one may be the tapped one.
    for (QNShareItemView *cell : itemViews()) {
        cell->hide();
        cell->setParent(nullptr);
        cell->deleteLater();
    }
    for (QWidget *line : std::as_const(m_lines))
        line->deleteLater();
    m_lines.clear();
    const int perRow = lineCount < 1 ? QNShareStyle::kDefaultLineCount : lineCount;
    const double columnWidth = shareViewFrame.width() / perRow;
    const double rowHeight = line_height == 0 ? QNShareStyle::kDefaultRowHeight : line_height;
    QPointer<QNShareBgView> panel(this);
    for (int i = 0; i < items.size(); ++i) {
        const QRectF frame(line_SidesSpace + (i % perRow) * columnWidth, (i / perRow) * rowHeight, columnWidth,
                           rowHeight);
        QNShareItemView *cell = QNShareItemView::loadView(frame, items.at(i), itemImgSize, itemTitleHeight,
                                                          itemTitleColor, line_topSpace, this);
        // The cell must not keep the panel alive or call into it once it is gone.
        cell->setItemCallback([panel](const QNShareItemModel &item) {
            if (panel && panel->shareSelectItemback)
                panel->shareSelectItemback(item);
        });
        cell->show();
        if (items.size() > perRow && needHalvingLine && i == perRow - 1) {
            // Half a point high, along the top of its one-pixel frame.
            auto *line = new QNLineView(QNShareStyle::hex(QNShareStyle::kHalvingLineColor), this,
                                        QNShareStyle::kHalvingLineHeight);
            line->setEdge(Qt::TopEdge);
            line->setGeometry(QRectF(0, frame.bottom(), shareViewFrame.width(), 1).toAlignedRect());
            line->show();
            m_lines.append(line);
        }
    }
}

#include "moc_QNShareBgView.cpp"
