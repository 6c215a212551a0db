/*
 * Splits a concrete route URL into its template and the two values taken out of it, and gathers
 * the entry's fields into route parameters. setUrl is the only writer of the stored URL, and it
 * overwrites changeBosId and changeKey whenever it finds both path pieces. Copies travel through
 * the JSON form and therefore through setUrl again.
 */
#include "QNMWBItemBaseModel.h"

#include "QNModelMapper.h"
#include "QNNetworkGlobal.h"
#include "QNSessionParams.h"

namespace {
const QString kBosIdPlaceholder = QStringLiteral("{bosId}");
const QString kKeyPlaceholder = QStringLiteral("{key}");

// Both values are replaced in one pass over the original text, so a node id or key that
// itself contains the other placeholder's value is never rewritten twice.
QString templated(const QString &url, const QString &bosId, const QString &key)
{
    QString out;
    out.reserve(url.size());
    qsizetype i = 0;
    while (i < url.size()) {
        // The node id is tested first, so where both values match at the same place the text
        // becomes "{bosId}". Empty values are skipped: they would match everywhere without
        // advancing i.
        if (!bosId.isEmpty() && QStringView(url).mid(i).startsWith(bosId)) {
            out += kBosIdPlaceholder;
            i += bosId.size();
        } else if (!key.isEmpty() && QStringView(url).mid(i).startsWith(key)) {
            out += kKeyPlaceholder;
            i += key.size();
        } else {
            out += url.at(i);
            ++i;
        }
    }
    return out;
}

void insertPresent(QVariantMap &map, const QString &key, const QString &value)
{
    // Null means the field was never set; an empty but non-null string passes.
    if (!value.isNull())
        map.insert(key, value);
}
} // namespace

void QNMWBItemBaseModel::setUrl(const QString &url)
{
    const qsizetype scheme = url.lastIndexOf(QStringLiteral("://"));
    if (scheme < 0) {
        m_url = url;
        return;
    }
    const QString rest = url.mid(scheme + 3);
    if (!rest.contains(QLatin1Char('/'))) {
        m_url = url;
        return;
    }
    const QStringList pieces = rest.split(QLatin1Char('/'));
    changeBosId = pieces.at(0);
    changeKey = pieces.at(1);
    m_url = templated(url, changeBosId, changeKey);
}

QVariantMap QNMWBItemBaseModel::retParamsDic() const
{
    QVariantMap params;
    insertPresent(params, QStringLiteral("menuId"), menuId);
    insertPresent(params, QStringLiteral("productId"), productId);
    insertPresent(params, QStringLiteral("productInstanceId"), productInstanceId);
    insertPresent(params, QStringLiteral("productVersionId"), productVersionId);
    insertPresent(params, QStringLiteral("name"), name);
    insertPresent(params, QStringLiteral("icon"), icon);
    insertPresent(params, QStringLiteral("menuIcon"), menuIcon);
    insertPresent(params, QStringLiteral("key"), key);
    insertPresent(params, QStringLiteral("authCode"), authCode);
    QNSessionParams::insertInto(params, QNSessionParams::Workplace);
    return params;
}

QNMWBItemBaseModel QNMWBItemBaseModel::mutableCopy() const
{
    auto copy = QNModelMapper::map<QNMWBItemBaseModel>(QNModelMapper::toJson(*this));
    // The position is not a declared property, so the JSON form does not carry it and it is copied
    // by hand.
    copy.selectedIndexPath = selectedIndexPath;
    return copy;
}

#include "moc_QNMWBItemBaseModel.cpp"
