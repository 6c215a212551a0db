/*
 * Loads a customer's groups, addresses and face records, checks the shape of each answer and only
 * then replaces or extends what is held. Groups and addresses draw their tickets from m_requests,
 * so any new load of either kind outdates those in flight, while face records have their own
 * counter. An outdated answer changes nothing and calls neither of its blocks. Callbacks hold the
 * view model through a QPointer, since it may be destroyed before the answer comes.
 */
#include "ECCustomerBasicInfoViewModel.h"

#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNString.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QPointer>

#include <memory>

namespace {
const QString kBasicInfoKeyValueApi = QStringLiteral("VAVIrezorir.Customer.BasicInfoKeyValue");
const QString kBasicInfoAddressApi = QStringLiteral("ZODud.Customer.BasicInfoAddress");
const QString kBasicInfoFigureApi = QStringLiteral("ZODud.guideCustomer.queryUserFigureInfo");
// A success whose data is no object is an answer this page cannot read.
const QString kBasicInfoMalformed = QStringLiteral("客户资料数据异常，请稍后重试");

} // namespace

// Shared by the group and address loads. An unreadable answer goes out both as a signal and to the
// caller's block, whereas a failed request reaches the block alone.
void ECCustomerBasicInfoViewModel::reportMalformed(const MessageBlock &errorBlock)
{
    emit malformedAnswer(kBasicInfoMalformed);
    if (errorBlock)
        errorBlock(kBasicInfoMalformed);
}

ECCustomerBasicInfoViewModel::ECCustomerBasicInfoViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECCustomerBasicInfoViewModel::setNextStartCursorId(const QString &cursor)
{
    // An answer without a cursor leaves the last one in place, so the cursor does not show whether
    // more pages exist; m_hasNext does.
    if (QNString::isEmpty(cursor))
        return;
    m_nextStartCursorId = cursor;
}

// The key is a parameter because the requests name the same customer differently: "queryWid" for
// groups and face records, "customerWid" for addresses.
QVariantMap ECCustomerBasicInfoViewModel::widParams(const char *key) const
{
    return {{QString::fromLatin1(key), queryWid}};
}

void ECCustomerBasicInfoViewModel::queryCustomerBasicInfo(bool isHeader, HasNextBlock completeBlock, ErrorBlock errorBlock)
{
    // One ticket serves both requests of a refresh. Taking a second one for the addresses would
    // outdate the groups request at once.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECCustomerBasicInfoViewModel> self(this);
    if (!isHeader) {
        addresses(generation, false,
                  [self, completeBlock] {
                      if (self && completeBlock)
                          completeBlock(self->m_hasNext);
                  },
                  [errorBlock](const QString &) {
                      if (errorBlock)
                          errorBlock();
                  });
        return;
    }
    // Both requests are in flight together; the completion runs once, after the second answer.
    auto pending = std::make_shared<int>(2);
    const auto leave = [self, pending, completeBlock] {
        if (--*pending > 0 || !self)
            return;
        if (completeBlock)
            completeBlock(self->m_hasNext);
    };
    // A failure counts down just like a success, so one failed request cannot hold back the
    // completion; its message is dropped here.
    keyValues(generation, leave, [leave](const QString &) { leave(); });
    addresses(generation, true, leave, [leave](const QString &) { leave(); });
}

void ECCustomerBasicInfoViewModel::queryCustomerDetailKeyValuesSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    // Takes a fresh ticket from the page's own counter, so calling this during a refresh drops
    // that refresh's answers.
    keyValues(m_requests.next(), std::move(successBlock), std::move(errorBlock));
}

void ECCustomerBasicInfoViewModel::queryAdressInfo(bool isHeader, SuccessBlock successBlock, MessageBlock errorBlock)
{
    addresses(m_requests.next(), isHeader, std::move(successBlock), std::move(errorBlock));
}

