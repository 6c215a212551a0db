/*
 * Turns a row kind into cell settings through one switch, after resetting the defaults that
 * several kinds share. Height is the one setting here that also depends on attached data: a valid
 * goods row takes it from its line. Both setters reach the same helper for that, so kind and line
 * may be attached in either order.
 */
#include "ECOpenBillShoppingCartAdaptCellModel.h"

namespace {
constexpr double kCartRowHeight = 40;
constexpr double kCartGoodsRowHeight = 90;
constexpr double kCartSectionGap = 10;
constexpr double kCartAutomaticHeight = -1;
} // namespace

void ECOpenBillShoppingCartAdaptCellModel::setCellStyle(qint64 style)
{
    cellStyle = style;
    // Reset before the switch, so a row moved from ValidGoodsRow to another kind loses its swipe.
    enableDeleteFromLeftSlide = false;
    sectionHeaderHeight = kCartSectionGap;
    const QString header = QStringLiteral("ECOpenBillShoppingCartHeaderCell");
    switch (style) {
    case CustomerRow:
        cellClassName = QStringLiteral("ECOpenBillShoppingCartCustomerCell");
        cellHeight = kCartRowHeight;
        sectionHeaderHeight = 0;
        break;
    case HeaderRow:
        cellClassName = header;
        cellHeight = kCartRowHeight;
        break;
    case HeaderThresholdMetRow:
    case WholeSetSuitHeaderRow:
    case FlexibleSuitHeaderRow:
    case HeaderThresholdNotMetRow:
    case InvalidHeaderRow:
        cellClassName = header;
        cellHeight = kCartRowHeight;
        enableClickHeader = true;
        break;
    case FooterRow:
        cellClassName = QStringLiteral("ECOpenBillShoppingCartFooterCell");
        cellHeight = kCartAutomaticHeight;
        break;
    case ValidGoodsRow:
        cellClassName = QStringLiteral("ECOpenBillShoppingCartGoodsCell");
        enableDeleteFromLeftSlide = true;
        applyValidLineHeight();
        break;
    case InvalidGoodsRow:
        cellClassName = QStringLiteral("ECOpenBillShoppingCartGoodsCell");
        cellHeight = kCartGoodsRowHeight;
        break;
    case ClearRow:
        cellClassName = QStringLiteral("ECOpenBillShoppingCartClearCell");
        cellHeight = kCartRowHeight;
        break;
    // An unknown kind, such as 0, gets a plain cell of zero height but keeps the section gap of
    // 10.
    default:
        cellClassName = QStringLiteral("UITableViewCell");
        cellHeight = 0;
        break;
    }
}

void ECOpenBillShoppingCartAdaptCellModel::setGoodsInfo(const ECOpenBillShoppingCartSingleGoodsModel &line)
{
    goodsInfo = line;
    // Other kinds just store the line; a later change to ValidGoodsRow reads it from goodsInfo.
    if (cellStyle == ValidGoodsRow)
        applyValidLineHeight();
}

void ECOpenBillShoppingCartAdaptCellModel::applyValidLineHeight()
{
    cellHeight = goodsInfo.hasGiftTagInfo ? kCartAutomaticHeight : kCartGoodsRowHeight;
}

#include "moc_ECOpenBillShoppingCartAdaptCellModel.cpp"
