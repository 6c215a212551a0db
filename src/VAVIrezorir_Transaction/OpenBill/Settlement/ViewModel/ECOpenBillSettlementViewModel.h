#pragma once
// State and server traffic of the counter-billing settlement page: the cashier's choices as the
// confirm-order request, the last accepted answer the modules draw from, the backup of the
// request that produced it, the phone zones of the pickup-phone check and the external-discount
// wait. Applies the modules' edits to the request, checks the order before collection and
// turns it into the order handed to collection. Works on the billing session it is handed (the
// page's opener passes it) and sends the update through the settlement service. No widgets: its
// messages and the members-only question go to the presenter its page attaches
// (ECOpenBillSettlementPresenter); without one they are dropped. Owned by its page; main thread.

#include "ECCartSession.h"
#include "ECOBSettlementTotalModel.h"
#include "ECOpenBillSettlementRequestModel.h"
#include "QNBaseViewModel.h"

#include <QJsonValue>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

#include "ECSettlementOrderParamsModel.h"
#include "QNLatestRequest.h"

class ECOpenBillSettlementViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(ECOBSettlementTotalModel responseModel READ responseModel WRITE setResponseModel)

public:
    using Block = std::function<void()>;
    using ZoneBlock = std::function<void(bool succeeded)>;

    // What a page does after an edit.
    enum EditResult : int { Reprice = 0, Redraw = 1, Relayout = 2, Nothing = 3 };

    // The account service's business key and the zone lookup on it.
    static constexpr const char *ZoneBusiness = "manageapp";
    static constexpr const char *ZonesPath = "manage/user/getAllZones";
    static constexpr const char *TicketQueryApi = "ZODud.bill.getCashierConfirmOrderResponse";

    Q_INVOKABLE explicit ECOpenBillSettlementViewModel(QObject *parent = nullptr);
    ~ECOpenBillSettlementViewModel() override;

    // The base creation (the request name is the page's) plus the page as currentViewController.
    static std::unique_ptr<ECOpenBillSettlementViewModel> viewModelWithVC(QObject *viewController);

    // What the page shows for the view model: a message (a two-second toast) and the
    // members-only question, whose confirmation opens the member page with the given parameters.
    using MessagePresenter = std::function<void(const QString &text)>;
    using MembershipPresenter = std::function<void(std::function<QVariantMap()> memberPageParams)>;
    MessagePresenter presentMessage;
    MembershipPresenter presentMembershipQuestion;

    // The billing session this settlement belongs to; an empty one of its own until one is set.
    const std::shared_ptr<ECCartSession> &cartSession();
    void setCartSession(std::shared_ptr<ECCartSession> session) { m_cartSession = std::move(session); }

    // Built from the answer and the cart on first read.
    ECOpenBillSettlementRequestModel &requestModel();
    void setRequestModel(const ECOpenBillSettlementRequestModel &request) { m_requestModel = request; }
    bool hasRequestModel() const { return m_requestModel.has_value(); }

    const ECOBSettlementTotalModel &responseModel() const { return m_responseModel; }
    ECOBSettlementTotalModel &responseModel() { return m_responseModel; }
    void setResponseModel(const ECOBSettlementTotalModel &model) { m_responseModel = model; }

    std::optional<ECOpenBillSettlementRequestModel> backupRequestParams;
    // Phone zones: {"displayName", "zone", "regexp"} maps.
    QVariantList areaModels;
    // The answer's ticket while an external discount is awaited; null otherwise.
    QString ticket;
    bool isUsedExternalPass = false;
    bool resetLastestDataWhenError = false;
    QPointer<QObject> currentViewController;

    // ---- Requests.
    void requestUpdateOpenBillSettlementWithSuccessBlock(Block successBlock, Block failureBlock);
    void requestQuerySettlementResultWithSuccessBlock(Block successBlock, Block failureBlock);
    // The completion runs exactly once: on the next turn when no zones are needed (no
    // self-pickup, or zones already loaded), else when the lookup answers.
    void getAllZonesWithCompleteBlock(ZoneBlock completeBlock);
    void handleSuccessRequestWithResult(ECOBSettlementTotalModel result, Block successBlock, Block failureBlock);
    void handleErrorRequestWithFailureBlock(Block failureBlock);

    // ---- Edits: the record {"type", "obj", "className"} of a module; returns an EditResult.
    int handleSubVcBackOperationParams(const QVariantMap &params);
    void handleLogicSelectDeliveryType(const QVariant &obj);
    void handleLogicDidSelectGuide(const QVariant &obj);
    void handleLogicDidSelectCustomer(const QVariant &obj);
    void handleLogicSelectAddress(const QVariant &obj);
    void handleLogicUseSelfPickUpMobile(const QVariant &obj);
    void handleLogicUseSelfPickUpMobileZone(const QVariant &obj);
    void handleLogicUseSelfPickUpName(const QVariant &obj);
    void handleLogicSelectCustomField(const QVariant &obj);
    void handleLogicUseFreight(const QVariant &obj);
    void handleLogicUseCoupon(const QVariant &obj);
    void handleLogicUseCode(const QVariant &obj);
    void handleLogicUnuseCouponAndCode();
    void handleLogicUseWholeOrderDiscount(const QVariant &obj);
    void handleLogicUsePoint(const QVariant &obj);
    void handleLogicUseBalance(const QVariant &obj);
    void handleLogicCancelCheckPointAndBalance();
    void handleLogicSelectedDeliveryDateTime(const QVariant &obj);
    void handleLogicReceiveNotes(const QVariant &obj);
    void handleLogicReceivePickupPoint(const QVariantMap &params);
    void handleLogicReceiveLocation(const QVariantMap &params);
    void handleUpdateIDCardInfo(const QVariant &obj);
    void handleUpdateGiftCard(const QVariant &obj);
    void handleUpdateStoreCard(const QVariant &obj);

    // ---- Checks before collection; the first failure shows its message.
    bool checkForSettlementBeforeRecivables();
    // The failing check's message, or none when the order may be collected (no message shown;
    // the members-only alert is not raised either).
    std::optional<QString> settlementCheckFailure(bool *needsMembership = nullptr);
    // Through presentMessage.
    void showHUDWithText(const QString &text);
    // Whole-string match of `phone` against the server's pattern; an invalid pattern matches
    // nothing.
    static bool phoneMatchesPattern(const QString &phone, const QString &pattern);
    // A phone as stored and checked: bare in the "+86" zone, else the zone's code, "-" and the number.
    static QString zonedPhone(const QString &zoneDisplayName, const QString &zoneCode, const QString &number);
    // Whether the phone zones answer can be read: a list of zones, each named and coded as
    // written (the phone is checked against the zone found by its name).
    static bool zonesReadable(const QJsonValue &data);

    ECSettlementOrderParamsModel wrapperOrderParamsModel();

    // The selected delivery type's code; 0 when there is none.
    qint64 selectedDeliveryTypeCode() const;

private:
    void askToOpenMembership();
    void applyCustomerRecord(const std::optional<ECSettlementSelectCustomerModel> &customer);

    std::shared_ptr<ECCartSession> m_cartSession;
    std::optional<ECOpenBillSettlementRequestModel> m_requestModel;
    ECOBSettlementTotalModel m_responseModel;
    // Edits since the last accepted answer may re-request once after a coupon refusal; a second
    // refusal for the same edits ends as a failure instead of looping.
    bool m_couponRetryUsed = false;
    QNLatestRequest m_zoneRequests;
};
