/*
 * Drives an after-sale started by the merchant: it loads the order's lines, keeps the selection
 * among them, asks the server to price that selection and submits it. queryOrderDetailToRights has
 * to succeed first, as the lines live in rightsModel and m_seletItems points at them. Selection
 * changes and edits go through postCashier, whose answers are merged back into the lines, and a
 * tapped line is normally toggled only when its answer arrives. createCashierModel keeps the
 * answer of the last selection change, from which applyRights adds the goods that were not
 * selected. A lost submission is settled by reading the order again.
 */
#include "ECRightsMerchantsLaunchedRightsViewModel.h"

#include "AMUserInfoModel.h"
#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>

namespace {
// The first three values go out unchanged in the request parameters. The last two are not sent:
// applyParams compares them with the chosen operation and the order's payment type to work out two
// flags.
constexpr qint64 kRlOperationSource = 3;
constexpr qint64 kRlCauseType = 9;
constexpr qint64 kRlRightsType = 2;
constexpr qint64 kRlConfirmOperation = 11;
constexpr qint64 kRlAccountPayment = 2;

// The server's own message comes first, then the network layer's description, then a fixed text,
// so the page has something to show for a failure with neither.
QString rlFailureMessage(const PZNetworkResponseModel &response, const PZNetworkError &error)
{
    if (!response.message.isEmpty())
        return response.message;
    if (!error.localizedDescription.isEmpty())
        return error.localizedDescription;
    return QStringLiteral("操作失败，请稍后重试");
}

// The entry used when a selection is priced. A type whose lable is 0 counts as no choice and is
// left out. The lable travels as rightsStatus here, whereas the update and submission entries send
// it as rightsType.
QVariantMap rlSelectionEntry(const ECRightsMLRightsItemModel &line)
{
    QVariantMap entry{{QStringLiteral("itemId"), line.ID}};
    if (line.selectRightsTypeModel && line.selectRightsTypeModel->lable != 0)
        entry.insert(QStringLiteral("rightsStatus"), line.selectRightsTypeModel->lable);
    if (!line.applyAmount().isEmpty())
        entry.insert(QStringLiteral("applyAmount"), line.edditApplyAmount);
    return entry;
}

// A submission entry: the amount the server granted, not the text on screen.
QVariantMap rlSubmissionEntry(const ECRightsMLRightsItemModel &line)
{
    QVariantMap entry{{QStringLiteral("itemId"), line.ID}};
    if (line.selectRightsTypeModel && line.selectRightsTypeModel->lable != 0)
        entry.insert(QStringLiteral("rightsType"), line.selectRightsTypeModel->lable);
    if (!line.applyAmount().isEmpty())
        entry.insert(QStringLiteral("applyAmount"), line.applyAmount());
    entry.insert(QStringLiteral("rightsSkuNum"), line.editRightsSkuNum());
    return entry;
}
} // namespace

ECRightsMerchantsLaunchedRightsViewModel::ECRightsMerchantsLaunchedRightsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

// The part shared by the order query, the pricing requests and the submission. Each call returns a
// fresh map, so callers can add their own keys without affecting one another.
QVariantMap ECRightsMerchantsLaunchedRightsViewModel::baseParams() const
{
    return {{QStringLiteral("orderNo"), orderNo}, {QStringLiteral("operationSource"), kRlOperationSource}};
}

void ECRightsMerchantsLaunchedRightsViewModel::queryOrderDetailToRights(SuccessBlock successBlock, MessageBlock errorBlock)
{
    QPointer<ECRightsMerchantsLaunchedRightsViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryApi), requestVCName(), baseParams(),
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The lines are chosen and sent back by their ids: an order of another kind, or lines
            // without their ids, would offer an after-sale for nothing.
            static const QNModelShape::Needs needs{{QStringLiteral("itemList.id")},
                                                   {QStringLiteral("itemList.rightsStatus")},
                                                   {QStringLiteral("orderNo")}};
            if (!QNModelShape::readable<ECRightsMerchantsLaunchedRightsModel>(response.data, needs)) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(MalformedAnswerMessage));
                return;
            }
            // The new order is in place and the old selection gone before successBlock runs.
            // Keeping the selection would leave m_seletItems pointing at lines that are no longer
            // in rightsModel.
            self->rightsModel = QNModelMapper::map<ECRightsMerchantsLaunchedRightsModel>(response.data.toObject());
            // A reload starts a new selection over the new lines.
            self->m_seletItems.clear();
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (self && errorBlock)
                errorBlock(rlFailureMessage(response, error));
        });
}

