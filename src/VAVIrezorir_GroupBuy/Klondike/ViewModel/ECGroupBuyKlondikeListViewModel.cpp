/*
 * Builds the request bodies for the solitaire list and turns the answers into list rows, a single
 * re-read row, or a text for the caller. A page load takes a ticket, posts, checks the answer's
 * shape, maps it, and only then touches dataList and loadTotalCount. The other three requests take
 * no ticket and leave the list alone; they read grouponId at the moment of the call, so the caller
 * sets it first. The answer handlers hold the view model through a QPointer and call no block once
 * it is destroyed.
 */
#include "ECGroupBuyKlondikeListViewModel.h"

#include "ECGroupBuyListRows.h"

#include "ECGroupBuyUpdateAttentionViewModel.h"
#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

ECGroupBuyKlondikeListViewModel::ECGroupBuyKlondikeListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECGroupBuyKlondikeListViewModel::~ECGroupBuyKlondikeListViewModel() = default;

QVariantMap ECGroupBuyKlondikeListViewModel::listBody(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    // type is read when the body is built, so a change of state must come before the load it is
    // meant for.
    params.insert(QStringLiteral("queryParameter"), QVariantMap{{QStringLiteral("grouponStatus"), type}});
    return params;
}

QVariantMap ECGroupBuyKlondikeListViewModel::singleBody() const
{
    QVariantMap query{{QStringLiteral("grouponStatus"), type}};
    // Without an id only the status is sent, and the answer's first row is then whichever
    // solitaire of that state the server lists first.
    if (!grouponId.isEmpty())
        query.insert(QStringLiteral("grouponId"), grouponId);
    // The paging values are written out here instead of coming from getPageBeanParamIsHeader, so
    // the re-read does not depend on how far the list has been paged.
    return {{QStringLiteral("pageIndex"), QStringLiteral("1")},
            {QStringLiteral("pageSize"), QStringLiteral("1")},
            {QStringLiteral("queryParameter"), query}};
}

QVariantMap ECGroupBuyKlondikeListViewModel::grouponBody() const
{
    QVariantMap body;
    // An empty id is left out altogether, so the server sees a missing key and not an empty one.
    if (!grouponId.isEmpty())
        body.insert(QStringLiteral("grouponId"), grouponId);
    return body;
}

void ECGroupBuyKlondikeListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Each load makes the tickets before it stale. If a refresh starts while the second page is
    // still on its way, the late answer is dropped in either handler and neither of its blocks
    // runs, so a caller cannot count on one callback per load.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECGroupBuyKlondikeListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), listBody(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // A solitaire is the one its actions name (its id); a page without solitaires is none.
            // Anything else is told and the rows shown stay.
            static const QNModelShape::Needs needs{{QStringLiteral("pageList.grouponId")}, {QStringLiteral("totalCount")}, {}};
            if (!QNModelShape::readable<ECGroupBuyKlondikeListDataModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("接龙数据有误，请稍后重试"), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto data = QNModelMapper::map<ECGroupBuyKlondikeListDataModel>(response.data.toObject());
            // A header load starts the list again, and any other load appends to it. The count is
            // reset together with the rows because it is compared with the total of the whole tab.
            if (isHeader) {
                self->loadTotalCount = 0;
                self->dataList().clear();
            }
            // Counts what the server sent, not what dataList holds. After two pages of 10 it is 20
            // and stays 20 when replaceGroupon drops a row, so a totalCount of 20 is compared with
            // 20 and not with 19.
            self->loadTotalCount += qint32(data.pageList.size());
            // Every row is copied into a shared object of its own, so a row pointer held elsewhere
            // outlives the clearing of the list by a later refresh.
            for (const ECGroupBuyKlondikeListModel &row : data.pageList)
                self->dataList().append(std::make_shared<ECGroupBuyKlondikeListModel>(row));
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

// Only loadSingleModel is set here; the caller puts the result into the list with replaceGroupon.
// As no ticket is taken, a page load under way stays the latest one and its answer still counts.
void ECGroupBuyKlondikeListViewModel::loadSingleGrouponInfoSuccessBlock(std::function<void()> successBlock,
                                                                       std::function<void(const QString &)> failBlock)
{
    QPointer<ECGroupBuyKlondikeListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), singleBody(),
        [self, successBlock, failBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            static const QNModelShape::Needs needs{{QStringLiteral("pageList.grouponId")}, {QStringLiteral("totalCount")}, {}};
            if (!QNModelShape::readable<ECGroupBuyKlondikeListDataModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("接龙数据有误，请稍后重试"), 2, true, nullptr);
                // The message above has already told the user, so the block gets an empty text; a
                // failed request passes on response.message instead.
                if (failBlock)
                    failBlock(QString());
                return;
            }
            const auto data = QNModelMapper::map<ECGroupBuyKlondikeListDataModel>(response.data.toObject());
            // An empty page is a success with a null model, and replaceGroupon takes that null as
            // the order to drop the row. A refused or failed answer does not get here and leaves
            // the value of an earlier re-read in place, so read loadSingleModel only from
            // successBlock.
            self->loadSingleModel = data.pageList.isEmpty()
                ? nullptr
                : std::make_shared<ECGroupBuyKlondikeListModel>(data.pageList.first());
            if (successBlock)
                successBlock();
        },
        [self, failBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && failBlock)
                failBlock(response.message);
        });
}

