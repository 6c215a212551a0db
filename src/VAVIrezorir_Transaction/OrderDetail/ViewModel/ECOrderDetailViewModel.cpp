/*
 * Loads an order's detail and turns the server's rows and operations into what the page shows,
 * then runs the two changes offered here: confirming receipt and extending the receipt period.
 * After a load, sepOrderOpListModel() sorts the operations, opData() folds the operation rows into
 * a single row, and sepData() cuts the remaining rows into sections; each step reads what the one
 * before it left. Both changes go out under a request id held by a pending action. When such a
 * request fails, recovery can read the order again to learn whether the change took place. The
 * rest derives values for other pages from the loaded order.
 */
#include "ECOrderDetailViewModel.h"
#include "QNPermissionCodes.h"
#include "ECChangeRequest.h"

#include "ECOrderOpReply.h"
#include "ECOrderReread.h"
#include "ECService.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"

#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString kODVMDetailPath = QStringLiteral("ec/order/queryOrderDetail");
constexpr QNChangeRoute kODVMConfirmPath{"ec/order/merchantConfirmReceived"};
const QString kODVMDelaySettingApi = QStringLiteral("VAVIrezorir.order.querySettingDelayReceivedTime");
constexpr QNChangeRoute kODVMDelayApi{"VAVIrezorir.order.delayAutoConfirmReceivedTime"};

// Bottom buttons in every order; those of the second set only when the order ships as one package.
const QSet<qint64> kODVMBottomAlways{1, 3, 5, 6, 7, 14, 15, 18, 23, 26, 29};
// These sets also act as a filter: an operation type found in neither set, and not picked out
// separately in sepOrderOpListModel(), gets no button.
const QSet<qint64> kODVMBottomUnsplit{9, 10, 11, 21, 22};

constexpr int kDelayToastType = 2;
constexpr double kDelayToastSeconds = 2.0;

// Sets `key` to `value`, or leaves it out when the server sent none.
void odvmPut(QVariantMap &map, const QString &key, const QString &value)
{
    // The test is for null, not empty: an empty text that was really sent is stored, while a null
    // one also removes a default already in the map.
    if (value.isNull())
        map.remove(key);
    else
        map.insert(key, value);
}

} // namespace

