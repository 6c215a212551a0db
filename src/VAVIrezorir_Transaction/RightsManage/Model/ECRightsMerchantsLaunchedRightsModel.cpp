/*
 * Narrows the order lines and operations to those a merchant can use when starting an after-sale
 * case; both setters replace the earlier content.
 */
#include "ECRightsMerchantsLaunchedRightsModel.h"

#include <QRegularExpression>

namespace {
constexpr qint64 kRlDistributionSource = 2;
} // namespace

// Returns copies, so changing them does not alter the shared lines held here.
QList<ECRightsMLRightsItemModel> ECRightsMerchantsLaunchedRightsModel::itemListValues() const
{
    QList<ECRightsMLRightsItemModel> values;
    values.reserve(m_itemList.size());
    for (const ECRightsMLRightsItemPtr &line : m_itemList)
        values.append(*line);
    return values;
}

// Keeps a line only if its status is 0, it is no gift and it does not come from the distribution
// source. Each kept line is a fresh shared copy, independent of the input.
void ECRightsMerchantsLaunchedRightsModel::setItemList(const QList<ECRightsMLRightsItemModel> &lines)
{
    m_itemList.clear();
    for (const ECRightsMLRightsItemModel &line : lines) {
        if (line.rightsStatus == 0 && !line.isGift && line.goodsSourceType != kRlDistributionSource)
            m_itemList.append(std::make_shared<ECRightsMLRightsItemModel>(line));
    }
}

// With tokens a and b, "a; b" is offered and "a,c" is not. An empty code has no parts and is
// offered to everyone.
bool ECRightsMerchantsLaunchedRightsModel::isOffered(const ECRightsOperationModel &operation, const QStringList &tokens)
{
    // Whole codes only: a code merely inside a longer one grants nothing, and a joined code
    // needs each of its parts.
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    const QStringList parts = operation.permissionCode.split(separators, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString code = part.trimmed();
        if (!code.isEmpty() && !tokens.contains(code))
            return false;
    }
    return true;
}

void ECRightsMerchantsLaunchedRightsModel::setOperationList(const QList<ECRightsOperationModel> &operations)
{
    m_operationList.clear();
    if (operations.isEmpty())
        return;
    const QStringList tokens = ECRightsOperationModel::permissionTokens();
    for (const ECRightsOperationModel &operation : operations) {
        if (isOffered(operation, tokens))
            m_operationList.append(operation);
    }
}
