/*
 * Checks the shape of an answer before its rows are used, and supplies the message for one that
 * does not fit.
 */
#include "ECAccountRecordsAnswer.h"

#include "QNSVP.h"

namespace ECAccountRecordsAnswer {
QString malformedMessage() { return QStringLiteral("数据异常，请稍后重试"); }

bool readPage(const QJsonValue &data, const QString &listKey, QJsonObject *page)
{
    if (!data.isObject())
        return false;
    const QJsonObject object = data.toObject();
    // An empty key means the data object is itself the page.
    QJsonValue list = listKey.isEmpty() ? QJsonValue(object) : object.value(listKey);
    // An absent or null list counts as an empty page, not as a malformed answer.
    if (list.isUndefined() || list.isNull())
        list = QJsonObject();
    if (!list.isObject())
        return false;
    const QJsonValue rows = list.toObject().value(QStringLiteral("pageList"));
    if (!rows.isUndefined() && !rows.isNull() && !rows.isArray())
        return false;
    // Written only on success, so a rejected answer leaves the caller's object untouched; null
    // just asks for the check.
    if (page)
        *page = list.toObject();
    return true;
}

void showMalformed() { QNSVP::showSVPWithType(2, malformedMessage(), 2, true, nullptr); }
} // namespace ECAccountRecordsAnswer
