/*
 * Turns server answers about one task into customer rows, sheet titles and yes-or-no revisit
 * outcomes. A list page is checked as a whole before dataList() is touched. The two kinds of
 * revisit each have their own ECCustomerChange, which supplies the request id before the post and
 * is shown the response after it; their failed posts meet in recoverRevisit. The public fields are
 * read when a request is built, so status, cyclicQuestId and the search fields must be set before
 * loading.
 */
#include "ECGuideTaskCustomerListViewModel.h"

#include "ECPagedListSupport.h"
#include "ECRevisitSettingModel.h"
#include "ECService.h"
#include "ECVisitedCustomerReread.h"
#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

// The revisit sheet is filled from these two constants, so a chosen title can be compared with
// them to tell which revisit to start.
const QString ECGuideTaskCustomerRevisitTypeTel = QStringLiteral("打电话");
const QString ECGuideTaskCustomerRevisitTypeMsg = QStringLiteral("发消息");

namespace {
// Only a present, true flag counts.
bool gtcFlag(const QJsonValue &value)
{
    // Starts as false, so a value the mapper leaves untouched reads as not set.
    QVariant flag(false);
    QNModelMapper::convert(value, QMetaType::fromType<bool>(), flag);
    return flag.toBool();
}
} // namespace

ECGuideTaskCustomerListViewModel::ECGuideTaskCustomerListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECGuideTaskCustomerRow ECGuideTaskCustomerListViewModel::rowAt(qsizetype index) const
{
    return ECPagedListSupport::rowAt<ECGuideTaskCustomerListModel>(*this, index);
}

// A partly filled page counts as a whole one: 100 loaded rows ask for page 2, 130 rows for page 3.
qint64 ECGuideTaskCustomerListViewModel::getPageIndexWithIsHeader(bool isHeader) const
{
    return pageIndexAfter(isHeader, dataList().size(), kCustomerPageSize, PageFormula::SinglePrecision);
}

void ECGuideTaskCustomerListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // The base's paging values come first because insert() replaces an existing key: the
    // hundred-row pageSize and its matching pageIndex must win over whatever the base put there.
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("pageSize"), kCustomerPageSize);
    params.insert(QStringLiteral("pageIndex"), getPageIndexWithIsHeader(isHeader));
    // toLongLong() gives 0 for text that is not a whole number, so cyclicQuestId has to be numeric
    // for the request to name a task.
    params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId.toLongLong());
    params.insert(QStringLiteral("visitStatus"), status);
    // A search text left over in searchKey has no effect while isSearch is false.
    if (isSearch)
        params.insert(QStringLiteral("customerSearch"), searchKey);
    ECPagedListSupport::postSettledWithLumexorUrl(
        this, m_listRequests, kCustomerListApi, params,
        [this, isHeader](const QJsonValue &answer) -> std::optional<bool> {
            // A row is a customer (its wid, which the revisit goes to); a page without rows is
            // no customers. Anything else is told and the rows shown stay.
            static const QNModelShape::Needs row{{QStringLiteral("customerWid")}, {QStringLiteral("customerWid")}, {}};
            const QJsonValue rows = answer.toObject().value(QStringLiteral("pageList"));
            // The isObject() test is needed on its own: toObject() on any other type gives an
            // empty object, whose missing pageList would pass for a task without customers.
            if (!answer.isObject()
                || !(QNJsonRead::absent(rows)
                     || (QNModelShape::rowsFit(rows, ECGuideTaskCustomerListModel::staticMetaObject) && QNModelShape::rowsMeet(rows, row))))
                return std::nullopt;
            const QJsonObject data = answer.toObject();
            // Clearing waits until the new page has passed its checks, so a refresh never empties
            // the list for an answer that is then refused. Later pages are appended.
            if (isHeader)
                dataList().clear();
            for (const QJsonValue &row : data.value(QStringLiteral("pageList")).toArray()) {
                if (row.isObject())
                    dataList().append(std::make_shared<ECGuideTaskCustomerListModel>(
                        ECGuideTaskCustomerListModel::fromJson(row.toObject())));
            }
            // The result says whether more pages remain. A missing isFinished counts as not
            // finished, so the list stays open to another page.
            return !gtcFlag(data.value(QStringLiteral("isFinished")));
        },
        QStringLiteral("任务客户数据有误，请稍后重试"), std::move(completeBlock), std::move(errorBlock));
}

