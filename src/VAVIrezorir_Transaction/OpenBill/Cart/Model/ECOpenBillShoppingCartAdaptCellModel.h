#pragma once
// One row of the cart page: its kind, the cell class that draws it, its height and the part of
// the cart answer it carries. Setting the kind derives the cell class, height, swipe-to-delete,
// the header tap and the section gap, so a row builder only picks the kind and attaches data.
// Value; main thread.

#include "ECOpenBillShoppingCartResponseModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "QNBaseModel.h"

#include <QString>
#include <QVariantList>

struct ECOpenBillShoppingCartAdaptCellModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 cellStyle READ getCellStyle WRITE setCellStyle)

public:
    // Row kinds.
    static constexpr qint64 CustomerRow = 1;
    static constexpr qint64 HeaderRow = 2;
    static constexpr qint64 HeaderThresholdMetRow = 3;
    static constexpr qint64 WholeSetSuitHeaderRow = 4;
    static constexpr qint64 FlexibleSuitHeaderRow = 5;
    static constexpr qint64 HeaderThresholdNotMetRow = 6;
    static constexpr qint64 InvalidHeaderRow = 7;
    static constexpr qint64 FooterRow = 8;
    static constexpr qint64 ValidGoodsRow = 9;
    static constexpr qint64 InvalidGoodsRow = 10;
    static constexpr qint64 ClearRow = 11;

    bool enableDeleteFromLeftSlide = false;
    QString cellClassName;
    ECSettlementSelectCustomerModel buyerInfo;
    QString headerLeftTitle;
    QString headerRightTitle;
    bool enableClickHeader = false;
    ECOpenBillShoppingCartActivityRuleModel headerActivityRule;
    ECOpenBillShoppingCartActivityGroupModel groupModel;
    double sectionHeaderHeight = 0;
    ECOpenBillShoppingCartSingleGoodsModel goodsInfo;
    QVariantList giftList;

    qint64 getCellStyle() const { return cellStyle; }
    void setCellStyle(qint64 style);
    // Attaches the line; a valid line row takes automatic height when the line has a gift tag.
    void setGoodsInfo(const ECOpenBillShoppingCartSingleGoodsModel &line);

    bool operator==(const ECOpenBillShoppingCartAdaptCellModel &) const = default;

private:
    qint64 cellStyle = 0;
    void applyValidLineHeight();
};

Q_DECLARE_METATYPE(ECOpenBillShoppingCartAdaptCellModel)
