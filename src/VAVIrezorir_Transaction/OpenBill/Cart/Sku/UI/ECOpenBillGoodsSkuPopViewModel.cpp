/*
 * Turns taps on attribute values into a choice held in selectedMap and derives the rest from it by
 * matching against the goods' buyable SKUs. checkDisableWithSkuInfoModel is the one place that
 * refreshes the matched SKU, the chosen texts and the disable flags, so it has to run after
 * skuModel or selectedMap is changed from outside, with -1, -1 if there was no tap. The add relies
 * on the SKU matched by the last such run.
 */
#include "ECOpenBillGoodsSkuPopViewModel.h"

#include "ECOpenBillGoodsSingleton.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QWidget>

ECOpenBillGoodsSkuPopViewModel::ECOpenBillGoodsSkuPopViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

std::unique_ptr<ECOpenBillGoodsSkuPopViewModel> ECOpenBillGoodsSkuPopViewModel::viewModelWithVC(QWidget *vc)
{
    auto model = QNBaseViewModel::viewModelWithVC<ECOpenBillGoodsSkuPopViewModel>(vc);
    model->currentVc = vc;
    return model;
}

bool ECOpenBillGoodsSkuPopViewModel::isChoiceComplete() const
{
    // Compares counts, so selectedMap must hold only attributes of the current goods. Goods
    // without attribute rows count as complete with an empty map, and the first buyable SKU then
    // matches.
    return skuModel && selectedMap.size() == skuModel->skuInfos.size();
}

std::optional<ECSkuSelectSkuValueVosModel>
ECOpenBillGoodsSkuPopViewModel::getFirstGoodWithNewMap(const QMap<qint64, QString> &choice) const
{
    if (!skuModel)
        return std::nullopt;
    // An attribute missing from the choice does not rule a SKU out, so partial choices work: {1:
    // "10"} agrees with a SKU of {1: 10, 2: 20} but not with one of {1: 11, 2: 20}.
    for (const ECSkuSelectSkuValueVosModel &sku : skuModel->canBuySkuList()) {
        bool agrees = true;
        for (auto it = sku.skuInfoMap.cbegin(); it != sku.skuInfoMap.cend() && agrees; ++it) {
            bool ok = false;
            // A key that is not a number cannot name an attribute row and is left out of the
            // comparison.
            const qint64 attribute = it.key().toLongLong(&ok);
            if (!ok)
                continue;
            const auto chosen = choice.constFind(attribute);
            if (chosen != choice.cend() && *chosen != QNModelMapper::textOf(it.value()))
                agrees = false;
        }
        if (agrees)
            return sku;
    }
    return std::nullopt;
}

void ECOpenBillGoodsSkuPopViewModel::checkDisableWithSkuInfoModel(qsizetype rowIndex, qsizetype valueIndex)
{
    if (!skuModel)
        return;
    QList<ECSkuSelectSkuInfosModel> &rows = skuModel->skuInfos;
    // Positions outside the model, including -1, -1, skip the tap but still run the evaluation
    // below.
    if (rowIndex >= 0 && rowIndex < rows.size() && valueIndex >= 0
        && valueIndex < rows.at(rowIndex).attrValueList.size()) {
        const qint64 attribute = rows.at(rowIndex).attributeId;
        const QString value = QString::number(rows.at(rowIndex).attrValueList.at(valueIndex).key);
        // A second tap on the chosen value clears its row; a tap on another value replaces the one
        // chosen there.
        if (selectedMap.value(attribute) == value && selectedMap.contains(attribute))
            selectedMap.remove(attribute);
        else
            selectedMap.insert(attribute, value);
    }
    const std::optional<ECSkuSelectSkuValueVosModel> before = m_selectedSkuModel;
    m_selectedSkuModel = isChoiceComplete() ? getFirstGoodWithNewMap(selectedMap) : std::nullopt;

    QStringList texts;
    for (ECSkuSelectSkuInfosModel &row : rows) {
        for (ECSkuSelectAttrValueListModel &item : row.attrValueList) {
            const QString id = QString::number(item.key);
            const auto entry = selectedMap.constFind(row.attributeId);
            if (entry != selectedMap.cend() && *entry == id) {
                texts.append(item.value);
                continue;
            }
            // Inserting into a copy overwrites this row's own value, so a value is tested against
            // the other rows alone. With SKUs {1: 10, 2: 20} and {1: 11, 2: 21} and 10 chosen in
            // row 1, value 21 is disabled because {1: 10, 2: 21} matches nothing, while 11 stays
            // open because {1: 11} matches the second.
            QMap<qint64, QString> trial = selectedMap;
            trial.insert(row.attributeId, id);
            item.disable = !getFirstGoodWithNewMap(trial).has_value();
        }
    }
    selectedItemVals = texts;
    // Stays silent only when the same SKU was matched before and after; with none before, the
    // signal is sent even if there is still none.
    if (before != m_selectedSkuModel || !before)
        emit selectedSkuModelChanged();
}

void ECOpenBillGoodsSkuPopViewModel::addGoodsToShoppingCartWithNum(qint64 num, std::function<void(bool)> complete)
{
    // Holds its own copy of the callback, as the cart's answer may come after this method has
    // returned; an empty callback is tolerated.
    auto done = [complete](bool ok) {
        if (complete)
            complete(ok);
    };
    if (!isChoiceComplete() || !m_selectedSkuModel) {
        QNSVP::showSVPWithType(2, QStringLiteral("请选择规格"), 2.0, true, nullptr);
        done(false);
        return;
    }
    const ECSkuSelectSkuValueVosModel sku = *m_selectedSkuModel;
    if (!sku.inStock) {
        QNSVP::showSVPWithType(1, QStringLiteral("该商品未入库"), 2.0, true, nullptr);
        done(false);
        return;
    }
    // A complete choice implies a non-null skuModel, so it can be dereferenced here.
    ECOpenBillGoodsSingleton::shareInstance()->addGoodsToShoppingCartWithGoodsId(
        goodsId, sku.hostId, num, sku.maxCanBuyNum, skuModel->activityId, skuModel->activityType, currentVc,
        [done](qint64) { done(true); }, [done] { done(false); });
}

#include "moc_ECOpenBillGoodsSkuPopViewModel.cpp"
