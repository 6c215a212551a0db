/*
 * Keeps the SKUs and the summary of a goods item in step while prices and stock are edited, in one
 * of two modes chosen by isMultiSku. At load, the flags and curSkuMap must be set before
 * setCurSpecifications builds the SKUs. A new choice of attributes goes through
 * upDateSelectSpecifications, which rebuilds the SKUs but not the shown ranges and total. On save
 * with several SKUs those texts are copied as they stand, so upDateRriceArea,
 * upDateOriginaRriceArea and upDateTotalStock must have run since the last edit.
 */
#include "ECGSStockPricesViewModel.h"

#include "ECCollectionDataViewModel.h"
#include "ECGSDescartesSkuViewModel.h"
#include "ECGSNumberText.h"
#include "QNString.h"

#include <QHash>

namespace {

const char kStockPricesPage[] = "pricestock_page";

double stockPricesDecimal(const QString &text)
{
    return QNString::leadingDoubleValue(text);
}

QString stockPricesRange(const QString &min, const QString &max)
{
    return QStringLiteral("%1 - %2").arg(min, max);
}

QString stockPricesOrZero(const QString &text, const QString &fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace

const ECGSStockPricesModelPtr &ECGSStockPricesViewModel::stockPricesModel()
{
    // The result is a reference to the member, so a caller that keeps it sees the record swapped
    // by a later setStockPricesModel. Copy the pointer to hold on to one record.
    if (!m_stockPricesModel)
        m_stockPricesModel = std::make_shared<ECGSStockPricesModel>();
    return m_stockPricesModel;
}

void ECGSStockPricesViewModel::setStockPricesModel(const ECGSStockPricesModel &model)
{
    m_stockPricesModel = std::make_shared<ECGSStockPricesModel>(model);
    // Kept apart from the record because upDateSelectSpecifications overwrites the record's
    // available stock with "0" when attributes are chosen, and needs this value on the way back to
    // one SKU.
    m_serverAvailableStockNum = model.availableStockNum();
}

const ECGSSpecificationsSKUModelPtr &ECGSStockPricesViewModel::singleSku()
{
    if (!m_singleSku)
        m_singleSku = std::make_shared<ECGSSpecificationsSKUModel>();
    return m_singleSku;
}

void ECGSStockPricesViewModel::setCurSpecifications(const QList<ECGSSpecificationsModel> &specifications)
{
    m_curSpecifications = specifications;
    // isMultiSku must be set before this call: while it is false the SKU list is emptied and no
    // combination is built, whatever was passed.
    if (!isMultiSku) {
        skuSpecifications.clear();
        return;
    }
    QList<ECGSSpecificationsSKUModelPtr> built = ECGSDescartesSkuViewModel::loadSKUs(m_curSpecifications);
    for (ECGSSpecificationsSKUModelPtr &sku : built) {
        const auto entry = curSkuMap.constFind(sku->customID());
        // An entry that is no map (a malformed stored SKU) leaves the SKU as built.
        if (entry == curSkuMap.constEnd()
            || (entry->typeId() != QMetaType::QVariantMap && entry->typeId() != QMetaType::QJsonObject))
            continue;
        // The remembered entry takes the place of the built SKU. Entries written by
        // updateCurSkuMap hold prices and stock only, so the id, the name and, where missing, the
        // attribute map are brought over from the built one.
        auto stored = std::make_shared<ECGSSpecificationsSKUModel>(
            ECGSSpecificationsSKUModel::fromVariantMap(entry->toMap()));
        stored->setCustomID(sku->customID());
        stored->setDisPlayName(sku->disPlayName());
        if (stored->salePrice().isEmpty())
            stored->setSalePrice(QStringLiteral("0"));
        if (stored->skuAttrMap().isEmpty())
            stored->setSkuAttrMap(sku->skuAttrMap());
        // sku is a reference into built, so this replaces the record in the list itself.
        sku = std::move(stored);
    }
    skuSpecifications = std::move(built);
}

bool ECGSStockPricesViewModel::upDateSelectSpecifications(const QList<ECGSSpecificationsModel> &specifications)
{
    // Checked before anything is written, which is what leaves the old choice whole on a refusal.
    if (ECGSDescartesSkuViewModel::combinationCount(specifications) > ECGSDescartesSkuViewModel::kMaxSkuCount)
        return false;
    isMultiSku = !specifications.isEmpty();
    const ECGSStockPricesModelPtr &summary = stockPricesModel();
    // An edited goods going back to one SKU keeps the stock the server holds for it: the
    // entered change starts again from there instead of from nothing.
    const bool keepServerStock = isEditGoods && !isMultiSku;
    // For an edited goods that arrived with "120", choosing attributes sets "0" and clearing them
    // again brings "120" back.
    summary->setAvailableStockNum(keepServerStock ? m_serverAvailableStockNum : QStringLiteral("0"));
    summary->setEditStockNum(QStringLiteral("0"));

    QList<ECGSSpecificationsModel> chosen = specifications;
    QList<ECGSSpecificationsSKUModelPtr> built = ECGSDescartesSkuViewModel::loadSKUs(chosen);

    // The old SKUs are indexed by custom id while skuSpecifications still holds them; it is
    // replaced further down.
    QHash<QString, ECGSSpecificationsSKUModelPtr> previous;
    previous.reserve(skuSpecifications.size());
    for (const ECGSSpecificationsSKUModelPtr &sku : std::as_const(skuSpecifications)) {
        if (sku)
            previous.insert(sku->customID(), sku); // the last of equal ids wins, as a walk would
    }
    for (const ECGSSpecificationsSKUModelPtr &sku : std::as_const(built)) {
        // In an edited goods a combination that did not exist before starts with a stock and a
        // change of "0". Where it did exist, the copy below overwrites both. In a new goods the
        // values stay as loadSKUs gave them.
        if (isEditGoods) {
            sku->setEditStockNum(QStringLiteral("0"));
            sku->setAvailableStockNum(QStringLiteral("0"));
        }
        const ECGSSpecificationsSKUModelPtr old = previous.value(sku->customID());
        if (!old)
            continue;
        sku->setAvailableStockNum(old->availableStockNum());
        sku->setSalePrice(old->salePrice());
        sku->setOriginalPrice(old->originalPrice());
        sku->setEditStockNum(old->editStockNum());
    }
    m_curSpecifications = std::move(chosen);
    skuSpecifications = std::move(built);
    // Needs the new attributes in m_curSpecifications, from which it rebuilds the id list.
    sortSpecification();
    return true;
}

void ECGSStockPricesViewModel::sortSpecification()
{
    // The order of the attributes is kept, not sorted. Each value is stamped with its attribute's
    // id, and the id list is rebuilt so that index n in it belongs to attribute n.
    selectedSaleAttrIdList.clear();
    for (ECGSSpecificationsModel &attribute : m_curSpecifications) {
        for (ECGSSpecificationsValueModel &value : attribute.attrValueList)
            value.attributeId = attribute.attributeId;
        selectedSaleAttrIdList.append(attribute.attributeId);
    }
}

void ECGSStockPricesViewModel::updateCurSkuMap()
{
    QVariantMap remembered;
    for (const ECGSSpecificationsSKUModelPtr &sku : std::as_const(skuSpecifications)) {
        if (!sku)
            continue;
        // A SKU with nothing entered is left out, and setCurSpecifications later keeps it as
        // built. An original price alone does not count as entered.
        if (sku->editStockNum().isEmpty() && sku->availableStockNum().isEmpty() && sku->salePrice().isEmpty())
            continue;
        // Missing stock and sale price are stored as "0". The original price is optional and stays
        // empty, which is how checkSkuInput knows to skip its comparison.
        remembered.insert(sku->customID(),
                          QVariantMap{
                              {QStringLiteral("availableStockNum"), stockPricesOrZero(sku->availableStockNum(), QStringLiteral("0"))},
                              {QStringLiteral("salePrice"), stockPricesOrZero(sku->salePrice(), QStringLiteral("0"))},
                              {QStringLiteral("originalPrice"), sku->originalPrice()},
                              {QStringLiteral("editStockNum"), stockPricesOrZero(sku->editStockNum(), QStringLiteral("0"))},
                          });
    }
    // Replaced, not merged: what was remembered for combinations that are no longer chosen is
    // dropped.
    curSkuMap = remembered;
}

QString ECGSStockPricesViewModel::checkSkuInput()
{
    // Stops at the first failing SKU in list order. This is more than a check, as it also fills
    // empty stock entries of an edited goods; SKUs before the failing one may already have been
    // changed.
    for (const ECGSSpecificationsSKUModelPtr &sku : std::as_const(skuSpecifications)) {
        if (!sku)
            continue;
        const QString name = sku->disPlayName();
        if (sku->salePrice().isEmpty())
            return QStringLiteral("请输入 '%1' 销售价格").arg(name);
        // Compared as numbers, since as text "100" would be below "99.5". Equal prices pass.
        if (!sku->originalPrice().isEmpty()
            && stockPricesDecimal(sku->originalPrice()) < stockPricesDecimal(sku->salePrice()))
            return QStringLiteral("'%1' 市场价需大于销售价").arg(name);
        if (sku->editStockNum().isEmpty()) {
            if (!isEditGoods)
                return QStringLiteral("请输入 '%1' 库存").arg(name);
            // In an edited goods the entry is a change to the stock, so leaving it empty means no
            // change.
            sku->setEditStockNum(QStringLiteral("0"));
        }
    }
    return QString(QLatin1String(""));
}

void ECGSStockPricesViewModel::assemblingSkuListAndselectedSaleAttrList()
{
    const ECGSStockPricesModelPtr &summary = stockPricesModel();
    if (isMultiSku) {
        summary->setMinPrice(minPriceArea);
        summary->setMaxPrice(maxPriceArea);
        summary->setOriginalMinPrice(originaMinPriceArea);
        summary->setOriginalMaxPrice(originaMaxPriceArea);
        summary->setStockNum(totalStock);
        updateCurSkuMap();
        skuList.clear();
        for (const ECGSSpecificationsSKUModelPtr &sku : std::as_const(skuSpecifications)) {
            if (sku)
                skuList.append(sku->toVariantMap());
        }
        return;
    }
    skuList.clear();
    const ECGSSpecificationsSKUModelPtr &sku = singleSku();
    // With one SKU the summary is the source: its single price is held as the minimum of each
    // range.
    sku->setSalePrice(summary->minPrice());
    sku->setOriginalPrice(summary->originalMinPrice());
    if (isEditGoods)
        sku->setAvailableStockNum(summary->availableStockNum());
    sku->setEditStockNum(summary->editStockNum());
    skuList.append(sku->toVariantMap());
}

void ECGSStockPricesViewModel::initRriceAreaStockNumber()
{
    const ECGSStockPricesModelPtr &summary = stockPricesModel();
    if (!isMultiSku) {
        const ECGSSpecificationsSKUModelPtr &sku = singleSku();
        sku->setSalePrice(summary->minPrice());
        sku->setOriginalPrice(summary->originalMinPrice());
        sku->setAvailableStockNum(summary->availableStockNum());
        sku->setEditStockNum(summary->editStockNum());
    }

    // "10" and "25" give "10 - 25"; "10" and "10" give "10". A maximum below the minimum also
    // shows the minimum alone.
    const auto area = [this](const QString &min, const QString &max) {
        const double low = stockPricesDecimal(min);
        if (low >= stockPricesDecimal(max)) {
            // One SKU without a price shows the field's placeholder, not "0".
            if (!isMultiSku && low == 0)
                return QString(QLatin1String(""));
            return min;
        }
        return stockPricesRange(min, max);
    };
    minPriceArea = summary->minPrice();
    maxPriceArea = summary->maxPrice();
    priceArea = area(minPriceArea, maxPriceArea);
    originaMinPriceArea = summary->originalMinPrice();
    originaMaxPriceArea = summary->originalMaxPrice();
    originaPriceArea = area(originaMinPriceArea, originaMaxPriceArea);

    // An edited goods shows its stock even when it is 0, while a new one shows an empty text for
    // 0.
    if (isEditGoods) {
        totalStock = summary->stockNum();
    } else {
        totalStock = ECGSNumberText::leadingInt64(summary->stockNum()) != 0 ? summary->stockNum()
                                                                             : QString(QLatin1String(""));
    }
}

// The lowest and highest of one price over the SKUs, as two-decimal texts, and the range shown
// (one price when they are the same).
void ECGSStockPricesViewModel::updateArea(QString (ECGSSpecificationsSKUModel::*price)() const, QString *minimum,
                                          QString *maximum, QString *shown) const
{
    double low = 0;
    double high = 0;
    // The first SKU seeds both bounds. Starting from 0, the prices 12 and 30 would give a minimum
    // of 0. Without SKUs both bounds stay 0.
    bool first = true;
    for (const ECGSSpecificationsSKUModelPtr &sku : std::as_const(skuSpecifications)) {
        if (!sku)
            continue;
        // price points to a getter, which lets one walk serve both the sale and the original
        // price.
        const double value = stockPricesDecimal(((*sku).*price)());
        low = first ? value : std::min(low, value);
        high = first ? value : std::max(high, value);
        first = false;
    }
    *minimum = QNString::formatTwoDecimals(low);
    *maximum = QNString::formatTwoDecimals(high);
    *shown = low == high ? *minimum : stockPricesRange(*minimum, *maximum);
}

void ECGSStockPricesViewModel::upDateRriceArea()
{
    // With one SKU only the shown range is cleared; the minimum and maximum texts keep their last
    // values.
    if (!isMultiSku) {
        priceArea = QString(QLatin1String(""));
        return;
    }
    updateArea(&ECGSSpecificationsSKUModel::salePrice, &minPriceArea, &maxPriceArea, &priceArea);
}

void ECGSStockPricesViewModel::upDateOriginaRriceArea()
{
    if (!isMultiSku) {
        originaPriceArea = QString(QLatin1String(""));
        return;
    }
    updateArea(&ECGSSpecificationsSKUModel::originalPrice, &originaMinPriceArea, &originaMaxPriceArea,
               &originaPriceArea);
}

void ECGSStockPricesViewModel::upDateTotalStock()
{
    if (!isMultiSku) {
        totalStock = isEditGoods ? QStringLiteral("0") : QString(QLatin1String(""));
        return;
    }
    qint64 sum = 0;
    for (const ECGSSpecificationsSKUModelPtr &sku : std::as_const(skuSpecifications)) {
        if (sku)
            sum = ECGSNumberText::saturatingAdd(sum, sku->currentStockNum());
    }
    totalStock = QString::number(sum);
}

// The events go out with an empty map: the facade records nothing without one.
void ECGSStockPricesViewModel::priceStockPageViewPvDot()
{
    ECCollectionDataViewModel::dotECommerceTypePvActionWithPagename(QString::fromLatin1(kStockPricesPage), QVariantMap());
}

void ECGSStockPricesViewModel::priceStockPagemultiSpecificationButtonTapDot()
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(
        QString::fromLatin1(kStockPricesPage), QStringLiteral("multi-specification_button"), QVariantMap());
}

void ECGSStockPricesViewModel::priceStockPageChangeStockTapDot()
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QString::fromLatin1(kStockPricesPage),
                                                                     QStringLiteral("changestock"), QVariantMap());
}

#include "moc_ECGSStockPricesViewModel.cpp"
