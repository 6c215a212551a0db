#include "ECVerificationOrderListViewModel.h"

#include "ECSelfPickupReread.h"
#include "PZNetworkServiceManager.h"
#include "ECChangeRequest.h"

#include "ECOrderOpReply.h"
#include "ECPVerificationChargeOff.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>

namespace {

const QString kEcvolSearchApi = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderList");
const QString kEcvolStockupListPath = QStringLiteral("ec/selfPickup/queryOrderList");
constexpr QNChangeRoute kEcvolStockupPath{"ec/selfPickup/batchStockUp"};

// An answer whose order list is not a list: said plainly instead of showing nothing.
const QString kEcvolBadAnswer = QStringLiteral("订单数据格式有误，请稍后重试");

// The orders found are handed over as they are shown: each by its number, its goods and their
// counts, its texts as written.
const QNModelShape::Needs &ecvolNeeds()
{
    static const QNModelShape::Needs needs{
        {QStringLiteral("orderNo")},
        {QStringLiteral("selfPickupOrderStatus"), QStringLiteral("itemList.skuNum"), QStringLiteral("itemList.paymentAmount")},
        {QStringLiteral("orderNo"), QStringLiteral("selfPickupCode"), QStringLiteral("orderStatusName"),
         QStringLiteral("selfPickupOrderStatusName"), QStringLiteral("itemList.goodsTitle"), QStringLiteral("itemList.skuName")}};
    return needs;
}

QList<QNBaseModelPtr> ecvolOrders(const QJsonArray &array)
{
    QList<QNBaseModelPtr> rows;
    rows.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            continue;
        auto order = std::make_shared<ECVerificationOrderListModel>();
        QNModelMapper::mapInto(order.get(), ECVerificationOrderListModel::staticMetaObject, element.toObject());
        rows.append(order);
    }
    return rows;
}

bool ecvolCancelled(const PZNetworkError &error)
{
    return error.code == PZNetworkErrors::kCancelled;
}

} // namespace

ECVerificationOrderListViewModel::ECVerificationOrderListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECVerificationOrderListViewModel::~ECVerificationOrderListViewModel() = default;

void ECVerificationOrderListViewModel::querySelfPickupOrderList(bool /*isHeader*/, RowsBlock successBlock,
                                                                MessageBlock errorBlock)
{
    verificationType = kAwaitingVerification;
    QVariantMap params;
    if (searchPhone) {
        params.insert(QStringLiteral("selfPickupMobile"), code);
        params.insert(QStringLiteral("searchType"), QStringLiteral("6"));
    } else {
        params.insert(QStringLiteral("searchType"), QStringLiteral("9"));
        params.insert(QStringLiteral("selfPickupCode"), code);
    }
    const QNLatestRequest::Ticket generation = m_searchRequests.next();
    QPointer<ECVerificationOrderListViewModel> self(this);
    ECService::postWithLumexorUrl(
        kEcvolSearchApi, requestVCName(), params, false,
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            if (ECOrderOpReply::refused(response)) {
                if (errorBlock)
                    errorBlock(ECOrderOpReply::failureText(response, kEcvolBadAnswer));
                return;
            }
            if (!QNModelShape::readableList<ECVerificationOrderListModel>(response.data, ecvolNeeds())) {
                if (errorBlock)
                    errorBlock(kEcvolBadAnswer);
                return;
            }
            QList<QNBaseModelPtr> rows = ecvolOrders(response.data.toArray());
            self->totalCount = rows.size();
            rows = self->handleVerificationCheckListModel(rows);
            if (successBlock)
                successBlock(rows);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self || !generation.isLatest() || ecvolCancelled(error))
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECVerificationOrderListViewModel::queryStockupOrderList(bool isHeader, RowsBlock successBlock,
                                                             MessageBlock errorBlock)
{
    verificationType = kAwaitingStockup;
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryParameter"),
                  QVariantMap{{QStringLiteral("orderStatuses"), QVariantList{1}},
                              {QStringLiteral("deliveryTypes"), QVariantList{3}},
                              {QStringLiteral("searchType"), QStringLiteral("6")},
                              {QStringLiteral("keyword"), code}});
    params.insert(QStringLiteral("bizSceneType"), 2);
    const QNLatestRequest::Ticket generation = m_searchRequests.next();
    QPointer<ECVerificationOrderListViewModel> self(this);
    ECService::postWithUrl(
        kEcvolStockupListPath, requestVCName(), params,
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            const QJsonValue pageList = data.value(QStringLiteral("pageList"));
            if (ECOrderOpReply::refused(response) || !response.data.isObject()
                || !QNModelShape::readableList<ECVerificationOrderListModel>(pageList, ecvolNeeds())
                || !QNModelShape::meets(data, {{QStringLiteral("totalCount")}, {QStringLiteral("totalCount")}, {}})) {
                if (errorBlock)
                    errorBlock(ECOrderOpReply::failureText(response, kEcvolBadAnswer));
                return;
            }
            self->totalCount = QNModelMapper::textOf(data.value(QStringLiteral("totalCount"))).toLongLong();
            QList<QNBaseModelPtr> rows = ecvolOrders(pageList.toArray());
            if (successBlock)
                successBlock(rows);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self || !generation.isLatest() || ecvolCancelled(error))
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECVerificationOrderListViewModel::queryVerificationOrderList(bool isHeader, RowsBlock successBlock,
                                                                  MessageBlock errorBlock)
{
    if (stockup())
        queryStockupOrderList(isHeader, std::move(successBlock), std::move(errorBlock));
    else
        querySelfPickupOrderList(true, std::move(successBlock), std::move(errorBlock));
}

void ECVerificationOrderListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QPointer<ECVerificationOrderListViewModel> self(this);
    queryVerificationOrderList(
        isHeader,
        [self, isHeader, completeBlock](QList<QNBaseModelPtr> &rows) {
            if (!self)
                return;
            if (isHeader) {
                self->m_selectedSet.clear();
                self->dataList().clear();
            }
            self->dataList().append(rows);
            self->handleDefaultSelected();
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), self->totalCount));
        },
        [errorBlock](const QString &) {
            if (errorBlock)
                errorBlock();
        });
}

