/*
 * Prepares what a package tab shows and sends its rider operations. setPackInfo filters the
 * package's operations by page kind, while the buttons are built from the package's full list and
 * a tap is traced back through the position each button carries. Cancel and tip both end in
 * operate, which posts under one change action; that action is settled once the outcome is known
 * and left open after a lost answer, so a repeat counts as the same operation. A lost cancellation
 * is then judged by reading the order's packages again.
 */
#include "ECSinglePackageInfoViewModel.h"

#include "ECOrderOpReply.h"
#include "ECOrderReread.h"
#include "PZToastPresenter.h"
#include "ECService.h"

#include <QPointer>
#include <QRegularExpression>

namespace {
constexpr qint64 kPkgInfoEditLogistics = 5;
constexpr qint64 kPkgInfoConfirmDelivered = 11;
constexpr qint64 kPkgInfoVerifyPickup = 15;
constexpr qint64 kPkgInfoCancelLogistics = 21;
constexpr qint64 kPkgInfoUnderAfterSale = 1;

// Decides by page kind alone which operation types setPackInfo keeps; a kind not listed keeps
// nothing, which leaves operationList empty.
bool pkgInfoKeeps(quint64 pageKind, qint64 operationType)
{
    switch (pageKind) {
    case ECSinglePackageInfoViewModel::ExpressPage:
        return operationType == kPkgInfoEditLogistics || operationType == kPkgInfoCancelLogistics;
    case ECSinglePackageInfoViewModel::CityDeliveryPage:
        return operationType == kPkgInfoConfirmDelivered;
    case ECSinglePackageInfoViewModel::SelfPickupPage:
        return operationType == kPkgInfoVerifyPickup;
    default:
        return false;
    }
}
} // namespace

ECSinglePackageInfoViewModel::ECSinglePackageInfoViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECSinglePackageInfoViewModel::setPackInfo(const ECOrderBeatchLogisticsOrderModel &package)
{
    m_packInfo = package;
    m_hasPackInfo = true;
    // Cleared before the after-sale check can return, so a frozen package does not inherit the
    // operations of the one set before it.
    m_operationList.clear();
    // Goods under after-sale freeze the package's logistics: the tab offers nothing for it. A
    // pickup is verified whatever the after-sale says (the verification cancels it).
    if (singlePackageInfoType != SelfPickupPage) {
        for (const ECOrderGoodsModel &line : package.itemList) {
            if (line.rightsStatus == kPkgInfoUnderAfterSale) {
                m_hasRightGoods = true;
                return;
            }
        }
    }
    for (const ECOrderOpListModel &operation : package.operationList()) {
        if (pkgInfoKeeps(singlePackageInfoType, operation.operationType))
            m_operationList.append(operation);
    }
}

void ECSinglePackageInfoViewModel::mergeReceiveKeyValue(const QList<QNCommonCellModelPtr> &receiveKeyValues,
                                                        const QList<QNCommonCellModelPtr> &shipperKeyValues)
{
    keyValues.clear();
    // The order rows are shown with a colon: copies, so the caller's rows keep their keys.
    QList<QNCommonCellModelPtr> orderRows;
    for (const QNCommonCellModelPtr &row : receiveKeyValues) {
        if (!row)
            continue;
        auto copy = std::make_shared<QNCommonCellModel>(*row);
        copy->showUnderLine = false;
        copy->setKey(row->key() + QStringLiteral("："));
        orderRows.append(copy);
    }
    QList<QNCommonCellModelPtr> packageRows;
    for (const QNCommonCellModelPtr &row : shipperKeyValues) {
        if (!row)
            continue;
        // Unlike the order rows, these are the caller's own objects, so the separator and height
        // set here also show wherever else the caller uses them.
        row->showUnderLine = false;
        packageRows.append(row);
    }
    // One line between the package's rows and the order's.
    if (!packageRows.isEmpty() && !orderRows.isEmpty())
        packageRows.constLast()->showUnderLine = true;
    keyValues = packageRows + orderRows;
    if (!keyValues.isEmpty()) {
        // The height is set, not added to, so a single row that is both first and last still ends
        // at 10.
        keyValues.constFirst()->moreHeight = 10;
        keyValues.constLast()->moreHeight = 10;
    }
}

