#include "ECGuideRewardRecordViewModel.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

ECGuideRewardRecordViewModel::ECGuideRewardRecordViewModel(QObject *parent) : QNBaseViewModel(parent) {}

std::shared_ptr<ECGuideRewardRecordInfoModel> ECGuideRewardRecordViewModel::recordAt(qsizetype row) const
{
    return ECPagedListSupport::rowAt<ECGuideRewardRecordInfoModel>(*this, row);
}

void ECGuideRewardRecordViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QString api = QString::fromLatin1(pageType == 1 ? kIncomeApi : kSettleApi);
    const QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                             {QStringLiteral("pageIndex"), pageIndexAfter(isHeader, dataList().size(), kPageSize)}};
    // A record's amount (and its after-sales' amounts), and a settlement's state, are what its
    // row states: without them it would show a 0.00 or a failure the server never sent. What
    // the row maps with a default is no reason to refuse the page: a record without either
    // number is an empty card, one without its time shows none, no total offers no more pages.
    static const QNModelShape::Needs income{
        {QStringLiteral("pageList"), QStringLiteral("pageList.amount"), QStringLiteral("pageList.rightsList.rightsAmount")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.tradeTime"), QStringLiteral("pageList.amount"),
         QStringLiteral("pageList.rightsList.rightsAmount")}};
    static const QNModelShape::Needs settlement{
        {QStringLiteral("pageList"), QStringLiteral("pageList.settleAmount"), QStringLiteral("pageList.settleStatus")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.settleTime"), QStringLiteral("pageList.settleAmount"),
         QStringLiteral("pageList.settleStatus")}};
    const QNModelShape::Needs &needs = pageType == 1 ? income : settlement;
    ECPagedListSupport::postSettledWithLumexorUrl(
        this, m_requests, api, params,
        [this, isHeader, &needs](const QJsonValue &data) -> std::optional<bool> {
            if (!QNModelShape::readable<ECGuideRewardRecordModel>(data, needs))
                return std::nullopt;
            const auto page = QNModelMapper::map<ECGuideRewardRecordModel>(data.toObject());
            if (isHeader)
                dataList().clear();
            for (const ECGuideRewardRecordInfoModel &record : page.pageList)
                dataList().append(std::make_shared<ECGuideRewardRecordInfoModel>(record));
            return hasMorePages(dataList().size(), page.totalCount);
        },
        malformedAnswerText(), std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECGuideRewardRecordViewModel.cpp"
