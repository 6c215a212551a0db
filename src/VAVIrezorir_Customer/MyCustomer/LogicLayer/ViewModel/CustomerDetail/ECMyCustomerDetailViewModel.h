#pragma once
// The customer detail page's data: loads the customer's general information and turns it into
// the page's sections (the customer, membership rows, trading figures, the child tabs), keeps the
// flags that decide which tabs appear, and records a call to the customer. Only the answer to the
// latest load is applied; a failed or malformed answer leaves the sections and flags as they were.
// Owned by its page; main thread.

#include "ECMyCustomerDetailCellModel.h"
#include "ECMyCustomerDetailDataModel.h"
#include "QNBaseViewModel.h"

#include <functional>

class ECMyCustomerDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using ErrorBlock = std::function<void(const QString &message)>;

    static inline const QString kGeneralInfoPath = QStringLiteral("ec/guideCustomer/queryCustomerGeneralInfo");
    static inline const QString kVisitCallApi = QStringLiteral("ZODud.guideReturnVisit.visitCall");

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
    // Records that the user calls the customer; `confirmed` is the server's "isSuccess" (false on
    // any failure). No error toast.
    void callActionWithCompletion(std::function<void(bool confirmed)> completion);

    // The sections of one answer (exposed for the page's tests of the section rules).
    static QList<ECMyCustomerDetailSection> sectionsFrom(const ECMyCustomerDetailDataModel &data);

private:
    void applyAnswer(const ECMyCustomerDetailDataModel &data);

    quint64 m_generation = 0;
};
