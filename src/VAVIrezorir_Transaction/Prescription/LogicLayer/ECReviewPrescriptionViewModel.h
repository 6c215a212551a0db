#pragma once
// The review of one prescription form ("VAVIrezorir.order.verifyInquiryInfo"): the two bar
// buttons (refuse, agree) and the request that sends the reviewer's decision. The review counts
// as done only when the answer's data says "success" is true; a false or missing flag is a
// failure with the answer's reason, else "操作失败". Only the answer to the latest review is
// applied. A lost answer is judged by the form read again (approved or refused as decided: the
// review was made). Owned by its page; main thread.

#include "ECChangeRequest.h"
#include "QNBaseViewModel.h"
#include "QNGeneralButtonsModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>

class ECReviewPrescriptionViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void(const QString &message)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECReviewPrescriptionViewModel(QObject *parent = nullptr);

    QString verifyType; // "1" agree, "2" refuse
    QString medicalNo;

    // "拒绝" (plain, operation "2"), then "同意" (emphasised, operation "1").
    static QList<QNGeneralButtonsModel> loadOpBtnsModel();
    // Sends medicalNo and verifyType (both as texts); the success block hears "操作成功".
    void loadReviewPrescriptionSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);

    // The form read again after a lost answer, and its statuses the review moves between.
    static constexpr const char *kDetailApi = "VAVIrezorir.order.queryMedicalFormDetail";
    static constexpr qint64 kAwaitingReview = 2;
    static constexpr qint64 kApproved = 3;
    static constexpr qint64 kRefused = 4;

private:
    void rereadReviewed(const QString &form, const QString &decision, ECChangeRequest::FoundBlock found);

    QNLatestRequest m_requests;
    ECChangeAction m_reviewAction;
};
