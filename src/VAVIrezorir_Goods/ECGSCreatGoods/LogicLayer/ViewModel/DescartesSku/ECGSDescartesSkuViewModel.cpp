/*
 * Expands lists of attribute values into their cartesian product, and counts that product without
 * building it. loadSKUs copies the value lists out of the specifications, lets descartes recurse
 * through them one layer per attribute, then turns each finished combination into a SKU record.
 * Both counting methods multiply list sizes through one saturating helper that treats empty lists
 * as descartes does. Nothing here compares a count with kMaxSkuCount, so a caller has to do that
 * before loadSKUs.
 */
#include "ECGSDescartesSkuViewModel.h"

#include <QHash>

namespace {

// Multiplies without overflowing: past the cap the exact count no longer matters.
qint64 descartesCountTimes(qint64 count, qint64 factor)
{
    constexpr qint64 ceiling = ECGSDescartesSkuViewModel::kMaxSkuCount * 1000;
    // A zero factor stands for an empty list, which descartes passes over, so it leaves the
    // product unchanged instead of zeroing it.
    if (factor <= 0)
        return count;
    // Dividing first means an oversized product is never formed: with a ceiling of 1000000, count
    // 500000 and factor 3 compare 500000 with 333333 and return the ceiling.
    if (count > ceiling / factor)
        return ceiling;
    return count * factor;
}

} // namespace

QList<ECGSSpecificationsSKUModelPtr> ECGSDescartesSkuViewModel::loadSKUs(QList<ECGSSpecificationsModel> &specifications)
{
    QList<QList<ECGSSpecificationsValueModel>> valueLists;
    valueLists.reserve(specifications.size());
    for (ECGSSpecificationsModel &attribute : specifications) {
        // The id must be written before the list is appended, because valueLists takes its own
        // copy and each SKU's map is later keyed by that id.
        for (ECGSSpecificationsValueModel &value : attribute.attrValueList)
            value.attributeId = attribute.attributeId;
        valueLists.append(attribute.attrValueList);
    }

    QList<QList<ECGSSpecificationsValueModel>> combinations;
    descartes(valueLists, combinations, 0, {});

    // Each value's map entry is made once and shared by every SKU holding the value.
    QHash<QString, QVariant> entries;
    const auto entryOf = [&entries](const ECGSSpecificationsValueModel &value) {
        // The separator keeps the parts apart, so attribute 1 with key "23" and attribute 12 with
        // key "3" get different ids.
        const QString id = QString::number(value.attributeId) + u'\x1f' + value.key + u'\x1f' + value.value;
        auto it = entries.find(id);
        if (it == entries.end())
            it = entries.insert(id, QVariantMap{{QStringLiteral("key"), value.key}, {QStringLiteral("value"), value.value}});
        return *it;
    };

    QList<ECGSSpecificationsSKUModelPtr> skus;
    skus.reserve(combinations.size());
    for (const QList<ECGSSpecificationsValueModel> &combination : combinations) {
        auto sku = std::make_shared<ECGSSpecificationsSKUModel>();
        QVariantMap &attrMap = sku->skuAttrMapRef();
        QString name;
        QString id;
        for (const ECGSSpecificationsValueModel &value : combination) {
            attrMap.insert(QString::number(value.attributeId), entryOf(value));
            // Values "Red" and "S" with keys "1" and "7" give the name "Red/S" and the id "1:7".
            name = name.isEmpty() ? value.value : name + u'/' + value.value;
            id = id.isEmpty() ? value.key : id + u':' + value.key;
        }
        // A combination of no values has neither name nor id (they stay unset).
        if (!combination.isEmpty()) {
            sku->setDisPlayName(name);
            sku->setCustomID(id);
        }
        skus.append(std::move(sku));
    }
    return skus;
}

void ECGSDescartesSkuViewModel::descartes(const QList<QList<ECGSSpecificationsValueModel>> &valueLists,
                                          QList<QList<ECGSSpecificationsValueModel>> &result, qsizetype layer,
                                          const QList<ECGSSpecificationsValueModel> &curstArray)
{
    const qsizetype count = valueLists.size();
    if (count == 0 || layer < 0 || layer >= count)
        return;
    const QList<ECGSSpecificationsValueModel> &values = valueLists.at(layer);
    if (layer < count - 1) {
        if (values.isEmpty()) {
            descartes(valueLists, result, layer + 1, curstArray);
            return;
        }
        for (const ECGSSpecificationsValueModel &value : values) {
            QList<ECGSSpecificationsValueModel> next = curstArray;
            next.append(value);
            descartes(valueLists, result, layer + 1, next);
        }
        return;
    }
    // On the last layer an empty list still completes the prefix; returning without the append
    // would lose the combinations begun by earlier layers.
    if (values.isEmpty()) {
        result.append(curstArray);
        return;
    }
    for (const ECGSSpecificationsValueModel &value : values) {
        QList<ECGSSpecificationsValueModel> next = curstArray;
        next.append(value);
        result.append(std::move(next));
    }
}

qint64 ECGSDescartesSkuViewModel::combinationCount(const QList<ECGSSpecificationsModel> &specifications)
{
    if (specifications.isEmpty())
        return 0;
    qint64 count = 1;
    for (const ECGSSpecificationsModel &attribute : specifications)
        count = descartesCountTimes(count, attribute.attrValueList.size());
    return count;
}

qint64 ECGSDescartesSkuViewModel::selectedCombinationCount(const QList<ECGSSpecificationsModelPtr> &attributes)
{
    qint64 count = 1;
    // Tells "nothing chosen" from a product that is really 1: chosen counts 2, 0 and 3 give 6,
    // while 0 and 0 leave count at 1 and return 0.
    bool any = false;
    for (const ECGSSpecificationsModelPtr &attribute : attributes) {
        if (!attribute)
            continue;
        qint64 chosen = 0;
        for (const ECGSSpecificationsValueModel &value : attribute->attrValueList)
            chosen += value.isSelect ? 1 : 0;
        // An attribute with nothing chosen is left out of the choice altogether.
        any = any || chosen > 0;
        count = descartesCountTimes(count, chosen);
    }
    return any ? count : 0;
}

#include "moc_ECGSDescartesSkuViewModel.cpp"
