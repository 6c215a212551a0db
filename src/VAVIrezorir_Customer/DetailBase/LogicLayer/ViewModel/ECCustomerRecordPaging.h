#pragma once
// Base of the customer's record lists (ledgers, coupons, transactions, promoter performance):
// pages of ten records of the customer `queryWid` posted to a list path. Only the answer to the
// latest request is applied; an answer whose "data" a page cannot read shows a message and keeps
// the rows and figures, as does a failed one. The subclasses keep their own names, paths and
// records and say how one good answer becomes records. Owned by its page or list; main thread.

#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class ECCustomerRecordPaging : public QNBaseViewModel
{
    Q_OBJECT
public:
    explicit ECCustomerRecordPaging(QObject *parent = nullptr);

    qint64 queryWid = 0;

protected:
    struct RecordPage
    {
        QList<QNBaseModelPtr> records;
        qint64 totalCount = 0;
    };
    // Turns one readable answer ("data" and its list object) into records and the server's total;
    // it may also keep the answer's page figures. Called only while the model lives and only for
    // the latest request.
    using RecordReader = std::function<RecordPage(const QJsonObject &data, const QJsonObject &page)>;

    // Posts `path` with the paging parameters, "queryWid" and `params`. The list object is the
    // one under `listKey` in "data" (the data itself when `listKey` is empty). On a readable
    // answer a refresh first clears the rows, then the reader's records are appended and
    // completeBlock learns whether the server has more.
    void loadRecordPage(const QString &path, const QVariantMap &params, const QString &listKey, bool isHeader,
                        RecordReader reader, CompleteBlock completeBlock, ErrorBlock errorBlock);

    template<class T>
    static QList<QNBaseModelPtr> records(const QList<T> &list)
    {
        QList<QNBaseModelPtr> out;
        out.reserve(list.size());
        for (const T &record : list)
            out.append(std::make_shared<T>(record));
        return out;
    }

    // The record of `row`, null outside the rows.
    template<class T>
    std::shared_ptr<T> recordOfRow(qsizetype row) const
    {
        if (row < 0 || row >= dataList().size())
            return {};
        return std::static_pointer_cast<T>(dataList().at(row));
    }

private:
    QNLatestRequest m_requests;
};
