#include "ECGroupBuyActivityListViewModel.h"

#include "ECGroupBuyListRows.h"

#include "ECCollectionDataViewModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
const char *const kGbaListUnreadable = "活动列表数据有误，请稍后重试";

// A page is its activities and its total, each activity its id (the row is found again and
// opened by it); anything less is no list of them. A row without its name shows an empty
// title; a name is plain text.
bool gbaListReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList"), QStringLiteral("totalCount"), QStringLiteral("pageList.activityId")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.activityState")},
        {QStringLiteral("pageList.activityName")}};
    return QNModelShape::readableRows<ECGroupBuyActivityListModel>(data, QStringLiteral("pageList"), needs);
}
} // namespace

ECGroupBuyActivityListViewModel::ECGroupBuyActivityListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECGroupBuyActivityListViewModel::~ECGroupBuyActivityListViewModel() = default;

QVariantMap ECGroupBuyActivityListViewModel::queryParameter() const
{
    return {{QStringLiteral("communityId"), store.workbenchId}, {QStringLiteral("status"), type}};
}

QVariantMap ECGroupBuyActivityListViewModel::listBody(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryParameter"), queryParameter());
    return params;
}

QVariantMap ECGroupBuyActivityListViewModel::singleBody() const
{
    QVariantMap query = queryParameter();
    query.insert(QStringLiteral("activityId"), activityId);
    return {{QStringLiteral("pageIndex"), QStringLiteral("1")},
            {QStringLiteral("pageSize"), QStringLiteral("1")},
            {QStringLiteral("queryParameter"), query}};
}

void ECGroupBuyActivityListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECGroupBuyActivityListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), listBody(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            // An answer overtaken by a later load must not replace newer rows.
            if (!self || !generation.isLatest())
                return;
            // An answer it cannot read is told; the activities shown stay.
            if (!gbaListReadable(response.data)) {
                QNSVP::showSVPWithType(2, QString::fromUtf8(kGbaListUnreadable), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            auto data = ECGroupBuyActivityListDataModel::readJson(response.data.toObject());
            if (isHeader) {
                self->loadTotalCount = 0;
                self->dataList().clear();
            }
            self->loadTotalCount += qint32(data.pageList.size());
            for (ECGroupBuyActivityListModel &row : data.pageList)
                self->dataList().append(std::make_shared<ECGroupBuyActivityListModel>(std::move(row)));
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->loadTotalCount, data.totalCount));
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

void ECGroupBuyActivityListViewModel::loadSingleActiveityInfoSuccessBlock(std::function<void()> successBlock,
                                                                         std::function<void(const QString &)> failBlock)
{
    QPointer<ECGroupBuyActivityListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), singleBody(),
        [self, successBlock, failBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The activity read again after its page closed: one it cannot read leaves the row as
            // it is.
            if (!gbaListReadable(response.data)) {
                QNSVP::showSVPWithType(2, QString::fromUtf8(kGbaListUnreadable), 2, true, nullptr);
                if (failBlock)
                    failBlock(QString::fromUtf8(kGbaListUnreadable));
                return;
            }
            const auto data = ECGroupBuyActivityListDataModel::readJson(response.data.toObject());
            self->activityModel = data.pageList.isEmpty()
                ? nullptr
                : std::make_shared<ECGroupBuyActivityListModel>(data.pageList.first());
            if (successBlock)
                successBlock();
        },
        [self, failBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && failBlock)
                failBlock(response.message);
        });
}

void ECGroupBuyActivityListViewModel::collectionDatElementid(const QString &elementid)
{
    const auto user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    const QVariantMap dot{{QStringLiteral("tuanleaderwid"),
                           QNModelMapper::textOf(user ? user->value(QStringLiteral("wid")) : QVariant())}};
    // (a QVariantMap, so the optional parameter set is not built from a braced list)
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("grouppurchaselisting"), elementid, dot);
}

ECGroupBuyActivityListModelPtr ECGroupBuyActivityListViewModel::activityAt(qsizetype row) const
{
    return ECGroupBuyListRows::at<ECGroupBuyActivityListModel>(dataList(), row);
}

qsizetype ECGroupBuyActivityListViewModel::rowOfActivity(const QString &id) const
{
    return ECGroupBuyListRows::rowOf(dataList(), &ECGroupBuyActivityListModel::activityId, id);
}

bool ECGroupBuyActivityListViewModel::replaceActivity(const QString &id, const ECGroupBuyActivityListModelPtr &row)
{
    return ECGroupBuyListRows::replace(dataList(), &ECGroupBuyActivityListModel::activityId, id, row);
}

#include "moc_ECGroupBuyActivityListViewModel.cpp"
