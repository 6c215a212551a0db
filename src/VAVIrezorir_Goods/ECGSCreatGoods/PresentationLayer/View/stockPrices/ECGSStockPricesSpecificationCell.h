#pragma once
// One SKU row of the stock and prices page: the SKU's name, its sale price, market price and
// stock inputs (prices and stock keep their formats while typed, as the price and stock rows
// do; an edit over the maximum gives the centred toast "最大9999999999" or "最大999999") and,
// for an existing goods item, the change button in place of typing the stock. Ended editing
// writes into the SKU record: a price only when it changed (then its callback), the stock always
// (then stockChangedBlock). Every callback gets the row, the record and the row's position.
// Reused by the table; GUI thread.

#include "ECGSSpecificationsSKUModel.h"
#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

#include <functional>

class ECEditGateTextField;
class QLabel;
class QPushButton;

class ECGSStockPricesSpecificationCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using RowBlock = std::function<void(ECGSStockPricesSpecificationCell *cell,
                                        const ECGSSpecificationsSKUModelPtr &skuModel, const QNIndexPath &indexPath)>;

    explicit ECGSStockPricesSpecificationCell(CellStyle style = CellStyle::Default,
                                              const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    bool isEditGoods() const { return m_isEditGoods; }
    void setIsEditGoods(bool isEditGoods);
    // The sign before both prices: the page's store's currency.
    void setCurrencySign(const QString &sign);
    QNIndexPath indexPath;
    RowBlock changeStockBlock;
    RowBlock priceChangedBlock;
    RowBlock marketPriceChangedBlock;
    RowBlock stockChangedBlock;

    const ECGSSpecificationsSKUModelPtr &skuModel() const { return m_skuModel; }
    // Shows the record and writes the row's edits into it.
    void setSkuModel(const ECGSSpecificationsSKUModelPtr &skuModel);

    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLabel *cellSymbolLabel() const { return m_cellSymbolLabel; }
    QLabel *marketCellSymbolLabel() const { return m_marketCellSymbolLabel; }
    ECEditGateTextField *cellPriceTextField() const { return m_cellPriceTextField; }
    ECEditGateTextField *marketCellPriceTextField() const { return m_marketCellPriceTextField; }
    QPushButton *cellChangeStockBtn() const { return m_cellChangeStockBtn; }
    ECEditGateTextField *cellStockTextField() const { return m_cellStockTextField; }

    // The stock field's text for a record: the available stock plus the change when that is
    // not 0; else "0" for an existing goods item, and for a new one "0" once a stock was typed.
    static QString stockText(const ECGSSpecificationsSKUModel &sku, bool isEditGoods);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutRow();
    ECEditGateTextField *makeField(const char *name, bool price);
    void fill();
    void priceEditingEnded();
    void marketPriceEditingEnded();
    void stockEditingEnded();

    bool m_isEditGoods = false;
    ECGSSpecificationsSKUModelPtr m_skuModel;
    QLabel *m_cellTitleLabel = nullptr;
    QLabel *m_cellSymbolLabel = nullptr;
    QLabel *m_marketCellSymbolLabel = nullptr;
    ECEditGateTextField *m_cellPriceTextField = nullptr;
    ECEditGateTextField *m_marketCellPriceTextField = nullptr;
    QPushButton *m_cellChangeStockBtn = nullptr;
    ECEditGateTextField *m_cellStockTextField = nullptr;
    QList<QLabel *> m_captions;
    QWidget *m_line = nullptr;
};
