/*
 * Turns a route kind into an ordered list of field rows, and those rows back into a checked and
 * stored result. loadDatas puts the kind's own fields first and the common ones after them, each
 * filled from the settings; confirm then reads the same row objects. setType changes only the
 * number, so loadDatas has to run after it before the rows match the kind. The kind itself is
 * written by confirm and read back by the constructor.
 */
#include "QNMWBImitateEntranceViewModel.h"

#include "QNUserDefaults.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {
struct Field
{
    const char *key;
    const char *desc;
    bool required;
};

// The kind's prefix keeps the addresses of different kinds apart in the settings, while the shared
// ending "_realUrl" is what confirm looks for. A new address key needs both. An unknown kind has
// no rows of its own.
QList<Field> ownFields(quint64 type)
{
    switch (type) {
    case QNMWBImitateEntranceViewModel::TypeVantor:
        return {{"Vantor_realUrl", "本地服务地址或真实路由", true}};
    case QNMWBImitateEntranceViewModel::TypePZMini:
        return {{"appId", "PZMiniAppId", true}, {"PZMini_realUrl", "本地服务地址或真实路由", true}};
    case QNMWBImitateEntranceViewModel::TypeH5:
        return {{"H5_realUrl", "跳转Url", true}};
    case QNMWBImitateEntranceViewModel::TypeOrigin:
        return {{"targetKey", "原生仓库名", true}, {"Origin_realUrl", "真实路由", true}};
    default:
        return {};
    }
}

const QList<Field> &commonFields()
{
    // These keys carry no kind prefix, so a value confirmed under one kind also fills the row of
    // the others.
    static const QList<Field> fields{{"productId", "", true},  {"productInstanceId", "", true},
                                     {"productVersionId", "", true}, {"menuId", "", false},
                                     {"key", "", false},       {"authCode", "", false}};
    return fields;
}

QString storedValue(const QString &key)
{
    return QNUserDefaults::strForKey(QNMWBImitateEntranceViewModel::storeKey(key)).value_or(QString());
}
} // namespace

QNMWBImitateEntranceViewModel::QNMWBImitateEntranceViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
    const QString stored = storedValue(QStringLiteral("implTypeStr"));
    bool ok = false;
    const quint64 type = stored.toULongLong(&ok);
    // A stored kind the page does not know falls back to the first one.
    m_type = ok && type >= TypeVantor && type <= TypeH5 ? type : quint64(TypeVantor);
}

QString QNMWBImitateEntranceViewModel::storeKey(const QString &key)
{
    return QStringLiteral("key_imitateEntrance_%1").arg(key);
}

quint64 QNMWBImitateEntranceViewModel::implTypeForType(quint64 type)
{
    switch (type) {
    case TypeVantor:
        return 2;
    case TypeOrigin:
        return 0;
    case TypePZMini:
        return 1;
    default:
        return 3;
    }
}

QList<QNMWBImitateEntranceModelPtr> QNMWBImitateEntranceViewModel::rows() const
{
    QList<QNMWBImitateEntranceModelPtr> list;
    // The cast is unchecked and holds because loadDatas appends this row type alone. The pointers
    // are shared, so a value changed through this list is the one confirm sees.
    for (const QNBaseModelPtr &row : dataList())
        list.append(std::static_pointer_cast<QNMWBImitateEntranceModel>(row));
    return list;
}

void QNMWBImitateEntranceViewModel::loadDatas(bool, CompleteBlock completeBlock, ErrorBlock)
{
    // Rows are made anew from the settings, so values not yet confirmed are lost on a reload.
    dataList().clear();
    for (const Field &field : ownFields(m_type)) {
        const QString key = QString::fromLatin1(field.key);
        QString value = storedValue(key);
        // The default is stored at once, without waiting for confirm, and later loads read it like
        // any stored value.
        if (m_type == TypeVantor && key == QLatin1String("Vantor_realUrl") && value.isEmpty()) {
            value = QString::fromLatin1(kDefaultVantorRealUrl);
            // A default the page can rebuild any time: a failure is only the general notice.
            QNUserDefaults::setStr(value, storeKey(key));
        }
        dataList().append(QNMWBImitateEntranceModel::imitateEntranceModelWithKey(key, value, QString::fromUtf8(field.desc),
                                                                                field.required));
    }
    for (const Field &field : commonFields()) {
        const QString key = QString::fromLatin1(field.key);
        dataList().append(QNMWBImitateEntranceModel::imitateEntranceModelWithKey(key, storedValue(key), QString(),
                                                                                field.required));
    }
    // Queued, so the block runs after this call has returned although the rows are already
    // complete.
    if (completeBlock)
        QMetaObject::invokeMethod(QCoreApplication::instance(), [completeBlock] { completeBlock(false); },
                                  Qt::QueuedConnection);
}

std::optional<QNMWBImitateEntranceViewModel::Confirmed> QNMWBImitateEntranceViewModel::confirm()
{
    Confirmed confirmed;
    const QList<QNMWBImitateEntranceModelPtr> list = rows();
    // This pass only checks and collects. It can leave halfway, which is why no write may move
    // into it.
    for (const QNMWBImitateEntranceModelPtr &row : list) {
        if (row->isNeedChecked && row->value.isEmpty())
            return std::nullopt;
        // For TypePZMini, "appId" goes to appKey, "PZMini_realUrl" to realUrl and the six common
        // rows to params. TypeVantor and TypeH5 have no row for appKey, so it stays null.
        if (row->key == QLatin1String("appId") || row->key == QLatin1String("targetKey"))
            confirmed.appKey = row->value;
        else if (row->key.endsWith(QLatin1String("_realUrl")))
            confirmed.realUrl = row->value;
        else
            confirmed.params.insert(row->key, row->value.isNull() ? QStringLiteral("") : row->value);
    }
    // Each write syncs its file and answers whether that worked.
    confirmed.stored = QNUserDefaults::setStr(QString::number(m_type), storeKey(QStringLiteral("implTypeStr")));
    for (const QNMWBImitateEntranceModelPtr &row : list) {
        const bool written = row->value.isEmpty() ? QNUserDefaults::removeObjectForKey(storeKey(row->key))
                                                  : QNUserDefaults::setStr(row->value, storeKey(row->key));
        // The write is done before the results are joined, so one failure neither skips the
        // remaining rows nor is covered by a later success.
        confirmed.stored = written && confirmed.stored;
    }
    return confirmed;
}

#include "moc_QNMWBImitateEntranceViewModel.cpp"