void ECGroupBuyKlondikeListViewModel::confirmGoodsRequestSuccessBlock(std::function<void(const QString &)> successBlock,
                                                                     std::function<void(const QString &)> errorBlock)
{
    QPointer<ECGroupBuyKlondikeListViewModel> self(this);
    // A lost answer is asked again under the receipt's id: received once and told so.
    ECChangeRequest::postWithLumexorUrl(
        SigningApi, requestVCName(), grouponBody(),
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // A present but false "isSucceed" is a refusal, never a confirmation.
            if (ECGroupBuyUpdateAttentionViewModel::isSucceed(response.data)) {
                if (successBlock)
                    successBlock(QStringLiteral("操作成功"));
            } else if (errorBlock) {
                // A refusal can still carry the message "success", which would mislead as an error
                // text. That and an empty message are replaced by the general failure text; other
                // messages go through as they are.
                errorBlock(response.message.isEmpty() || response.message == QLatin1String("success")
                               ? QStringLiteral("操作失败，请稍后重试")
                               : response.message);
            }
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        },
        ECChangeRequest::OnLostAnswer::AskAgain);
}

void ECGroupBuyKlondikeListViewModel::queryGrouponOrderInfoSuccessBlock(std::function<void(const QString &)> successBlock,
                                                                       std::function<void(const QString &)> errorBlock)
{
    QPointer<ECGroupBuyKlondikeListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(OrderInfoApi), requestVCName(), grouponBody(),
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The summary goes out in the leader's message as written: a plain text or nothing.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("goodsDesc")}};
            // Absent data is accepted and leads to the summary of a missing goodsDesc. Data that
            // is present must be an object, and a goodsDesc that is itself an object or an array
            // goes to errorBlock, since it could not be sent as a plain text.
            if (!QNJsonRead::absent(response.data)
                && !(response.data.isObject() && QNModelShape::meets(response.data.toObject(), needs)
                     && !response.data.toObject().value(QStringLiteral("goodsDesc")).isObject()
                     && !response.data.toObject().value(QStringLiteral("goodsDesc")).isArray())) {
                if (errorBlock)
                    errorBlock(QStringLiteral("接龙订单数据有误，请稍后重试"));
                return;
            }
            const QString summary =
                QNModelMapper::textOf(response.data.toObject().value(QStringLiteral("goodsDesc")));
            if (successBlock)
                successBlock(summary);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

ECGroupBuyKlondikeListModelPtr ECGroupBuyKlondikeListViewModel::klondikeAt(qsizetype row) const
{
    return ECGroupBuyListRows::at<ECGroupBuyKlondikeListModel>(dataList(), row);
}

qsizetype ECGroupBuyKlondikeListViewModel::rowOfGroupon(const QString &id) const
{
    return ECGroupBuyListRows::rowOf(dataList(), &ECGroupBuyKlondikeListModel::grouponId, id);
}

bool ECGroupBuyKlondikeListViewModel::replaceGroupon(const QString &id, const ECGroupBuyKlondikeListModelPtr &row)
{
    // The row is looked up by id and not by index, because a refresh or an earlier drop may have
    // moved it since the re-read was asked for. loadTotalCount is left as it is.
    return ECGroupBuyListRows::replace(dataList(), &ECGroupBuyKlondikeListModel::grouponId, id, row);
}

#include "moc_ECGroupBuyKlondikeListViewModel.cpp"
