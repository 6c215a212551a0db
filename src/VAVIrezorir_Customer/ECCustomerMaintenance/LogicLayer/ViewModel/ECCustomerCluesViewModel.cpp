/*
 * Loads the guide's clues page by page into day groups, polls the number of new clues and checks
 * whether a customer is still bound. loadDatas merges an answered page into dataList and then
 * stores how many clues are held, from which the next call works out its page index. The poll is a
 * QTimer whose timeouts go through pollIfDue, which asks only once QNClock has reached the due
 * time. Polling models also stand in a shared static list, so tests can tick them; destroyTimer,
 * which the destructor calls too, takes them off it.
 */
#include "ECCustomerCluesViewModel.h"

#include "AMUserInfoModel.h"
#include "ECPagedListSupport.h"
#include "ECService.h"
#include "QNClock.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QTimer>

namespace {
// The models with a running poll, for tickAllForTesting. The pointers are weak, so the list keeps
// no model alive.
QList<QPointer<ECCustomerCluesViewModel>> &ccvmPolling()
{
    static QList<QPointer<ECCustomerCluesViewModel>> polling;
    return polling;
}
} // namespace

ECCustomerCluesViewModel::ECCustomerCluesViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECCustomerCluesViewModel::~ECCustomerCluesViewModel()
{
    destroyTimer();
}

qint64 ECCustomerCluesViewModel::guideWid()
{
    // 0 stands for "not set": a missing user, or a wid that is no number, leaves it 0 and the next
    // call looks again. Once non-zero it is kept, even if the stored user changes, until
    // setGuideWid replaces it.
    if (m_guideWid == 0) {
        if (const auto user = AMUserInfoModel::userInfo())
            m_guideWid = user->wid.toLongLong();
    }
    return m_guideWid;
}

ECCustomerCluesGroup ECCustomerCluesViewModel::groupAt(qsizetype index) const
{
    return ECPagedListSupport::rowAt<ECCustomerCluesPagelistModel>(*this, index);
}

qint64 ECCustomerCluesViewModel::getPageIndexWithIsHeader(bool isHeader) const
{
    return pageIndexAfter(isHeader, lastDataListCount, kPageSize, PageFormula::SinglePrecision);
}

void ECCustomerCluesViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    // insert replaces a value already stored under the same key, so the index worked out from the
    // clues held is the one sent.
    params.insert(QStringLiteral("pageIndex"), getPageIndexWithIsHeader(isHeader));
    params.insert(QStringLiteral("guideWid"), guideWid());
    ECPagedListSupport::postSettledWithLumexorUrl(
        this, m_listRequests, kClueListApi, params,
        [this, isHeader](const QJsonValue &data) -> std::optional<bool> {
            // A clue is the customer it is of (its wid, which it opens); a day without its date
            // has no heading, and a page without days is no clues.
            static const QNModelShape::Needs needs{{QStringLiteral("pageList.list.customerWid")},
                                                   {QStringLiteral("totalCount"), QStringLiteral("pageList.list.customerWid")},
                                                   {}};
            if (!QNModelShape::readable<ECCustomerCluesDataModel>(data, needs))
                return std::nullopt;
            auto page = QNModelMapper::map<ECCustomerCluesDataModel>(data.toObject());
            // The list is cleared only once the page has proved readable, so a malformed answer
            // leaves the old rows in place. It must also come before the merge below, or a refresh
            // would add to a day group of the old list.
            if (isHeader)
                dataList().clear();
            // A day that goes on from the previous page joins the group already held.
            if (!dataList().isEmpty() && !page.pageList.isEmpty()) {
                ECCustomerCluesGroup last = groupAt(dataList().size() - 1);
                if (last && last->date == page.pageList.first().date) {
                    // The held group is extended in place and the day then dropped from the page,
                    // or it would appear twice. If the last group holds 4 clues of a day and the
                    // page brings 3 more of that day and 2 of another, the group grows to 7 and
                    // one new group is added.
                    last->list.append(page.pageList.first().list);
                    page.pageList.removeFirst();
                }
            }
            for (const ECCustomerCluesPagelistModel &group : std::as_const(page.pageList))
                dataList().append(std::make_shared<ECCustomerCluesPagelistModel>(group));
            qint64 held = 0;
            for (qsizetype i = 0; i < dataList().size(); ++i)
                held += groupAt(i)->list.size();
            // Counts clues, not groups, because the next page index comes from it: 23 clues held
            // in 3 days ask for page ceil(23 / 10) + 1 = 4.
            lastDataListCount = held;
            // More while fewer clues are held than the server counts (the total counts clues).
            return held < page.totalCount;
        },
        QStringLiteral("客户线索数据有误，请稍后重试"), std::move(completeBlock), std::move(errorBlock));
}

