/*
 * Applies the server's answer to one refund line while respecting what the merchant has already
 * entered or chosen. Amounts are formatted as they are stored, and the type list and marks also
 * update the selection, gift flag and notice derived from them.
 */
#include "ECRightsMLRightsItemModel.h"

#include "QNMoney.h"
#include "QNString.h"

#include <cmath>

namespace {
QString rlItemTwoDecimals(const QString &value)
{
    // Text that is no number converts to 0, so an empty amount is formatted as zero.
    return QNString::formatTwoDecimals(value.trimmed().toDouble());
}
} // namespace

void ECRightsMLRightsItemModel::setMaxPrice(const QString &value)
{
    m_maxPrice = rlItemTwoDecimals(value);
}

void ECRightsMLRightsItemModel::setApplyAmount(const QString &value)
{
    // Only this copy is formatted; edditApplyAmount takes the server's text as sent. With 8.00
    // typed, 5.00 lowers it and 9.00 leaves it.
    m_applyAmount = rlItemTwoDecimals(value);
    // A quantity change lets the server's amount replace the merchant's; a typed amount is only
    // ever lowered by the server. Compared in cents, so 0.1 + 0.2 style drift cannot flip it.
    if (edditApplyAmount.isEmpty() || lastEditType == EditQuantity)
        edditApplyAmount = value;
    else if (QNMoney::fromServerText(value) < QNMoney::fromServerText(edditApplyAmount))
        edditApplyAmount = value;
}

void ECRightsMLRightsItemModel::setRightsTypeList(const QList<ECRightsMLRightsItemRightsTypeModel> &types)
{
    m_rightsTypeList = types;
    if (types.isEmpty()) {
        selectRightsTypeModel.reset();
        return;
    }
    // A choice still offered, matched by lable, keeps its earlier copy; otherwise the first type
    // is selected.
    if (selectRightsTypeModel) {
        for (const ECRightsMLRightsItemRightsTypeModel &type : types) {
            if (type.lable == selectRightsTypeModel->lable)
                return;
        }
    }
    selectRightsTypeModel = types.first();
}

void ECRightsMLRightsItemModel::setBizInfoList(const QVariantList &marks)
{
    m_bizInfoList = marks;
    if (marks.isEmpty())
        return;
    const QVariantMap first = marks.first().toMap();
    if (first.value(QStringLiteral("bizType")).toLongLong() == 32 && first.value(QStringLiteral("subBizType")).toLongLong() == 1)
        isGift = true;
}

void ECRightsMLRightsItemModel::setBizInfo(const QVariantMap &mark)
{
    m_bizInfo = mark;
    // Cleared first, so a mark of another type leaves no old notice.
    bizInfoTost.clear();
    const qint64 type = mark.value(QStringLiteral("bizType")).toLongLong();
    QString promotion;
    if (type == 12)
        promotion = QStringLiteral("N元N件");
    else if (type == 13)
        promotion = QStringLiteral("优惠套装");
    if (!promotion.isEmpty())
        bizInfoTost = QStringLiteral("%1商品发货前需一同退款").arg(promotion);
}

#include "moc_ECRightsMLRightsItemModel.cpp"
