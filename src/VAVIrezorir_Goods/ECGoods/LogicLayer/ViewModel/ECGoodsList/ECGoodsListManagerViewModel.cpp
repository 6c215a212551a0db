/*
 * Answers the management page's local questions from its menus and makes its one server request.
 * The menu lookup stores the chosen row as it returns the title, and the filter list is created on
 * first read, after which callers get the same object. The market request checks the answer's
 * shape before mapping it, so the completion gets a model from readable data while unreadable
 * answers and network failures go to the error block.
 */
#include "ECGoodsListManagerViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

ECGoodsListManagerViewModel::ECGoodsListManagerViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

std::shared_ptr<QVariantList> ECGoodsListManagerViewModel::filiterConditionList()
{
    if (!m_filiterConditionList)
        m_filiterConditionList = std::make_shared<QVariantList>();
    return m_filiterConditionList;
}

std::optional<QString> ECGoodsListManagerViewModel::getNavTitleWithIndex(qint64 index)
{
    // The check comes before the store, so -1 or 4 with these four titles leaves the earlier
    // choice in place; index 3, the cancel row, passes and is stored too.
    if (index < 0 || index >= navTitleArr.size())
        return std::nullopt;
    fillterSelectedIndex = index;
    return navTitleArr.at(index);
}

void ECGoodsListManagerViewModel::getFxMarketUrlWithCompletion(MarketCompletion completion,
                                                               std::function<void()> errorBlock)
{
    QPointer<ECGoodsListManagerViewModel> self(this);
    ECService::postWithUrl(
        QStringLiteral("ec/fxMarket/getFxMarketUrl"), requestVCName(), {},
        [self, completion, errorBlock](const QNResponse &response) {
            if (!self)
                return;
            // The market opens at this address as it came: one with markup in it is no address.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("url")}};
            if (!QNModelShape::readable<ECGSChooseProductGoodsDataModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("分销市场数据有误，请稍后重试"), 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (completion)
                completion(QNModelMapper::map<ECGSChooseProductGoodsDataModel>(response.data.toObject()));
        },
        [self, errorBlock](const QNResponse &, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock();
        });
}

#include "moc_ECGoodsListManagerViewModel.cpp"
