#pragma once
// The data of one customer's basic information page: the server's key/value groups, the
// delivery addresses loaded page by page with the server's cursor, and the face records, asked
// once and kept. A refresh asks the groups and the first address page together and completes
// once both have answered, whatever each answered; a further page asks the next addresses.
// Only the answers of the latest load are applied: an older one arriving later is dropped, so a
// refresh started during a further page never gets that page appended. Failed requests leave
// the lists as they were; the request service has shown their message. Owned by its page; main
// thread, completions on it.

#include "ECCustomerBasicInfoDataModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ECCustomerBasicInfoViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr int kAddressPageSize = 20;

    using HasNextBlock = std::function<void(bool hasNext)>;
    using MessageBlock = std::function<void(const QString &message)>;
    using SuccessBlock = std::function<void()>;

    Q_INVOKABLE explicit ECCustomerBasicInfoViewModel(QObject *parent = nullptr);

    qint64 queryWid = 0;

    QList<ECCustomerBasicGroupInfoModel> &groupInfoList() { return m_groupInfoList; }
    QList<ECCustomerBasicInfoAddressRow> &addressList() { return m_addressList; }
    bool hasNext() const { return m_hasNext; }
    QString nextStartCursorId() const { return m_nextStartCursorId; }
    // Keeps the cursor as it was for a null-like or empty value.
    void setNextStartCursorId(const QString &cursor);
    // Absent until the first answer; an empty list is asked for again next time.
    const std::optional<QList<ECCustomerFaceInfoModel>> &faceInfoArray() const { return m_faceInfoArray; }

    // One load of the page: with isHeader the groups and the first addresses (the completion
    // always runs, with the current hasNext); otherwise the next address page (the completion
    // with the new hasNext, or the error block).
    void queryCustomerBasicInfo(bool isHeader, HasNextBlock completeBlock, ErrorBlock errorBlock);
    void queryCustomerDetailKeyValuesSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);
    void queryAdressInfo(bool isHeader, SuccessBlock successBlock, MessageBlock errorBlock);
    // The face records; answered at once (on the next loop turn) when some are kept.
    void requestQuestCustomerFaceInfoWithCompletion(std::function<void(bool success)> completion);

Q_SIGNALS:
    // An answer that succeeded but cannot be read; nothing was changed. The page shows it.
    void malformedAnswer(const QString &message);

private:
    void reportMalformed(const MessageBlock &errorBlock);
    void keyValues(const QNLatestRequest::Ticket &generation, SuccessBlock successBlock, MessageBlock errorBlock);
    void addresses(const QNLatestRequest::Ticket &generation, bool isHeader, SuccessBlock successBlock, MessageBlock errorBlock);
    QVariantMap widParams(const char *key) const;

    QList<ECCustomerBasicGroupInfoModel> m_groupInfoList;
    QList<ECCustomerBasicInfoAddressRow> m_addressList;
    bool m_hasNext = false;
    QString m_nextStartCursorId;
    std::optional<QList<ECCustomerFaceInfoModel>> m_faceInfoArray;
    QNLatestRequest m_requests;
    QNLatestRequest m_faceRequests;
};
