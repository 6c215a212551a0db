/*
 * Turns a settlement answer into the personnel module's display rows. There is one entry point for
 * counter billing and one for consumption; each calls the row builders in the order the rows
 * appear on screen. A builder fills a fresh row with its texts, height, cell class name and tap
 * type, then appends it. The builders clear nothing themselves, so calling one twice adds two
 * rows.
 */
#include "ECSettlementPersonnelInfoViewModel.h"

#include "ECConsumeSettlementResponseModel.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementIDCardInfoModel.h"
#include "QNString.h"

ECSettlementPersonnelInfoViewModel::ECSettlementPersonnelInfoViewModel(QObject *parent)
    : ECSettlementBaseSubViewModel(parent)
{
}

// Answers null for an index outside the list, so callers must check the result before using it.
std::shared_ptr<ECSettlementPersonnelInfoModel> ECSettlementPersonnelInfoViewModel::rowAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // Every row of this module is a personnel row.
    return std::static_pointer_cast<ECSettlementPersonnelInfoModel>(dataList().at(row));
}

// A guide named "Li" with job number "007" gives "Li/007"; no guide gives an empty text.
QString ECSettlementPersonnelInfoViewModel::guideContent(const std::optional<ECSettlementGuideInfoModel> &guide)
{
    if (!guide)
        return {};
    const QString name = guide->guideName();
    if (guide->jobNumber.isEmpty())
        return name;
    // Appended as a path component: an empty name leaves the job number alone.
    return name.isEmpty() ? guide->jobNumber : name + QLatin1Char('/') + guide->jobNumber;
}

void ECSettlementPersonnelInfoViewModel::addGuideCellModel(const std::optional<ECSettlementGuideInfoModel> &guide)
{
    ECSettlementPersonnelInfoModel row;
    row.title = QStringLiteral("导购");
    row.placeholder = QStringLiteral("请选择开单导购");
    row.cellType = ECSettlementPersonnelInfoModel::GuideCell;
    row.cellHeight = kRowHeight;
    row.cellClassName = QStringLiteral("ECSettlementPersonnelInfoCell");
    row.content = guideContent(guide);
    row.guideInfo = guide;
    appendRow(row);
}

void ECSettlementPersonnelInfoViewModel::addCustomerCellModel(
    const ECSettlementBuyerInfoModel &buyer, const std::optional<ECSettlementSelectCustomerModel> &selectedCustomer,
    qint64 souceType)
{
    ECSettlementPersonnelInfoModel row;
    row.title = QStringLiteral("客户");
    row.placeholder = QStringLiteral("请选择客户");
    row.cellType = ECSettlementPersonnelInfoModel::CustomerCell;
    row.cellHeight = kRowHeight;
    row.cellClassName = QStringLiteral("ECSettlementPersonnelInfoCell");
    // The name needs both a bound buyer (a non-zero wid) and a customer record. With wid 0 the
    // content stays empty even though the record is still kept in customerInfo below.
    row.content = buyer.wid != 0 && selectedCustomer ? selectedCustomer->nickname() : QString();
    row.customerInfo = selectedCustomer;
    row.sourceType = souceType;
    appendRow(row);
}

void ECSettlementPersonnelInfoViewModel::addIDCardCellModelWithIDCardInfo(
    const ECOpenBillSettlementIdentityCardInfoModel &card, const ECSettlementBuyerInfoModel &buyer)
{
    ECSettlementPersonnelInfoModel row;
    row.cellType = ECSettlementPersonnelInfoModel::NoActionCell;
    // An id or a name is enough to count as a known card; a card number on its own is not, and
    // leads to the short row.
    const bool known = !QNString::isEmpty(card.idCardId) || !QNString::isEmpty(card.idCardName);
    if (known) {
        row.title = QStringLiteral("身份证");
        row.cellHeight = kRowHeight;
        row.cellClassName = QStringLiteral("ECSettlementShowIDCardCell");
        row.IDName = card.idCardName;
        row.IDNumber = ECSettlementIDCardInfoModel::maskedNumber(card.idCardNo);
        row.hasCustomer = buyer.wid != 0;
        row.idCardID = card.idCardId;
    } else {
        // Title, names and id keep their defaults in this row; just the height and the cell class
        // are set.
        row.cellHeight = kNoIDCardRowHeight;
        row.cellClassName = QStringLiteral("ECSettlementNoIDCardCell");
    }
    appendRow(row);
}

void ECSettlementPersonnelInfoViewModel::addDeliveryTypeCellModel(const QList<ECOBDeliveryTypeListModel> &deliveryTypes)
{
    ECSettlementPersonnelInfoModel row;
    row.title = QStringLiteral("配送方式");
    // With types A, B and C, where B and C are selected, the names are A, B, C and the content is
    // C; with none selected the content stays empty.
    for (const ECOBDeliveryTypeListModel &type : deliveryTypes) {
        row.deliveryNameList.append(type.deliveryTypeName);
        if (type.isSelected)
            row.content = type.deliveryTypeName; // the last selected one wins
    }
    // A virtual-goods bill is not delivered: its row only tells how it is handed over.
    if (cartSession && cartSession->isVirtualGoods) {
        row.cellType = ECSettlementPersonnelInfoModel::NoActionCell;
        row.cellHeight = kVirtualDeliveryRowHeight;
        row.cellClassName = QStringLiteral("ECVirtualGoodsDeliveryTypeCell");
    } else {
        // Also the case when there is no cart session at all: the row is then treated as an
        // ordinary delivery that can be tapped.
        row.cellType = ECSettlementPersonnelInfoModel::DeliveryTypeCell;
        row.cellHeight = kRowHeight;
        row.cellClassName = QStringLiteral("ECSettlementPersonnelInfoCell");
    }
    appendRow(row);
}

// The call order is the row order: guide, customer, ID card if the order has overseas goods,
// delivery type. A null answer adds no rows.
void ECSettlementPersonnelInfoViewModel::configureOpenBillSettlementData(ECOBSettlementTotalModel *model)
{
    if (!model)
        return;
    addGuideCellModel(model->confirmOrderBizInfo.guideInfo);
    addCustomerCellModel(model->buyerInfo, model->customerInfo, 0);
    if (model->confirmOrderBizInfo.hasOverseaGoods)
        addIDCardCellModelWithIDCardInfo(model->confirmOrderBizInfo.idCardInfo, model->buyerInfo);
    addDeliveryTypeCellModel(model->deliveryTypeList);
}

void ECSettlementPersonnelInfoViewModel::configureConsumeSettlementData(ECConsumeSettlementResponseModel *model)
{
    if (!model)
        return;
    // The guide switch: absent shows the row, present shows it only when true.
    const bool guideShown = !model->guideInfo || !model->guideInfo->isOpenGuide.isValid()
        || model->guideInfo->isOpenGuide.toBool();
    // A missing guideInfo still adds the row, with no content; only a switch that is present and
    // false hides it.
    if (guideShown)
        addGuideCellModel(model->guideInfo);
    // The customer row is added whatever the guide switch says; this path adds no ID-card or
    // delivery row.
    addCustomerCellModel(model->buyerInfo, model->customerInfo, -1);
}

#include "moc_ECSettlementPersonnelInfoViewModel.cpp"
