#include "ECWorkBenchGroupBuyHeaderViewModel.h"

#include "ECGlobalVariable.h"
#include "ECGroupBuyGlobalVariable.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"
#include "QNModelShape.h"
#include "QNMoney.h"
#include "QNUserAuthViewModel.h"

#include <QJsonObject>
#include <QPointer>

ECWorkBenchGroupBuyHeaderViewModel::ECWorkBenchGroupBuyHeaderViewModel(QObject *parent)
    : QNBaseWorkbenchViewModel(parent)
{
}

bool ECWorkBenchGroupBuyHeaderViewModel::holds(const char *code)
{
    return ECGroupBuyGlobalVariable::holdsRight(QNUserAuthViewModel::jurisdictionKeys(), QString::fromLatin1(code));
}

void ECWorkBenchGroupBuyHeaderViewModel::communityGrouponSuccessBlock(SuccessBlock success, ErrorBlock error)
{
    QPointer<ECWorkBenchGroupBuyHeaderViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(IndexApi), requestVCName(), {},
        [self, success, error](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The community's site and store become the context every community request goes
            // out with: an answer of other kinds is told and changes nothing.
            static const QNModelShape::Needs needs{{}, {QStringLiteral("tipsStatus")}, {}};
            if (!QNModelShape::readable<ECWorkBenchGroupBuyHeaderModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("社区团购数据有误，请稍后重试"), 2, true, {});
                if (error)
                    error(QString());
                return;
            }
            self->headerModel = QNModelMapper::map<ECWorkBenchGroupBuyHeaderModel>(response.data.toObject());
            self->setCommunityInfo();
            if (success)
                success(response.data.toObject().toVariantMap());
        },
        [self, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && error)
                error(response.message);
        });
}

void ECWorkBenchGroupBuyHeaderViewModel::requestMessageCountSuccessBlock(SuccessBlock success, ErrorBlock error)
{
    QPointer<ECWorkBenchGroupBuyHeaderViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(CountApi), requestVCName(), {},
        [self, success, error](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Figures of other kinds, or none at all, would read as a reward of 0.00: told, and
            // the tiles keep what they showed.
            if (!QNModelShape::readable<ECWorkBenchGroupBuyHeaderDataModel>(response.data)) {
                QNSVP::showSVPWithType(2, QStringLiteral("社区团购数据有误，请稍后重试"), 2, true, {});
                if (error)
                    error(QString());
                return;
            }
            self->headerDataModel = QNModelMapper::map<ECWorkBenchGroupBuyHeaderDataModel>(response.data.toObject());
            self->loadCountData();
            if (success)
                success(response.data.toObject().toVariantMap());
        },
        [self, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && error)
                error(response.message);
        });
}

void ECWorkBenchGroupBuyHeaderViewModel::setCommunityInfo()
{
    // The community's site and store go to the e-commerce context, where every community request
    // takes its "siteId" from; the store this header was handed keeps the site for the pages it
    // opens. The header is the community's workbench entry, so it writes them as the picker does.
    ECGlobalVariable &global = ECGlobalVariable::sharedECGlobalVariable();
    global.siteId = headerModel.siteId;
    global.storeId = headerModel.storeId;
    store.siteId = headerModel.siteId;
}

void ECWorkBenchGroupBuyHeaderViewModel::loadCountData()
{
    const QString dash = QStringLiteral("-");
    if (holds(StatisticsRight)) {
        // Two decimals of the exact amount; an unreadable one reads 0.00.
        totalReward = QNMoney::fromServerText(headerDataModel.totalReward).toText();
        totalRewardDes = headerDataModel.totalRewardDes;
        dataInfoDes = headerDataModel.dataInfoDes;
    } else {
        totalReward = dash;
        totalRewardDes.clear();
        dataInfoDes.clear();
    }
    waitCAVOrderNum = holds(PickupRight) ? headerDataModel.waitCAVOrderNum : dash;
    doingDGNum = holds(SolitaireRight) ? headerDataModel.doingDGNum : dash;
}

QVariantMap ECWorkBenchGroupBuyHeaderViewModel::loadActionPushString(quint64 index)
{
    struct Tile
    {
        const char *right;
        const char *title;
        const char *page;
    };
    static const Tile tiles[] = {{StatisticsRight, "数据统计", DataTabPage},
                                 {PickupRight, "自提订单", VerificationPage},
                                 {SolitaireRight, "接龙列表", SolitairePage}};
    if (index > 2)
        return {};
    const Tile &tile = tiles[index];
    // The e-commerce store is the workbench id, not the session's organisation.
    if (store.workbenchId.isEmpty()) {
        toast(QStringLiteral("请选择门店"));
        return {};
    }
    // The whole code: a right that merely contains it ("…statisticsview") opens nothing.
    if (!holds(tile.right)) {
        toast(QStringLiteral("%1权限暂未开通").arg(QString::fromUtf8(tile.title)));
        return {};
    }
    QVariantMap result{{QStringLiteral("PUSHVC_NAME"), QString::fromLatin1(tile.page)}};
    if (index == 2)
        result.insert(QStringLiteral("Parameter"), QVariantMap{{QStringLiteral("selectIndex"), 1}});
    return result;
}

#include "moc_ECWorkBenchGroupBuyHeaderViewModel.cpp"