// The one way out for pricing requests. They share a ticket sequence, so a newer request of any
// kind silences both callbacks of an older one. That keeps the state consistent: if A is tapped
// and then B before A is answered, A is never toggled, and B's request did not list A either. The
// parameters have to be complete on entry, and done has to be callable, as it is not tested for
// null.
void ECRightsMerchantsLaunchedRightsViewModel::postCashier(
    const QVariantMap &params, std::function<void(const ECRightsMerchantsLaunchedCreateCashierModel &)> done,
    MessageBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECRightsMerchantsLaunchedRightsViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(CashierApi), requestVCName(), params,
        [self, generation, done, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The refund's limits are figures the form is bounded by: without them, or of another
            // kind, the form would offer a refund of 0 or of anything.
            static const QNModelShape::Needs needs{
                {QStringLiteral("totalMaxPrice")},
                {QStringLiteral("totalMaxPrice"), QStringLiteral("totalRefundAmount"), QStringLiteral("totalRefundPoints")},
                {}};
            if (!QNModelShape::readable<ECRightsMerchantsLaunchedCreateCashierModel>(response.data, needs)) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(MalformedAnswerMessage));
                return;
            }
            // The view model was found alive just above, so the done callbacks of this class use
            // their own QPointer without testing it again.
            done(QNModelMapper::map<ECRightsMerchantsLaunchedCreateCashierModel>(response.data.toObject()));
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(rlFailureMessage(response, error));
        });
}

// Entry point for a tap on a line. A line marked isLinkGoods belongs to a group, so the selected
// members of that group have to be found and released first; any other line goes straight to
// pricing. A null item returns without calling either block.
void ECRightsMerchantsLaunchedRightsViewModel::createCashierRightsPage(const ECRightsMLRightsItemPtr &item,
                                                                       SuccessBlock successBlock, MessageBlock errorBlock)
{
    if (!item)
        return;
    if (item->isLinkGoods) {
        queryLinkedGoodsWithItem(item, std::move(successBlock), std::move(errorBlock));
        return;
    }
    selectionChanged(item, std::move(successBlock), std::move(errorBlock));
}

// Prices the selection as it would be after the tap, and toggles the line only if the server
// accepts. A failed or outdated request therefore leaves the selection as it was, with nothing to
// undo.
void ECRightsMerchantsLaunchedRightsViewModel::selectionChanged(const ECRightsMLRightsItemPtr &item,
                                                                SuccessBlock successBlock, MessageBlock errorBlock)
{
    QVariantMap params = baseParams();
    addOrderItemList(params, item);
    QPointer<ECRightsMerchantsLaunchedRightsViewModel> self(this);
    postCashier(
        params,
        [self, item, successBlock](const ECRightsMerchantsLaunchedCreateCashierModel &answer) {
            // The tapped line is toggled before the goods are merged, because fillOlGoodsItems
            // treats each good that is not yet selected as a linked one. In the other order, a
            // newly tapped line found among the goods would be marked as linked and selected
            // there, and then toggled off again here.
            self->opSelectitems(item);
            self->createCashierModel = answer;
            // When the answer says everything is already under after-sale, its goods are not
            // merged and the lines keep their earlier figures; the answer is still stored for the
            // caller to read.
            if (!answer.hasBeenAllRights)
                self->fillOlGoodsItems(item);
            if (successBlock)
                successBlock();
        },
        std::move(errorBlock));
}

