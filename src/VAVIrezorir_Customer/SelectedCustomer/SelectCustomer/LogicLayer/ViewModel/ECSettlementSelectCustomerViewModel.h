#pragma once
// The customer picker's requests and its last answer: the customer looked up by phone or wid
// ("ZODud.guideCustomer.sampleUserInfo"), the guide bound to that customer, whether the customer
// may serve the transaction ("ZODud.openMember.offlineMemberStatusCheck") with the reason when
// not, and the channel QR codes a customer scans to identify himself
// ("ZODud.navigation.getChannelQRCodeForScan").
//
// The shown customer, guide, status and reason change together, on the status answer: a look-up
// whose status check fails leaves all four as they were, so the rows never show a new customer
// with the old customer's permission. Only the latest look-up counts; answers of earlier ones are
// dropped. Requests carry the page's request name (cancelled with it). Route parameters may set
// only sourceType and selectedCustomer. GUI thread; owned by its page.

#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class ECSettlementSelectCustomerViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 sourceType MEMBER sourceType)
    Q_PROPERTY(QVariant selectedCustomer READ selectedCustomerValue WRITE setSelectedCustomerValue)
public:
    static constexpr const char *SampleUserInfoApi = "ZODud.guideCustomer.sampleUserInfo";
    static constexpr const char *StatusCheckApi = "ZODud.openMember.offlineMemberStatusCheck";
    static constexpr const char *ScanCodesApi = "ZODud.navigation.getChannelQRCodeForScan";

    // What the guide may do with the shown customer.
    enum ResultStatus : qint64 { StatusNone = 0, StatusSelectable = 1, StatusOpenMember = 2, StatusPreset = 3 };

    using CustomerSuccess = std::function<void(const ECSettlementSelectCustomerModel &customer)>;
    using MessageFailure = std::function<void(const QString &message)>;
    using CodesCompletion = std::function<void(const std::optional<QStringList> &addresses)>;

    Q_INVOKABLE explicit ECSettlementSelectCustomerViewModel(QObject *parent = nullptr);
    ~ECSettlementSelectCustomerViewModel() override;

    // -1 consume settlement, 0 counter billing, 1 the recharge entry, 2 an open recharge page.
    qint64 sourceType = 0;
    std::optional<ECSettlementSelectCustomerModel> selectedCustomer;
    std::optional<ECSettlementGuideInfoModel> guideInfo;
    // Empty: none.
    QString unableUseReason;
    qint64 resultStatus = StatusNone;

    // The route's form of selectedCustomer: a customer record, anything else clears it.
    QVariant selectedCustomerValue() const;
    void setSelectedCustomerValue(const QVariant &value);

    // The status check's scene: 2 for counter billing, else 1.
    int scene() const { return sourceType == 0 ? 2 : 1; }
    // The word the refusal texts end with for a scene.
    static QString refusalWord(int scene);
    // The reason for an errorType under a scene; empty for 0 and 2's "开通会员" offer is a reason too.
    static QString reasonForErrorType(qint64 errorType, int scene);
    static qint64 statusForErrorType(qint64 errorType);

    // Looks the customer up by phone (sent when not empty) or wid (sent when above 0), then
    // checks the status; success gets the customer now shown. Failure (nobody found, a failed
    // request or status check) gets no message and changes nothing.
    void queryCustomerWithPhone(const QString &phone, qint64 customerWid, CustomerSuccess success, MessageFailure failure);
    // Checks `customer` under the current guide; success and failure as above. No customer and
    // sourceType -1 answer on the main queue, never inside the call.
    void checkCustomerStatusWithModel(const std::optional<ECSettlementSelectCustomerModel> &customer,
                                      CustomerSuccess success, MessageFailure failure);
    // The QR image addresses (mini program first, then official account, each when not empty), or
    // none when the request failed.
    void getChannelQRCodeForScanWithCompletion(CodesCompletion completion);

private:
    void checkStatus(const ECSettlementSelectCustomerModel &customer, const std::optional<ECSettlementGuideInfoModel> &guide,
                     const QNLatestRequest::Ticket &generation, CustomerSuccess success, MessageFailure failure);
    void apply(const ECSettlementSelectCustomerModel &customer, const std::optional<ECSettlementGuideInfoModel> &guide,
               qint64 status, const QString &reason);

    QNLatestRequest m_requests;
};
