#pragma once
// What the customer's record lists (ledgers, coupons, transactions, promoter performance) share
// when an answer arrives: the check that its "data" (and the list object in it) has the shape a
// page can read, and the message a malformed answer shows. Stateless; main thread.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace ECAccountRecordsAnswer {
// "数据异常，请稍后重试": what the user sees for an answer the page cannot read.
QString malformedMessage();
// The list object of `data` under `listKey` (the data itself when `listKey` is empty), when
// `data` is an object and the list object, if present, is an object whose "pageList", if
// present, is an array; nothing otherwise.
bool readPage(const QJsonValue &data, const QString &listKey, QJsonObject *page);
// Shows malformedMessage() as a toast.
void showMalformed();
} // namespace ECAccountRecordsAnswer
