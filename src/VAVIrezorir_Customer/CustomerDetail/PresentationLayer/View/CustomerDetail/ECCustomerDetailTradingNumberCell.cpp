/*
 * Builds a grid of item views from a row's entries, left to right and then down. dataFill unpacks
 * the model and hands its entries to setDataMArr, which recreates the items, places them and
 * announces the new size. contentHeight and layoutItems share the same constants, so the reported
 * height matches the positions. The items are children of contentView(), and m_items keeps them in
 * entry order, which decides their column and row.
 */
#include "ECCustomerDetailTradingNumberCell.h"

#include "ECAccountDetailsHeaderItemView.h"
#include "ECCustomerDetailStyle.h"
#include "QNString.h"

#include <QLabel>

namespace {
constexpr int kECTradeColumns = 2;
constexpr double kECTradeMargin = 15;
constexpr double kECTradeColumnGap = 10;
constexpr double kECTradeRowGap = 10;
constexpr double kECTradeItemHeight = 20;
} // namespace

ECCustomerDetailTradingNumberCell::ECCustomerDetailTradingNumberCell(CellStyle style, const QString &reuseIdentifier,
                                                                     QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    ECCustomerDetailStyle::paint(this, Qt::white);
}

void ECCustomerDetailTradingNumberCell::dataFill(const QNBaseModelPtr &model)
{
    auto row = std::static_pointer_cast<ECMyCustomerDetailRowModel>(model);
    // A null model gives an empty list, which clears the grid and brings its height to 0.
    setDataMArr(row ? row->subSet : QList<ECMyCustomerDetailRow>());
}

void ECCustomerDetailTradingNumberCell::setDataMArr(const QList<ECMyCustomerDetailRow> &dataMArr)
{
    // A refill (reuse, reload) replaces the grid.
    qDeleteAll(m_items);
    // The pointers were just deleted, so they must leave the list before layoutItems walks it.
    m_items.clear();
    m_dataMArr = dataMArr;
    using namespace ECCustomerDetailStyle;
    for (const auto &entry : std::as_const(m_dataMArr)) {
        auto *item = ECAccountDetailsHeaderItemView::xibView(contentView());
        for (QLabel *label : {item->titleLabel(), item->detailLabel()}) {
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(kGreyColor));
            label->setPalette(pal);
            label->setFont(ECCustomerDetailStyle::font(13));
        }
        // A null entry still takes its place in the grid, with just the colon and an empty value.
        item->titleLabel()->setText(QStringLiteral("%1：").arg(entry ? QNString::stringChange(entry->lable) : QString()));
        item->detailLabel()->setText(entry ? QNString::stringChange(entry->value) : QString());
        // At most two lines: the value is cut past the item's height.
        item->detailLabel()->setMaximumHeight(2 * item->detailLabel()->fontMetrics().lineSpacing());
        // A child created after its parent is already visible stays hidden until shown explicitly.
        item->show();
        m_items.append(item);
    }
    // A refill need not change the cell's size, so no resizeEvent can be relied on to place the
    // new items.
    layoutItems();
    // Tells a surrounding layout that sizeHint may have changed with the number of rows.
    updateGeometry();
}

int ECCustomerDetailTradingNumberCell::contentHeight() const
{
    if (m_items.isEmpty())
        return 0;
    // Rounds up, so an odd last entry gets its own row: 3 entries give (3 + 1) / 2 = 2 rows and a
    // height of 30 × 2 + 10 = 70.
    const int rows = int((m_items.size() + kECTradeColumns - 1) / kECTradeColumns);
    return int((kECTradeItemHeight + kECTradeRowGap) * rows + kECTradeRowGap);
}

QSize ECCustomerDetailTradingNumberCell::sizeHint() const
{
    return QSize(int(ECCustomerDetailStyle::screenWidth()), contentHeight());
}

void ECCustomerDetailTradingNumberCell::layoutItems()
{
    // Before the cell has a width, the screen width stands in.
    const double cellWidth = width() > 0 ? width() : ECCustomerDetailStyle::screenWidth();
    // At width 375 a column is (375 - 30 - 10) / 2 = 167.5 wide. The fourth entry (i = 3) falls in
    // column 1, row 1, at x 192.5 and y 40; the fractions are dropped only when the geometry is
    // set.
    const double w = (cellWidth - 2 * kECTradeMargin - kECTradeColumnGap * (kECTradeColumns - 1)) / kECTradeColumns;
    for (int i = 0; i < m_items.size(); ++i) {
        const int c = i % kECTradeColumns;
        const int r = i / kECTradeColumns;
        const double x = kECTradeMargin + (w + kECTradeColumnGap) * c;
        const double y = (kECTradeItemHeight + kECTradeRowGap) * r + kECTradeRowGap;
        m_items.at(i)->setGeometry(int(x), int(y), int(w), int(kECTradeItemHeight));
    }
}

void ECCustomerDetailTradingNumberCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutItems();
}

#include "moc_ECCustomerDetailTradingNumberCell.cpp"
