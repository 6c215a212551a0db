/*
 * Stores cart answers in the session fields and sends cart changes that can outlast a lost answer.
 * Cart reads are numbered when sent, and handleShoppingCartResponse checks that number before it
 * replaces the model, keys, lines and counts and posts the notification. A change takes a pending
 * id and is posted; its failure goes through ecCartRecover, where a lost answer leads either to a
 * re-read compared with the cart held at sending or to the same action sent again. An ECCartReread
 * shared by those callbacks carries the finding to the final success or failure callback.
 */
#include "ECCartSession.h"

#include "ECCurrencySetting.h"
#include "ECService.h"
#include "QNGlobalVariable.h"
#include "QNNotificationCenter.h"
#include "QNString.h"
#include "PZNetworkServiceManager.h"
#include "PZToastPresenter.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPointer>

#include <utility>

namespace {
bool ecSessionTextBlank(const QString &text)
{
    // Whitespace alone counts as blank, so a key such as "  " is left out of requests just as an
    // empty one is.
    return text.trimmed().isEmpty();
}

// What the read after a lost change brought: the answer handed on when the change was made, or
// the server's refusal of the action sent again.
struct ECCartReread
{
    // Filled by the read and consulted by the callbacks given to ECChangeRequest::recover. A
    // replay sets one of the two or, when its own answer is lost too, neither.
    std::optional<PZNetworkResponseModel> answer;
    std::optional<PZNetworkResponseModel> refusal;
};

// The same action sent again with its id: the server does it once and answers what it did.
void ecCartReplay(const QNChangeRoute &route, const QString &vcName, const QString &requestId,
                  const QVariantMap &params, const std::shared_ptr<ECCartReread> &read,
                  const QNChangeRequest::FoundBlock &found)
{
    ECChangeRequest::postWithLumexorUrl(
        route, vcName, requestId, params,
        [read, found](const PZNetworkResponseModel &response) {
            // Stored before `found` is called, because the callback that follows a Made reads the
            // answer from here.
            read->answer = response;
            found(QNChangeRequest::Found::Made);
        },
        [read, found](const PZNetworkResponseModel &response, const PZNetworkError &) {
            // Losing the second answer as well proves nothing about the change, so no refusal is
            // recorded and the pending id is not settled here.
            if (PZNetworkServiceManager::isAnswerLost(response)) {
                found(QNChangeRequest::Found::Unknown);
                return;
            }
            read->refusal = response;
            found(QNChangeRequest::Found::NotMade);
        },
        false);
}

// The failure of a cart change: a refusal handed on as the server gave it; a lost answer read
// again first (`reread` fills `read`).
void ecCartRecover(const QObject *context, const PZNetworkResponseModel &response, const PZNetworkError &error,
                   const QNChangeRoute &route, const QString &vcName, const std::shared_ptr<ECCartReread> &read,
                   QNChangeRequest::Reread reread, ECCartSession::ChangeAnswer success,
                   ECCartSession::ChangeFailure failure)
{
    // A refusal that did arrive ends the action, so its id is given up at once. After a lost
    // answer the id has to stay pending, since a replay or a second tap must carry the same one.
    if (!PZNetworkServiceManager::isAnswerLost(response))
        ECChangeRequest::settlePending(route, vcName);
    ECChangeRequest::recover(
        context ? context : QCoreApplication::instance(), response, std::move(reread),
        [read, route, vcName, success] {
            // The change turned out to be made: the id is finished, and the caller gets the
            // recovered answer with the flag true, which tells it that this is not the direct
            // answer to its request.
            ECChangeRequest::settlePending(route, vcName);
            if (success && read->answer)
                success(*read->answer, true);
        },
        [read, route, vcName, response, error, failure](const QString &lostText) {
            // The action sent again was refused: the server's word on it, and the action is over.
            const std::optional<PZNetworkResponseModel> &refusal = read->refusal;
            if (refusal)
                ECChangeRequest::settlePending(route, vcName);
            // A refusal of the replay is more precise than the general text for a lost answer, so
            // it wins; an empty text shows no toast.
            const QString told = refusal ? QNChangeRequest::failureText(*refusal) : lostText;
            if (!told.isEmpty())
                PZToastPresenter::makeToastWithMessage(told);
            // Response and error are chosen by the same test, so the caller gets a matching pair:
            // both from the refused replay, or both from the first failure.
            if (failure)
                failure(refusal ? *refusal : response, refusal ? refusal->error : error);
        });
}
} // namespace

ECCartSession::ECCartSession() : ECCartSession(ECStoreContext::current()) {}