ECOrderDetailViewModel::ECOrderDetailViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECOrderDetailViewModel::loadOrderdetaiSuccessBlock(DoneBlock successBlock, MessageBlock errorBlock)
{
    // Taking a new ticket makes every earlier load out of date, so the last request wins even if
    // the answers arrive in another order.
    const QNLatestRequest::Ticket generation = m_loadRequests.next();
    QPointer<ECOrderDetailViewModel> self(this);
    ECService::postWithUrl(
        kODVMDetailPath, requestVCName(),
        {{QStringLiteral("orderNo"), orderNo}, {QStringLiteral("needInvoiceInfo"), true}},
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            // An overtaken answer calls neither block. A caller that waits on its block must
            // therefore rely on the newer load to finish.
            if (!self || !generation.isLatest())
                return;
            // An order is at least its number, its figures numbers and its texts plain: an answer
            // without them is told, and the order shown before stays.
            static const QNModelShape::Needs needs{
                {QStringLiteral("orderNo")},
                {QStringLiteral("orderStatus"), QStringLiteral("paymentAmount")},
                {QStringLiteral("orderNo"), QStringLiteral("orderStatusName"), QStringLiteral("itemList.goodsTitle")}};
            // Checked before anything is assigned, so a rejected answer leaves orderDetail and the
            // lists derived from it consistent with each other.
            if (!QNModelShape::readable<ECOrderModel>(response.data, needs)) {
                PZToastPresenter::makeToastWithMessage(malformedAnswerText());
                if (errorBlock)
                    errorBlock(malformedAnswerText());
                return;
            }
            self->orderDetail = std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(response.data.toObject()));
            // The order of these three is fixed: opData() keeps the cancel and rights rows only if
            // this call found their operations, and sepData() must see the rows after opData() has
            // rewritten them. The success block runs last, when everything is ready to show.
            self->sepOrderOpListModel();
            self->opData();
            self->sepData();
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECOrderDetailViewModel::merchantConfirmReceived(const QString &deliveryOrderId, MessageBlock successBlock,
                                                     MessageBlock errorBlock)
{
    QVariantMap params{{QStringLiteral("orderNo"), orderNo}};
    // Without a package id the confirmation covers the whole order, and the parameter is left out
    // rather than sent empty.
    if (!deliveryOrderId.isEmpty())
        params.insert(QStringLiteral("deliveryOrderId"), deliveryOrderId);
    // A resend of the same confirmation (a second tap after a lost answer) is the same action.
    m_confirmAction.sendsBody(params);
    QPointer<ECOrderDetailViewModel> self(this);
    // Copied now because orderNo is a plain member that may be changed before the answer arrives;
    // recovery must read the order that was confirmed.
    const QString order = orderNo;
    ECChangeRequest::postWithUrl(
        kODVMConfirmPath, requestVCName(), m_confirmAction.requestId(), params,
        [self, successBlock, errorBlock](const QNResponse &response) {
            // Any answer ends the action, a refusal included, so the next tap starts a new one.
            // The blocks below run even if the view model is gone, unlike those of the load.
            if (self)
                self->m_confirmAction.settle();
            // An answer whose own flag says it did not happen is no confirmation.
            if (ECOrderOpReply::refused(response)) {
                const QString reason = ECOrderOpReply::failureText(response, QString::fromUtf8(kConfirmFailedMessage));
                PZToastPresenter::makeToastWithMessage(reason);
                if (errorBlock)
                    errorBlock(reason);
                return;
            }
            if (successBlock)
                successBlock(QString::fromUtf8(kConfirmedMessage));
        },
        [self, order, deliveryOrderId, successBlock, errorBlock](const QNResponse &response, const PZNetworkError &) {
            // Recovery needs the view model to read the order again; without it the failure is
            // reported as it came.
            if (!self) {
                if (errorBlock)
                    errorBlock(response.message);
                return;
            }
            // A failure the server did answer is final and ends the action. A lost answer leaves
            // it pending, so that a second tap counts as the same action.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_confirmAction.settle();
            // A lost answer is judged by the order read again: the order completed (or the
            // package arrived) ends as a success; not, the engine's failure is told.
            ECChangeRequest::recover(
                self, response,
                [self, order, deliveryOrderId](ECChangeRequest::FoundBlock found) {
                    if (!self)
                        return;
                    // What counts as proof depends on what was confirmed: the completed status for
                    // a whole order, the arrival of the one package otherwise, since an order with
                    // further packages may still be open.
                    ECOrderReread::detail(*self, order,
                                          deliveryOrderId.isEmpty()
                                              ? ECOrderReread::statusIs(ECOrderReread::kCompletedStatus)
                                              : ECOrderReread::packageArrived(deliveryOrderId),
                                          std::move(found));
                },
                [self, successBlock] {
                    self->m_confirmAction.settle();
                    if (successBlock)
                        successBlock(QString::fromUtf8(kConfirmedMessage));
                },
                [errorBlock, response](const QString &lostText) {
                    // Recovery may end without a text of its own; the caller then gets the
                    // original failure message and no toast is shown from here.
                    if (!lostText.isEmpty())
                        PZToastPresenter::makeToastWithMessage(lostText);
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

void ECOrderDetailViewModel::merchantConfirmReceivedSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock)
{
    // A null package id selects the whole-order form of the confirmation.
    merchantConfirmReceived(QString(), std::move(successBlock), std::move(errorBlock));
}

void ECOrderDetailViewModel::querySettingDelayReceivedTimeSuccess(MessageBlock successBlock, MessageBlock errorBlock)
{
    // The callbacks capture just the two blocks and touch no view model state, so they need no
    // guard and still run after the view model is gone. Nothing is changed on the server, hence no
    // pending action either.
    ECService::postWithLumexorUrl(
        kODVMDelaySettingApi, requestVCName(), {},
        [successBlock, errorBlock](const QNResponse &response) {
            // The days are offered as a figure: a setting that is no record, or days that are no
            // number, are no setting (not "nothing to offer").
            static const QNModelShape::Needs needs{{}, {QStringLiteral("days")}, {}};
            // Two different failures are kept apart: an answer of the wrong shape is reported as
            // bad data here, while a well-formed answer without days is reported further down as
            // nothing to offer.
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)) {
                const QString message = QStringLiteral("延长收货设置数据有误，请稍后重试");
                PZToastPresenter::makeToastWithMessage(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            const QJsonValue days = response.data.toObject().value(QStringLiteral("days"));
            // The figure is passed on as text, ready for display, so callers need no number
            // formatting of their own.
            const QString text = QNModelMapper::textOf(days);
            if (text.isEmpty()) {
                // Nothing to offer: the page stops waiting and runs no operation.
                const QString message = QString::fromUtf8(kNoDelayDaysMessage);
                PZToastPresenter::makeToastWithMessage(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            if (successBlock)
                successBlock(text);
        },
        [errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECOrderDetailViewModel::delayAutoConfirmReceivedTimeSuccess(DoneBlock successBlock, MessageBlock errorBlock)
{
    // Taken from the loaded order, whose extension count is the baseline below, so number and
    // count describe the same order.
    const QString number = orderDetail ? orderDetail->orderNo : QString();
    const QVariantMap params{{QStringLiteral("orderNo"), number}};
    // The baseline is taken once per action. A resend keeps the old one: had the first try gone
    // through and the page been reloaded, a fresh count would already include it and recovery
    // would wait for one more. The test must come before sendsBody() receives the new parameters.
    if (QVariant(params) != m_delayAction.body() || !m_delayAction.isPending())
        m_delaysBefore = extensionsShown(orderDetail.get());
    m_delayAction.sendsBody(params);
    QPointer<ECOrderDetailViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        kODVMDelayApi, requestVCName(), m_delayAction.requestId(), params,
        [self, successBlock, errorBlock](const QNResponse &response) {
            // Settled before the refusal check, so a refused extension can be tried again as a new
            // action with a new baseline.
            if (self)
                self->m_delayAction.settle();
            if (ECOrderOpReply::refused(response)) {
                const QString reason = ECOrderOpReply::failureText(response, QString::fromUtf8(kDelayFailedMessage));
                PZToastPresenter::makeToastWithMessage(reason);
                if (errorBlock)
                    errorBlock(reason);
                return;
            }
            // The server's own words for the extension, below the centre for two seconds.
            if (!response.message.isEmpty())
                QNSVP::showSVPWithType(kDelayToastType, response.message, kDelayToastSeconds, true, {});
            // Success is reported without reloading; the extension row in orderDetail stays as it
            // was until the caller loads the order again.
            if (successBlock)
                successBlock();
        },
        [self, number, successBlock, errorBlock](const QNResponse &response, const PZNetworkError &) {
            // No view model means no baseline and no way to read the order, so the plain failure
            // is reported.
            if (!self) {
                if (errorBlock)
                    errorBlock(response.message);
                return;
            }
            // While the answer is lost the action stays pending, which is also what preserves
            // m_delaysBefore for a resend.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_delayAction.settle();
            // A lost answer is judged by the extensions the order read again shows: one more
            // than before the tap is the extension made.
            ECChangeRequest::recover(
                self, response,
                [self, number](ECChangeRequest::FoundBlock found) {
                    if (!self)
                        return;
                    // Copied by value because the reread finishes later and the member may by then
                    // belong to another action.
                    const qint64 before = self->m_delaysBefore;
                    ECOrderReread::detail(
                        *self, number,
                        [before](const ECOrderModel &order) {
                            // A baseline of -1 means the earlier count could not be read, and an
                            // order without a number is no usable reading; neither allows a
                            // verdict.
                            if (before < 0 || order.orderNo.isEmpty())
                                return ECChangeRequest::Found::Unknown;
                            const qint64 now = extensionsShown(&order);
                            // With a baseline of 1, a count of 2 means made and 1 means not made.
                            // A count of 3, or an unreadable -1, proves nothing about this
                            // request, since other extensions may have come in between.
                            if (now == before + 1)
                                return ECChangeRequest::Found::Made;
                            return now == before ? ECChangeRequest::Found::NotMade : ECChangeRequest::Found::Unknown;
                        },
                        std::move(found));
                },
                [self, successBlock] {
                    self->m_delayAction.settle();
                    if (successBlock)
                        successBlock();
                },
                [errorBlock, response](const QString &lostText) {
                    if (!lostText.isEmpty())
                        PZToastPresenter::makeToastWithMessage(lostText);
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

qint64 ECOrderDetailViewModel::extensionsShown(const ECOrderModel *order)
{
    // The two special results must stay distinct: -1 is an unknown count, 0 a known count of none.
    // Returning 0 here would let recovery mistake an order that was not loaded for one without
    // extensions.
    if (!order)
        return -1;
    // The detail's extension row ("延长收货", "已延长N次"); none before the first extension.
    for (const QNCommonCellModelPtr &row : order->keyValues()) {
        if (!row || row->style != ExtensionRecordRow)
            continue;
        QString digits;
        static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
        // Markup goes first because a tag can contain digits itself, such as a colour or a size,
        // and they would be joined to the count.
        const QString text = QString(row->value).remove(tags);
        // All remaining digits are joined into one number, so "已延长2次" gives 2 and "已延长12次" gives
        // 12. The result is right only while the text holds a single number.
        for (const QChar c : text) {
            if (c.isDigit())
                digits.append(c);
        }
        bool ok = false;
        const qint64 count = digits.toLongLong(&ok);
        // A text without digits, or with too many for 64 bits, fails to convert and counts as
        // unknown. The first matching row decides; later ones are not looked at.
        return ok ? count : -1;
    }
    return 0;
}

void ECOrderDetailViewModel::sepOrderOpListModel()
{
    // Cleared before the null check, so nothing from an earlier order remains when there is none
    // now.
    cancelOrderOpListModel.reset();
    launchedRightOpListModel.reset();
    buttomOpListModelArray.clear();
    if (!orderDetail)
        return;
    const bool split = orderDetail->deliveryDetail->isSplitPackage;
    for (const ECOrderOpListModel &op : orderDetail->operationList()) {
        const qint64 type = op.operationType;
        // Types 2 and 4 share one slot, so if both are sent the later one stays. They and type 25
        // are taken out before the button sets are consulted.
        if (type == 2 || type == 4)
            cancelOrderOpListModel = op;
        else if (type == 25)
            launchedRightOpListModel = op;
        else if (kODVMBottomAlways.contains(type) || (!split && kODVMBottomUnsplit.contains(type)))
            buttomOpListModelArray.append(op);
    }
}

void ECOrderDetailViewModel::opData()
{
    opCommonModes.clear();
    if (!orderDetail)
        return;
    // A working copy: the order's own rows stay untouched until setKeyValues() at the end. Because
    // that call takes the operation rows out, a second run on the same order would not find them
    // again; run this once per load.
    QList<QNCommonCellModelPtr> rows = orderDetail->keyValues();
    QNCommonCellModelPtr removed;
    for (const QNCommonCellModelPtr &row : std::as_const(rows)) {
        if (!row)
            continue;
        switch (row->style) {
        case CancelRow:
            // The row is the server's text for the action, the operation its permission to offer
            // it. Without the operation the row does not become a button and stays among the
            // ordinary rows.
            if (cancelOrderOpListModel)
                opCommonModes.append(row);
            break;
        case LaunchedRightsRow:
            if (launchedRightOpListModel)
                opCommonModes.append(row);
            break;
        case CopyRow:
        case CouponCodeRow:
        case PrintRow:
        case ExtendReceiptRow:
            opCommonModes.append(row);
            break;
        case RemovedRow:
            removed = row; // only the last such row goes
            break;
        default:
            break;
        }
    }
    // Done after the loop, since removing a row while iterating would invalidate the iterators.
    if (removed)
        rows.removeOne(removed);
    // One merged row takes the place of the first operation row and the others go. Rows A, copy,
    // B, print become A, merged, B, with copy and print left in opCommonModes.
    if (!opCommonModes.isEmpty()) {
        const QNCommonCellModelPtr first = opCommonModes.constFirst();
        auto merged = std::make_shared<QNCommonCellModel>();
        merged->style = OperationsRow;
        // The merged row stands where the first one stood, so it inherits that row's line below.
        merged->showUnderLine = first->showUnderLine;
        const qsizetype at = rows.indexOf(first);
        if (at >= 0)
            rows[at] = merged;
        // Starts at 1 because the first entry has already been replaced in place. Removal compares
        // pointers, so another row with the same text is not affected.
        for (qsizetype i = 1; i < opCommonModes.size(); ++i)
            rows.removeOne(opCommonModes.at(i));
    }
    // Runs after the merge, which needs the complete list; cutting it earlier would leave the
    // surplus rows standing in the detail.
    if (opCommonModes.size() > kShownOperationEntries) {
        // The surplus must be copied out before the next line shortens the list. The entry for
        // more comes on top of the limit, so the row then shows kShownOperationEntries + 1
        // buttons.
        opCommonMoreModes = opCommonModes.mid(kShownOperationEntries);
        opCommonModes = opCommonModes.mid(0, kShownOperationEntries);
        auto more = std::make_shared<QNCommonCellModel>();
        more->style = MoreEntry;
        more->setKey(QStringLiteral("更多"));
        opCommonModes.append(more);
    }
    orderDetail->setKeyValues(rows);
}

void ECOrderDetailViewModel::sepData()
{
    // Sections hold the same row objects as the order, so a change to a row is visible through
    // both.
    sepArray = orderDetail ? sepdataBySpace(orderDetail->keyValues()) : QList<QNCommonCellSection>();
}

QList<QNCommonCellSection> ECOrderDetailViewModel::sepdataBySpace(const QList<QNCommonCellModelPtr> &rows)
{
    // Rows ahead of the first spaced row open a first section instead of vanishing: the server
    // composes the rows, and a row it sends is a row the merchant should see.
    QList<QNCommonCellSection> sections;
    for (const QNCommonCellModelPtr &row : rows) {
        if (!row)
            continue;
        // Spacing above a row marks the start of a section. Spacings of 0, 0, 10, 0, 10 give
        // sections of two, two and one rows; no section is ever empty, because a row is appended
        // right after it is opened.
        if (sections.isEmpty() || row->upSpacing > 0)
            sections.append(QNCommonCellSection());
        sections.last().append(row);
    }
    return sections;
}

QList<QNCommonCellSection> ECOrderDetailViewModel::sepInvoicekeyValue(const QList<QNCommonCellModelPtr> &rows)
{
    return sepdataBySpace(rows);
}

QVariantMap ECOrderDetailViewModel::orderOpenInvoicekeyValue() const
{
    // An order not yet loaded gives an empty list of sections, while both keys are still present
    // in the result.
    const QList<QNCommonCellSection> sections =
        orderDetail ? sepInvoicekeyValue(orderDetail->invoiceInfoKeyValues()) : QList<QNCommonCellSection>();
    return {{QStringLiteral("keyValues"), QVariant::fromValue(sections)}, {QStringLiteral("orderNo"), orderNo}};
}

QVariantMap ECOrderDetailViewModel::orderEditReceiveInfokeyValue() const
{
    // The defaults cover the cases where no order is loaded or the delivery type is neither of the
    // two handled below, so the receiving page finds the same keys.
    QVariantMap values{{QStringLiteral("isHaiTao"), false},
                       {QStringLiteral("receiverName"), QString(QLatin1String(""))},
                       {QStringLiteral("receiverMobile"), QString(QLatin1String(""))},
                       {QStringLiteral("idCardNo"), QString(QLatin1String(""))},
                       {QStringLiteral("orderNo"), orderNo},
                       {QStringLiteral("receiverZip"), QString(QLatin1String(""))},
                       {QStringLiteral("behindImg"), QString(QLatin1String(""))},
                       {QStringLiteral("frontImg"), QString(QLatin1String(""))}};
    if (!orderDetail)
        return values;
    const ECOrderDeliveryDetailModel &delivery = orderDetail->deliveryDetail;
    // A generic lambda, because the express and city delivery details are separate types that
    // merely share these four field names. Values the server left out lose their default key here.
    auto takeReceiver = [&values](const auto &detail) {
        odvmPut(values, QStringLiteral("receiverName"), detail.receiverName);
        odvmPut(values, QStringLiteral("receiverMobile"), detail.receiverMobile);
        odvmPut(values, QStringLiteral("idCardNo"), detail.idCardNo);
        odvmPut(values, QStringLiteral("receiverZip"), detail.receiverZip);
        // The order's region and address stay behind: the edit has the merchant pick and type
        // them anew.
    };
    if (delivery.deliveryType == ECOrderDeliveryDetailModel::Express) {
        const ECOrderLogisticsDeliveryDetailModel &express = delivery.logisticsDeliveryDetail;
        takeReceiver(express);
        if (express.idCardExtraInfo) {
            odvmPut(values, QStringLiteral("behindImg"), express.idCardExtraInfo->behindImg);
            odvmPut(values, QStringLiteral("frontImg"), express.idCardExtraInfo->frontImg);
        } else {
            // With no identity card record at all, the image keys go too, just as they do when a
            // record has null images.
            values.remove(QStringLiteral("behindImg"));
            values.remove(QStringLiteral("frontImg"));
        }
        // Set for express delivery only; the other delivery types keep the default of false.
        values.insert(QStringLiteral("isHaiTao"), orderDetail->contentHaiTao());
    } else if (delivery.deliveryType == ECOrderDeliveryDetailModel::CityDelivery) {
        takeReceiver(delivery.cityDeliveryDetail);
    }
    return values;
}

QList<QNGeneralButtonsModel> ECOrderDetailViewModel::loadOpBtnsModel() const
{
    QList<QNGeneralButtonsModel> buttons;
    for (qsizetype i = 0; i < buttomOpListModelArray.size(); ++i) {
        // The last operation in the server's order becomes the filled, prominent button. The
        // operation type travels as text in the model, so a tap can be traced back to its
        // operation.
        const bool last = i == buttomOpListModelArray.size() - 1;
        buttons.append(QNGeneralButtonsModel::model(buttomOpListModelArray.at(i).name,
                                                    QString::number(buttomOpListModelArray.at(i).operationType),
                                                    last ? QNGeneralButtonTypeFilled : QNGeneralButtonTypeNormal));
    }
    return buttons;
}

QString ECOrderDetailViewModel::deliveryNo() const
{
    if (!orderDetail)
        return QString(QLatin1String(""));
    const ECOrderDeliveryDetailModel &delivery = orderDetail->deliveryDetail;
    QString number;
    // Any type other than city delivery falls through to the logistics detail, which may have
    // several numbers; the first is used.
    if (delivery.deliveryType == ECOrderDeliveryDetailModel::CityDelivery)
        number = delivery.cityDeliveryDetail.logisticsOrder.deliveryNo;
    else
        number = delivery.logisticsDeliveryDetail.firstDeliveryNo();
    return number.isNull() ? QString(QLatin1String("")) : number;
}

bool ECOrderDetailViewModel::hasOperationmanage()
{
    return hasAuthCode(QString::fromLatin1(kShippingManageCode));
}

bool ECOrderDetailViewModel::hasAuthCode(const QString &code)
{
    // An empty code means that no permission is asked for, so the operation is open to the user;
    // otherwise the user's held permissions decide.
    if (code.isEmpty())
        return true;
    return QNPermissionCodes::userHolds(code);
}

#include "moc_ECOrderDetailViewModel.cpp"