bool ECSinglePackageInfoViewModel::isHasAddTips() const
{
    for (const ECOrderOpListModel &operation : m_packInfo.operationList()) {
        if (operation.operationType == AddTipsOperation)
            return true;
    }
    return false;
}

QList<QNGeneralButtonsModel> ECSinglePackageInfoViewModel::loadOpBtnsModel() const
{
    const QList<ECOrderOpListModel> &operations = m_packInfo.operationList();
    const qsizetype n = operations.size();
    const bool reversed = isHasAddTips();
    QList<QNGeneralButtonsModel> buttons;
    buttons.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        // The button's position and the operation's index part ways when reversed: with operations
        // A, B and tip, button 0 is the tip (index 3 - 1 - 0 = 2) and button 2 is A. The filled
        // look follows the button's position, so A gets it.
        const ECOrderOpListModel &operation = operations.at(reversed ? n - 1 - i : i);
        const qint64 look = i == n - 1 ? QNGeneralButtonTypeFilled : QNGeneralButtonTypeNormal;
        buttons.append(QNGeneralButtonsModel::model(operation.name, QString::number(i), look));
    }
    return buttons;
}

std::optional<ECOrderOpListModel> ECSinglePackageInfoViewModel::operationOfButton(qsizetype position) const
{
    const QList<ECOrderOpListModel> &operations = m_packInfo.operationList();
    const qsizetype n = operations.size();
    // The range is tested before the mirroring, which would otherwise turn -1 into n, one past the
    // end.
    if (position < 0 || position >= n)
        return std::nullopt;
    // This mirrors exactly as loadOpBtnsModel does, and the two must change together, or a tap
    // would run a different operation from the one its button names.
    return operations.at(isHasAddTips() ? n - 1 - position : position);
}

qsizetype ECSinglePackageInfoViewModel::positionOfButton(const QNGeneralButtonsModel &button)
{
    bool ok = false;
    // Text that is no number converts to 0, which is a real position; ok keeps it from standing
    // for the first button.
    const qsizetype position = button.operationType.toLongLong(&ok);
    return ok && position >= 0 ? position : -1;
}

QVariantMap ECSinglePackageInfoViewModel::getParams() const
{
    QVariantMap params;
    if (!m_packInfo.deliveryNo.isEmpty())
        params.insert(QStringLiteral("deliveryOrderNo"), m_packInfo.deliveryNo);
    params.insert(QStringLiteral("operateType"), operateType);
    return params;
}

bool ECSinglePackageInfoViewModel::isValidTip(const QString &text)
{
    // The whole text must match: "5" and "5.25" pass, while "5.", ".5", "5.255", "-1" and an empty
    // text fail.
    static const QRegularExpression amount(QStringLiteral("^[0-9]+(\\.[0-9]{1,2})?$"));
    if (!amount.match(text).hasMatch())
        return false;
    // Any non-zero digit makes it positive; "0", "0.0" and "0.00" are not.
    for (const QChar c : text) {
        if (c.isDigit() && c != QLatin1Char('0'))
            return true;
    }
    return false;
}

void ECSinglePackageInfoViewModel::merchantCancelSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock)
{
    operate(getParams(), std::move(successBlock), std::move(errorBlock));
}

void ECSinglePackageInfoViewModel::merchantAddTipsSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock)
{
    if (!isValidTip(tipsStr)) {
        if (errorBlock)
            errorBlock(QStringLiteral("请输入正确的小费金额"));
        return;
    }
    QVariantMap params = getParams();
    // Besides carrying the amount, this key is what makes operate choose AskAgain for a lost
    // answer.
    params.insert(QStringLiteral("tipFee"), tipsStr);
    operate(params, std::move(successBlock), std::move(errorBlock));
}

