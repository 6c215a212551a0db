#pragma once
// The input row inside an unfolded SKU section of the price and stock change page: the add or
// reduce switch, the stock amount (without sign) and the price with the currency sign before
// it. Every keystroke, paste or deletion is judged before it is applied (at the edited range);
// an accepted text becomes the SKU's pending price or stock change at once, and the row reports
// it. A distribution goods' price is checked against its range when the field is left. The
// record is the truth: a fill shows the record's pending values, so an input survives folding
// and reuse. GUI thread; owned by its table.

#include "ECGoodsSkuItemModel.h"
#include "QNBaseTableViewCell.h"

#include <QVariantMap>

#include <functional>
#include <optional>
#include <utility>

class ECEditGateTextField;
class ECGoodsStockUpdateSegmentedControl;
class QLabel;
class QLineEdit;

class ECGoodsStockUpdateTableViewCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr quint64 kPriceEdit = 0;
    static constexpr quint64 kStockEdit = 1;

    explicit ECGoodsStockUpdateTableViewCell(CellStyle style = CellStyle::Default,
                                             const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
    ~ECGoodsStockUpdateTableViewCell() override;

    const ECGoodsSkuItemModelPtr &itemModel() const { return m_itemModel; }
    // The goods row's source; 2 marks distribution goods.
    qint64 source = 0;
    // An accepted edit, after the record took it: kind 0 price, 1 stock.
    std::function<void(quint64 kind, const ECGoodsSkuItemModelPtr &sku)> editBlock;
    // A distribution price refused when its field was left (the field is empty again).
    std::function<void(const ECGoodsSkuItemModelPtr &sku)> priceRefusedBlock;

    ECEditGateTextField *goodsPriceTextField() const { return m_priceField; }
    ECEditGateTextField *goodsStockTextField() const { return m_stockField; }
    ECGoodsStockUpdateSegmentedControl *moreLessSegmentedControl() const { return m_switch; }
    QLabel *signLabel() const { return m_signLabel; }
    // The sign before the price field: the page's store's currency.
    void setCurrencySign(const QString &sign);

    bool isGoodsSourceDistribution() const { return source == ECGoodsSkuItemModel::kDistributionSource; }
    bool isVirtualGoods() const { return m_itemModel && m_itemModel->isVirtualGoods(); }
    std::pair<double, double> getGoodsPriceRange() const;
    // {"addMax": n} for a paid-coupon SKU whose coupon sets a limit; none otherwise.
    std::optional<QVariantMap> virtualMax_MinCount() const;

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool shouldChangePrice(qsizetype location, qsizetype length, const QString &replacement);
    bool shouldChangeStock(qsizetype location, qsizetype length, const QString &replacement);
    // Applies an edit the rules rewrote (cut to what fits, a zero before a point).
    void applyRewritten(QLineEdit *field, const QString &text, qsizetype caret);
    void eventEditingChanged(QLineEdit *field);
    void textFieldShouldEndEditing();
    void segmentedControlValueChange(int index);
    void setTextFieldAttributedPlaceholder();
    void report(quint64 kind);
    static void showRefusal(const QString &message);

    ECGoodsSkuItemModelPtr m_itemModel;
    ECGoodsStockUpdateSegmentedControl *m_switch = nullptr;
    QLabel *m_stockTitle = nullptr;
    ECEditGateTextField *m_stockField = nullptr;
    QLabel *m_priceTitle = nullptr;
    QLabel *m_signLabel = nullptr;
    ECEditGateTextField *m_priceField = nullptr;
    bool m_filling = false;
};
