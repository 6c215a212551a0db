/*
 * Both requests first ask for the customer's tag-system status, and that one answer then picks the
 * back end, the parameter names and the shape expected in return. Loading replaces or extends
 * dataList and reports whether more pages remain; removal reduces two differently shaped answers
 * to one bool. A ticket of m_loadRequests drops an overtaken load at each asynchronous step, while
 * removals carry no ticket and share m_deleteAction, which is settled once the outcome is known.
 */
#include "ECMyCustomerDetailLabelViewModel.h"

#include "ECCustomerPublicViewModel.h"
#include "ECMyCustomerDetailLabelDataModel.h"
#include "ECMyCustomerDetailLabelDeleteDataModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

namespace {
QString detailLabelUnreadable()
{
    return QStringLiteral("标签数据异常，请稍后重试");
}

// A missing or null list counts as a page without tags, so a customer with none is no error; an
// object, string or number under the key makes the answer unreadable.
bool detailLabelIsList(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull() || value.isArray();
}
} // namespace

ECMyCustomerDetailLabelViewModel::ECMyCustomerDetailLabelViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECMyCustomerDetailLabelViewModel::~ECMyCustomerDetailLabelViewModel() = default;

// Null for an index outside the list, so a table row that outlived a reload can be passed in. The
// cast is unchecked: dataList may hold nothing but ECMyCustomerDetailLabelPageListModel objects.
ECMyCustomerDetailLabelRow ECMyCustomerDetailLabelViewModel::rowAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECMyCustomerDetailLabelPageListModel>(dataList().at(index));
}

void ECMyCustomerDetailLabelViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Taken before the status is asked, so a newer load overtakes this one even while its status
    // is still pending.
    const QNLatestRequest::Ticket generation = m_loadRequests.next();
    QPointer<ECMyCustomerDetailLabelViewModel> self(this);
    ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().requestCustomerUpgradeType(
        [self, generation, isHeader, completeBlock, errorBlock](qint64 status) {
            // An overtaken load ends silently, calling neither block; the caller hears from the
            // newer load instead.
            if (!self || !generation.isLatest())
                return;
            const bool upgraded = status == ECCustomerPublicViewModel::StatusTagSystem2;
            QVariantMap params = self->getPageBeanParamIsHeader(isHeader);
            // queryWid is read here, once the status has answered, not when the load was asked
            // for.
            params.insert(upgraded ? QStringLiteral("customerWid") : QStringLiteral("queryWid"), self->queryWid);
            auto success = [self, generation, isHeader, upgraded, completeBlock, errorBlock](const QNResponse &response) {
                if (!self || !generation.isLatest())
                    return;
                const QJsonObject data = response.data.toObject();
                // The name check above the mapping covers both lists, but the list check looks
                // only at the key of the back end that was asked.
                const QString key = upgraded ? QStringLiteral("userTagInfoList") : QStringLiteral("pageList");
                // A tag is its name (a tag without one is a blank chip), the total a number.
                static const QNModelShape::Needs needs{
                    {QStringLiteral("pageList.tagName"), QStringLiteral("userTagInfoList.tagName")}, {QStringLiteral("totalCount")}, {}};
                if (!QNModelShape::readable<ECMyCustomerDetailLabelDataModel>(response.data, needs)
                    || !detailLabelIsList(data.value(key))) {
                    // Nothing in dataList has been touched yet, so the rows already shown survive
                    // an unreadable answer.
                    QNSVP::showSVPWithType(1, detailLabelUnreadable(), 2, true, nullptr);
                    self->noteUnreadableAnswer();
                    if (errorBlock)
                        errorBlock();
                    return;
                }
                const auto page = QNModelMapper::map<ECMyCustomerDetailLabelDataModel>(data);
                // Cleared only after the answer has proved readable; clearing when the refresh
                // starts would lose the rows on a failure. A further page skips this and appends.
                if (isHeader)
                    self->dataList().clear();
                // Each load wraps its tags in new shared objects, so the same tag has another
                // pointer after a refresh. Code that must recognise a tag across loads has to
                // compare its ids.
                for (const ECMyCustomerDetailLabelPageListModel &row : upgraded ? page.userTagInfoList : page.pageList)
                    self->dataList().append(std::make_shared<ECMyCustomerDetailLabelPageListModel>(row));
                // The count passed is that of all rows held, earlier pages included, because
                // totalCount covers the whole list and not one page.
                if (completeBlock)
                    completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), page.totalCount));
            };
            auto failure = [self, generation, errorBlock](const QNResponse &, const PZNetworkError &error) {
                if (!self || !generation.isLatest())
                    return;
                self->noteUnreadableAnswer(error);
                if (errorBlock)
                    errorBlock();
            };
            if (upgraded)
                ECService::postWithLumexorUrl(QString::fromLatin1(TagAttrByUserApi), self->requestVCName(), params, success, failure);
            else
                ECService::postWithUrl(QString::fromLatin1(CustomerTagListPath), self->requestVCName(), params, success, failure);
        });
}