QList<QNBaseModelPtr> ECVerificationOrderListViewModel::handleVerificationCheckListModel(QList<QNBaseModelPtr> list)
{
    if (stockup())
        return list;
    aptCellModel.reset();
    QList<QNBaseModelPtr> matches;
    if (!searchPhone) {
        for (const QNBaseModelPtr &row : std::as_const(list)) {
            if (checkObjIsKindOfAptCellModel(row) || !row)
                continue;
            if (std::static_pointer_cast<ECVerificationOrderListModel>(row)->selfPickupCode == code)
                matches.append(row);
        }
        list.removeIf([&matches](const QNBaseModelPtr &row) { return matches.contains(row); });
    }
    if (!list.isEmpty()) {
        auto separator = std::make_shared<ECVerificationOrderListAdaptCellModel>();
        separator->count = list.size();
        list.prepend(separator);
        aptCellModel = separator;
    }
    return matches + list;
}

ECVerificationOrderListModelPtr ECVerificationOrderListViewModel::orderAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    const QNBaseModelPtr &model = dataList().at(row);
    if (!model || checkObjIsKindOfAptCellModel(model))
        return nullptr;
    return std::static_pointer_cast<ECVerificationOrderListModel>(model);
}

bool ECVerificationOrderListViewModel::checkObjIsKindOfAptCellModel(const QNBaseModelPtr &row) const
{
    return ECVerificationOrderListAdaptCellModel::isAdaptCell(row);
}

void ECVerificationOrderListViewModel::handleDefaultSelected()
{
    if (stockup())
        return;
    if (searchPhone) {
        selectedAll(true);
        return;
    }
    for (qsizetype i = 0; i < dataList().size(); ++i) {
        if (checkObjIsKindOfAptCellModel(dataList().at(i)))
            break;
        selectedIndex(i, true);
    }
}

void ECVerificationOrderListViewModel::selectedAll(bool selected)
{
    for (qsizetype i = 0; i < dataList().size(); ++i) {
        if (const ECVerificationOrderListModelPtr order = orderAt(i)) {
            order->isSelected = selected;
            if (selected && !m_selectedSet.contains(order))
                m_selectedSet.append(order);
        }
    }
    if (!selected)
        m_selectedSet.clear();
}