void ECSinglePackageInfoViewModel::operate(const QVariantMap &params, MessageBlock successBlock,
                                           MessageBlock errorBlock)
{
    // A rider operation names its delivery order; without one there is nothing to act on.
    if (!params.contains(QStringLiteral("deliveryOrderNo"))) {
        if (errorBlock)
            errorBlock(QStringLiteral("未找到配送单，请刷新后重试"));
        return;
    }
    // A resend of the same operation (a second tap after a lost answer) is the same action.
    m_operateAction.sendsBody(params);
    // The reply can arrive after the tab has closed, so the completions hold the view model weakly
    // and test it before touching the action or calling a block.
    QPointer<ECSinglePackageInfoViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        OperateCityDeliveryApi, requestVCName(), m_operateAction.requestId(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Settled before the refusal test, since a refusal is an answer too: the next tap is
            // then a new action, not a resend.
            self->m_operateAction.settle();
            // A "success" that says no is the platform refusing, whatever the envelope says; the
            // network layer showed nothing of it.
            if (ECOrderOpReply::refused(response)) {
                const QString text = ECOrderOpReply::failureText(response, QStringLiteral("操作失败"));
                PZToastPresenter::makeToastWithMessage(text);
                if (errorBlock)
                    errorBlock(text);
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("操作成功"));
        },
        [self, params, successBlock, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // Any failure that did come back decides the operation and closes it. A lost answer
            // leaves it open, so that a second tap goes out as the same action.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_operateAction.settle();
            // A lost rider cancellation is judged by the package the ship detail lists again: no
            // longer offering the cancellation, the rider was released. A tip lost twice is told,
            // and a resend is the same action.
            ECChangeRequest::Reread reread;
            // Taken from what was sent, not from the current package or operateType, which the tab
            // may have changed while the request was under way.
            const QString waybill = params.value(QStringLiteral("deliveryOrderNo")).toString();
            // For another operation, or without an order number, reread stays empty and there is
            // no package list to judge by.
            if (params.value(QStringLiteral("operateType")).toLongLong() == kRiderCancelOperation && !self->orderNo.isEmpty()) {
                reread = [self, waybill](ECChangeRequest::FoundBlock found) {
                    if (!self)
                        return;
                    ECOrderReread::shipDetail(
                        *self, self->orderNo,
                        [waybill](const QList<ECOrderBeatchLogisticsOrderModel> &packages) {
                            // The first package with the waybill decides: still offering 27 means
                            // the cancellation was not made, no longer offering it means it was.
                            for (const ECOrderBeatchLogisticsOrderModel &package : packages) {
                                if (package.deliveryNo != waybill)
                                    continue;
                                for (const ECOrderOpListModel &op : package.operationList()) {
                                    if (op.operationType == kRiderCancelOperation)
                                        return ECChangeRequest::Found::NotMade;
                                }
                                return ECChangeRequest::Found::Made;
                            }
                            // A package missing from the list proves neither outcome, so it must
                            // not count as a cancellation.
                            return ECChangeRequest::Found::Unknown;
                        },
                        std::move(found));
                };
            }
            ECChangeRequest::recover(
                self, response, reread,
                [self, successBlock] {
                    // The reread has proved the change, so the action left open for the lost
                    // answer is closed here.
                    self->m_operateAction.settle();
                    if (successBlock)
                        successBlock(QStringLiteral("操作成功"));
                },
                [errorBlock, response](const QString &lostText) {
                    // An empty text means the failure is the response's own message, which goes to
                    // errorBlock without a second toast.
                    if (!lostText.isEmpty())
                        PZToastPresenter::makeToastWithMessage(lostText);
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        },
        true,
        // A tip shows in no record the pages read: its lost answer is asked for again under its id.
        params.contains(QStringLiteral("tipFee")) ? ECChangeRequest::OnLostAnswer::AskAgain
                                                  : ECChangeRequest::OnLostAnswer::Tell);
}

#include "moc_ECSinglePackageInfoViewModel.cpp"