ECCartSession::ECCartSession(const ECStoreContext &store)
    : m_storeId(store.storeId)
    , m_sceneType(store.sceneType)
    , m_currencyName(store.currencyName)
    , m_currencySign(store.currencySign)
{
}
ECCartSession::~ECCartSession() = default;

QString ECCartSession::currencySignOf(const ECCartSession *session)
{
    return session ? session->currencySign() : ECCurrencySetting::sharedmanager().currencySign();
}

QString ECCartSession::currencyNameOf(const ECCartSession *session)
{
    return session ? session->currencyName() : ECCurrencySetting::sharedmanager().currencyName();
}

QString ECCartSession::storeIdOf(const ECCartSession *session)
{
    return session ? session->storeId() : QNGlobalVariable::sharedQNGlobalVariable().storeId();
}

bool ECCartSession::oversoldAllowedFor(qint64 goodsId) const
{
    // Example: with isAllowOversold false and an entry {7: true}, goods 7 may be oversold while
    // goods 8, which has no entry, may not.
    return oversoldAllowedByGoods.value(goodsId, isAllowOversold);
}

QString ECCartSession::bizLineType() const
{
    return isVirtualGoods ? QStringLiteral("11") : QStringLiteral("6");
}

bool ECCartSession::hasServerCart() const
{
    // The sum includes invalid pieces, so a cart left with 0 valid and 2 invalid pieces still
    // exists on the server and is still re-read.
    return !QNString::isEmpty(cartKey) && selectedGoodsSumCount != 0;
}

QString ECCartSession::oversoldKey(qint64 goodsId, qint64 skuId)
{
    // Goods 12 with SKU 34 gives "12+34". The separator keeps pairs such as 1 and 23 apart from 12
    // and 3.
    return QStringLiteral("%1+%2").arg(goodsId).arg(skuId);
}

QVariantMap ECCartSession::baseShoppingCartRequestParams() const
{
    // bizLineType is the number 6 here even while isVirtualGoods is set; only baseRequestParams
    // follows that flag, and it sends text.
    QVariantMap params{{QStringLiteral("appVersion"), QCoreApplication::applicationVersion()},
                       {QStringLiteral("sceneSource"), 2},
                       {QStringLiteral("bizLineType"), 6},
                       {QStringLiteral("channelType"), 9},
                       {QStringLiteral("operationSource"), 3}};
    if (!ecSessionTextBlank(cartKey))
        params.insert(QStringLiteral("cartKey"), cartKey);
    if (!ecSessionTextBlank(tradeTrackId))
        params.insert(QStringLiteral("tradeTrackId"), tradeTrackId);
    // A wid of 0 stands for no customer and is left out rather than sent as 0.
    if (customerWid() != 0)
        params.insert(QStringLiteral("ecBizWid"), customerWid());
    return params;
}

QVariantMap ECCartSession::baseRequestParams(bool withoutGuideSelection) const
{
    QVariantMap params{{QStringLiteral("appVersion"), QCoreApplication::applicationVersion()},
                       {QStringLiteral("sceneSource"), 2},
                       {QStringLiteral("bizLineType"), bizLineType()},
                       {QStringLiteral("channelType"), 9}};
    if (!ecSessionTextBlank(confirmOrderKey))
        params.insert(QStringLiteral("confirmOrderKey"), confirmOrderKey);
    if (!ecSessionTextBlank(tradeTrackId))
        params.insert(QStringLiteral("tradeTrackId"), tradeTrackId);
    if (!withoutGuideSelection)
        params.insert(QStringLiteral("confirmBizInfoReq"), QVariantMap{{QStringLiteral("isSelectGuide"), true}});
    return params;
}

QVariantMap ECCartSession::wrapperParamDict(const QVariantMap &params, qint64 activityId, qint64 activityType,
                                            const QString &itemId)
{
    QVariantMap out = params;
    // Activity type 3 with id 0 adds only "activityType". A value not above 0 does not remove a
    // key that `params` already holds.
    if (activityType > 0)
        out.insert(QStringLiteral("activityType"), activityType);
    if (activityId > 0)
        out.insert(QStringLiteral("activityId"), activityId);
    // Tests for null, not for empty: the default argument adds nothing, while an empty but
    // non-null text is still inserted.
    if (!itemId.isNull())
        out.insert(QStringLiteral("itemId"), itemId);
    return out;
}