// Asks which goods belong with the tapped line, sending that line alone, and then releases the
// group's selected members. With A, B and C selected and A linked to B, a tap on A releases B on
// the first answer; A and C remain, so a second request prices C without A.
void ECRightsMerchantsLaunchedRightsViewModel::queryLinkedGoodsWithItem(const ECRightsMLRightsItemPtr &item,
                                                                        SuccessBlock successBlock, MessageBlock errorBlock)
{
    if (!item)
        return;
    QVariantMap params = baseParams();
    params.insert(QStringLiteral("orderItemList"), QVariantList{rlSelectionEntry(*item)});
    QPointer<ECRightsMerchantsLaunchedRightsViewModel> self(this);
    postCashier(
        params,
        [self, item, successBlock, errorBlock](const ECRightsMerchantsLaunchedCreateCashierModel &answer) {
            for (const ECRightsMLRightsItemModel &good : answer.goodsList) {
                const ECRightsMLRightsItemPtr line = self->fillterOlItemModel(good.ID);
                // Only the group's selected lines leave; an answer never selects a line here.
                if (line && line->ID != item->ID && line->isSelect)
                    self->opSelectitems(line);
            }
            // With at most one line left there is nothing more to price: the tapped line is
            // released locally and no second request is sent. For A and B selected and linked, a
            // tap on A releases B by the loop above and A here.
            if (self->m_seletItems.size() <= 1) {
                if (item->isSelect)
                    self->opSelectitems(item);
                if (successBlock)
                    successBlock();
                return;
            }
            // The group has been released, so the mark is dropped and the line is handled as an
            // ordinary one. Calling selectionChanged directly also keeps the flow from coming back
            // to the group query.
            item->isLinkGoods = false;
            self->selectionChanged(item, successBlock, errorBlock);
        },
        std::move(errorBlock));
}

// Prices the current selection again after a type, amount or count was edited, and merges the
// figures into the lines. It does not toggle lines, add linked ones or replace createCashierModel.
// With nothing selected it returns without a request and without calling either block.
void ECRightsMerchantsLaunchedRightsViewModel::updateCashierRightsPagesuccessBlock(SuccessBlock successBlock,
                                                                                   MessageBlock errorBlock)
{
    if (m_seletItems.isEmpty())
        return;
    QVariantMap params = baseParams();
    addOrderItemList(params);
    QPointer<ECRightsMerchantsLaunchedRightsViewModel> self(this);
    postCashier(
        params,
        [self, successBlock](const ECRightsMerchantsLaunchedCreateCashierModel &answer) {
            for (const ECRightsMLRightsItemModel &good : answer.goodsList) {
                // A good that is not among the order's lines is skipped. Lines are matched by id,
                // and a matching line is updated whether or not it is selected.
                if (const ECRightsMLRightsItemPtr line = self->fillterOlItemModel(good.ID))
                    mergeGood(*line, good);
            }
            if (successBlock)
                successBlock();
        },
        std::move(errorBlock));
}

