#include "ECGroupBuyActivityDetailViewModel.h"

#include "ECCollectionDataViewModel.h"
#include "ECService.h"
#include "QNClock.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QPointer>

namespace {
QString groupBuyDetailFailure(const QString &message)
{
    return message.trimmed().isEmpty() ? QStringLiteral("操作失败") : message;
}
} // namespace

ECGroupBuyActivityDetailViewModel::ECGroupBuyActivityDetailViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECGroupBuyActivityDetailViewModel::~ECGroupBuyActivityDetailViewModel() = default;

bool ECGroupBuyActivityDetailViewModel::canShowShare() const
{
    if (!detailModel)
        return false;
    for (const ECGroupBuyOperationModel &operation : detailModel->operationList) {
        if (operation.operationType == ECGroupBuyOperation::kShare)
            return true;
    }
    return false;
}

QStringList ECGroupBuyActivityDetailViewModel::shareGoodsIDs() const
{
    QStringList ids;
    for (qsizetype row = 0; row < dataList().size(); ++row)
        ids << goodsAt(row)->goodsId;
    return ids;
}

bool ECGroupBuyActivityDetailViewModel::isSucceed(const QJsonObject &data)
{
    const QJsonValue flag = data.value(QStringLiteral("isSucceed"));
    return flag.isBool() ? flag.toBool() : (flag.isString() && flag.toString() == QLatin1String("true"));
}

QList<QList<ECGroupBurActivityDetailCellModel>>
ECGroupBuyActivityDetailViewModel::sepdataBySpace(const QList<ECGroupBurActivityDetailCellModel> &rows)
{
    QList<QList<ECGroupBurActivityDetailCellModel>> groups;
    for (const ECGroupBurActivityDetailCellModel &row : rows) {
        if (groups.isEmpty() || row.upSpacing > 0)
            groups.append(QList<ECGroupBurActivityDetailCellModel>());
        groups.last().append(row);
    }
    return groups;
}

void ECGroupBuyActivityDetailViewModel::requestActivityDetailSuccessBlock(
    std::function<void(const QJsonObject &)> successBlock, Message errorBlock)
{
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(DetailApi), requestVCName(), {{QStringLiteral("activityId"), activityId}}, false,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!response.data.isObject()) {
                if (errorBlock)
                    errorBlock(QStringLiteral("活动数据格式错误"));
                return;
            }
            const QJsonObject data = response.data.toObject();
            self->detailModel = ECGroupBuyActivityDetailModel::fromJson(data, QNClock::now());
            self->keyValues = sepdataBySpace(self->detailModel->keyValues);
            if (!self->hasDot) {
                const auto user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
                const QVariantMap dot{
                    {QStringLiteral("activityid"), self->detailModel->activityId},
                    {QStringLiteral("dragonid"), self->detailModel->grouponId},
                    {QStringLiteral("tuanleaderwid"), QNModelMapper::textOf(user ? user->value(QStringLiteral("wid")) : QVariant())},
                    {QStringLiteral("communityid"), self->store.workbenchId}};
                ECCollectionDataViewModel::dotECommerceTypePvActionWithPagename(QStringLiteral("communitygroup"), dot);
                self->hasDot = true;
            }
            if (successBlock)
                successBlock(data);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(groupBuyDetailFailure(response.message));
        });
}

void ECGroupBuyActivityDetailViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryParameter"),
                  QVariantMap{{QStringLiteral("activityId"), activityId}, {QStringLiteral("communityId"), store.workbenchId}});
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(GoodsApi), requestVCName(), params,
        [self, generation, isHeader, completeBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            const auto rows = QNModelMapper::mapList<ECGroupBuyActivityListGoodsModel>(data.value(QStringLiteral("pageList")).toArray());
            const qint64 total = QNModelMapper::textOf(data.value(QStringLiteral("totalCount"))).toLongLong();
            if (isHeader) {
                self->loadTotalCount = 0;
                self->dataList().clear();
            }
            self->loadTotalCount += qint32(rows.size());
            for (const ECGroupBuyActivityListGoodsModel &row : rows)
                self->dataList().append(std::make_shared<ECGroupBuyActivityListGoodsModel>(row));
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->loadTotalCount, total));
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock();
        });
}

void ECGroupBuyActivityDetailViewModel::requestUpdateGoodsSuccessBlock(Message successBlock, Message errorBlock)
{
    const QVariantMap params{{QStringLiteral("activityId"), activityId},
                             {QStringLiteral("goodsId"), upGoodsModel.goodsId},
                             {QStringLiteral("operationType"), upGoodsModel.isSelected ? 0 : 1}};
    ECChangeRequest::postWithLumexorUrl(
        UpdateGoodsApi, requestVCName(), params, false,
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!isSucceed(response.data.toObject())) {
                if (errorBlock)
                    errorBlock(groupBuyDetailFailure(response.message));
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("操作成功"));
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(groupBuyDetailFailure(response.message));
        });
}