void ECCartSession::delUsedActivityListOfParams(QVariantMap &params)
{
    const QString key = QStringLiteral("goodsList");
    // Without this return the insert at the end would add an empty "goodsList" to requests that
    // had none.
    if (!params.contains(key))
        return;
    QVariantList goods;
    // toList and toMap yield copies, so the list is rebuilt in the same order and written back;
    // changing an entry alone would not reach `params`. Entries that are not maps pass through
    // unchanged.
    for (const QVariant &entry : params.value(key).toList()) {
        if (entry.metaType().id() == QMetaType::QVariantMap) {
            QVariantMap copy = entry.toMap();
            copy.remove(QStringLiteral("usedActivityList"));
            goods.append(copy);
        } else {
            goods.append(entry);
        }
    }
    params.insert(key, goods);
}

void ECCartSession::postChange()
{
    QNNotificationCenter::defaultCenter().postNotificationName(QString::fromLatin1(GoodsModifyNotification));
}

void ECCartSession::showBusinessInfo(const QString &) {}

bool ECCartSession::handleShoppingCartResponse(const PZNetworkResponseModel &response)
{
    // Uses the newest number given out so far, so the answer is not older than one already taken.
    return handleShoppingCartResponse(response, m_cartRequestSerial);
}

bool ECCartSession::handleShoppingCartResponse(const PZNetworkResponseModel &response, quint64 serial)
{
    // Example: requests 4 and 5 are out and 5 is answered first, so m_cartAnswerSerial is 5 and
    // the late answer to 4 is dropped. Equal numbers pass, because the public overload may hand in
    // several answers under the same number.
    if (serial < m_cartAnswerSerial)
        return true;
    m_cartAnswerSerial = serial;
    // The answer before and its lines are freed once the frame showing this one is painted: the
    // data held before too, whose whole tree would otherwise be freed right here.
    auto heldBefore = std::make_shared<QJsonObject>(std::exchange(m_heldCartData, response.data.toObject()));
    // The order matters: the memo is opened with the raw body, lent to the parse, then closed, and
    // closing hands back the table that is freed later together with the old answer.
    m_lineMemo.beginAnswer(response.rawBody);
    const auto cart = ECOpenBillShoppingCartResponseModel::fromJson(response.data.toObject(), &m_lineMemo);
    auto gone = std::make_shared<ECOpenBillShoppingCartLineMemo::Table>(m_lineMemo.endAnswer());
    if (!response.data.isObject() || !cart.readable) {
        // The cart the guide has stays as it is shown: an answer that cannot be read is no
        // empty cart.
        releaseLater([gone, heldBefore] {
            gone->clear();
            *heldBefore = QJsonObject();
        });
        PZToastPresenter::makeToastWithMessage(QString::fromUtf8(UnreadableCartMessage));
        return false;
    }
    // Held through shared pointers because std::function needs a callable that can be copied; a
    // copy of the callable then shares the old models instead of duplicating them.
    auto before = std::make_shared<std::optional<ECOpenBillShoppingCartResponseModel>>(std::move(shpppingCartModel));
    auto selectedBefore = std::make_shared<QList<ECOpenBillShoppingCartSingleGoodsModel>>(std::move(selectedGoodsList));
    releaseLater([gone, before, selectedBefore, heldBefore] {
        gone->clear();
        before->reset();
        selectedBefore->clear();
        *heldBefore = QJsonObject();
    });
    shpppingCartModel = cart;
    cartKey = cart.cartKey;
    tradeTrackId = cart.tradeTrackId;
    giftActivityGroupList = cart.giftActivityGroupList;
    // The list was moved from above, which leaves its content unspecified, so it is emptied before
    // it is refilled.
    selectedGoodsList.clear();
    // Counts lines, not pieces, so that the list below allocates once for all groups.
    qsizetype validLines = 0;
    for (const ECOpenBillShoppingCartActivityGroupModel &group : cart.activityGroupList)
        validLines += group.goodsList.size();
    selectedGoodsList.reserve(validLines);
    for (const ECOpenBillShoppingCartActivityGroupModel &group : cart.activityGroupList)
        selectedGoodsList.append(group.goodsList);
    qint64 invalidPieces = 0;
    for (const ECOpenBillShoppingCartSingleGoodsModel &line : cart.invalidGoodsList)
        invalidPieces += line.buyNum;
    availableGoodsCount = cart.totalGoodsNum;
    // Example: totalGoodsNum 5 with invalid lines of 2 and 1 pieces gives 5 available and 8 in the
    // sum.
    selectedGoodsSumCount = cart.totalGoodsNum + invalidPieces;
    sumPrice = cart.totalAmount;
    // The server's buyer is never adopted; a customer the server no longer holds is dropped.
    if (cart.buyerInfo.wid != customerWid())
        customerInfo.reset();
    if (!cart.businessInfo.isEmpty())
        showBusinessInfo(cart.businessInfo);
    // Posted last, so that observers reading the session see keys, lines, counts and customer from
    // the same answer.
    postChange();
    return true;
}

