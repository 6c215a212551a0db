/*
 * Loads customer groups page by page, for the plain list and for a search by name, and words the
 * search page's placeholder and empty state. loadDatas() takes a ticket first, then either empties
 * the rows locally or asks the server, and both ways check that ticket before they touch dataList.
 * A readable answer replaces or extends the rows; an unreadable or failed one leaves them alone
 * and ends in the error block.
 */
#include "ECCustomerGroupViewModel.h"

#include "ECService.h"
#include "QNDispatch.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECCustomerGroupViewModel::ECCustomerGroupViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECCustomerGroupViewModel::malformedMessage() { return QStringLiteral("客群数据有误，请稍后重试"); }

ECCustomerGroupModelPtr ECCustomerGroupViewModel::groupAt(qsizetype row) const
{
    // An out-of-range row gives a null pointer, so callers must test the result before use.
    if (row < 0 || row >= dataList().size())
        return {};
    return std::static_pointer_cast<ECCustomerGroupModel>(dataList().at(row));
}

QString ECCustomerGroupViewModel::getInputPlaceholderOfSearchController() const
{
    return QStringLiteral("请输入") + getTitleOfSearchController();
}

ECCustomerGroupViewModel::EmptyText ECCustomerGroupViewModel::getEmptyAttrutedString() const
{
    // Without a key there is nothing to highlight, hence the zero range.
    if (searchKey.isEmpty())
        return {QStringLiteral("未搜索到相关数据"), 0, 0};
    const QString quoted = QStringLiteral(" “%1” ").arg(searchKey);
    const QString text = QStringLiteral("没有找到与") + quoted + QStringLiteral("相关的结果");
    // The range covers the spaces and quotes as well as the key: for "abc" the quoted part is 7
    // characters long and starts at 5, right after the five characters of the opening words.
    return {text, text.indexOf(quoted), quoted.size()};
}

void ECCustomerGroupViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Taken before the empty-search branch on purpose: clearing the key also makes a request still
    // under way stale, so its late answer cannot refill the emptied list.
    const QNLatestRequest::Ticket generation = m_requests.next();
    if (isFromSearchController && searchKey.isEmpty()) {
        // An empty search never reaches the server; the answer comes after the call returns.
        QPointer<ECCustomerGroupViewModel> self(this);
        QNDispatch::async(this, [self, generation, completeBlock] {
            // Checked again when the queued call runs, since a new key may have been searched, or
            // the object destroyed, in between.
            if (!self || !generation.isLatest())
                return;
            self->dataList().clear();
            if (completeBlock)
                completeBlock(false);
        });
        return;
    }
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    // Depends on the key alone, not on the search flag, so a key set on the plain list narrows it
    // too.
    if (!searchKey.isEmpty())
        params.insert(QStringLiteral("crowdName"), searchKey);
    QPointer<ECCustomerGroupViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(GroupsApi), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            const QJsonValue pageList = data.value(QStringLiteral("pageList"));
            // A group is at least its id and its figures numbers (its texts are shown as written); a
            // first page holds its list, so no empty state says no groups were set (a later page
            // without rows only ends the list). An answer short of that is told and loses
            // nothing: the rows shown stay.
            static const QNModelShape::Needs rows{
                {QStringLiteral("pageList"), QStringLiteral("pageList.crowdId")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.crowdId"), QStringLiteral("pageList.coverNumber")},
                {}};
            static const QNModelShape::Needs end{{}, rows.numbers, {}};
            // Only a missing pageList on a later page counts as the end of the list. A pageList
            // sent as null is not undefined, so it still goes through the row check.
            const bool rowsSent = isHeader || !pageList.isUndefined();
            const bool readable = rowsSent
                                      ? QNModelShape::readableRows<ECCustomerGroupModel>(response.data, QStringLiteral("pageList"), rows)
                                      : QNModelShape::readable<ECCustomerGroupTotal>(response.data, end);
            if (!readable) {
                QNSVP::showSVPWithType(2, malformedMessage(), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (isHeader)
                self->dataList().clear();
            // A later page without pageList turns into an empty array here, so nothing is appended
            // and just the total is read.
            for (const ECCustomerGroupModel &group : QNModelMapper::mapList<ECCustomerGroupModel>(pageList.toArray()))
                self->dataList().append(std::make_shared<ECCustomerGroupModel>(group));
            const qint64 total = QNModelMapper::map<ECCustomerGroupTotal>(data).totalCount;
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), total));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            // The rows stay as they are on a failed request, for a first page too.
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

#include "moc_ECCustomerGroupViewModel.cpp"