void ECGroupBuyActivityDetailViewModel::requestSavePouponSuccessBlock(std::function<void(const QJsonObject &)> successBlock,
                                                                     Message errorBlock)
{
    ECChangeRequest::postWithLumexorUrl(
        SaveApi, requestVCName(), {{QStringLiteral("activityId"), activityId}}, false,
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            const QJsonObject data = response.data.toObject();
            if (!isSucceed(data)) {
                if (errorBlock)
                    errorBlock(groupBuyDetailFailure(response.message));
                return;
            }
            if (successBlock)
                successBlock(data);
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(groupBuyDetailFailure(response.message));
        });
}

bool ECGroupBuyActivityDetailViewModel::isResult(const QJsonObject &data)
{
    // Presence alone is no success: a "result" of false changed nothing.
    const QJsonValue flag = data.value(QStringLiteral("result"));
    return flag.isBool() ? flag.toBool() : (flag.isString() && flag.toString() == QLatin1String("true"));
}

void ECGroupBuyActivityDetailViewModel::requestUpdateAutoStatusSuccessBlock(
    std::function<void(const QJsonObject &)> successBlock, Message errorBlock)
{
    const QVariantMap params{{QStringLiteral("communityId"), store.workbenchId},
                             {QStringLiteral("autoStatus"), autoStatus ? QStringLiteral("1") : QStringLiteral("0")}};
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(AutoStatusApi), requestVCName(), params, false,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const QJsonObject data = response.data.toObject();
            if (!isResult(data)) {
                if (errorBlock)
                    errorBlock(groupBuyDetailFailure(response.message));
                return;
            }
            if (successBlock)
                successBlock(data);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(groupBuyDetailFailure(response.message));
        });
}

void ECGroupBuyActivityDetailViewModel::requestUpdateAutoGoodStatusSuccessBlock(
    std::function<void(const QJsonObject &)> successBlock, Message errorBlock)
{
    const bool wanted = autoGoodStatus;
    const QVariantMap params{{QStringLiteral("communityId"), store.workbenchId}, {QStringLiteral("autoGoodStatus"), wanted}};
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(AutoGoodStatusApi), requestVCName(), params, false,
        [self, wanted, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const QJsonObject data = response.data.toObject();
            if (!isResult(data)) {
                if (errorBlock)
                    errorBlock(groupBuyDetailFailure(response.message));
                return;
            }
            if (self->detailModel)
                self->detailModel->autoGoodStatus = wanted;
            if (successBlock)
                successBlock(data);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(groupBuyDetailFailure(response.message));
        });
}

bool ECGroupBuyActivityDetailViewModel::flipFoldedRow(qsizetype group, qsizetype row)
{
    if (group < 0 || group >= keyValues.size() || row < 0 || row >= keyValues.at(group).size())
        return false;
    ECGroupBurActivityDetailCellModel &model = keyValues[group][row];
    model.isSelect = !model.isSelect;
    return true;
}

ECGroupBuyActivityListGoodsModel *ECGroupBuyActivityDetailViewModel::goodsAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return static_cast<ECGroupBuyActivityListGoodsModel *>(dataList().at(row).get());
}

qsizetype ECGroupBuyActivityDetailViewModel::rowOfGoods(const QString &goodsId) const
{
    for (qsizetype row = 0; row < dataList().size(); ++row) {
        if (goodsAt(row)->goodsId == goodsId)
            return row;
    }
    return -1;
}

void ECGroupBuyActivityDetailViewModel::requestLeaderUserContentSuccessBlock(std::function<void()> successBlock,
                                                                           Message errorBlock)
{
    const QVariantMap params{{QStringLiteral("communityId"), store.workbenchId}, {QStringLiteral("activityId"), activityId}};
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(UserContentApi), requestVCName(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const QJsonObject data = response.data.toObject();
            self->canBeModify = data.value(QStringLiteral("canBeModify")).toBool();
            const QJsonObject content = data.value(QStringLiteral("userContent")).toObject();
            if (content.contains(QStringLiteral("userContentItems"))) {
                self->userFillAray = QNModelMapper::mapList<ECGroupBuyActivityDetailUserFillModel>(
                    content.value(QStringLiteral("userContentItems")).toArray());
            } else if (errorBlock) {
                errorBlock(QString());
            }
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

void ECGroupBuyActivityDetailViewModel::requestaddLeaderUserWriteContentSuccessBlock(std::function<void()> successBlock,
                                                                                   Message errorBlock)
{
    QVariantList items;
    for (const ECGroupBuyActivityDetailUserFillModel &item : std::as_const(userFillAray))
        items << item.toJson().toVariantMap();
    const QVariantMap params{{QStringLiteral("communityId"), store.workbenchId},
                             {QStringLiteral("activityId"), activityId},
                             {QStringLiteral("userContent"), QVariantMap{{QStringLiteral("userContentItems"), items}}}};
    ECChangeRequest::postWithLumexorUrl(
        AddUserContentApi, requestVCName(), params,
        [successBlock](const PZNetworkResponseModel &) {
            if (successBlock)
                successBlock();
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECGroupBuyActivityDetailViewModel.cpp"