// Submits the selection under a request id tied to the page name, the api and the parameters. The
// page name is copied into the callbacks so that the pending id can be settled even after this
// object is gone; the page's own blocks run only while it still exists, or once a lost submission
// has been confirmed.
void ECRightsMerchantsLaunchedRightsViewModel::applyRights(MessageBlock successBlock, MessageBlock errorBlock)
{
    QPointer<ECRightsMerchantsLaunchedRightsViewModel> self(this);
    const QString vcName = requestVCName();
    const QVariantMap params = applyParams();
    const QString requestId = ECChangeRequest::pendingId(vcName, ApplyApi, params);
    ECChangeRequest::postWithLumexorUrl(
        ApplyApi, vcName, requestId, params,
        [self, vcName, successBlock](const PZNetworkResponseModel &) {
            ECChangeRequest::settlePending(ApplyApi, vcName);
            if (self && successBlock)
                successBlock(QStringLiteral("操作成功"));
        },
        [self, vcName, params, successBlock, errorBlock](const PZNetworkResponseModel &response,
                                                         const PZNetworkError &error) {
            // An answer that arrived, even a refusal, ends the request, so its id is settled
            // before the test of self. When the answer was lost the outcome is open, and the id
            // stays pending unless the check below finds that the submission was made.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                ECChangeRequest::settlePending(ApplyApi, vcName);
            if (!self)
                return;
            // A lost answer: the order read again tells whether the lines sent went under
            // after-sale.
            ECChangeRequest::recover(
                self, response,
                [self](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadAfterApply(std::move(found));
                },
                [vcName, successBlock] {
                    ECChangeRequest::settlePending(ApplyApi, vcName);
                    if (successBlock)
                        successBlock(QStringLiteral("操作成功"));
                },
                [self, errorBlock, response, error](const QString &lostText) {
                    // An empty text means there is nothing special to say about a lost answer, so
                    // the ordinary failure message is built from the first response and error.
                    if (self && errorBlock)
                        errorBlock(lostText.isEmpty() ? rlFailureMessage(response, error) : lostText);
                });
        });
}

// Decides from the order itself whether a submission with a lost answer went through. The ids come
// from applyParams, so they cover the unselected goods that are submitted along with the
// selection. The answer is only inspected: rightsModel and the selection are left alone.
void ECRightsMerchantsLaunchedRightsViewModel::rereadAfterApply(ECChangeRequest::FoundBlock found)
{
    QSet<QString> sent;
    for (const QVariant &entry : applyParams().value(QStringLiteral("orderItemList")).toList())
        sent.insert(entry.toMap().value(QStringLiteral("itemId")).toString());
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryApi), requestVCName(), baseParams(), false,
        [sent, found](const PZNetworkResponseModel &response) {
            // Each line by its id and its after-sale state as a number: a line without them would
            // read as not under an after-sale.
            static const QNModelShape::Needs needs{{QStringLiteral("itemList.id"), QStringLiteral("itemList.rightsStatus")},
                                                   {QStringLiteral("itemList.rightsStatus")},
                                                   {}};
            const QJsonValue lines = response.data.toObject().value(QStringLiteral("itemList"));
            // An empty set of sent ids has to end here: no line would match, and the comparison of
            // 0 with 0 at the end would report the submission as made.
            if (!lines.isArray() || sent.isEmpty() || !QNModelShape::meets(response.data.toObject(), needs)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            qsizetype under = 0;
            for (const QJsonValue &value : lines.toArray()) {
                const QJsonObject line = value.toObject();
                // Ids are compared as text, which matches whether the JSON holds them as numbers
                // or as strings.
                if (!sent.contains(line.value(QStringLiteral("id")).toVariant().toString()))
                    continue;
                // One sent line with state 0 is enough to say the submission was not made. The
                // return keeps found from being called a second time after the loop.
                if (line.value(QStringLiteral("rightsStatus")).toVariant().toLongLong() == 0) {
                    found(ECChangeRequest::Found::NotMade);
                    return;
                }
                ++under;
            }
            // With three ids sent, three matching lines under after-sale mean Made. If only two of
            // them appear in the order, the third cannot be judged and the result is Unknown.
            found(under == sent.size() ? ECChangeRequest::Found::Made : ECChangeRequest::Found::Unknown);
        },
        [found](const PZNetworkResponseModel &, const PZNetworkError &) { found(ECChangeRequest::Found::Unknown); });
}

