#include "ECWorkBenchShoppingGuideHeaderViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

ECWorkBenchShoppingGuideHeaderViewModel::ECWorkBenchShoppingGuideHeaderViewModel(QObject *parent)
    : ECWorkBenchViewModel(parent)
{
}

void ECWorkBenchShoppingGuideHeaderViewModel::getHomePageGuideInfo(std::function<void(bool)> completion)
{
    // The page reloads on every appearance: an answer to an earlier appearance must not
    // overwrite a later one that came back first.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECWorkBenchShoppingGuideHeaderViewModel> self(this);
    auto finish = [self, generation, completion](bool success) {
        if (!self || !generation.isLatest())
            return;
        if (completion)
            completion(success);
    };
    ECService::postWithUrl(
        QString::fromLatin1(HomePageGuideInfoPath), requestVCName(), QVariantMap(),
        [self, generation, finish](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            if (ECOrderOpReply::flagRefuses(response.responseDictionary)) {
                self->toast(response.message.isEmpty() ? QStringLiteral("导购业绩加载失败") : response.message);
                finish(false);
                return;
            }
            // Figures and names are shown as the server writes them: plain texts (an absent one
            // reads "-").
            static const QNModelShape::Needs needs{
                {},
                {},
                {QStringLiteral("salesPerformanceAmount"), QStringLiteral("deductAmount"), QStringLiteral("cycleName"),
                 QStringLiteral("storeName"), QStringLiteral("achievementRanking")}};
            if (!QNModelShape::readable<ECWorkbenchShopGuideModel>(response.data, needs)) {
                // Nothing to show (or figures of another kind): the card keeps its figures.
                self->toast(QStringLiteral("导购业绩数据格式错误"));
                finish(false);
                return;
            }
            self->m_shopGuideModel = QNModelMapper::map<ECWorkbenchShopGuideModel>(response.data.toObject());
            finish(true);
        },
        [finish](const QNResponse &, const PZNetworkError &) { finish(false); });
}

#include "moc_ECWorkBenchShoppingGuideHeaderViewModel.cpp"