void ECCartSession::releaseLater(std::function<void()> release)
{
    m_releases.append(std::move(release));
    if (!m_releaseTimer) {
        // A timer, not a queued call: posted events run before the paint, timers after it.
        m_releaseTimer = new QTimer(this);
        m_releaseTimer->setSingleShot(true);
        m_releaseTimer->setInterval(0);
        connect(m_releaseTimer, &QTimer::timeout, this, [this] {
            // The list is taken over before it runs, so a release that queues another one appends
            // to a fresh list and not to the one being iterated.
            const QList<std::function<void()>> releases = std::move(m_releases);
            m_releases = {};
            for (const auto &release : releases)
                release();
        });
    }
    // Releases queued before the timeout share one run; the single-shot timer is inactive again
    // after firing, so the next release restarts it.
    if (!m_releaseTimer->isActive())
        m_releaseTimer->start();
}

void ECCartSession::adoptConfirmOrder(const ECOBSettlementTotalModel &order)
{
    // Both keys are overwritten even with empty text, and baseRequestParams then leaves them out.
    // tradeTrackId is shared with the cart requests, and the next cart answer replaces it in turn.
    confirmOrderKey = order.confirmOrderKey;
    tradeTrackId = order.tradeTrackId;
}

void ECCartSession::clearCartKeepingCustomer()
{
    isVirtualGoods = false;
    selectedGoodsSumCount = 0;
    availableGoodsCount = 0;
    sumPrice = 0;
    selectedGoodsList.clear();
    shpppingCartModel.reset();
    m_lineMemo.clear();
    // Without the key and the counts hasServerCart is false, and a lost change is recovered by
    // sending it again, since there is no cart to read.
    cartKey.clear();
    tradeTrackId.clear();
    giftActivityGroupList.clear();
    // Cleared along with the cart, because it is the baseline a later change is compared with;
    // stale data would make any new cart look like a difference.
    m_heldCartData = {};
    postChange();
}

void ECCartSession::updateShoppingCartStatusWithRequestVC(const QString &requestVCName, Completion completionBlock)
{
    if (!hasServerCart()) {
        // Queued so that the completion does not run inside this call, just as with a network
        // answer. With the session as context object, the call is dropped if the session is
        // destroyed first.
        QMetaObject::invokeMethod(
            this,
            [completionBlock] {
                if (completionBlock)
                    completionBlock(false);
            },
            Qt::QueuedConnection);
        return;
    }
    QPointer<ECCartSession> self(this);
    // Taken at sending, so that requests are ranked by when they left and not by when their
    // answers come.
    const quint64 serial = nextCartRequestSerial();
    ECService::postWithLumexorUrl(
        QString::fromLatin1(CartApi), requestVCName, baseShoppingCartRequestParams(),
        [self, completionBlock, serial](const QNResponse &response) {
            if (self)
                self->handleShoppingCartResponse(response, serial);
            // Runs even when the session is already gone, so a completion must not rely on the
            // session being alive.
            if (completionBlock)
                completionBlock(true);
        },
        [completionBlock](const QNResponse &, const PZNetworkError &) {
            if (completionBlock)
                completionBlock(false);
        });
}

void ECCartSession::sendCartChange(const QNChangeRoute &route, const QString &vcName, const QVariantMap &params,
                                   ChangeJudge judge, ChangeAnswer success, ChangeFailure failure)
{
    // The same id goes into the first sending and any replay, which lets the server recognise the
    // action as one it has already done.
    const QString requestId = ECChangeRequest::pendingId(vcName, route, params);
    // A copy from before the sending, because other cart answers may replace m_heldCartData while
    // this request is out. The re-read is compared with this copy.
    const QJsonObject before = m_heldCartData;
    QPointer<ECCartSession> self(this);
    ECChangeRequest::postWithLumexorUrl(
        route, vcName, requestId, params,
        [route, vcName, success](const PZNetworkResponseModel &response) {
            // Settled before the callback, so that a further change started there does not find
            // this one still pending.
            ECChangeRequest::settlePending(route, vcName);
            if (success)
                success(response, false);
        },
        [self, route, vcName, requestId, params, before, judge, success, failure](const PZNetworkResponseModel &response,
                                                                                  const PZNetworkError &error) {
            auto read = std::make_shared<ECCartReread>();
            ecCartRecover(
                self, response, error, route, vcName, read,
                [self, route, vcName, requestId, params, before, judge, read](QNChangeRequest::FoundBlock found) {
                    // With the session gone there is nothing to compare or update, so the recovery
                    // stops here and `found` is not called.
                    if (!self)
                        return;
                    // Checked at recovery rather than at sending: another answer may have brought
                    // a cart key in the meantime, and then the cart itself can be read.
                    if (ecSessionTextBlank(self->cartKey)) {
                        ecCartReplay(route, vcName, requestId, params, read, found);
                        return;
                    }
                    self->rereadAfterLostChange(
                        vcName, before, judge, [read](const PZNetworkResponseModel &cart) { read->answer = cart; },
                        std::move(found));
                },
                success, failure);
        });
}

