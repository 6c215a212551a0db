#pragma once
// The customer detail page's data: loads the customer's general information and turns it into
// the page's sections (the customer, membership rows, trading figures, the account block, the
// child tabs), keeps the flags that decide which tabs appear, lists the bottom actions the user's
// permissions offer, opens a conversation with the customer and records a call to them. Only the
// answer to the latest load is applied; a failed or malformed answer leaves the sections and flags
// as they were. Every flag, the promoter's included, follows the last answer applied.
// The permission answers only choose the buttons: the gateway checks each request's right and the
// guide's relation to the customer itself. Owned by its page; main thread.

#include "ECMyCustomerDetailCellModel.h"
#include "ECChangeRequest.h"
#include "ECMyCustomerDetailDataModel.h"
#include "QNBaseViewModel.h"
#include "QNGeneralButtonsModel.h"
#include "QNLatestRequest.h"

#include <QList>

#include <functional>
#include <optional>

class ECMyCustomerDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using ErrorBlock = std::function<void(const QString &message)>;

    static inline const QString kGeneralInfoPath = QStringLiteral("ec/guideCustomer/queryCustomerGeneralInfo");
    static constexpr QNChangeRoute kVisitCallApi{"ZODud.guideReturnVisit.visitCall"};
    // The revisit record a call adds to (the revisit tab's list).
    static inline const QString kVisitRecordApi = QStringLiteral("ZODud.guideCustomer.queryGuideVisitRecordList");
    static inline const QString kCustomerMessagePath = QStringLiteral("ec/guideCustomer/customerMessage");

    Q_INVOKABLE explicit ECMyCustomerDetailViewModel(QObject *parent = nullptr);

    qint64 queryWid = 0;
    qint64 customerListType = 0;
    bool isTuike = false;
    bool isDisplayGuider = false;
    bool isDisplayVisitRecord = false;
    qint64 source = 0;
    QString customerNickName;

    // The sections in display order (the base's dataList holds the same objects).
    QList<ECMyCustomerDetailSection> sections() const;

    void getQueryCustomerGeneralInfoSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    // The permitted bottom actions, in the bar's order (possibly none). Depends only on the
    // stored permissions and customerListType.
    QList<QNGeneralButtonsModel> bottomBtnViewDataSource() const;
    // Asks the server to open a conversation with the customer (error toast by the service).
    void customerMessageSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    // The analytics tap of the send-message action.
    void collectionDat() const;
    // Records that the user calls the customer; `confirmed` is the server's "isSuccess" (false on
    // any failure). No error toast. A lost answer is judged by the revisit record read again
    // (one more visit than before the call: made, told "网络异常，已刷新最新状态").
    void callActionWithCompletion(std::function<void(bool confirmed)> completion);

    // The sections of one answer (exposed for the page's tests of the section rules).
    static QList<ECMyCustomerDetailSection> sectionsFrom(const ECMyCustomerDetailDataModel &data);
    // The section "账户管理" of one answer: one row whose items are the stored-value balance, the
    // pending amount (promoters only), the points and the coupons, each with its operation code.
    static ECMyCustomerDetailSection assemblyAccoutManageData(const ECMyCustomerDetailDataModel &data);

private:
    void applyAnswer(const ECMyCustomerDetailDataModel &data);
    // The revisit record's totalCount; nullopt when it cannot be read.
    void readVisitCount(std::function<void(std::optional<qint64> count)> done);
    void sendCall(std::optional<qint64> visitsBefore, std::function<void(bool confirmed)> completion);

    ECChangeAction m_callAction;

    QNLatestRequest m_requests;
    QNLatestRequest m_messageRequests;
};
