#include "ECActivityDetailViewModel.h"

#include "ECPagedListSupport.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

namespace {
QString rkDetailFailureText(const PZNetworkResponseModel &response, const PZNetworkError &error)
{
    return response.message.isEmpty() ? error.localizedDescription : response.message;
}

bool rkDetailIsObjectOrNothing(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull() || value.isObject();
}
} // namespace

ECActivityDetailViewModel::ECActivityDetailViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECActivityDetailViewModel::malformedMessage() { return QStringLiteral("活动数据格式错误，请稍后重试"); }

ECActivityDetailModelPtr ECActivityDetailViewModel::detailModel()
{
    if (!m_detailModel)
        m_detailModel = std::make_shared<ECActivityDetailModel>();
    return m_detailModel;
}

ECactivityRankPersonalModelPtr ECActivityDetailViewModel::personalModel()
{
    if (!m_personalModel)
        m_personalModel = std::make_shared<ECactivityRankPersonalModel>();
    return m_personalModel;
}

ECactivityRankInfoModelPtr ECActivityDetailViewModel::rankAt(qsizetype row) const
{
    return ECPagedListSupport::rowAt<ECactivityRankInfoModel>(*this, row);
}

QVariantMap ECActivityDetailViewModel::configParams() const
{
    QVariantMap params;
    if (activityId)
        params.insert(QStringLiteral("activityId"), *activityId);
    return params;
}

QVariantMap ECActivityDetailViewModel::rankListParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    QVariantMap query;
    if (activityId)
        query.insert(QStringLiteral("activityId"), *activityId);
    if (rankType)
        query.insert(QStringLiteral("rankType"), *rankType);
    if (cycleActivityId)
        query.insert(QStringLiteral("cycleActivityId"), *cycleActivityId);
    params.insert(QStringLiteral("queryParameter"), query);
    return params;
}

void ECActivityDetailViewModel::requestActivityDetailConfigSuccessBlock(DetailSuccessBlock successBlock,
                                                                        MessageErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_configRequests.next();
    QPointer<ECActivityDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        kConfigApi, requestVCName(), configParams(),
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (self && !generation.isLatest())
                return;
            // The detail is at least the activity's id (the list is asked for it) and its status
            // (which governs the whole page), its figures numbers and its titles plain: anything
            // less, or no data, is no activity to show. No rankings is an activity without a
            // switch, a bar or a list.
            static const QNModelShape::Needs needs{
                {QStringLiteral("activityId"), QStringLiteral("status")},
                {QStringLiteral("activityId"), QStringLiteral("status"), QStringLiteral("startDate"),
                 QStringLiteral("endDate"), QStringLiteral("rankConfigList.rankType")},
                {QStringLiteral("topicTitle"), QStringLiteral("rankConfigList.rankTypeDesc")}};
            if (!QNModelShape::readable<ECActivityDetailModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, malformedMessage(), 2, true, nullptr);
                if (errorBlock)
                    errorBlock(malformedMessage());
                return;
            }
            const auto detail = std::make_shared<ECActivityDetailModel>(
                QNModelMapper::map<ECActivityDetailModel>(response.data.toObject()));
            // Held weakly: a page gone before the answer stores nothing, yet is still told.
            if (self)
                self->m_detailModel = detail;
            if (successBlock)
                successBlock(detail);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (self && !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(rkDetailFailureText(response, error));
        });
}

bool ECActivityDetailViewModel::handleRankListAnswer(const QJsonValue &data, bool isHeader)
{
    // A rank row is at least its place, its figures numbers and its names plain; the page of
    // rows must be there (no data is no ranking to show). A page without its list holds no rows
    // ("暂无数据"); a missing total is 0.
    static const QNModelShape::Needs needs{
        {QStringLiteral("paginationData"), QStringLiteral("paginationData.pageList.rankNum")},
        {QStringLiteral("paginationData.totalCount"), QStringLiteral("paginationData.pageList.rankNum"),
         QStringLiteral("paginationData.pageList.rankAmount"), QStringLiteral("paginationData.pageList.openCardNum"),
         QStringLiteral("personalData.rankNum"), QStringLiteral("personalData.rankAmount")},
        {QStringLiteral("paginationData.pageList.guiderName"), QStringLiteral("paginationData.pageList.homeName"),
         QStringLiteral("personalData.guidername"), QStringLiteral("personalData.homeName")}};
    if (!QNModelShape::readable<ECactivityRankListModel>(data, needs))
        return false;
    const QJsonObject object = data.toObject();
    const QJsonValue personal = object.value(QStringLiteral("personalData"));
    const QJsonValue pagination = object.value(QStringLiteral("paginationData"));
    if (!rkDetailIsObjectOrNothing(personal) || !rkDetailIsObjectOrNothing(pagination))
        return false;
    const QJsonValue list = pagination.toObject().value(QStringLiteral("pageList"));
    if (!(list.isUndefined() || list.isNull() || list.isArray()))
        return false;

    const auto answer = QNModelMapper::map<ECactivityRankListModel>(object);
    totalCount = answer.paginationData.totalCount;
    if (isHeader)
        dataList().clear();
    for (const ECactivityRankInfoModel &row : answer.paginationData.pageList)
        dataList().append(std::make_shared<ECactivityRankInfoModel>(row));
    // No own record in the answer: the next read makes an empty one (not ranked).
    m_personalModel = personal.isObject() ? std::make_shared<ECactivityRankPersonalModel>(answer.personalData)
                                          : ECactivityRankPersonalModelPtr();
    return true;
}

void ECActivityDetailViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    ECPagedListSupport::postCountedWithLumexorUrl(
        this, m_listRequests, kRankListApi, rankListParams(isHeader),
        [this, isHeader](const QJsonValue &data) { return handleRankListAnswer(data, isHeader); }, totalCount,
        malformedMessage(), std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECActivityDetailViewModel.cpp"