void ECCartSession::rereadAfterLostChange(const QString &vcName, const QJsonObject &before, const ChangeJudge &judge,
                                          std::function<void(const PZNetworkResponseModel &cart)> keepMade,
                                          QNChangeRequest::FoundBlock found)
{
    // A given judge decides alone and also sees refusals. Without one, the whole data object is
    // compared: 2 pieces before and 3 now means Made, an identical object means NotMade, and a
    // refusal or data that is no object stays Unknown.
    const auto decide = [before, judge](const PZNetworkResponseModel &cart) {
        if (judge)
            return judge(cart);
        if (!cart.succeed() || !cart.data.isObject())
            return QNChangeRequest::Found::Unknown;
        // Nobody else edits this counter's cart: what differs from the cart held before is the change.
        return cart.data.toObject() != before ? QNChangeRequest::Found::Made : QNChangeRequest::Found::NotMade;
    };
    QPointer<ECCartSession> self(this);
    // The re-read takes its own number, so it ranks after the reads sent earlier, and a read sent
    // later can still supersede it.
    const quint64 serial = nextCartRequestSerial();
    ECService::postWithLumexorUrl(
        QString::fromLatin1(CartApi), vcName, baseShoppingCartRequestParams(), false,
        [self, serial, decide, keepMade, found](const QNResponse &response) {
            if (!self)
                return;
            // Storing the answer replaces m_heldCartData, but the judgement is unaffected because
            // it uses the captured `before`.
            self->handleShoppingCartResponse(response, serial);
            const QNChangeRequest::Found made = decide(response);
            // `keepMade` has to come before `found`: the success callback is only called if the
            // answer has been kept by then.
            if (made == QNChangeRequest::Found::Made)
                keepMade(response);
            found(made);
        },
        [self, decide, keepMade, found](const QNResponse &response, const PZNetworkError &) {
            if (!self)
                return;
            // A lost re-read is sorted out before the judge is asked, so the judge only gets
            // answers the server really gave.
            if (PZNetworkServiceManager::isAnswerLost(response)) {
                found(QNChangeRequest::Found::Unknown);
                return;
            }
            // A cart the server no longer holds answers with a refusal: the judge says what that tells.
            const QNChangeRequest::Found made = decide(response);
            // A judge may read a refusal as proof that the change was made. `success` then
            // receives that refused response, so it must not assume a readable cart in it.
            if (made == QNChangeRequest::Found::Made)
                keepMade(response);
            found(made);
        });
}

void ECCartSession::sendReplayedChange(const QObject *context, const QNChangeRoute &route, const QString &vcName,
                                       const QVariantMap &params, ChangeAnswer success, ChangeFailure failure)
{
    const QString requestId = ECChangeRequest::pendingId(vcName, route, params);
    // The application stands in for a null context here, so a null guard later means that the
    // object has been destroyed, not that none was given.
    QPointer<const QObject> guard(context ? context : QCoreApplication::instance());
    ECChangeRequest::postWithLumexorUrl(
        route, vcName, requestId, params,
        [route, vcName, success](const PZNetworkResponseModel &response) {
            ECChangeRequest::settlePending(route, vcName);
            if (success)
                success(response, false);
        },
        [guard, route, vcName, requestId, params, success, failure](const PZNetworkResponseModel &response,
                                                                    const PZNetworkError &error) {
            // Must come before ecCartRecover, which would take the application in place of a null
            // context and carry on for a page that no longer exists.
            if (!guard)
                return;
            auto read = std::make_shared<ECCartReread>();
            ecCartRecover(
                guard, response, error, route, vcName, read,
                [route, vcName, requestId, params, read](QNChangeRequest::FoundBlock found) {
                    // No cart comparison is possible for this kind of change, so the replay is the
                    // only read, whatever the session holds.
                    ecCartReplay(route, vcName, requestId, params, read, found);
                },
                success, failure);
        });
}

#include "moc_ECCartSession.cpp"
