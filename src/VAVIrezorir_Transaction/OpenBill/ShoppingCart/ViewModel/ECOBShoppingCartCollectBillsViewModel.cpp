/*
 * Loads the goods of one gift or promotion activity page by page into the shared data list,
 * optionally narrowed by a search key. The activity rule and search key are read when a load
 * starts, so they must be set before it. An answer is checked, mapped and only then put into the
 * list, and the caller learns whether more pages remain.
 */
#include "ECOBShoppingCartCollectBillsViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

ECOBShoppingCartCollectBillsViewModel::ECOBShoppingCartCollectBillsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECOBShoppingCartCollectBillsViewModel::~ECOBShoppingCartCollectBillsViewModel() = default;

QString ECOBShoppingCartCollectBillsViewModel::goodsApi() const
{
    // Only the gift type uses the offline activity endpoint; every other type goes to the
    // promotion one.
    return QString::fromLatin1(activityRule.activityType == ECOpenBillShoppingCartActivityRuleModel::GiftType
                                   ? OfflineActivityGoodsApi
                                   : PromotionGoodsApi);
}

QVariantMap ECOBShoppingCartCollectBillsViewModel::goodsRequestParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("pageNum"), getPageIndexWithIsHeader(isHeader));
    QVariantMap query{{QStringLiteral("activityId"), activityRule.activityId},
                      {QStringLiteral("activityType"), activityRule.activityType}};
    // An empty key is left out of the query altogether, not sent as an empty title.
    if (!searchKey.isEmpty())
        query.insert(QStringLiteral("goodsTitle"), searchKey);
    params.insert(QStringLiteral("queryParameter"), query);
    return params;
}

void ECOBShoppingCartCollectBillsViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock,
                                                      ErrorBlock errorBlock)
{
    // Each load takes a new ticket, so an earlier request still under way is dropped when it
    // answers: its rows are not added and neither of its callbacks runs. Callers must not count on
    // a callback for every load.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECOBShoppingCartCollectBillsViewModel> self(this);
    ECService::postWithLumexorUrl(
        goodsApi(), requestVCName(), goodsRequestParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // The goods that make up the order are added by their ids at their prices: a page of
            // anything less is told, and the rows shown stay.
            if (!ECSelectedGoodsTotalModel::readableAnswer(response.data)) {
                QNSVP::showSVPWithType(2, QStringLiteral("商品列表数据有误，请稍后重试"), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto page = QNModelMapper::map<ECSelectedGoodsTotalModel>(response.data.toObject());
            // Cleared only once a readable page has arrived, so a failed refresh keeps the old
            // rows. A further page is appended to them.
            if (isHeader)
                self->dataList().clear();
            for (const ECSelectedGoodsModel &goods : page.pageList)
                self->dataList().append(std::make_shared<ECSelectedGoodsModel>(goods));
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), page.totalCount));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

std::shared_ptr<ECSelectedGoodsModel> ECOBShoppingCartCollectBillsViewModel::goodsAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // The unchecked cast relies on loadDatas() putting only ECSelectedGoodsModel objects into the
    // list.
    return std::static_pointer_cast<ECSelectedGoodsModel>(dataList().at(index));
}

#include "moc_ECOBShoppingCartCollectBillsViewModel.cpp"
