/*
 * Rebuilds a two-column grid of label-and-value items at each fill. frameWithIndex alone defines
 * the grid: the fill places items by it and viewHeight derives the panel's height from it. It
 * works from the screen width, so the height can be asked for before a panel exists.
 */
#include "ECAccountDetailsHeaderView.h"

#include "ECAccountDetailsHeaderItemView.h"
#include "ECCustomerDetailStyle.h"

#include <QLabel>

ECAccountDetailsHeaderView::ECAccountDetailsHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_bgView(new QWidget(this))
{
    ECCustomerDetailStyle::paint(this, ECCustomerDetailStyle::theme(ECCustomerDetailStyle::kSpacerTheme));
    ECCustomerDetailStyle::paint(m_bgView, Qt::white);
    m_bgView->setObjectName(QStringLiteral("bgView"));
    m_bgView->setAccessibleName(QStringLiteral("bgView"));
}

double ECAccountDetailsHeaderView::viewHeight(const QList<ECAccountDetailsheaderItemModel> &items)
{
    if (items.isEmpty())
        return 15;
    // Three items end in row 1, whose bottom is 15 + 33 + 18 = 66, so the panel is 114 high.
    return frameWithIndex(int(items.size()) - 1).bottom() + 18 + 15 + 15;
}

QRectF ECAccountDetailsHeaderView::frameWithIndex(int index)
{
    // On a screen 375 wide each column is 167.5, starting at 15 and 192.5.
    const double width = (ECCustomerDetailStyle::screenWidth() - 2 * 15 - 10) / 2;
    const int column = index % 2;
    const int row = index / 2;
    return {15 + column * (width + 10), 15.0 + row * 33, width, 18};
}

void ECAccountDetailsHeaderView::dataFill(const QList<ECAccountDetailsheaderItemModel> &items)
{
    // The old items are deleted at once, so pointers taken from itemViews() do not outlive the
    // next fill.
    qDeleteAll(m_items);
    m_items.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto *item = ECAccountDetailsHeaderItemView::xibView(m_bgView);
        const ECAccountDetailsheaderItemModel &model = items.at(i);
        // Only a null title turns into "0", an empty one stays empty; the detail becomes "0" in
        // both cases.
        item->titleLabel()->setText(model.title.isNull() ? QStringLiteral("0") : model.title);
        item->detailLabel()->setText(model.detail.isEmpty() ? QStringLiteral("0") : model.detail);
        item->titleLabel()->setFont(ECCustomerDetailStyle::font(13));
        item->detailLabel()->setFont(ECCustomerDetailStyle::font(13, true));
        item->detailLabel()->setIndent(8);
        item->setGeometry(frameWithIndex(i).toRect());
        // A child added to a parent that is already visible stays hidden until it is shown.
        item->show();
        m_items.append(item);
    }
}

void ECAccountDetailsHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_bgView->setGeometry(0, 0, width(), qMax(0, height() - 15));
}

#include "moc_ECAccountDetailsHeaderView.cpp"
