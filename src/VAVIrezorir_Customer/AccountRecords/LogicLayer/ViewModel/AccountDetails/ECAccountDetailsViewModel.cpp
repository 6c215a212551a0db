/*
 * Turns the ledger style into a request path, a list key and a set of header figures, and leaves
 * the request itself to the inherited loadRecordPage. The callback given to it fills headerMArr
 * and returns the rows with their total. Path, list key and header each choose by style
 * separately, so a new style has to be added to all three.
 */
#include "ECAccountDetailsViewModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>

ECAccountDetailsViewModel::ECAccountDetailsViewModel(QObject *parent)
    : ECCustomerRecordPaging(parent)
{
}

QString ECAccountDetailsViewModel::pathForStyle(quint64 style)
{
    switch (style) {
    case 1:
        return kTuikeAccountPath;
    case 2:
        return kPointPath;
    default:
        return kStoreAccountPath;
    }
}

QList<ECAccountDetailsheaderItemModel> ECAccountDetailsViewModel::headerItems(const ECAccountDetailsDataModel &data,
                                                                              quint64 style, const QString &currencySign)
{
    switch (style) {
    case 1: {
        // The promoter figures carry the currency sign in front of the server's value; one the
        // server leaves out reads 0, as the other ledgers' figures do, not a bare sign.
        const auto withSign = [&currencySign](const QString &value) {
            // With the sign "¥", "12.50" becomes "¥12.50" and an empty value becomes "¥0".
            return currencySign + (value.isEmpty() ? QStringLiteral("0") : value);
        };
        return {{QStringLiteral("待结算"), withSign(data.cash)},
                {QStringLiteral("未入账"), withSign(data.notRecorded)},
                {QStringLiteral("已结算"), withSign(data.withdrawal)}};
    }
    case 2:
        return {{QStringLiteral("当前积分"), data.currentPoint}, {QStringLiteral("累计积分"), data.totalPoint}};
    default:
        return {{QStringLiteral("账户余额"), data.currentBalance},
                {QStringLiteral("充值金额"), data.depositAmount},
                {QStringLiteral("累计余额"), data.totalBalance},
                {QStringLiteral("充值次数"), data.depositCount}};
    }
}

ECAccountDetailsPageListModelPtr ECAccountDetailsViewModel::recordAt(qsizetype row) const
{
    return recordOfRow<ECAccountDetailsPageListModel>(row);
}

void ECAccountDetailsViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Fixes the style for this request: the callback captures this copy and the sign by value, so
    // changing either member while the request runs cannot make the answer be read as another
    // ledger.
    const quint64 forStyle = style;
    // Indexed by style, so the order matters. Style is unsigned and needs only the upper check: 2
    // gives pointRecodeResultList, while 3 falls back to entry 0, matching the default path.
    static const char *const listKeys[] = {"balanceResultList", "tuikeAccountList", "pointRecodeResultList"};
    loadRecordPage(
        pathForStyle(forStyle), {}, QString::fromLatin1(listKeys[forStyle <= 2 ? forStyle : 0]), isHeader,
        [this, forStyle, sign = currencySign](const QJsonObject &answer, const QJsonObject &page) {
            const auto data = QNModelMapper::map<ECAccountDetailsDataModel>(answer);
            headerMArr = headerItems(data, forStyle, sign);
            // A missing or null pageList gives no rows. Going through QVariant accepts a total
            // sent as 25 or as "25"; a missing one gives 0.
            return RecordPage{records(QNModelMapper::mapList<ECAccountDetailsPageListModel>(
                                  page.value(QStringLiteral("pageList")).toArray())),
                              page.value(QStringLiteral("totalCount")).toVariant().toLongLong()};
        },
        std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECAccountDetailsViewModel.cpp"
