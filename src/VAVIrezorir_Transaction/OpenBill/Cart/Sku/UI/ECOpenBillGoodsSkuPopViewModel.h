#pragma once
// The choice of the SKU choice pop-up: one value per attribute row, the SKU a complete choice
// names, which values can no longer be combined (their `disable` in the goods model), and the add
// of the chosen SKU through the cart service. Owned by its pop-up; GUI thread.

#include "ECSkuSelectSumModel.h"
#include "QNBaseViewModel.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

class ECOpenBillGoodsSkuPopViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    explicit ECOpenBillGoodsSkuPopViewModel(QObject *parent = nullptr);

    static std::unique_ptr<ECOpenBillGoodsSkuPopViewModel> viewModelWithVC(QWidget *vc);

    qint64 goodsId = 0;
    std::shared_ptr<ECSkuSelectSumModel> skuModel;
    // attributeId -> chosen value id, as text (ids arrive as numbers or texts).
    QMap<qint64, QString> selectedMap;
    QStringList selectedItemVals;
    QPointer<QWidget> currentVc;

    const std::optional<ECSkuSelectSkuValueVosModel> &selectedSkuModel() const { return m_selectedSkuModel; }
    bool isChoiceComplete() const;

    // Applies a tap on value `valueIndex` of row `rowIndex` (both -1: no tap, only the
    // evaluation) and recomputes the chosen SKU, the chosen texts and every value's `disable`.
    void checkDisableWithSkuInfoModel(qsizetype rowIndex, qsizetype valueIndex);
    // The first choosable SKU agreeing with `choice`; none when no SKU does.
    std::optional<ECSkuSelectSkuValueVosModel> getFirstGoodWithNewMap(const QMap<qint64, QString> &choice) const;
    // Checks the choice and sends the add; `complete` tells whether the cart took it.
    void addGoodsToShoppingCartWithNum(qint64 num, std::function<void(bool ok)> complete);

signals:
    void selectedSkuModelChanged();

private:
    std::optional<ECSkuSelectSkuValueVosModel> m_selectedSkuModel;
};
