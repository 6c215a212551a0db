/*
 * Loads one group-buy activity, its paged goods and its settings form, and posts the changes made
 * to them. Answers to the loads are checked for shape before anything is stored, so an unreadable
 * one leaves the earlier state in place. Most changes go through postChange, which repeats an
 * unsettled change under the same action and, when an answer is lost, lets a judge decide from the
 * activity read again; the settings form follows the same steps with a reread of its own. Answers
 * come back asynchronously and hold the view model by QPointer, since it may be gone by then.
 * activityId and the store must be set before a request is made.
 */
#include "ECGroupBuyActivityDetailViewModel.h"

#include "ECCollectionDataViewModel.h"
#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNClock.h"
#include "QNHexColor.h"
#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace {
// A message of spaces only counts as none; any other is returned untrimmed.
QString groupBuyDetailFailure(const QString &message)
{
    return message.trimmed().isEmpty() ? QStringLiteral("操作失败") : message;
}
} // namespace

ECGroupBuyActivityDetailViewModel::ECGroupBuyActivityDetailViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECGroupBuyActivityDetailViewModel::~ECGroupBuyActivityDetailViewModel() = default;

bool ECGroupBuyActivityDetailViewModel::canShowShare() const
{
    if (!detailModel)
        return false;
    for (const ECGroupBuyOperationModel &operation : detailModel->operationList) {
        if (operation.operationType == ECGroupBuyOperation::kShare)
            return true;
    }
    return false;
}

// Gives one button per operation, in the order of the list, with the operation code carried as
// decimal text. A code without a branch of its own keeps the blue fill and white title, so a new
// code still gets a usable button. Without a detail the list is empty.
QList<QNGeneralButtonsModel> ECGroupBuyActivityDetailViewModel::loadOpBtnsModel() const
{
    QList<QNGeneralButtonsModel> buttons;
    if (!detailModel)
        return buttons;
    for (const ECGroupBuyOperationModel &operation : detailModel->operationList) {
        QNGeneralButtonsModel button = QNGeneralButtonsModel::model(operation.name, QString::number(operation.operationType), 4);
        QString background = QStringLiteral("2589FF"), border = QStringLiteral("2589FF"), title = QStringLiteral("FFFFFF");
        if (operation.operationType == ECGroupBuyOperation::kView) {
            background = QStringLiteral("FFFFFF");
            title = QStringLiteral("2589FF");
        } else if (operation.operationType == ECGroupBuyOperation::kRemind) {
            background = border = QStringLiteral("FFB025");
        } else if (operation.operationType == ECGroupBuyOperation::kCancelRemind) {
            background = border = QStringLiteral("FFB0254D");
        }
        // A colour text that cannot be read becomes an invalid QColor instead of stopping the
        // button from being made.
        button.backgroundColor = QNHexColor::colorWithHexString(background).value_or(QColor());
        button.boderColor = QNHexColor::colorWithHexString(border).value_or(QColor());
        button.titleColor = QNHexColor::colorWithHexString(title).value_or(QColor());
        buttons << button;
    }
    return buttons;
}

QStringList ECGroupBuyActivityDetailViewModel::shareGoodsIDs() const
{
    QStringList ids;
    // The loop stays within dataList(), so goodsAt cannot return null here.
    for (qsizetype row = 0; row < dataList().size(); ++row)
        ids << goodsAt(row)->goodsId;
    return ids;
}

// Accepts a JSON true or the exact text "true". A missing field, the number 1 or the text "True"
// all count as refusal.
bool ECGroupBuyActivityDetailViewModel::isSucceed(const QJsonObject &data)
{
    const QJsonValue flag = data.value(QStringLiteral("isSucceed"));
    return flag.isBool() ? flag.toBool() : (flag.isString() && flag.toString() == QLatin1String("true"));
}

// A row with a positive upSpacing opens a new group, and the first row opens one whatever its
// spacing. Spacings 0, 0, 10, 0, 12 give groups of 2, 2 and 1 rows. No group is ever empty, and
// the order of the rows is kept.
QList<QList<ECGroupBurActivityDetailCellModel>>
ECGroupBuyActivityDetailViewModel::sepdataBySpace(const QList<ECGroupBurActivityDetailCellModel> &rows)
{
    QList<QList<ECGroupBurActivityDetailCellModel>> groups;
    for (const ECGroupBurActivityDetailCellModel &row : rows) {
        if (groups.isEmpty() || row.upSpacing > 0)
            groups.append(QList<ECGroupBurActivityDetailCellModel>());
        groups.last().append(row);
    }
    return groups;
}