void ECCustomerBasicInfoViewModel::keyValues(const QNLatestRequest::Ticket &generation, SuccessBlock successBlock, MessageBlock errorBlock)
{
    QPointer<ECCustomerBasicInfoViewModel> self(this);
    ECService::postWithLumexorUrl(
        kBasicInfoKeyValueApi, requestVCName(), widParams("queryWid"),
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The groups and their rows of their kinds; any other answer is told.
            if (!QNModelShape::readable<ECCustomerBasicInfoDataModel>(response.data)) {
                self->reportMalformed(errorBlock);
                return;
            }
            const auto data = QNModelMapper::map<ECCustomerBasicInfoDataModel>(response.data.toObject());
            // Replaces the groups as a whole; a rejected answer has returned above, so the old
            // ones stay.
            self->m_groupInfoList = data.groupInfoList;
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECCustomerBasicInfoViewModel::addresses(const QNLatestRequest::Ticket &generation, bool isHeader, SuccessBlock successBlock,
                                             MessageBlock errorBlock)
{
    QVariantMap params = widParams("customerWid");
    params.insert(QStringLiteral("size"), kAddressPageSize);
    // A refresh never sends the cursor; it is kept for the pages after it.
    if (!isHeader && !m_nextStartCursorId.isEmpty())
        params.insert(QStringLiteral("nextStartCursorId"), m_nextStartCursorId);
    QPointer<ECCustomerBasicInfoViewModel> self(this);
    ECService::postWithLumexorUrl(
        kBasicInfoAddressApi, requestVCName(), params,
        [self, generation, isHeader, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The addresses of their kinds and the paging flag; any other answer is told.
            if (!QNModelShape::readable<ECCustomerBasicInfoDataModel>(response.data)) {
                self->reportMalformed(errorBlock);
                return;
            }
            const QJsonObject object = response.data.toObject();
            // Accepts true, a non-zero number or a text such as "true"; a missing flag reads as
            // false and ends the paging.
            self->m_hasNext = object.value(QStringLiteral("hasNext")).toVariant().toBool();
            self->setNextStartCursorId(QNModelMapper::textOf(object.value(QStringLiteral("nextStartCursorId"))));
            const auto data = QNModelMapper::map<ECCustomerBasicInfoDataModel>(object);
            // The old addresses go only once the new answer has proved readable. A further page
            // skips this and is appended: 20 held plus 20 new gives 40.
            if (isHeader)
                self->m_addressList.clear();
            for (const ECCustomerBasicInfoAddressListModel &address : data.addressList)
                self->m_addressList.append(std::make_shared<ECCustomerBasicInfoAddressListModel>(address));
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECCustomerBasicInfoViewModel::requestQuestCustomerFaceInfoWithCompletion(std::function<void(bool success)> completion)
{
    QPointer<ECCustomerBasicInfoViewModel> self(this);
    // Only a non-empty list is reused, so a customer without face records is asked for again.
    if (m_faceInfoArray && !m_faceInfoArray->isEmpty()) {
        // Queued so that the completion never runs before this method has returned, as with a
        // network answer. With this as the context, it is dropped if the view model is destroyed
        // first.
        QMetaObject::invokeMethod(
            this, [completion] { if (completion) completion(true); }, Qt::QueuedConnection);
        return;
    }
    const QNLatestRequest::Ticket generation = m_faceRequests.next();
    ECService::postWithLumexorUrl(
        kBasicInfoFigureApi, requestVCName(), widParams("queryWid"),
        [self, generation, completion](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonValue figures = response.data.toObject().value(QStringLiteral("figureInfoList"));
            // An answer without any data is let through and treated as having no records, but data
            // that is present must be an object. The test is needed because toObject() turns any
            // other value into an empty object.
            if ((!response.data.isObject() && response.hasData())
                || !QNModelShape::optionalRowsFit(figures, ECCustomerFaceInfoModel::staticMetaObject)) {
                emit self->malformedAnswer(kBasicInfoMalformed);
                if (completion)
                    completion(false);
                return;
            }
            self->m_faceInfoArray = QNModelMapper::mapList<ECCustomerFaceInfoModel>(
                response.data.toObject().value(QStringLiteral("figureInfoList")).toArray());
            if (completion)
                completion(true);
        },
        [self, generation, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (completion)
                completion(false);
        });
}

#include "moc_ECCustomerBasicInfoViewModel.cpp"
