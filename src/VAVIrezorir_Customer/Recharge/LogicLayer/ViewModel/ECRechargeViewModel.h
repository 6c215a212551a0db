#pragma once
// The recharge page's confirm order. The server prices every recharge in advance: each change of
// amount, customer or guide re-sends the one confirm order ("ZODud.recharge.updateOrInitRecharge
// ConfirmOrder", with the key of the last accepted answer), and only an accepted answer changes
// what the page shows. A refusal puts the request back to the last accepted one. One request is
// on its way at a time: a change made meanwhile waits and is sent when the answer is in, so the
// server's order and the page never disagree about which change came last (an answer never
// overtakes a later one). Payment is refused while a re-price runs, so the order handed to
// payment always carries the amount the server last accepted.
// Amounts are exact decimal text. Owned by its page; talks to it through ECRechargePageHooks
// behind a guarded pointer; GUI thread. A re-price whose answer is lost is asked again under
// its kept request id (the server answers it with the order as it made it, once), and only a
// second loss is told as a failure.

#include "ECRechargeActivityInfoModel.h"
#include "ECRechargeFixAmountInfoModel.h"
#include "ECRechargeRequestModel.h"
#include "ECRechargeResponseModel.h"
#include "ECRechargeRewardInfoModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "ECCustomerChange.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class ECRechargePageHooks;

class ECRechargeViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 sourceType MEMBER sourceType)
    Q_PROPERTY(QVariant customerModel READ customerModelValue WRITE setCustomerModelValue)
    Q_PROPERTY(QVariant guideInfo READ guideInfoValue WRITE setGuideInfoValue)

public:
    using Completion = std::function<void(bool success)>;

    // How amounts are offered.
    enum AmountType : qint64 { FixedOnly = 0, CustomOnly = 1, CustomThenFixed = 2 };

    Q_INVOKABLE explicit ECRechargeViewModel(QObject *parent = nullptr);
    ~ECRechargeViewModel() override;

    // The view model of `page` (which should implement ECRechargePageHooks): its requests go
    // under the page's request name, and currentVc is the page.
    static std::unique_ptr<ECRechargeViewModel> viewModelWithVC(QObject *page);

    QPointer<QObject> currentVc;
    // 1 fixes the customer (the page offers no customer change).
    qint64 sourceType = 0;
    // The customer to recharge; replaced only by a customer change the server accepted.
    std::optional<ECSettlementSelectCustomerModel> customerModel;
    // The guide credited; replaced by the guide of every accepted answer (wid 0: none).
    ECSettlementGuideInfoModel guideInfo;
    // The last accepted answer; none before the first.
    std::optional<ECRechargeResponseModel> responseModel;
    qint64 rechargeAmountType = FixedOnly;
    // The remark typed on the page.
    QString notes;
    // The amount of the last accepted request as plain decimal text; null until one was accepted.
    QString rechargeValue;
    // The amounts to show, in server order, with the own-amount entry first in mode 2.
    QList<ECRechargeFixAmountInfoModel> fixAmountList;
    // Own-amount limits and the customer's balance, with two decimals.
    QString minimumRechargeValue;
    QString maximumRechargeValue;
    QString currentBalance;
    QList<ECRechargeActivityInfoModel> activityList;
    ECRechargeRewardInfoModel rewardInfo;
    // The last request the server accepted; none before the first acceptance.
    std::optional<ECRechargeRequestModel> backupRequestParams;

    // The request, created on first use from the customer and the guide.
    ECRechargeRequestModel &requestModel();
    // Whether the last accepted answer offers the guide row.
    bool isOpenGuide() const;
    // A re-price is on its way: what the page shows may be about to change.
    bool isRepricing() const { return m_inFlight; }

    // Sends the request; `completion` (may be empty) gets whether the server accepted it. While
    // another request is on its way this one waits for its answer; when that answer is a refusal
    // the waiting change is rolled back with it and its completion gets false.
    void requestUpdateRechargeWithCompletionBlock(Completion completion);
    // An amount chosen on the page (empty: only refreshes).
    void updateRechargeAmount(const QString &amount, bool isUserDefined);
    // A customer chosen again, with the customer's bound guide.
    void updateCustomerInfo(const std::optional<ECSettlementSelectCustomerModel> &customer,
                            const std::optional<ECSettlementGuideInfoModel> &guide);
    // A guide chosen, or none.
    void updateGuideInfo(const std::optional<ECSettlementGuideInfoModel> &guide);
    void settingRequestWithGuideInfo(const std::optional<ECSettlementGuideInfoModel> &guide);
    // The two outcomes of a request.
    void handleSuccessRequest(const QJsonObject &data);
    void handleErrorRequest();

    // The checks before payment; shows the first failing one's message.
    bool checkParamstBeforeRecivables() const;
    // The order for payment collection.
    QVariantMap wrapperOrderParamsModel() const;

    QVariant customerModelValue() const;
    void setCustomerModelValue(const QVariant &value);
    QVariant guideInfoValue() const;
    void setGuideInfoValue(const QVariant &value);

private:
    ECRechargePageHooks *hooks() const;
    // Runs a request with the page's indicator; `finished` runs for the answer that applies.
    void sendWithLoading(std::function<void(bool success)> finished);

    void send(QList<Completion> completions);

    std::optional<ECRechargeRequestModel> m_request;
    // The request as it went out: an answer describes it, not later changes of the live one.
    std::optional<ECRechargeRequestModel> m_sent;
    QList<Completion> m_waiting;
    QNLatestRequest m_requests;
    ECCustomerChange m_order; // the confirm order's action: its id kept while an answer is lost
    bool m_inFlight = false;
};