// detailModel and keyValues are replaced together before successBlock runs, so the block can read
// both. errorBlock gets a text fit to show, whether the answer was unreadable or the request
// failed.
void ECGroupBuyActivityDetailViewModel::requestActivityDetailSuccessBlock(
    std::function<void(const QJsonObject &)> successBlock, Message errorBlock)
{
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(DetailApi), requestVCName(), {{QStringLiteral("activityId"), activityId}}, false,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The activity is its id, whatever its form (a name may be absent: its reminder is
            // then untitled), its words plain: a detail of anything less shows no activity and
            // offers none of its switches; the one shown before stays.
            static const QNModelShape::Needs needs{
                {QStringLiteral("activityId")},
                {},
                {QStringLiteral("activityName"), QStringLiteral("keyValues.key"), QStringLiteral("keyValues.value")}};
            if (!QNModelShape::readable<ECGroupBuyActivityDetailModel>(response.data, needs)) {
                if (errorBlock)
                    errorBlock(QStringLiteral("活动数据格式错误"));
                return;
            }
            const QJsonObject data = response.data.toObject();
            self->detailModel = ECGroupBuyActivityDetailModel::fromJson(data, QNClock::now());
            // The groups hold copies of the rows. Flips made by flipFoldedRow therefore do not
            // reach detailModel, and a reload replaces the groups along with those flips.
            self->keyValues = sepdataBySpace(self->detailModel->keyValues);
            // The page view is reported only after a readable detail, because it carries the
            // activity and groupon ids from it. hasDot keeps later reloads from reporting it
            // again.
            if (!self->hasDot) {
                const auto user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
                const QVariantMap dot{
                    {QStringLiteral("activityid"), self->detailModel->activityId},
                    {QStringLiteral("dragonid"), self->detailModel->grouponId},
                    {QStringLiteral("tuanleaderwid"), QNModelMapper::textOf(user ? user->value(QStringLiteral("wid")) : QVariant())},
                    {QStringLiteral("communityid"), self->store.workbenchId}};
                ECCollectionDataViewModel::dotECommerceTypePvActionWithPagename(QStringLiteral("communitygroup"), dot);
                self->hasDot = true;
            }
            if (successBlock)
                successBlock(data);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(groupBuyDetailFailure(response.message));
        });
}

// With isHeader the answer replaces the goods, otherwise it is appended to them. An answer
// overtaken by a newer call is dropped and neither block runs, so a caller cannot count on one
// block per call.
void ECGroupBuyActivityDetailViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryParameter"),
                  QVariantMap{{QStringLiteral("activityId"), activityId}, {QStringLiteral("communityId"), store.workbenchId}});
    // The ticket ties the answer to this call. Without it a slow next page could be appended to a
    // list that a later refresh had already replaced.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(GoodsApi), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // Each goods is its id (its switch acts on it), the figures numbers and the title
            // plain; a page without goods or total is no goods and no more pages. Anything else
            // is told and the goods shown stay.
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList.goodsId")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.goodsId"), QStringLiteral("pageList.stockNum"),
                 QStringLiteral("pageList.minPrice"), QStringLiteral("pageList.maxPrice")},
                {QStringLiteral("pageList.goodsTitle")}};
            const QJsonValue sent = response.data.toObject().value(QStringLiteral("pageList"));
            // toObject() turns a non-object answer into an empty object, which would then pass as
            // a page with no pageList. isObject() is asked first to keep the two apart.
            if (!(response.data.isObject() && (sent.isUndefined() || sent.isNull()
                                               || QNModelShape::rowsFit(sent, ECGroupBuyActivityListGoodsModel::staticMetaObject))
                  && QNModelShape::meets(response.data.toObject(), needs))) {
                QNSVP::showSVPWithType(2, QStringLiteral("活动数据格式错误"), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QJsonObject data = response.data.toObject();
            const auto rows = QNModelMapper::mapList<ECGroupBuyActivityListGoodsModel>(data.value(QStringLiteral("pageList")).toArray());
            // The total may come as a number or as text, so it is read through its text form. Text
            // that is no whole number gives 0.
            const qint64 total = QNModelMapper::textOf(data.value(QStringLiteral("totalCount"))).toLongLong();
            // The old goods are cleared only here, after the answer has passed its checks, so a
            // failed refresh leaves the list filled. The counter is reset with the list because it
            // counts the rows loaded into it.
            if (isHeader) {
                self->loadTotalCount = 0;
                self->dataList().clear();
            }
            // The count runs across pages. After two pages of 20 with a total of 45, hasMorePages
            // is given 40 and 45; after a last page of 5 it is given 45 and 45.
            self->loadTotalCount += qint32(rows.size());
            for (const ECGroupBuyActivityListGoodsModel &row : rows)
                self->dataList().append(std::make_shared<ECGroupBuyActivityListGoodsModel>(row));
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->loadTotalCount, total));
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            // A failure of an overtaken request is dropped as well, so it cannot report an error
            // over a newer load.
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

