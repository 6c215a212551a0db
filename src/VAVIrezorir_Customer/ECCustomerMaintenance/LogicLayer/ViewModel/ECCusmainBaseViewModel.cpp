/*
 * Supplies what the customer maintenance lists share: the search page's texts, the handling of an
 * empty search and the way requests are sent. A list's loadDatas calls finishEmptySearch first and
 * goes on to postList only when that returns false. Both use m_listRequests, so whichever came
 * last decides what the list holds.
 */
#include "ECCusmainBaseViewModel.h"

#include "ECPagedListSupport.h"
#include "QNDispatch.h"

#include <QPointer>

ECCusmainBaseViewModel::ECCusmainBaseViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QString ECCusmainBaseViewModel::getTitleOfSearchController() const
{
    if (searchType == kRevisitTasks)
        return searchPlaceholder + QStringLiteral("任务");
    return searchPlaceholder;
}

QString ECCusmainBaseViewModel::getInputPlaceholderOfSearchController() const
{
    if (searchType == kCustomersToVisit || searchType == kCustomersVisited)
        return QStringLiteral("请输入客户昵称、手机号搜索");
    return QStringLiteral("请输入") + getTitleOfSearchController();
}

ECCusmainBaseViewModel::EmptyText ECCusmainBaseViewModel::getEmptyAttrutedString() const
{
    if (searchKey.isEmpty())
        return {QStringLiteral("未搜索到相关数据"), 0, 0};
    const QString quoted = QStringLiteral(" “%1” ").arg(searchKey);
    const QString head = QStringLiteral("没有找到与");
    // The range is counted in QString units and includes the quotes and outer spaces: for the key
    // "ab" the head is 5 long and the quoted part 6, so the key lies at 5 with length 6.
    return {head + quoted + QStringLiteral("相关的结果"), head.size(), quoted.size()};
}

void ECCusmainBaseViewModel::copySearchStateTo(ECCusmainBaseViewModel *copy) const
{
    copy->searchType = searchType;
    copy->isFromSearchController = true;
}

bool ECCusmainBaseViewModel::finishEmptySearch(std::function<void()> clear, CompleteBlock completeBlock)
{
    if (!isFromSearchController || !searchKey.isEmpty())
        return false;
    // Taking a ticket outdates a request still under way, whose answer could otherwise refill the
    // list after it was emptied.
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    QPointer<ECCusmainBaseViewModel> self(this);
    // Runs after the caller has returned; by then the model may be gone or a newer request
    // started, and in either case neither callback runs.
    QNDispatch::async(this, [self, generation, clear, completeBlock] {
        if (!self || !generation.isLatest())
            return;
        if (clear)
            clear();
        if (completeBlock)
            completeBlock(false);
    });
    return true;
}

void ECCusmainBaseViewModel::postList(const QString &apiName, const QVariantMap &params,
                                      std::function<std::optional<bool>(const QJsonValue &data)> settle,
                                      const QString &malformedMessage, CompleteBlock completeBlock,
                                      ErrorBlock errorBlock)
{
    ECPagedListSupport::postSettledWithLumexorUrl(this, m_listRequests, apiName, params, std::move(settle),
                                                 malformedMessage, std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECCusmainBaseViewModel.cpp"