void ECVerificationOrderListViewModel::selectedIndexPath(qsizetype row)
{
    if (const ECVerificationOrderListModelPtr order = orderAt(row))
        selectedIndex(row, !order->isSelected);
}

void ECVerificationOrderListViewModel::selectedIndex(qsizetype row, bool isSelected)
{
    const ECVerificationOrderListModelPtr order = orderAt(row);
    if (!order)
        return;
    order->isSelected = isSelected;
    if (isSelected) {
        if (!m_selectedSet.contains(order))
            m_selectedSet.append(order);
    } else {
        m_selectedSet.removeAll(order);
    }
}

bool ECVerificationOrderListViewModel::checkIsSelectedAll() const
{
    qsizetype orders = 0;
    for (const QNBaseModelPtr &row : dataList()) {
        if (row && !checkObjIsKindOfAptCellModel(row))
            ++orders;
    }
    return m_selectedSet.size() >= orders;
}

void ECVerificationOrderListViewModel::checkEnableHandleCompleteBlock(ConfirmBlock completeBlock) const
{
    const QString verb = stockup() ? QStringLiteral("备货并核销") : QStringLiteral("核销");
    // An after-sale that may not be cancelled blocks the whole batch, whatever else is selected:
    // verifying would hand over goods that are being refunded.
    bool afterSale = false;
    bool uncancellable = false;
    for (const ECVerificationOrderListModelPtr &order : m_selectedSet) {
        if (!order->hasRight())
            continue;
        afterSale = true;
        if (!order->enableHandle)
            uncancellable = true;
    }
    if (!completeBlock)
        return;
    const QStringList confirm{QStringLiteral("确认")};
    if (!afterSale)
        completeBlock(QStringLiteral("确认要%1该笔订单?%1后将不能取消。").arg(verb), confirm);
    else if (!uncancellable)
        completeBlock(QStringLiteral("确定要%1该笔订单?%1后将自动取消售后").arg(verb), confirm);
    else
        completeBlock(QStringLiteral("订单中有商品退款中，无法进行%1操作").arg(verb), {});
}

void ECVerificationOrderListViewModel::batchOperationSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock)
{
    if (stockup())
        batchStockupSuccessBlock(std::move(successBlock), std::move(errorBlock));
    else
        batchVerificationSuccessBlock(std::move(successBlock), std::move(errorBlock));
}

void ECVerificationOrderListViewModel::batchVerificationSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock)
{
    QList<ECPVerificationChargeOff::Entry> entries;
    for (const ECVerificationOrderListModelPtr &order : std::as_const(m_selectedSet)) {
        ECPVerificationChargeOff::Entry entry;
        entry.orderNo = order->orderNo;
        if (!order->selfPickupOrderId.isEmpty())
            entry.selfPickupOrderIdList = QStringList{order->selfPickupOrderId};
        entries.append(entry);
    }
    QPointer<ECVerificationOrderListViewModel> self(this);
    ECPVerificationChargeOff::batchChargeOff(
        *this, entries,
        [self, successBlock] {
            if (!self)
                return;
            self->deleteSelectedsForDataList();
            if (successBlock)
                successBlock(QStringLiteral("核销成功"));
        },
        [self, errorBlock](const QString &message) {
            if (!self)
                return;
            if (self->stockup()) {
                // The orders were stocked up just before: they have left this list whatever the
                // charge-off said, and wait for verification in the other tab.
                self->deleteSelectedsForDataList();
                if (self->readyVerificationErrorBlock)
                    self->readyVerificationErrorBlock();
                if (errorBlock)
                    errorBlock(QStringLiteral("备货成功，核销失败"));
                return;
            }
            if (errorBlock)
                errorBlock(message.trimmed().isEmpty() ? QStringLiteral("核销失败，请稍后重试") : message);
        });
}

