/*
 * Loads the ledger page by page and turns the flat orders into month nodes. An accepted answer
 * passes from loadDatas through modelList, which groups the orders, notes the kind of the nodes in
 * m_kinds and hands new rows to the node view model. The table then asks by row number: kindAt
 * looks the node up, and orderAt and rightsAt cast it according to that kind. The month list, the
 * kinds, the order count and the visible rows describe the same tree, so they have to be reset
 * together.
 */
#include "ECGroupBuyPerformanceListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECGroupBuyPerformanceListViewModel::ECGroupBuyPerformanceListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECGroupBuyPerformanceListViewModel::~ECGroupBuyPerformanceListViewModel() = default;

QNTreeNodeViewModel *ECGroupBuyPerformanceListViewModel::nodeViewModel()
{
    // Created on first use and owned here; callers get a plain pointer that lives no longer than
    // this object.
    if (!m_nodeViewModel)
        m_nodeViewModel = std::make_unique<QNTreeNodeViewModel>();
    return m_nodeViewModel.get();
}

QVariantMap ECGroupBuyPerformanceListViewModel::requestParams(bool isHeader) const
{
    // Paged by the orders loaded, not by the rows shown.
    return {{QStringLiteral("pageSize"), kPageSize},
            {QStringLiteral("pageIndex"), pageIndexAfter(isHeader, isHeader ? 0 : loadTotalCount)},
            {QStringLiteral("type"), performanceOrderType},
            {QStringLiteral("source"), 9}};
}

// The kinds are keyed by node address, so they must go with the nodes. A leftover key could match
// a new node allocated at the same address, and a month title would then be taken for an order.
// The explanation texts are not touched here; loadDatas replaces them itself.
void ECGroupBuyPerformanceListViewModel::clearTree()
{
    m_months.clear();
    m_kinds.clear();
    loadTotalCount = 0;
    nodeViewModel()->cleanData();
}

QString ECGroupBuyPerformanceListViewModel::malformedMessage()
{
    return QStringLiteral("业绩明细数据有误，请稍后重试");
}

bool ECGroupBuyPerformanceListViewModel::readable(const QJsonValue &data)
{
    // Every order with its amount (no figure of nothing); an order without its number or time
    // shows them empty, under a title without text. Its after-sales, where there, of the
    // after-sale's kinds.
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList"), QStringLiteral("pageList.orderAmount")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.orderAmount"), QStringLiteral("pageList.payTime"),
         QStringLiteral("pageList.rights.rightsAmount")},
        {QStringLiteral("pageList.orderNo"), QStringLiteral("pageList.payStatusName"),
         QStringLiteral("pageList.rights.rightsNo"), QStringLiteral("pageList.rights.rightsStatusName")}};
    if (!QNModelShape::readableRows<ECGroupBuyPerformanceListModel>(data, QStringLiteral("pageList"), needs))
        return false;
    // The after-sales are checked order by order, because a missing or null list is allowed while
    // one that is present must fit. One bad list rejects the whole page.
    for (const QJsonValue &order : data.toObject().value(QStringLiteral("pageList")).toArray()) {
        const QJsonValue rights = order.toObject().value(QStringLiteral("rights"));
        if (!rights.isUndefined() && !rights.isNull() && !QNModelShape::rowsFit(rights, ECGroupBuyPerformanceModel::staticMetaObject))
            return false;
    }
    return true;
}

void ECGroupBuyPerformanceListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Taking a ticket makes this the latest request, so answers to earlier ones are dropped on
    // arrival. Their callers then get neither completeBlock nor errorBlock.
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECGroupBuyPerformanceListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(LedgerApi), requestVCName(), requestParams(isHeader),
        [self, ticket, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            // The object may be gone by the time the answer arrives, so self is tested before
            // anything reached through it.
            if (!self || !ticket.isLatest())
                return;
            if (!readable(response.data)) {
                QNSVP::showSVPWithType(2, malformedMessage(), 2, true, nullptr);
                // The list then shows the message only, not the empty state of an honest empty page.
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QJsonObject data = response.data.toObject();
            // The old tree is cleared here and not when the request goes out, so a refresh that
            // fails or cannot be read leaves the loaded orders in place.
            if (isHeader) {
                self->clearTree();
                self->ledgerDetials.clear();
                for (const QJsonValue &text : data.value(QStringLiteral("ledgerDetials")).toArray())
                    self->ledgerDetials.append(QNModelMapper::textOf(text));
            }
            QList<ECGroupBuyPerformanceListModelPtr> orders;
            for (const QJsonValue &row : data.value(QStringLiteral("pageList")).toArray()) {
                if (row.isObject())
                    orders.append(ECGroupBuyPerformanceListModel::fromJson(row.toObject()));
            }
            // Counts orders without month titles or after-sales, since the next page index and the
            // comparison with totalCount both work in orders. Twenty orders under three titles add
            // 20, not 23.
            self->loadTotalCount += orders.size();
            self->m_months = self->modelList(orders, self->m_months);
            // Going through text lets the total be read by one conversion; text that is no whole
            // number gives 0.
            const qint64 total = QNModelMapper::textOf(data.value(QStringLiteral("totalCount"))).toLongLong();
            if (completeBlock)
                completeBlock(hasMorePages(self->loadTotalCount, total));
        },
        [self, ticket, errorBlock](const QNResponse &, const PZNetworkError &error) {
            if (!self || !ticket.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

// The list is copied but its nodes are shared, so continuing the last month changes the node the
// caller already holds. With A as the last title and new orders of A, B and A, the first joins the
// existing title, while B and the second A open titles of their own: A, B, A.
QList<QNTreeNodeModelPtr> ECGroupBuyPerformanceListViewModel::modelList(
    const QList<ECGroupBuyPerformanceListModelPtr> &orders, const QList<QNTreeNodeModelPtr> &exitList)
{
    QList<QNTreeNodeModelPtr> months = exitList;
    for (const ECGroupBuyPerformanceListModelPtr &order : orders) {
        // The kinds are noted before the rows are handed over. A node without an entry counts as a
        // month, which is why the titles made below are not entered.
        m_kinds.insert(order.get(), RowKind::Order);
        for (const QNTreeNodeModelPtr &rights : std::as_const(order->subDataList))
            m_kinds.insert(rights.get(), RowKind::Rights);
        // Only the last title counts: a month that comes back after another gets a title of its own.
        if (!months.isEmpty() && months.last()->valueObjc.toString() == order->payTimeYMD) {
            order->expand = false;
            months.last()->subDataList.append(order);
            nodeViewModel()->addTempData(order);
        } else {
            // The first order of a new title starts expanded, later ones collapsed. It is placed
            // under the month before addTempData gets the month, and is not handed over separately
            // as an order joining an existing title is.
            auto month = QNTreeNodeModel::initWithValueObjc(order->payTimeYMD, true);
            order->expand = true;
            month->subDataList.append(order);
            months.append(month);
            nodeViewModel()->addTempData(month);
        }
    }
    return months;
}

// Month is also the fallback when there is no node view model or no node at the row, so this
// answer alone does not prove that a title exists there.
ECGroupBuyPerformanceListViewModel::RowKind ECGroupBuyPerformanceListViewModel::kindAt(int row) const
{
    const QNTreeNodeModelPtr node = m_nodeViewModel ? m_nodeViewModel->nodeAtRow(row) : nullptr;
    return node ? m_kinds.value(node.get(), RowKind::Month) : RowKind::Month;
}

ECGroupBuyPerformanceListModelPtr ECGroupBuyPerformanceListViewModel::orderAt(int row) const
{
    // The kind is tested first because the static cast below checks nothing itself. An Order
    // answer also means that m_nodeViewModel exists, so it can be used without another test.
    if (kindAt(row) != RowKind::Order)
        return nullptr;
    return std::static_pointer_cast<ECGroupBuyPerformanceListModel>(m_nodeViewModel->nodeAtRow(row));
}

ECGroupBuyPerformanceModelPtr ECGroupBuyPerformanceListViewModel::rightsAt(int row) const
{
    // Rights was noted for the entries of an order's subDataList, and the cast relies on those
    // being after-sale models.
    if (kindAt(row) != RowKind::Rights)
        return nullptr;
    return std::static_pointer_cast<ECGroupBuyPerformanceModel>(m_nodeViewModel->nodeAtRow(row));
}

#include "moc_ECGroupBuyPerformanceListViewModel.cpp"
