/*
 * Loads one revisit task's customers page by page into the inherited dataList and sends the
 * requests made for a single row. loadDatas joins the base class's paging values with the search
 * text and the two task fields, and its reader replaces or extends the rows and tells whether more
 * remain. The visit call is a change request whose id comes from m_call and whose lost answer is
 * judged by a re-read, while the visit setting and the message go through ECService without
 * either. The view model is held by QPointer in the callbacks, since an answer can come after the
 * page has gone.
 */
#include "ECRevisitAllCustomerViewModel.h"

#include "ECRevisitSettingModel.h"
#include "ECService.h"
#include "ECVisitedCustomerReread.h"
#include "QNDispatch.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECRevisitAllCustomerViewModel::ECRevisitAllCustomerViewModel(QObject *parent) : ECCusmainBaseViewModel(parent) {}

ECRevisitAllCustomerModelPtr ECRevisitAllCustomerViewModel::customerAt(qsizetype row) const
{
    // A row outside the list gives a null pointer: with 10 rows loaded, both -1 and 10 do. Callers
    // test the result instead of the index.
    if (row < 0 || row >= dataList().size())
        return {};
    // The cast is not checked at run time. It holds because loadDatas appends nothing but
    // ECRevisitAllCustomerModel, so a row of another type must not be put into dataList.
    return std::static_pointer_cast<ECRevisitAllCustomerModel>(dataList().at(row));
}

void ECRevisitAllCustomerViewModel::copySearchStateTo(ECCusmainBaseViewModel *copy) const
{
    ECCusmainBaseViewModel::copySearchStateTo(copy);
    // The base state is copied for whatever list is given, the task fields only when the copy is
    // of this class or a subclass. Without them the copy would ask for task 0 with status 0.
    if (auto *list = qobject_cast<ECRevisitAllCustomerViewModel *>(copy)) {
        list->cyclicQuestId = cyclicQuestId;
        list->visitStatus = visitStatus;
    }
}

void ECRevisitAllCustomerViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QPointer<ECRevisitAllCustomerViewModel> self(this);
    // When this returns true the load ends here without a request. The block empties the rows and
    // the total together, so no old total stays behind beside an empty list.
    if (finishEmptySearch(
            [self] {
                if (!self)
                    return;
                self->dataList().clear();
                self->customerTotalCount = 0;
            },
            completeBlock))
        return;
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    // Null is tested, not emptiness: a null key means that no search was made and leaves the
    // parameter out.
    if (!searchKey.isNull())
        params.insert(QStringLiteral("customerSearch"), searchKey);
    params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    params.insert(QStringLiteral("visitStatus"), visitStatus);
    postList(kCustomerListApi, params,
             [self, isHeader](const QJsonValue &data) -> std::optional<bool> {
                 // A row is a customer (its wid, which its call and message go to); a page without
                 // rows or count is no customers.
                 static const QNModelShape::Needs needs{{QStringLiteral("pageList.customerWid")},
                                                        {QStringLiteral("totalCount"), QStringLiteral("pageList.customerWid")},
                                                        {}};
                 // The check comes before any change, so a page refused here leaves the rows and
                 // the total as they were.
                 if (!QNModelShape::readable<ECRevisitAllCustomerPageModel>(data, needs))
                     return std::nullopt;
                 auto page = QNModelMapper::map<ECRevisitAllCustomerPageModel>(data.toObject());
                 // The old rows go only once the new first page has been read; later pages are
                 // added behind the rows already there.
                 if (isHeader)
                     self->dataList().clear();
                 for (ECRevisitAllCustomerModel &customer : page.pageList) {
                     customer.fillDerived();
                     self->dataList().append(std::make_shared<ECRevisitAllCustomerModel>(customer));
                 }
                 self->customerTotalCount = page.totalCount;
                 // More pages remain while fewer rows are held than the total. With a total of 23
                 // and pages of 10, the list reports more at 10 and 20 rows and stops at 23.
                 return self->dataList().size() < self->customerTotalCount;
             },
             QStringLiteral("回访客户数据有误，请稍后重试"), completeBlock, errorBlock);
}

