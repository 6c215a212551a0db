#pragma once
// The customers of one revisit guide task: pages them by visit status (0 to visit, 1 visited,
// 999 all, with the search text), reads which revisit modes the merchant allows (cached once a
// title came back) and records a revisit on the server before the page dials the customer or
// opens the customer-service chat. Requests carry the page's request name, so they die with the
// page; only the latest list answer is applied. Owned by its list page; main thread, every block
// runs on it. A revisit whose answer is lost keeps its request id for the resend of the same
// revisit and is judged by the task's visited customers read again: found there, it ends as
// after its answer; else the failure is told.

#include "ECGuideTaskCustomerListModel.h"
#include "ECChangeRequest.h"
#include "ECCustomerChange.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

extern const QString ECGuideTaskCustomerRevisitTypeTel; // "打电话"
extern const QString ECGuideTaskCustomerRevisitTypeMsg; // "发消息"

class ECGuideTaskCustomerListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kCustomerListApi = QStringLiteral("ZODud.guideReturnVisit.queryCyclicQuestCustomerList");
    static inline const QString kVisitSettingApi = QStringLiteral("ZODud.guideReturnVisit.getVisitSetting");
    static constexpr QNChangeRoute kVisitCallApi{"ZODud.guideReturnVisit.visitCall"};
    static inline const QString kCustomerMessagePath = QStringLiteral("ec/guideCustomer/customerMessage");
    static constexpr QNChangeRoute kVisitSmsApi{"VAVIrezorir.guiderTask.visitSMS"};
    static constexpr int kCustomerPageSize = 100;
    static constexpr quint64 kStatusToVisit = 0;
    static constexpr quint64 kStatusVisited = 1;
    static constexpr quint64 kStatusAll = 999;

    Q_INVOKABLE explicit ECGuideTaskCustomerListViewModel(QObject *parent = nullptr);

    quint64 status = kStatusToVisit;
    QString cyclicQuestId;
    bool isSearch = false;
    QString searchKey;
    QStringList revisitMethods;

    ECGuideTaskCustomerRow rowAt(qsizetype index) const;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // 1 on refresh, else ceil(rows / 100) + 1: this list pages by a hundred.
    qint64 getPageIndexWithIsHeader(bool isHeader) const;

    // The sheet's titles (ending with "取消"), empty when no mode is allowed, absent after a failure.
    void queryRevisitMethodsWithCompletion(std::function<void(const std::optional<QStringList> &titles)> completion);
    // YES only when the server recorded the call.
    void callActionWithCustomerWid(qint64 customerWid, std::function<void(bool isSuccess)> completion);
    // YES only when both steps of the message revisit succeeded.
    void sendMessageWithCustomerWid(qint64 customerWid, std::function<void(bool isSuccess)> completion);

private:
    // A failed revisit: a refusal ends it; a lost answer is judged by the visited list.
    void recoverRevisit(const PZNetworkResponseModel &response, qint64 customerWid, ECCustomerChange *change,
                        std::function<void(bool isSuccess)> completion);

    QNLatestRequest m_listRequests;
    ECCustomerChange m_call;
    ECCustomerChange m_message;
};