// Builds the whole submission from the current state, so opListModel has to hold the chosen
// operation beforehand: confirmPermission is true just for operation type 11. Without a loaded
// order the payment type is sent as 0, and isShowAccount is 1 for payment type 2 and 0 otherwise.
QVariantMap ECRightsMerchantsLaunchedRightsViewModel::applyParams() const
{
    QVariantMap params = baseParams();
    const qint64 paymentType = rightsModel ? rightsModel->paymentInfo.paymentType : 0;
    params.insert(QStringLiteral("refundMethod"), paymentType);
    params.insert(QStringLiteral("confirmPermission"), opListModel.operationType == kRlConfirmOperation);
    params.insert(QStringLiteral("isShowAccount"), qint64(paymentType == kRlAccountPayment ? 1 : 0));
    params.insert(QStringLiteral("rightsCauseType"), kRlCauseType);
    params.insert(QStringLiteral("rightsType"), kRlRightsType);
    const std::optional<AMUserInfoModel> user = AMUserInfoModel::userInfo();
    params.insert(QStringLiteral("operatorName"), user ? user->nickName : QString(QLatin1String("")));
    params.insert(QStringLiteral("operatorPhoneNo"), user ? user->phone : QString(QLatin1String("")));
    params.insert(QStringLiteral("operatorId"), user ? user->wid : QString(QLatin1String("")));
    // A user record can exist and still have a null name, phone or id. Such a field gets the same
    // fallback as when there is no user at all.
    for (const char *key : {"operatorName", "operatorPhoneNo", "operatorId"}) {
        if (params.value(QLatin1String(key)).toString().isNull())
            params.insert(QLatin1String(key), QString(QLatin1String("")));
    }
    addOrderItemGiftList(params);
    return params;
}

QList<QNGeneralButtonsModel> ECRightsMerchantsLaunchedRightsViewModel::loadOpBtnsModel() const
{
    QList<QNGeneralButtonsModel> buttons;
    if (!rightsModel)
        return buttons;
    const QList<ECRightsOperationModel> &operations = rightsModel->operationList();
    // Each button's identifier is the operation's position as text, so the third operation gets
    // "2". A handler can find the operation by that index as long as operationList has not been
    // replaced or reordered since.
    for (qsizetype i = 0; i < operations.size(); ++i)
        buttons.append(QNGeneralButtonsModel::model(operations.at(i).name, QString::number(i), QNGeneralButtonTypeOutlined));
    return buttons;
}

// Releases the tapped line without a request when it is the one line selected, as there would be
// nothing left to price. True means the tap has been dealt with; false means nothing was changed.
bool ECRightsMerchantsLaunchedRightsViewModel::cancleItemIsLast(const ECRightsMLRightsItemPtr &item)
{
    if (!item || m_seletItems.size() != 1 || !item->isSelect || m_seletItems.first()->ID != item->ID)
        return false;
    opSelectitems(item);
    return true;
}

// Toggles a line, changing its flag and its place in m_seletItems together. Selecting touches
// nothing else, so figures merged just before survive. Deselecting wipes the choice, the amounts
// and the edit marks, so the line starts afresh if it is selected again.
void ECRightsMerchantsLaunchedRightsViewModel::opSelectitems(const ECRightsMLRightsItemPtr &item)
{
    if (!item)
        return;
    item->isSelect = !item->isSelect;
    item->cellHeight = -1;
    if (item->isSelect) {
        m_seletItems.append(item);
        return;
    }
    // Entries are matched by id rather than by pointer, so the line leaves the selection even if
    // the caller holds another object for it.
    m_seletItems.removeIf([&item](const ECRightsMLRightsItemPtr &selected) { return selected->ID == item->ID; });
    item->selectRightsTypeModel.reset();
    item->refundDetail.clear();
    item->lastRefundGoodsDetail.clear();
    // The offered types stay as they were; what is dropped is the choice made among them.
    item->setRightsTypeList(QList<ECRightsMLRightsItemRightsTypeModel>(item->rightsTypeList()));
    item->edditApplyAmount.clear();
    item->setApplyAmount(QString());
    item->setMaxPrice(QString());
    item->amountEditable = 0;
    item->isLinkGoods = false;
    item->isEdited = false;
    item->isEditedRightsSkuNum = false;
    item->rightsNumEditable = false;
    item->setEditRightsSkuNum(-1);
}