// Asks for the opposite of upGoodsModel.isSelected, so the caller must first put the goods there
// with its present state: a selected goods sends operationType 0, an unselected one 1. The goods
// in dataList() are not changed here; showing the new state is left to the caller.
void ECGroupBuyActivityDetailViewModel::requestUpdateGoodsSuccessBlock(Message successBlock, Message errorBlock)
{
    // The id and the wanted state are copied now, because upGoodsModel may hold another goods by
    // the time an answer or a reread arrives.
    const QString goodsId = upGoodsModel.goodsId;
    const bool choose = !upGoodsModel.isSelected;
    const QVariantMap params{{QStringLiteral("activityId"), activityId},
                             {QStringLiteral("goodsId"), goodsId},
                             {QStringLiteral("operationType"), choose ? 1 : 0}};
    // After a lost answer the goods is judged by the activity read again: chosen as wanted, the
    // choice was made.
    const auto judge = [goodsId, choose](const QJsonObject &detail) {
        for (const QJsonValue &goods : detail.value(QStringLiteral("goodsList")).toArray()) {
            const QJsonObject row = goods.toObject();
            // Going through QVariant lets an id sent as a number match the same id held as text.
            if (row.value(QStringLiteral("goodsId")).toVariant().toString() == goodsId)
                return row.value(QStringLiteral("isSelected")).toBool() == choose ? ECChangeRequest::Found::Made
                                                                                  : ECChangeRequest::Found::NotMade;
        }
        // A goods absent from the reread activity proves neither outcome, so it is not reported as
        // NotMade.
        return ECChangeRequest::Found::Unknown;
    };
    postChange(UpdateGoodsApi, m_goodsAction, params, judge, isSucceed,
               [successBlock](const QJsonObject &) {
                   if (successBlock)
                       successBlock(QStringLiteral("操作成功"));
               },
               std::move(errorBlock));
}

void ECGroupBuyActivityDetailViewModel::requestSavePouponSuccessBlock(std::function<void(const QJsonObject &)> successBlock,
                                                                     Message errorBlock)
{
    // A solitaire found started on the activity read again was started by this tap.
    const auto judge = [](const QJsonObject &detail) {
        return detail.value(QStringLiteral("grouponId")).toString().isEmpty() ? ECChangeRequest::Found::NotMade
                                                                              : ECChangeRequest::Found::Made;
    };
    // The body holds nothing but the activity id, so a repeated start after a lost answer has the
    // same body and counts as the same action.
    postChange(SaveApi, m_saveAction, {{QStringLiteral("activityId"), activityId}}, judge, isSucceed,
               std::move(successBlock), std::move(errorBlock));
}