void ECRevisitAllCustomerViewModel::queryRevisitMethodsWithCompletion(
    std::function<void(const QStringList &methods, bool ok)> completion)
{
    QPointer<ECRevisitAllCustomerViewModel> self(this);
    if (!revisitMethods.isEmpty()) {
        // The kept methods are handed over through the dispatcher, so the completion does not run
        // inside this call and the caller sees the same order of events as with a request.
        QNDispatch::async(this, [self, completion] {
            if (self && completion)
                completion(self->revisitMethods, true);
        });
        return;
    }
    ECService::postWithLumexorUrl(
        kVisitSettingApi, requestVCName(), {},
        [self, completion](const QNResponse &response) {
            if (!self)
                return;
            // The modes are a list (a mode other than the three is skipped); any other setting is
            // told and no sheet opens.
            if (!QNModelShape::readable<ECRevisitSettingModel>(response.data)) {
                QNSVP::showSVPWithType(2, QStringLiteral("回访方式数据有误，请稍后重试"), 2, true, {});
                if (completion)
                    completion({}, false);
                return;
            }
            QStringList methods;
            // The methods keep the server's order: modes 3, 1, 9 give "送券", "打电话" and then "取消". A
            // missing visitMode reads as an empty array and gives no methods.
            for (const QJsonValue &mode : response.data.toObject().value(QStringLiteral("visitMode")).toArray()) {
                // Starts at 0, which matches no case, so an entry whose conversion leaves it
                // untouched is skipped like an unknown mode.
                QVariant number(qint64(0));
                QNModelMapper::convert(mode, QMetaType::fromType<qint64>(), number);
                switch (number.toLongLong()) {
                case 1:
                    methods << QStringLiteral("打电话");
                    break;
                case 2:
                    methods << QStringLiteral("发消息");
                    break;
                case 3:
                    methods << QStringLiteral("送券");
                    break;
                default:
                    break;
                }
            }
            // "取消" is added only beside a real method. Otherwise an empty setting would become a
            // non-empty list, and the test at the top of this function would keep it and never ask
            // again.
            if (!methods.isEmpty())
                methods << QStringLiteral("取消");
            self->revisitMethods = methods;
            if (completion)
                completion(methods, true);
        },
        [self, completion](const QNResponse &, const PZNetworkError &) {
            if (self && completion)
                completion({}, false);
        });
}

void ECRevisitAllCustomerViewModel::callActionWithCustomerWid(qint64 customerWid, std::function<void(bool)> completion)
{
    QPointer<ECRevisitAllCustomerViewModel> self(this);
    const QVariantMap params{{QStringLiteral("customerWids"), QVariantList{customerWid}}};
    ECChangeRequest::postWithLumexorUrl(
        kVisitCallApi, requestVCName(), m_call.idFor(params), params,
        [self, completion](const QNResponse &response) {
            if (!self)
                return;
            // m_call is told of the answer before the completion runs, here as in the failure
            // branch, so its record of the request is up to date for whatever the completion
            // starts.
            self->m_call.answered(response);
            if (!completion)
                return;
            // Only an explicit yes is a recorded call.
            QVariant recorded(false);
            // Data that is no object, or has no isSuccess, gives an undefined value here. A
            // request that succeeded can therefore still complete with false.
            QNModelMapper::convert(response.data.toObject().value(QStringLiteral("isSuccess")),
                                   QMetaType::fromType<bool>(), recorded);
            completion(recorded.toBool());
        },
        [self, customerWid, completion](const QNResponse &response, const PZNetworkError &) {
            if (!self)
                return;
            self->m_call.answered(response);
            // Takes three blocks: how to look for the customer among the task's visited ones, what
            // to do when the call proves recorded, and what to do when it does not.
            ECChangeRequest::recover(
                self, response,
                [self, customerWid](ECChangeRequest::FoundBlock found) {
                    if (self)
                        ECVisitedCustomerReread::find(self, self->requestVCName(), self->cyclicQuestId, customerWid, std::move(found));
                },
                [self, completion] {
                    // Settled before the completion, so that a further call started from there
                    // does not meet this one still open.
                    self->m_call.settle();
                    if (completion)
                        completion(true);
                },
                [completion](const QString &lostText) {
                    // An empty text means there is nothing to show; the completion still gets
                    // false.
                    if (!lostText.isEmpty())
                        QNSVP::showSVPWithType(2, lostText, 2, true, {});
                    if (completion)
                        completion(false);
                });
        });
}

void ECRevisitAllCustomerViewModel::sendMessageWithCustomerWid(qint64 customerWid, std::function<void(bool)> completion)
{
    // Unlike the visit call, this takes no id from m_call and has no re-read, so a failure is
    // passed on as false at once.
    QPointer<ECRevisitAllCustomerViewModel> self(this);
    // answer unjudged: only its success is read, nothing of its data
    ECService::postWithUrl(
        kCustomerMessagePath, requestVCName(),
        {{QStringLiteral("customerWid"), customerWid}, {QStringLiteral("terminal"), 2}},
        [self, completion](const QNResponse &) {
            if (self && completion)
                completion(true);
        },
        [self, completion](const QNResponse &, const PZNetworkError &) {
            if (self && completion)
                completion(false);
        });
}

#include "moc_ECRevisitAllCustomerViewModel.cpp"
