/*
 * Keeps the chosen store, the business-sign table and the list of product rows, each filled on
 * first use and then answered from memory. Store texts pass through storedText() and storeText(),
 * which keep a member and its user-defaults key in step; logout and account change clear both
 * texts the same way. The sign table loads once through ensureBizSigns(), which its getters and
 * the list setter call first. The product rows live apart from the instance, in a static that the
 * QNBizSignClass functions share.
 */
#include "QNGlobalVariable.h"

#include "CTMediator.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPersistedKeys.h"
#include "QNPlistUtil.h"
#include "QNUserDefaults.h"
#include "Reachability.h"

namespace {
const QString kStoreIdKey = QString::fromLatin1(QNStoreIdKey);
const QString kStoreNameKey = QString::fromLatin1(QNStoreNameKey);

QList<QVariantMap> builtInBizSigns()
{
    // Product configuration of this build: the product family whose routes the workbench loads.
    static const char *const signs[] = {"QNMerchant", "VAVIrezorir", "QNMergeWorkBench", "QNToStore",
                                        "QNHotel", "Mall_Main", "QNCustomerIM", "QNMessageNotice",
                                        "KJMainApp", "ECData", "QNRetail"};
    QList<QVariantMap> rows;
    for (const char *sign : signs) {
        const QString name = QString::fromLatin1(sign);
        rows.append({{QStringLiteral("bizSign"), name},
                     {QStringLiteral("bizSignVersion"),
                      name == QLatin1String("QNRetail") ? QStringLiteral("0.0.1") : QStringLiteral("1.0.0")}});
    }
    return rows;
}

// No value means the rows were not built yet. An empty list given to setBizSignArray() counts as
// built, so the built-in rows do not come back.
std::optional<QList<QVariantMap>> &bizSignRows()
{
    static std::optional<QList<QVariantMap>> rows;
    return rows;
}
} // namespace

QNGlobalVariable &QNGlobalVariable::sharedQNGlobalVariable()
{
    static QNGlobalVariable instance;
    return instance;
}

// Reachability and the enciphered business-sign table are not needed by the first scene: the
// monitor starts with reachability()'s first use, the table is read with its first use.
QNGlobalVariable::QNGlobalVariable()
{
    auto &center = QNNotificationCenter::defaultCenter();
    center.addObserver(this, QNAccountLogoutNotificationName, [this](const QNNotification &) { didLogOut(); });
    center.addObserver(this, QNAccountChangeNotificationName, [this](const QNNotification &) { didChangeAccount(); });
}

QString QNGlobalVariable::storedText(QString &held, const QString &key)
{
    // A null member means nothing is held, so a missing key is looked up again on each call. An
    // empty, non-null text counts as held.
    if (held.isNull())
        held = QNUserDefaults::strForKey(key).value_or(QString());
    return held;
}

// Writes only on a change: with "12" held, setting "12" again returns early. Qt compares a null
// and an empty QString as equal, so the last test is needed: with "" held, a null value must still
// get through to remove the key.
void QNGlobalVariable::storeText(QString &held, const QString &value, const QString &key)
{
    // Nothing held is no answer: the key may still hold the store of the last run.
    if (!held.isNull() && value == held && !value.isNull())
        return;
    held = value;
    QNUserDefaults::setStr(value, key);
}

QString QNGlobalVariable::storeId() { return storedText(m_storeId, kStoreIdKey); }
void QNGlobalVariable::setStoreId(const QString &storeId) { storeText(m_storeId, storeId, kStoreIdKey); }
QString QNGlobalVariable::storeName() { return storedText(m_storeName, kStoreNameKey); }
void QNGlobalVariable::setStoreName(const QString &storeName) { storeText(m_storeName, storeName, kStoreNameKey); }

void QNGlobalVariable::ensureBizSigns() const
{
    if (m_bizSignsLoaded)
        return;
    // Set before the read, so the bundle is read at most once. A result that is not a map leaves
    // the table empty for the rest of the run.
    m_bizSignsLoaded = true;
    const QVariant table = QNPlistUtil::decryptPlistJsonWithPath(QNPlistUtil::bundlePathForResource(
        QStringLiteral("BizSign_plist.pz")));
    const QVariantMap map = table.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        m_bizSignDict.insert(it.key(), it.value().toString());
    // QHash gives its keys in no particular order, so callers cannot rely on the order of this
    // list.
    m_bizSignArr = m_bizSignDict.keys();
}

QStringList QNGlobalVariable::bizSignArr() const
{
    ensureBizSigns();
    return m_bizSignArr;
}

void QNGlobalVariable::setBizSignArr(const QStringList &list)
{
    // Loads first; otherwise a later first read of the table would overwrite the list given here.
    // The table itself keeps its entries.
    ensureBizSigns();
    m_bizSignArr = list;
}

QHash<QString, QString> QNGlobalVariable::bizSignDict() const
{
    ensureBizSigns();
    return m_bizSignDict;
}

void QNGlobalVariable::setBizSignDict(const QHash<QString, QString> &table)
{
    // Marks the table as loaded without reading the bundle, so a later getter does not mix bundled
    // entries into this one.
    m_bizSignsLoaded = true;
    m_bizSignDict = table;
    m_bizSignArr = table.keys();
}

const QStringList &QNGlobalVariable::toStoreModuleNames()
{
    static const QStringList names{QStringLiteral("QNToStore"), QStringLiteral("QNToStoreChain"),
                                   QStringLiteral("QNToStoreLite")};
    return names;
}

bool QNGlobalVariable::isToStore() const
{
    // Read from the user defaults on each call, so a change of product module shows at once. A
    // value of another type answers false, and names must match exactly, case included.
    const QVariant stored = QNUserDefaults::idForKey(QString::fromLatin1(QNStaticLibraryName));
    return stored.typeId() == QMetaType::QString && toStoreModuleNames().contains(stored.toString());
}

platform::Reachability &QNGlobalVariable::reachability() const { return platform::Reachability::instance(); }
bool QNGlobalVariable::isReachable() const { return reachability().isReachable(); }

void QNGlobalVariable::didLogOut()
{
    // Null rather than empty: storeText() never skips a null, so the key is removed even if this
    // run has not read it yet.
    setStoreId(QString());
    setStoreName(QString());
}

void QNGlobalVariable::didChangeAccount()
{
    setStoreId(QString());
    setStoreName(QString());
}

QList<QVariantMap> &QNBizSignClass::bizSignArray()
{
    auto &rows = bizSignRows();
    if (!rows) {
        // The rows are in place before the modules are asked, so loadBizSigns() appends to them
        // instead of building its own. Callers get the shared list itself, and their edits stay.
        rows = builtInBizSigns();
        loadBizSigns();
    }
    return *rows;
}

void QNBizSignClass::setBizSignArray(const QList<QVariantMap> &list) { bizSignRows() = list; }

QStringList QNBizSignClass::moduleTargets() { return {}; }

void QNBizSignClass::loadBizSigns()
{
    auto &rows = bizSignRows();
    if (!rows)
        rows = builtInBizSigns();
    // Rows are appended without a check for duplicates, so a second call would add each module's
    // row again. With no targets the loop does nothing.
    for (const QString &target : moduleTargets()) {
        const QVariant answer = CTMediator::sharedInstance()->performTarget(
            target, QStringLiteral("GetBizSignForResourceAllocation"), {}, false);
        // Only a row is a row: an absent module answers its fallback page.
        if (answer.typeId() == QMetaType::QVariantMap)
            rows->append(answer.toMap());
    }
}

#include "moc_QNGlobalVariable.cpp"