bool ECRightsMerchantsLaunchedRightsViewModel::isSelected(qint64 itemId) const
{
    for (const ECRightsMLRightsItemPtr &selected : m_seletItems) {
        if (selected->ID == itemId)
            return true;
    }
    return false;
}

// Looks a line up in the loaded order, not in the selection, and returns the order's own object,
// so changes made through it reach the page. Null when no order is loaded or the id is unknown.
ECRightsMLRightsItemPtr ECRightsMerchantsLaunchedRightsViewModel::fillterOlItemModel(qint64 itemId) const
{
    if (!rightsModel)
        return nullptr;
    for (const ECRightsMLRightsItemPtr &line : rightsModel->itemList()) {
        if (line->ID == itemId)
            return line;
    }
    return nullptr;
}

// Returns a copy of the first type with the given value, or nullopt when the list no longer offers
// it.
std::optional<ECRightsMLRightsItemRightsTypeModel>
ECRightsMerchantsLaunchedRightsViewModel::fillterInRightsTypeList(const QList<ECRightsMLRightsItemRightsTypeModel> &types,
                                                                  const QString &value)
{
    for (const ECRightsMLRightsItemRightsTypeModel &type : types) {
        if (type.value == value)
            return type;
    }
    return std::nullopt;
}

void ECRightsMerchantsLaunchedRightsViewModel::removeSelectItemModel(const ECRightsMLRightsItemPtr &item)
{
    if (!item)
        return;
    for (qsizetype i = 0; i < m_seletItems.size(); ++i) {
        if (m_seletItems.at(i)->ID == item->ID) {
            // The marks are reset before removeAt, since afterwards index i names the following
            // entry or none. Returning at once also avoids going on with shifted indexes.
            m_seletItems.at(i)->isLinkGoods = false;
            m_seletItems.at(i)->cellHeight = -1;
            m_seletItems.removeAt(i);
            return;
        }
    }
}

// Copies what the server decides, namely types, amounts, limits and counts, onto the order's line.
// The line's selection flag, its link mark and the amount typed by the user are not touched, so an
// update does not undo the user's input.
void ECRightsMerchantsLaunchedRightsViewModel::mergeGood(ECRightsMLRightsItemModel &line, const ECRightsMLRightsItemModel &good)
{
    line.setRightsTypeList(good.rightsTypeList());
    line.setApplyAmount(good.applyAmount());
    line.refundDetail = good.refundDetail;
    line.amountEditable = good.amountEditable;
    line.lastRefundGoodsDetail = good.lastRefundGoodsDetail;
    line.setMaxPrice(good.maxPrice());
    line.maxRightsSkuNum = good.maxRightsSkuNum;
    line.minRightsSkuNum = good.minRightsSkuNum;
    line.rightsSkuNum = good.rightsSkuNum;
    line.rightsNumEditable = good.rightsNumEditable;
    // The earlier choice is looked up by value in the new list, which also refreshes its other
    // fields. If that type is no longer offered the choice becomes empty, and later entries for
    // the line carry no type.
    if (line.selectRightsTypeModel)
        line.selectRightsTypeModel = fillterInRightsTypeList(good.rightsTypeList(), line.selectRightsTypeModel->value);
    line.cellHeight = -1;
}

