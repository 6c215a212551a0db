#pragma once
// The customers of one revisit task, still to visit (visitStatus 0) or visited (1): pages of 10
// through "ZODud.guideReturnVisit.queryCyclicQuestCustomerList" (the searched text as
// "customerSearch"), and the revisit requests of a row: the methods the merchant allows
// ("ZODud.guideReturnVisit.getVisitSetting", kept once a non-empty list came), the call record
// ("ZODud.guideReturnVisit.visitCall") and the message record ("ec/guideCustomer/
// customerMessage"). Whether a customer counts as visited is the server's to say; this only
// announces and re-reads. A call whose answer is lost keeps its request id for the resend of
// the same call and is judged by the task's visited customers read again: found there, it is
// dialled as after its answer; else the failure is told. Rows in dataList are
// ECRevisitAllCustomerModel. Owned by its page;
// main thread; every block runs on the main thread.

#include "ECCusmainBaseViewModel.h"
#include "ECChangeRequest.h"
#include "ECCustomerChange.h"
#include "ECRevisitAllCustomerModel.h"

#include <QStringList>

#include <functional>

class ECRevisitAllCustomerViewModel : public ECCusmainBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 visitStatus MEMBER visitStatus)
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
public:
    static inline const QString kCustomerListApi = QStringLiteral("ZODud.guideReturnVisit.queryCyclicQuestCustomerList");
    static inline const QString kVisitSettingApi = QStringLiteral("ZODud.guideReturnVisit.getVisitSetting");
    static constexpr QNChangeRoute kVisitCallApi{"ZODud.guideReturnVisit.visitCall"};
    static inline const QString kCustomerMessagePath = QStringLiteral("ec/guideCustomer/customerMessage");

    Q_INVOKABLE explicit ECRevisitAllCustomerViewModel(QObject *parent = nullptr);

    qint64 visitStatus = 0;
    qint64 cyclicQuestId = 0;
    QStringList revisitMethods;
    qint64 customerTotalCount = 0;

    ECRevisitAllCustomerModelPtr customerAt(qsizetype row) const;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The methods offered, "取消" last when there is any; nil (a null list, `ok` false) after a
    // failure.
    void queryRevisitMethodsWithCompletion(std::function<void(const QStringList &methods, bool ok)> completion);
    void callActionWithCustomerWid(qint64 customerWid, std::function<void(bool)> completion);
    void sendMessageWithCustomerWid(qint64 customerWid, std::function<void(bool)> completion);

    void copySearchStateTo(ECCusmainBaseViewModel *copy) const override;

private:
    ECCustomerChange m_call;
};