void ECVerificationOrderListViewModel::batchStockupSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock)
{
    QVariantList orderList;
    for (const ECVerificationOrderListModelPtr &order : std::as_const(m_selectedSet)) {
        QVariantList lines;
        for (const ECPVericationGoodModel &line : order->selfPickupGoodsList()) {
            QVariantMap item{{QStringLiteral("deliverySkuNum"), line.unDeliveryItemNum}};
            if (!line.ID.isNull())
                item.insert(QStringLiteral("itemId"), line.ID);
            lines.append(item);
        }
        orderList.append(QVariantMap{{QStringLiteral("itemIds"), QVariant(order->selfPickupItemIdList).toList()},
                                     {QStringLiteral("deliveryOrderItemList"), lines},
                                     {QStringLiteral("isSplitPackage"), order->isSpitDelivery},
                                     {QStringLiteral("operationSource"), QStringLiteral("3")},
                                     {QStringLiteral("orderNo"), order->orderNo}});
    }
    QStringList orderNos;
    for (const ECVerificationOrderListModelPtr &order : std::as_const(m_selectedSet))
        orderNos.append(order->orderNo);
    // The same orders stocked up again after a lost answer are the same action.
    const QVariantMap params{{QStringLiteral("orderList"), orderList}};
    const QString body = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact));
    m_stockupAction.sendsBody(body);
    QPointer<ECVerificationOrderListViewModel> self(this);
    ECChangeRequest::postWithUrl(
        kEcvolStockupPath, requestVCName(), m_stockupAction.requestId(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            self->m_stockupAction.settle();
            if (ECOrderOpReply::refused(response)) {
                if (errorBlock)
                    errorBlock(QStringLiteral("备货核销失败"));
                return;
            }
            self->batchVerificationSuccessBlock(successBlock, errorBlock);
        },
        [self, orderNos, successBlock, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self || ecvolCancelled(error))
                return;
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_stockupAction.settle();
            // A lost answer: the orders read again tell whether they were stocked up; then the
            // charge-off goes on as after an answer.
            ECChangeRequest::recover(
                self, response,
                [self, orderNos](ECChangeRequest::FoundBlock found) {
                    if (self)
                        ECSelfPickupReread::statusAtLeast(*self, orderNos, ECSelfPickupReread::kAwaitingVerification,
                                                          std::move(found));
                },
                [self, successBlock, errorBlock] {
                    self->m_stockupAction.settle();
                    self->batchVerificationSuccessBlock(successBlock, errorBlock);
                },
                [errorBlock](const QString &lostText) {
                    // A refusal: the engine showed the server's words.
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? QStringLiteral("备货核销失败") : lostText);
                });
        });
}

void ECVerificationOrderListViewModel::deleteSelectedsForDataList()
{
    if (m_selectedSet.isEmpty())
        return;
    // Found again by the record's identity, the order number with its self-pickup order: the rows
    // may have been reloaded while the batch ran, and the packages of one order collected apart
    // are rows of one order number, of which only those handled leave.
    const auto identity = [](const ECVerificationOrderListModel &order) {
        return std::pair(order.orderNo, order.selfPickupOrderId);
    };
    QSet<std::pair<QString, QString>> handled;
    for (const ECVerificationOrderListModelPtr &order : std::as_const(m_selectedSet))
        handled.insert(identity(*order));
    dataList().removeIf([this, &handled, &identity](const QNBaseModelPtr &row) {
        if (!row || checkObjIsKindOfAptCellModel(row))
            return false;
        return handled.contains(identity(*std::static_pointer_cast<ECVerificationOrderListModel>(row)));
    });
    if (!dataList().isEmpty() && checkObjIsKindOfAptCellModel(dataList().last())) {
        dataList().removeLast();
        aptCellModel.reset();
    }
    m_selectedSet.clear();
}

QString ECVerificationOrderListViewModel::getSaveKey()
{
    const QVariantMap user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap());
    return QStringLiteral("%1&&%2").arg(QNModelMapper::textOf(user.value(QStringLiteral("wid"))),
                                        QString::fromLatin1(kSaveKeySuffix));
}

bool ECVerificationOrderListViewModel::unShowNearOneTips()
{
    return QNUserDefaults::boolForKey(getSaveKey());
}

void ECVerificationOrderListViewModel::closeShowNearOneTips()
{
    QNUserDefaults::setBool(true, getSaveKey());
}

#include "moc_ECVerificationOrderListViewModel.cpp"
