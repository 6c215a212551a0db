#pragma once
// The open-membership flow behind ECOpenMembersController: loads the store's card offers for the
// customer, checks the phone (turning every answer but a plain approval into its dialog), sends
// and checks the SMS code, and builds the order that payment collection turns into the opening
// order and hands on, as "quickBindCardParams", to the add-data form.
//
// Owned by its page (created on first use, kept for the page's life); it reaches the page only
// through ECOpenMembersPageHooks behind a guarded pointer, and every answer, delayed call and
// dialog button checks that the view model (and so the page) still exists. Answers to an older
// card query than the latest are dropped. Route parameters may set only customerModel,
// beginPhone and sourceType: whether the opening was already paid is learnt only from the
// add-data form's in-app report (takeOpenCardErrorFromAddData), never from outside. GUI thread.

#include "ECOpenMemberResponseModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class ECOpenMembersPageHooks;

class ECOpenMembersViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant customerModel READ customerModelValue WRITE setCustomerModelValue)
    Q_PROPERTY(QString beginPhone MEMBER beginPhone)
    Q_PROPERTY(qint64 sourceType MEMBER sourceType)
    Q_PROPERTY(bool isPaySuccess READ isPaySuccess)

public:
    using Completion = std::function<void(bool success)>;
    using Block = std::function<void()>;

    Q_INVOKABLE explicit ECOpenMembersViewModel(QObject *parent = nullptr);
    ~ECOpenMembersViewModel() override;

    // The view model of `page` (which should implement ECOpenMembersPageHooks): its request name
    // is the page's, and currentViewController the page.
    static std::unique_ptr<ECOpenMembersViewModel> viewModelWithVC(QObject *page);

    QPointer<QObject> currentViewController;
    // 2 when opened from billing settlement; kept, nothing branches on it.
    qint64 sourceType = 0;
    // Phone to prefill when there is no customer.
    QString beginPhone;
    ECOpenMemberResponseModel responseModel;
    // The chosen guide; none when absent.
    std::optional<ECSettlementGuideInfoModel> guideInfo;
    // The area code chosen in the page's picker; none until one is chosen.
    std::optional<QString> regionCode;

    const std::optional<ECSettlementSelectCustomerModel> &customerModel() const { return m_customer; }
    // Also sets enableModifyCustomerInfo: on exactly when the customer is absent or has wid 0.
    void setCustomerModel(const std::optional<ECSettlementSelectCustomerModel> &customer);
    // The customer as a route hands it: the record, or its JSON form as a map; anything else
    // leaves the customer absent.
    QVariant customerModelValue() const;
    void setCustomerModelValue(const QVariant &value);
    bool enableModifyCustomerInfo() const { return m_enableModifyCustomerInfo; }
    void setEnableModifyCustomerInfo(bool enable) { m_enableModifyCustomerInfo = enable; }

    // The chosen offer, held inside responseModel (so its validity choice is the offer's own);
    // null when none is chosen.
    ECOpenMemberSingleCardModel *selectedSingleCardModel();
    const ECOpenMemberSingleCardModel *selectedSingleCardModel() const;
    // Chooses offer `index` of responseModel; an index outside the list chooses none.
    void setSelectedSingleCardIndex(qsizetype index);
    qsizetype selectedSingleCardIndex() const { return m_selectedIndex; }

    bool isPaySuccess() const { return m_isPaySuccess; }
    // The add-data form reported that opening the card failed after payment ("type"
    // "openCardErrorFromAddData"). The payment counts as made for the rest of the page's life,
    // but the next order skips collecting only when it is the same opening: the callback's
    // "quickBindCardParams" (the bind request the form held) names the paid order, its template,
    // validity and customer, and a new order must match all four.
    void takeOpenCardErrorFromAddData(const QVariantMap &callback);

    // Requests (completions on the main thread, only while this view model exists).
    void requestQueryStoreMemberCardListWithCompletionBlock(Completion completion);
    // YES means the SMS code was sent.
    void requestVerifyCustomerPhone(const QString &phone, Completion completion);
    void requestSendMessageWithPhone(const QString &phone, Completion completion);
    void requestVerifyCheckCode(const QString &code, const QString &phone, Block successfulBlock, Block failurefulBlock);
    // The phone check's answer: YES (completion) means the SMS code is to be sent now; every
    // other answer shows its dialog and answers NO.
    void handleVerifyPhoneFailureWithData(const QJsonObject &data, const QString &phone, Completion completion);

    bool checkParamstBeforeQuickBindCardWithPhone(const QString &phone, const QString &checkCode);
    QVariantMap wrapperOrderParamsModelWithPhone(const QString &phone, const QString &checkCode) const;
    void parseSuccessfulResponseData(const ECOpenMemberResponseModel &response);

    void clearInput();
    void goOnOpenMemberWithNickName(const QString &nickName);
    void lookupMemberDetailWithWid(qint64 wid);
    void gotoActivationWithWid(qint64 wid, const QString &phone);

    // The order ticket: the template id, "R" in front for an expired card, "-0-<level>" after it
    // for a validity with a card level.
    static QString ticketFor(qint64 templateId, bool expired, qint64 levelId);

private:
    struct PaidOpening
    {
        qint64 templateId = 0;
        qint64 levelId = 0;
        qint64 customerWid = 0;
        qint64 orderNo = 0;
    };

    ECOpenMembersPageHooks *hooks() const;
    qint64 selectedTemplateId() const;
    bool paidOpeningMatches() const;

    std::optional<ECSettlementSelectCustomerModel> m_customer;
    bool m_enableModifyCustomerInfo = true;
    qsizetype m_selectedIndex = -1;
    bool m_isPaySuccess = false;
    std::optional<PaidOpening> m_paidOpening;
    QNLatestRequest m_queryRequests;
};