void ECMyCustomerDetailLabelViewModel::deleteCustomerTagSuccessBlock(std::function<void(bool)> successBlock,
                                                                      std::function<void(const QString &)> errorBlock)
{
    // What was prepared now, whatever the lists hold when the status answers.
    const QVariantList ids = tagIds;
    const QVariantList entries = listRemoveUserTagInfo;
    const QVariantList body{queryWid, ids, entries};
    // The body stands for the removal (customer, tags and entries). It is given before requestId()
    // is read below, so that the id belongs to this removal.
    m_deleteAction.sendsBody(body);
    QPointer<ECMyCustomerDetailLabelViewModel> self(this);
    ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().requestCustomerUpgradeType(
        [self, ids, entries, successBlock, errorBlock](qint64 status) {
            if (!self)
                return;
            const bool upgraded = status == ECCustomerPublicViewModel::StatusTagSystem2;
            auto failure = [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
                if (!self)
                    return;
                // A refusal is the server's answer; a lost answer keeps the id for the resend.
                if (!PZNetworkServiceManager::isAnswerLost(response))
                    self->m_deleteAction.settle();
                // Stored before errorBlock runs, because the tab reads lastFailure inside that
                // block to decide between a refusal and a lost answer.
                self->lastFailure = response;
                if (errorBlock)
                    errorBlock(QString());
            };
            const QString requestId = self->m_deleteAction.requestId();
            if (upgraded) {
                const QVariantMap params{{QStringLiteral("customerWid"), self->queryWid},
                                         {QStringLiteral("listRemoveUserTagInfo"), entries}};
                ECChangeRequest::postWithLumexorUrl(
                    RemoveUserTagApi, self->requestVCName(), requestId, params,
                    [self, successBlock](const QNResponse &response) {
                        if (!self)
                            return;
                        // Settled ahead of the check for a block, so the action ends even when
                        // nobody listens. An answer of false settles it too: the outcome is known,
                        // and only a lost answer leaves the id in use.
                        self->m_deleteAction.settle();
                        if (!successBlock)
                            return;
                        QVariant out = false;
                        // This back end answers with a bare value. It counts as removed only if it
                        // converts to bool and is true; a value that cannot be converted is
                        // reported as false, like a refusal.
                        successBlock(QNModelMapper::convert(response.data, QMetaType::fromType<bool>(), out) && out.toBool());
                    },
                    failure);
                return;
            }
            const QVariantMap params{{QStringLiteral("customerWid"), self->queryWid}, {QStringLiteral("tagIds"), ids}};
            ECChangeRequest::postWithUrl(
                DeleteCustomerTagPath, self->requestVCName(), requestId, params,
                [self, successBlock](const QNResponse &response) {
                    if (!self)
                        return;
                    self->m_deleteAction.settle();
                    if (!successBlock)
                        return;
                    // The older back end wraps its result in an object, hence the mapped model
                    // here instead of the plain conversion above. toObject() turns data of another
                    // kind into an empty object, so the mapper is handed an object either way.
                    successBlock(QNModelMapper::map<ECMyCustomerDetailLabelDeleteDataModel>(response.data.toObject()).isSuccess);
                },
                failure);
        });
}

#include "moc_ECMyCustomerDetailLabelViewModel.cpp"
