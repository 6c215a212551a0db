/*
 * Loads one of three account ledgers of a customer, page by page, and keeps the figures shown
 * above the records. The ledger is chosen by style, which decides the request path, the key of the
 * record list in the answer and the set of header figures. loadDatas() sends the request, checks
 * the answer, then replaces the figures and extends dataList(), from which recordAt() hands out
 * single rows. A generation counter ties each answer to its request, so an answer overtaken by a
 * newer load changes nothing.
 */
#include "ECAccountDetailsViewModel.h"

#include "ECAccountRecordsAnswer.h"
#include "ECCurrencySetting.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QPointer>

ECAccountDetailsViewModel::ECAccountDetailsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

// A style other than 1 or 2, such as 0, means the store account. loadDatas() and headerItems()
// fall back in the same way, so a new style has to be added in all three places.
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
            // With ¥ as the sign, an empty value gives ¥0 and 12.50 gives ¥12.50.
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
    if (row < 0 || row >= dataList().size())
        return {};
    // The cast is unchecked; it relies on loadDatas() appending only ECAccountDetailsPageListModel
    // objects.
    return std::static_pointer_cast<ECAccountDetailsPageListModel>(dataList().at(row));
}

void ECAccountDetailsViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const quint64 generation = ++m_generation;
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryWid"), queryWid);
    // Copied because style may change while the request runs: path, list key and figures must all
    // belong to the same ledger.
    const quint64 forStyle = style;
    static const char *const listKeys[] = {"balanceResultList", "tuikeAccountList", "pointRecodeResultList"};
    // Indexed by style, with 0 for anything above 2: style 7 reads balanceResultList, matching the
    // store path it was sent to.
    const QString listKey = QString::fromLatin1(listKeys[forStyle <= 2 ? forStyle : 0]);
    QPointer<ECAccountDetailsViewModel> self(this);
    ECService::postWithUrl(
        pathForStyle(forStyle), requestVCName(), params,
        [self, generation, isHeader, forStyle, listKey, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            // For an overtaken answer neither block is called; the newer load reports for itself.
            if (!self || generation != self->m_generation)
                return;
            QJsonObject page;
            if (!ECAccountRecordsAnswer::readPage(response.data, listKey, &page)) {
                // A malformed answer loses nothing: records and figures stay.
                ECAccountRecordsAnswer::showMalformed();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto data = QNModelMapper::map<ECAccountDetailsDataModel>(response.data.toObject());
            self->headerMArr = headerItems(data, forStyle, ECCurrencySetting::sharedmanager().currencySign());
            // Cleared only after the page proved readable, so a failed refresh keeps the old rows.
            if (isHeader)
                self->dataList().clear();
            for (const auto &record : QNModelMapper::mapList<ECAccountDetailsPageListModel>(
                     page.value(QStringLiteral("pageList")).toArray()))
                self->dataList().append(std::make_shared<ECAccountDetailsPageListModel>(record));
            // Going through QVariant accepts the count as a number or as text, and a missing one
            // gives 0. With 45 promised, 40 rows held report more to come, 45 do not.
            const qint64 total = page.value(QStringLiteral("totalCount")).toVariant().toLongLong();
            if (completeBlock)
                completeBlock(self->dataList().size() < total);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock();
        });
}