// Brings the order's lines in step with the goods of the last selection answer. Goods already
// under after-sale leave both the selection and the order; the others are merged into their lines,
// and those not yet selected are selected as linked. Goods without a line in the order are skipped
// here and reach the server through addOrderItemGiftList.
void ECRightsMerchantsLaunchedRightsViewModel::fillOlGoodsItems(const ECRightsMLRightsItemPtr &item)
{
    QList<qint64> leaving;
    for (const ECRightsMLRightsItemModel &good : createCashierModel.goodsList) {
        if (good.alreadyRights) {
            for (const ECRightsMLRightsItemPtr &selected : std::as_const(m_seletItems)) {
                if (selected->ID == good.ID) {
                    selected->isSelect = false;
                    selected->isLinkGoods = false;
                    break;
                }
            }
            m_seletItems.removeIf([&good](const ECRightsMLRightsItemPtr &selected) { return selected->ID == good.ID; });
            leaving.append(good.ID);
            continue;
        }
        const ECRightsMLRightsItemPtr line = fillterOlItemModel(good.ID);
        if (!line)
            continue;
        mergeGood(*line, good);
        // The link mark goes on the new line and on the tapped one, so that a later tap on either
        // goes through the group query. Setting it before opSelectitems works because only
        // deselecting clears it, and the test by id keeps a selected line from being toggled off.
        if (!isSelected(good.ID)) {
            line->isLinkGoods = true;
            if (item)
                item->isLinkGoods = true;
            opSelectitems(line);
        }
    }
    // Lines are taken out of the order after the loop, in a single pass over the ids collected.
    // Selected entries had their flags cleared earlier, so a line the page still holds no longer
    // shows as selected.
    if (rightsModel && !leaving.isEmpty()) {
        rightsModel->itemList().removeIf(
            [&leaving](const ECRightsMLRightsItemPtr &line) { return leaving.contains(line->ID); });
    }
}

// Lists the selection as it would be after a tap, without changing it. With A and B selected, a
// tap on B sends A alone, while a tap on C sends A, B and C. A null item gives the plain
// selection.
void ECRightsMerchantsLaunchedRightsViewModel::addOrderItemList(QVariantMap &params, const ECRightsMLRightsItemPtr &rightItem) const
{
    QVariantList entries;
    bool tappedSelected = false;
    for (const ECRightsMLRightsItemPtr &selected : m_seletItems) {
        if (rightItem && selected->ID == rightItem->ID) {
            tappedSelected = true;
            continue;
        }
        entries.append(rlSelectionEntry(*selected));
    }
    if (rightItem && !tappedSelected)
        entries.append(rlSelectionEntry(*rightItem));
    params.insert(QStringLiteral("orderItemList"), entries);
}

// Lists the selection with the user's edits for a new pricing. An amount is sent only if it was
// the last thing edited, so a change of count does not carry along an amount that belonged to the
// old count. The typed amount has priority over the server's.
void ECRightsMerchantsLaunchedRightsViewModel::addOrderItemList(QVariantMap &params) const
{
    QVariantList entries;
    for (const ECRightsMLRightsItemPtr &selected : m_seletItems) {
        QVariantMap entry{{QStringLiteral("itemId"), selected->ID}};
        if (selected->selectRightsTypeModel && selected->selectRightsTypeModel->lable != 0)
            entry.insert(QStringLiteral("rightsType"), selected->selectRightsTypeModel->lable);
        if (selected->lastEditType == ECRightsMLRightsItemModel::EditAmount) {
            if (!selected->edditApplyAmount.isEmpty())
                entry.insert(QStringLiteral("applyAmount"), selected->edditApplyAmount);
            else if (!selected->applyAmount().isEmpty())
                entry.insert(QStringLiteral("applyAmount"), selected->applyAmount());
        }
        // The count goes with each entry, including those whose last edit was the amount.
        entry.insert(QStringLiteral("rightsSkuNum"), selected->editRightsSkuNum());
        entries.append(entry);
    }
    params.insert(QStringLiteral("orderItemList"), entries);
}

void ECRightsMerchantsLaunchedRightsViewModel::addOrderItemGiftList(QVariantMap &params) const
{
    QVariantList entries;
    for (const ECRightsMLRightsItemPtr &selected : m_seletItems)
        entries.append(rlSubmissionEntry(*selected));
    for (const ECRightsMLRightsItemModel &good : createCashierModel.goodsList) {
        if (!isSelected(good.ID) && !good.alreadyRights)
            entries.append(rlSubmissionEntry(good));
    }
    params.insert(QStringLiteral("orderItemList"), entries);
}

#include "moc_ECRightsMerchantsLaunchedRightsViewModel.cpp"