// Sends one change and reports it once its outcome is known. The action is settled when the body
// differs from the last one sent, when an answer arrives, or when the recovery finds the change
// made. While the outcome is still lost it stays unsettled, so a repeat goes out as the same
// action. accepted tells success from refusal in an answer, and a null accepted takes any answer
// as success; judge is used only for recovery.
void ECGroupBuyActivityDetailViewModel::postChange(const QNChangeRoute &route, ECChangeAction &action,
                                                   const QVariantMap &params, const Judge &judge,
                                                   bool (*accepted)(const QJsonObject &),
                                                   std::function<void(const QJsonObject &)> successBlock,
                                                   Message errorBlock)
{
    // The same change sent again (a second tap after a lost answer) is the same action.
    const QString body = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact));
    // Bodies are kept per action, keyed by the action's address, so one kind of change does not
    // disturb another. The first use finds an empty text, which differs from any body.
    QString &sentBody = m_actionBodies[&action];
    // Example: choosing a goods whose answer is lost and choosing it again gives equal bodies and
    // keeps the action. Unchoosing it instead sends operationType 0, so the body differs and a new
    // action begins.
    if (body != sentBody)
        action.settle();
    sentBody = body;
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    ECChangeAction *sent = &action;
    ECChangeRequest::postWithLumexorUrl(
        route, requestVCName(), action.requestId(), params,
        [self, sent, accepted, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Settled before accepted is asked, because a refusal is an answer too: the next try
            // must count as a new change.
            sent->settle();
            const QJsonObject data = response.data.toObject();
            // A request can succeed as a call and still be refused in its data. The refusal is
            // told with the answer's message, or the general failure text if that is blank.
            if (accepted && !accepted(data)) {
                if (errorBlock)
                    errorBlock(groupBuyDetailFailure(response.message));
                return;
            }
            if (successBlock)
                successBlock(data);
        },
        [self, sent, judge, successBlock, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // A failure that the server did answer ends the action. Only a lost answer leaves it
            // open, since the change may have been made.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                sent->settle();
            ECChangeRequest::recover(
                self, response,
                [self, judge](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadDetail(judge, std::move(found));
                },
                [self, sent, successBlock] {
                    sent->settle();
                    // The change's own answer never came, so the block gets an empty object.
                    // Callers must not depend on fields of the data they are handed.
                    if (successBlock)
                        successBlock(QJsonObject());
                },
                [errorBlock, response](const QString &lostText) {
                    // Without a lostText the answer's own message is used, and the general failure
                    // text if that is blank.
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? groupBuyDetailFailure(response.message) : lostText);
                });
        },
        false);
}

