#pragma once
// The data of a customer's remarks page: the list (newest first, as the server orders it), one
// remark added from the input bar and one deleted. Pictures are uploaded to the media centre in
// parallel first; their addresses keep the order the pictures were picked in, whatever order
// the uploads finish in. An add carries exactly what the bar handed over for it (its text, the
// addresses of its own pictures), never what an earlier add left behind. Only the latest list
// answer is applied. An add and a delete are changes done once (ECChangeRequest): each carries
// its action's request id, kept while the same add (text and pictures) or the same delete is
// sent again, and after a lost answer the list is read again to learn whether the change was
// made. Owned by its page; main thread, completions on it.

#include "ECChangeRequest.h"
#include "ECCustomerRemarksDataModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ECCustomerRemarksViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *RemarkListPath = "/ec/guideCustomer/queryCustomerRemarkList";
    static constexpr QNChangeRoute AddRemarkPath{"/ec/guideCustomer/addCustomerRemark"};
    static constexpr QNChangeRoute DeleteRemarkPath{"/ec/guideCustomer/deleteCustomerRemark"};

    using ResultBlock = std::function<void(bool isSuccess)>;
    using MessageBlock = std::function<void(const QString &message)>;
    // The addresses in picked order (empty for a picture that failed) and whether all arrived.
    using UploadCompletion = std::function<void(const QStringList &urls, bool allUploaded)>;

    Q_INVOKABLE explicit ECCustomerRemarksViewModel(QObject *parent = nullptr);

    qint64 queryWid = 0;
    qint64 remarkId = 0;
    QString wordRemark;
    QStringList pictureRemark;

    ECCustomerRemarkRow rowAt(qsizetype index) const;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    void addCustomerRemarkSuccessBlock(ResultBlock successBlock, MessageBlock errorBlock);
    void deleteCustomerRemarkSuccessBlock(ResultBlock successBlock, MessageBlock errorBlock);
    // The engine's answer of the latest add or delete that failed, for the page's recovery.
    PZNetworkResponseModel lastFailure;
    // After a lost answer: the list read again (the rows replaced), then whether it holds the
    // remark of `text` that was added (one whose id was not listed when the add went out), or
    // no longer the remark `id`. A list that does not read is Unknown.
    void rereadAfterAdd(const QString &text, ECChangeRequest::FoundBlock found);
    void rereadAfterDelete(qint64 id, ECChangeRequest::FoundBlock found);
    // The add (or delete) is over: its next send is a new action.
    void settleAdd() { m_addAction.settle(); }
    void settleDelete() { m_deleteAction.settle(); }

    // Removes the remark of that id from the rows (found by its id, wherever it is now).
    bool removeRemarkWithId(qint64 id);

    // Uploads every picture at once; the completion runs once, after the last has answered.
    void uploadImageWithName(const QString &name, const QList<QImage> &imageArr, UploadCompletion completionHandler);

    // The slots of one upload batch: each finished upload writes its own place.
    static QStringList orderedAddresses(const QList<std::pair<int, QString>> &finished, qsizetype count);

private:
    void post(const QNChangeRoute &path, ECChangeAction &action, const QVariantMap &params, ResultBlock successBlock,
              MessageBlock errorBlock);
    void reread(std::function<void(bool read)> done);

    QNLatestRequest m_listRequests;
    ECChangeAction m_addAction;
    QString m_addKey; // what the pending add sends: a different add is a new action
    QList<qint64> m_idsBeforeAdd; // the remarks listed when the pending add went out
    ECChangeAction m_deleteAction;
};
