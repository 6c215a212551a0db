/*
 * Turns server JSON into trade, goods and filter records and answers which filter options are
 * marked. Each modelWithJson starts from a default record and lets the mapper fill it from the
 * class's own meta-object. Both record types share one stamp formatter, so their times read alike.
 */
#include "ECPerformanceGoodModel.h"
#include "ECPerformanceOrderFilterModel.h"
#include "ECPerformanceOrderListModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonObject>

// Whitespace around the stamp is ignored. A number too large for 64 bits fails to parse as well
// and comes back as trimmed text.
QString ECPerformanceOrderListModel::formattedStamp(const QString &stamp)
{
    const QString trimmed = stamp.trimmed();
    if (trimmed.isEmpty())
        return QString(QLatin1String(""));
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    // Text that is no stamp is kept as sent rather than shown as 1970.
    if (!ok)
        return trimmed;
    return QNString::dateWithTimeInterval(value, QStringLiteral("yyyy.MM.dd HH:mm:ss"));
}

void ECPerformanceOrderListModel::setTradeTime(const QString &stamp)
{
    m_tradeTime = formattedStamp(stamp);
}

void ECPerformanceOrderListModel::setTradeUpdateTime(const QString &stamp)
{
    m_tradeUpdateTime = formattedStamp(stamp);
}

// Overwrites any flags the incoming lines carry: three lines get true, true, false, and a single
// line gets false. Writing through the member detaches it from the caller's list, which stays
// unchanged.
void ECPerformanceOrderListModel::setTradeItemList(const QList<ECPerformanceOrderModel> &lines)
{
    m_tradeItemList = lines;
    for (qsizetype i = 0; i < m_tradeItemList.size(); ++i)
        m_tradeItemList[i].isShowSpace = i + 1 < m_tradeItemList.size();
}

ECPerformanceOrderListModelPtr ECPerformanceOrderListModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECPerformanceOrderListModel>();
    if (json.isObject())
        QNModelMapper::mapInto(model.get(), staticMetaObject, json.toObject());
    return model;
}

// Uses the trade model's formatter, so a change there alters goods rows too.
void ECPerformanceGoodModel::setTradeTime(const QString &stamp)
{
    m_tradeTime = ECPerformanceOrderListModel::formattedStamp(stamp);
}

void ECPerformanceGoodModel::setTradeUpdateTime(const QString &stamp)
{
    m_tradeUpdateTime = ECPerformanceOrderListModel::formattedStamp(stamp);
}

ECPerformanceGoodModelPtr ECPerformanceGoodModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECPerformanceGoodModel>();
    if (json.isObject())
        QNModelMapper::mapInto(model.get(), staticMetaObject, json.toObject());
    return model;
}

bool ECPerformanceOrderFilterModel::hasMarks() const
{
    // Iterates over pointers to the two lists, so neither is copied.
    for (const auto *group : {&orderSourceList, &categoryList}) {
        for (const ECPerformanceOrderItemModel &item : *group) {
            if (item.isSeleter)
                return true;
        }
    }
    return false;
}

// The -1 matches the value for which requestParams leaves out "orderSource". If several options
// are marked, the first in list order wins.
qint64 ECPerformanceOrderFilterModel::markedOrderSource() const
{
    for (const ECPerformanceOrderItemModel &item : orderSourceList) {
        if (item.isSeleter)
            return item.code;
    }
    return -1;
}

// Returns 0 rather than -1, the view model's value for no chosen category.
qint64 ECPerformanceOrderFilterModel::markedCategory() const
{
    for (const ECPerformanceOrderItemModel &item : categoryList) {
        if (item.isSeleter)
            return item.code;
    }
    return 0;
}

// Input that is no object yields a model without options, so hasOptions is false.
ECPerformanceOrderFilterModel ECPerformanceOrderFilterModel::modelWithJson(const QJsonValue &json)
{
    ECPerformanceOrderFilterModel model;
    if (json.isObject())
        QNModelMapper::mapInto(&model, staticMetaObject, json.toObject());
    return model;
}