// Reads the activity again only to judge a change: the raw answer goes to judge, and detailModel
// and keyValues stay untouched. A failed reread or an answer that is no object gives Unknown and
// not NotMade, because it shows nothing about the change.
void ECGroupBuyActivityDetailViewModel::rereadDetail(const Judge &judge, ECChangeRequest::FoundBlock found)
{
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(DetailApi), requestVCName(), {{QStringLiteral("activityId"), activityId}}, false,
        [self, judge, found](const PZNetworkResponseModel &response) {
            if (self)
                found(response.data.isObject() ? judge(response.data.toObject()) : ECChangeRequest::Found::Unknown);
        },
        [self, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

// The same reading as isSucceed, applied to the field "result": a true or the exact text "true"
// passes, while a missing field or a number does not.
bool ECGroupBuyActivityDetailViewModel::isResult(const QJsonObject &data)
{
    // Presence alone is no success: a "result" of false changed nothing.
    const QJsonValue flag = data.value(QStringLiteral("result"));
    return flag.isBool() ? flag.toBool() : (flag.isString() && flag.toString() == QLatin1String("true"));
}

// The caller sets autoStatus to the wanted value first, and this sends it. The member is not put
// back on failure, so undoing the switch is left to the caller.
void ECGroupBuyActivityDetailViewModel::requestUpdateAutoStatusSuccessBlock(
    std::function<void(const QJsonObject &)> successBlock, Message errorBlock)
{
    // Copied so that another flip of the switch while the request is out does not change what the
    // judge compares with.
    const bool wanted = autoStatus;
    const QVariantMap params{{QStringLiteral("communityId"), store.workbenchId},
                             {QStringLiteral("autoStatus"), wanted ? QStringLiteral("1") : QStringLiteral("0")}};
    // After a lost answer the switch is judged on the activity read again, as the page reads it.
    const auto judge = [wanted](const QJsonObject &detail) {
        // Without the field the parsed model could only show its default, which might match the
        // wanted value by chance, so the outcome is Unknown.
        if (!detail.contains(QStringLiteral("autoStatus")))
            return ECChangeRequest::Found::Unknown;
        return ECGroupBuyActivityDetailModel::fromJson(detail, QNClock::now()).autoStatus == wanted
                   ? ECChangeRequest::Found::Made
                   : ECChangeRequest::Found::NotMade;
    };
    postChange(AutoStatusApi, m_autoStatusAction, params, judge, isResult, std::move(successBlock),
               std::move(errorBlock));
}

// Works like the autoStatus change, with two differences: the flag is sent as a boolean instead of
// "1" or "0", and success is also written into detailModel, so the loaded detail agrees without a
// reload.
void ECGroupBuyActivityDetailViewModel::requestUpdateAutoGoodStatusSuccessBlock(
    std::function<void(const QJsonObject &)> successBlock, Message errorBlock)
{
    const bool wanted = autoGoodStatus;
    const QVariantMap params{{QStringLiteral("communityId"), store.workbenchId}, {QStringLiteral("autoGoodStatus"), wanted}};
    const auto judge = [wanted](const QJsonObject &detail) {
        if (!detail.contains(QStringLiteral("autoGoodStatus")))
            return ECChangeRequest::Found::Unknown;
        return ECGroupBuyActivityDetailModel::fromJson(detail, QNClock::now()).autoGoodStatus == wanted
                   ? ECChangeRequest::Found::Made
                   : ECChangeRequest::Found::NotMade;
    };
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    postChange(AutoGoodStatusApi, m_autoGoodStatusAction, params, judge, isResult,
               [self, wanted, successBlock](const QJsonObject &data) {
                   if (!self)
                       return;
                   // This block also runs after a recovery, with empty data, so it stores the
                   // wanted value and reads nothing from the answer. A detail may not have been
                   // loaded at all.
                   if (self->detailModel)
                       self->detailModel->autoGoodStatus = wanted;
                   if (successBlock)
                       successBlock(data);
               },
               std::move(errorBlock));
}

// The indexes address the grouped keyValues, not the flat list of the detail. With groups of 2 and
// 3 rows, group 1 row 2 is valid and group 1 row 3 is refused. False means nothing was changed.
bool ECGroupBuyActivityDetailViewModel::flipFoldedRow(qsizetype group, qsizetype row)
{
    if (group < 0 || group >= keyValues.size() || row < 0 || row >= keyValues.at(group).size())
        return false;
    ECGroupBurActivityDetailCellModel &model = keyValues[group][row];
    model.isSelect = !model.isSelect;
    return true;
}

// The cast is unchecked, so dataList() must hold goods models only, as loadDatas fills it. The
// list keeps ownership: do not hold the pointer across a header load, which clears the list. A row
// out of range gives null.
ECGroupBuyActivityListGoodsModel *ECGroupBuyActivityDetailViewModel::goodsAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return static_cast<ECGroupBuyActivityListGoodsModel *>(dataList().at(row).get());
}

// Finds the row by id, which stays usable when a reload has moved the rows. If an id occurs twice
// the first row wins; -1 means the goods is not loaded.
qsizetype ECGroupBuyActivityDetailViewModel::rowOfGoods(const QString &goodsId) const
{
    for (qsizetype row = 0; row < dataList().size(); ++row) {
        if (goodsAt(row)->goodsId == goodsId)
            return row;
    }
    return -1;
}

// successBlock means the answer has been handled, not that items came with it. When the items are
// missing or unreadable, errorBlock runs first with an empty text and successBlock follows, so a
// caller must cope with both for one request. A failed request runs errorBlock alone, with the
// message as it came, which may be empty.
void ECGroupBuyActivityDetailViewModel::requestLeaderUserContentSuccessBlock(std::function<void()> successBlock,
                                                                           Message errorBlock)
{
    const QVariantMap params{{QStringLiteral("communityId"), store.workbenchId}, {QStringLiteral("activityId"), activityId}};
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(UserContentApi), requestVCName(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The items are a form saved back as it is: each the item it is (its id) with a plain
            // label. Items of any other kind are told and the form keeps what it holds.
            static const QNModelShape::Needs item{{QStringLiteral("id")}, {}, {QStringLiteral("desc")}};
            const QJsonObject data = response.data.toObject();
            const QJsonValue sent = data.value(QStringLiteral("userContent")).toObject().value(QStringLiteral("userContentItems"));
            // Absent items pass this check and are dealt with below; only items that are present
            // but unreadable are refused here. canBeModify is not touched in that case either.
            if (!response.data.isObject() || !(QNJsonRead::absent(sent) || (sent.isArray() && QNModelShape::rowsMeet(sent, item)))) {
                QNSVP::showSVPWithType(2, QStringLiteral("活动设置数据有误，请稍后重试"), 2, true, nullptr);
                if (errorBlock)
                    errorBlock(QString());
                if (successBlock)
                    successBlock();
                return;
            }
            // A missing canBeModify, or one that is not a boolean, reads as false. It is updated
            // even when the answer brings no items.
            self->canBeModify = data.value(QStringLiteral("canBeModify")).toBool();
            const QJsonObject content = data.value(QStringLiteral("userContent")).toObject();
            // Only a key that is present replaces the form. Without it the items already held
            // stay, and errorBlock is told.
            if (content.contains(QStringLiteral("userContentItems"))) {
                self->userFillAray = QNModelMapper::mapList<ECGroupBuyActivityDetailUserFillModel>(
                    content.value(QStringLiteral("userContentItems")).toArray());
            } else if (errorBlock) {
                errorBlock(QString());
            }
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

// Saves every item of userFillAray, not only the changed ones. It repeats the steps of postChange
// instead of calling it, because postChange judges by the activity detail while these settings are
// read from UserContentApi.
void ECGroupBuyActivityDetailViewModel::requestaddLeaderUserWriteContentSuccessBlock(std::function<void()> successBlock,
                                                                                   Message errorBlock)
{
    QVariantList items;
    QHash<QString, bool> wanted;
    for (const ECGroupBuyActivityDetailUserFillModel &item : std::as_const(userFillAray)) {
        const QJsonObject json = item.toJson();
        items << json.toVariantMap();
        // The flags are taken from the same JSON that is sent, so the reread is compared with what
        // went out even if the form is edited meanwhile.
        wanted.insert(json.value(QStringLiteral("id")).toVariant().toString(), json.value(QStringLiteral("included")).toBool());
    }
    const QVariantMap params{{QStringLiteral("communityId"), store.workbenchId},
                             {QStringLiteral("activityId"), activityId},
                             {QStringLiteral("userContent"), QVariantMap{{QStringLiteral("userContentItems"), items}}}};
    const QString body = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact));
    // Any edit to the form changes the body and so begins a new action; saving the same form again
    // after a lost answer continues the old one.
    if (body != m_actionBodies[&m_contentAction])
        m_contentAction.settle();
    m_actionBodies[&m_contentAction] = body;
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        AddUserContentApi, requestVCName(), m_contentAction.requestId(), params,
        [self, successBlock](const PZNetworkResponseModel &) {
            // No flag in the answer is read here, unlike in postChange with isResult: reaching
            // this block counts as saved.
            if (self)
                self->m_contentAction.settle();
            if (successBlock)
                successBlock();
        },
        [self, wanted, successBlock, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_contentAction.settle();
            // After a lost answer the items read again tell: as sent, they were saved.
            ECChangeRequest::recover(
                self, response,
                [self, wanted](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadUserContent(wanted, std::move(found));
                },
                [self, successBlock] {
                    self->m_contentAction.settle();
                    if (successBlock)
                        successBlock();
                },
                [errorBlock, response](const QString &lostText) {
                    // There is no general failure text here, so the caller may receive an empty
                    // message.
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        },
        false);
}

// Reads the settings again to learn whether a save took effect, without writing userFillAray, so
// the user's edits stay. Only the included flags are compared. If a was wanted true and b false,
// and both are read as true, b differs and the result is NotMade.
void ECGroupBuyActivityDetailViewModel::rereadUserContent(const QHash<QString, bool> &wanted,
                                                          ECChangeRequest::FoundBlock found)
{
    const QVariantMap params{{QStringLiteral("communityId"), store.workbenchId}, {QStringLiteral("activityId"), activityId}};
    QPointer<ECGroupBuyActivityDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(UserContentApi), requestVCName(), params, false,
        [self, wanted, found](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const QJsonValue items = response.data.toObject().value(QStringLiteral("userContent")).toObject()
                                         .value(QStringLiteral("userContentItems"));
            // Only items that each name themselves can tell whether the settings were saved.
            static const QNModelShape::Needs item{{QStringLiteral("id")}, {}, {}};
            if (!items.isArray() || !QNModelShape::rowsMeet(items, item)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            for (const QJsonValue &value : items.toArray()) {
                const QJsonObject item = value.toObject();
                const QString id = item.value(QStringLiteral("id")).toVariant().toString();
                // contains() is asked first because value() gives false for an unknown id, which
                // would make an item that was never sent look like one wanted off.
                if (wanted.contains(id) && wanted.value(id) != item.value(QStringLiteral("included")).toBool()) {
                    found(ECChangeRequest::Found::NotMade);
                    return;
                }
            }
            found(ECChangeRequest::Found::Made);
        },
        [self, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            // A failed reread leaves the outcome open, so it is Unknown and the save is not called
            // refused.
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

#include "moc_ECGroupBuyActivityDetailViewModel.cpp"
