#pragma once
// What the order's timeline sheets load (receipt extensions, freight insurance): one gateway
// request by API name whose answer's records, where the subclass says they sit, become dataList
// in the server's order; a failure hands on the server's message, an answer the subclass cannot
// read its own message (no rows of it). The subclass names the request and the record type. Owned by its sheet; GUI thread; answers are dropped with the sheet's
// requests or when the view model is gone.

#include "QNBaseModel.h"
#include "QNBaseViewModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariantMap>

#include <functional>
#include <memory>

class ECOrderRecordListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using RowsBlock = std::function<void(const QList<QNBaseModelPtr> &)>;
    using ErrorBlock = std::function<void(const QString &)>;
    // The records of an answer's data; anything else is an empty list.
    using RecordsOf = QJsonArray (*)(const QJsonValue &data);
    // Whether an answer's data holds records the sheet can show.
    using Readable = bool (*)(const QJsonValue &data);

protected:
    explicit ECOrderRecordListViewModel(QObject *parent = nullptr);

    // Asks `api` with `params`; each record becomes a Record through the model mapper. An answer
    // that is not `readable` fails with `unreadableText`.
    template<class Record>
    void queryRecords(const QString &api, const QVariantMap &params, RecordsOf records, Readable readable,
                      const QString &unreadableText, RowsBlock successBlock, ErrorBlock errorBlock)
    {
        // answer unjudged: queryRows judges it by the caller's `readable` before any record is mapped
        queryRows(api, params, records, readable, unreadableText,
                  [](const QJsonObject &record) -> QNBaseModelPtr {
                      return std::make_shared<Record>(QNModelMapper::map<Record>(record));
                  },
                  std::move(successBlock), std::move(errorBlock));
    }

    // The record of `row`, or null past the list; only queryRecords<Record> fills it.
    template<class Record>
    const Record *rowAt(qsizetype row) const
    {
        if (row < 0 || row >= dataList().size())
            return nullptr;
        return static_cast<const Record *>(dataList().at(row).get());
    }

private:
    void queryRows(const QString &api, const QVariantMap &params, RecordsOf records, Readable readable,
                   const QString &unreadableText, std::function<QNBaseModelPtr(const QJsonObject &)> row, RowsBlock successBlock,
                   ErrorBlock errorBlock);
};