// Answers from revisitMethods when it holds titles, else asks the server. The completion tells
// three cases apart: titles to show, an empty list when no known mode is allowed, and nullopt when
// the setting could not be read.
void ECGuideTaskCustomerListViewModel::queryRevisitMethodsWithCompletion(
    std::function<void(const std::optional<QStringList> &titles)> completion)
{
    QPointer<ECGuideTaskCustomerListViewModel> self(this);
    if (!revisitMethods.isEmpty()) {
        // Handed over after the call returned, as an answer would be.
        QMetaObject::invokeMethod(
            this,
            [self, completion] {
                if (self && completion)
                    completion(self->revisitMethods);
            },
            Qt::QueuedConnection);
        return;
    }
    ECService::postWithLumexorUrl(
        kVisitSettingApi, requestVCName(), {},
        [self, completion](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The modes are a list (a mode other than the two is skipped); any other setting is
            // told and no sheet opens.
            if (!QNModelShape::readable<ECRevisitSettingModel>(response.data)) {
                QNSVP::showSVPWithType(2, QStringLiteral("回访方式数据有误，请稍后重试"), 2, true, {});
                if (completion)
                    completion(std::nullopt);
                return;
            }
            // Titles keep the order of the server's modes: [2, 1] gives "发消息", "打电话", "取消", and
            // [3] gives an empty list.
            QStringList titles;
            for (const QJsonValue &mode : response.data.toObject().value(QStringLiteral("visitMode")).toArray()) {
                // 0 matches neither mode, so an entry that does not convert is skipped like an
                // unknown one.
                QVariant number(0);
                QNModelMapper::convert(mode, QMetaType::fromType<qint64>(), number);
                if (number.toLongLong() == 1)
                    titles.append(ECGuideTaskCustomerRevisitTypeTel);
                else if (number.toLongLong() == 2)
                    titles.append(ECGuideTaskCustomerRevisitTypeMsg);
            }
            // Cancel is added only beside a real mode. Otherwise the list would not be empty,
            // callers would take it for an allowed mode, and the cache test above would stop
            // asking the server again.
            if (!titles.isEmpty())
                titles.append(QStringLiteral("取消"));
            self->revisitMethods = titles;
            if (completion)
                completion(titles);
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completion)
                completion(std::nullopt);
        });
}

// A successful answer is not enough here: its data must also carry a true isSuccess. A failed post
// goes to recoverRevisit, which may still end in true.
void ECGuideTaskCustomerListViewModel::callActionWithCustomerWid(qint64 customerWid,
                                                                 std::function<void(bool isSuccess)> completion)
{
    QPointer<ECGuideTaskCustomerListViewModel> self(this);
    const QVariantMap params{{QStringLiteral("customerWids"), QVariantList{customerWid}}};
    ECChangeRequest::postWithLumexorUrl(
        kVisitCallApi, requestVCName(), m_call.idFor(params), params,
        [self, completion](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The change is told of the answer before the completion runs, so a completion that
            // starts another revisit finds m_call up to date.
            self->m_call.answered(response);
            if (completion)
                completion(gtcFlag(response.data.toObject().value(QStringLiteral("isSuccess"))));
        },
        [self, customerWid, completion](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            self->m_call.answered(response);
            self->recoverRevisit(response, customerWid, &self->m_call, completion);
        });
}

// Gives a failed post its final outcome. The first block looks the customer up among the task's
// visited ones, the second ends the revisit as done, the third reports failure. The change passed
// in must be the one whose id the post carried, because settle() is called on it.
void ECGuideTaskCustomerListViewModel::recoverRevisit(const PZNetworkResponseModel &response, qint64 customerWid,
                                                      ECCustomerChange *change,
                                                      std::function<void(bool isSuccess)> completion)
{
    QPointer<ECGuideTaskCustomerListViewModel> self(this);
    ECChangeRequest::recover(
        this, response,
        [self, customerWid](ECChangeRequest::FoundBlock found) {
            if (self)
                ECVisitedCustomerReread::find(self, self->requestVCName(), self->cyclicQuestId.toLongLong(), customerWid, std::move(found));
        },
        [change, completion] {
            change->settle();
            if (completion)
                completion(true);
        },
        [completion](const QString &lostText) {
            // An empty text means there is nothing to toast; the completion still has to hear of
            // the failure.
            if (!lostText.isEmpty())
                QNSVP::showSVPWithType(2, lostText, 2, true, {});
            if (completion)
                completion(false);
        });
}

// Two posts in sequence: the first opens the conversation, the second records the revisit.
// Completion gets true after the second succeeds or is found recorded by recoverRevisit.
void ECGuideTaskCustomerListViewModel::sendMessageWithCustomerWid(qint64 customerWid,
                                                                  std::function<void(bool isSuccess)> completion)
{
    QPointer<ECGuideTaskCustomerListViewModel> self(this);
    // Read once, so both steps go out under the same request name.
    const QString vcName = requestVCName();
    // answer unjudged: only its success is read (the conversation is open), nothing of its data
    ECService::postWithUrl(
        kCustomerMessagePath, vcName, {{QStringLiteral("customerWid"), customerWid}, {QStringLiteral("terminal"), 2}},
        [self, vcName, customerWid, completion](const PZNetworkResponseModel &) {
            if (!self)
                return;
            // The second step only after the first succeeded.
            const QVariantMap params{{QStringLiteral("customerWids"), QVariantList{customerWid}}};
            // The id is requested here and not at the start, so a failed first step leaves
            // m_message untouched.
            ECChangeRequest::postWithLumexorUrl(
                kVisitSmsApi, vcName, self->m_message.idFor(params), params,
                [self, completion](const PZNetworkResponseModel &response) {
                    if (!self)
                        return;
                    self->m_message.answered(response);
                    // Unlike the phone call, the success of the answer itself counts; no isSuccess
                    // flag is read.
                    if (completion)
                        completion(true);
                },
                [self, customerWid, completion](const PZNetworkResponseModel &response, const PZNetworkError &) {
                    if (!self)
                        return;
                    self->m_message.answered(response);
                    self->recoverRevisit(response, customerWid, &self->m_message, completion);
                });
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            // No recovery here: the post that records the revisit has not been sent yet, so there
            // is nothing to look up.
            if (self && completion)
                completion(false);
        });
}

#include "moc_ECGuideTaskCustomerListViewModel.cpp"