void ECCustomerCluesViewModel::queryCustomerBehaviorCountCompleteBlock(CountBlock completeBlock, ErrorBlock errorBlock)
{
    QPointer<ECCustomerCluesViewModel> self(this);
    ECService::postWithLumexorUrl(
        kNewClueCountApi, requestVCName(), {{QStringLiteral("guideWid"), guideWid()}},
        [self, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            // With the model gone, neither callback runs.
            if (!self)
                return;
            // The badge's count is a number or nothing: any other count leaves the badge as it is.
            static const QNModelShape::Needs needs{{}, {QStringLiteral("total")}, {}};
            if (response.data.isObject() && !QNModelShape::meets(response.data.toObject(), needs)) {
                if (errorBlock)
                    errorBlock();
                return;
            }
            // An answer whose data is no object reports 0 and does not touch the stored count.
            if (!response.data.isObject()) {
                if (completeBlock)
                    completeBlock(0);
                return;
            }
            QVariant total(qint64(0));
            QNModelMapper::convert(response.data.toObject().value(QStringLiteral("total")), QMetaType::fromType<qint64>(),
                                   total);
            self->count = total.toLongLong();
            if (completeBlock)
                completeBlock(self->count);
        },
        [self, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock();
        });
}

void ECCustomerCluesViewModel::messageCountPollingCompleteBlock(CountBlock completeBlock, ErrorBlock errorBlock)
{
    // One poll at a time: a second start keeps the running one.
    if (m_timer)
        return;
    // Reached only while no poll runs, so the callbacks of a second start are dropped and the
    // first ones stay in use.
    m_pollComplete = std::move(completeBlock);
    m_pollError = std::move(errorBlock);
    m_nextPollMs = QNClock::nowMs() + kPollPeriodMs;
    m_timer = new QTimer(this);
    m_timer->setInterval(int(kPollPeriodMs));
    connect(m_timer, &QTimer::timeout, this, [this] { pollIfDue(); });
    m_timer->start();
    // Undone by destroyTimer; the guard above keeps a model from being listed twice.
    ccvmPolling().append(this);
}

void ECCustomerCluesViewModel::pollIfDue()
{
    // Both the timer and tickAllForTesting come here, and QNClock decides: a call before the due
    // time asks nothing.
    if (!m_timer || QNClock::nowMs() < m_nextPollMs)
        return;
    // Moves on from the last due time, not from now. With a start at 0 and a first call at 250000,
    // it asks once and is next due at 240000, so the following call asks again.
    m_nextPollMs += kPollPeriodMs;
    queryCustomerBehaviorCountCompleteBlock(m_pollComplete, m_pollError);
}

void ECCustomerCluesViewModel::destroyTimer()
{
    // Makes a repeated call harmless, as when a page stops the poll and the destructor runs later.
    if (!m_timer)
        return;
    m_timer->stop();
    // Deferred deletion lets the poll be stopped from within the timer's own timeout.
    m_timer->deleteLater();
    m_timer = nullptr;
    // Frees whatever the callbacks captured. A count request already sent holds its own copies and
    // still answers while the model lives.
    m_pollComplete = {};
    m_pollError = {};
    ccvmPolling().removeAll(QPointer<ECCustomerCluesViewModel>(this));
}

void ECCustomerCluesViewModel::tickAllForTesting()
{
    auto &polling = ccvmPolling();
    polling.removeAll(QPointer<ECCustomerCluesViewModel>());
    // Loops over a copy, since a poll's callbacks may start or stop polls and so change the list;
    // the check in the loop skips models deleted meanwhile.
    const QList<QPointer<ECCustomerCluesViewModel>> running = polling;
    for (const QPointer<ECCustomerCluesViewModel> &model : running) {
        if (model)
            model->pollIfDue();
    }
}

// Static, so no model's lifetime guards the callbacks: they run whenever the answer comes, and the
// caller must protect what they capture.
void ECCustomerCluesViewModel::queryBindGuide(qint64 customerWid, std::function<void()> successBlock,
                                              std::function<void(const QString &message)> errorBlock)
{
    // answer unjudged: only an explicit yes is a binding; any other answer reads as unbound
    ECService::postWithLumexorUrl(
        kCheckGuideRelationshipApi, QString(), {{QStringLiteral("customerWid"), customerWid}},
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // Only an explicit yes is a binding; anything else is treated as no longer bound.
            QVariant related(false);
            QNModelMapper::convert(response.data.toObject().value(QStringLiteral("isRelation")),
                                   QMetaType::fromType<bool>(), related);
            if (related.toBool()) {
                if (successBlock)
                    successBlock();
            } else if (errorBlock) {
                errorBlock(kUnboundMessage);
            }
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECCustomerCluesViewModel.cpp"
