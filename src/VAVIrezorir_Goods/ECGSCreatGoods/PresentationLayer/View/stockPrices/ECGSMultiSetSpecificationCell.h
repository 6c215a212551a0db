#pragma once
// The sale-attributes and batch row of the stock and prices page with several SKUs: the
// sale-attributes button (kind 0) and the batch buttons for the sale price (1), the market price
// (2) and the stock (3); each tap hands its kind to actionblock. Clips its content, so a height
// of 0 hides it. Made once by its page and kept; GUI thread.

#include "QNBaseTableViewCell.h"

#include <functional>

class QPushButton;

class ECGSMultiSetSpecificationCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGSMultiSetSpecificationCell(CellStyle style = CellStyle::Default,
                                           const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
    static ECGSMultiSetSpecificationCell *cellFromLayout();

    std::function<void(int kind)> actionblock;
    QPushButton *specificationBtn() const { return m_specificationBtn; }
    QPushButton *batchSalePriceBtn() const { return m_batchButtons.value(0); }
    QPushButton *batchOriginalPriceBtn() const { return m_batchButtons.value(1); }
    QPushButton *batchStockBtn() const { return m_batchButtons.value(2); }

    void btnAction() { send(0); }
    void clickBatchSalePriceAction() { send(1); }
    void clickBatchOriginalPriceAction() { send(2); }
    void clickLiveBatchStockAction() { send(3); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void send(int kind);

    QPushButton *m_specificationBtn = nullptr;
    QList<QPushButton *> m_batchButtons;
    QWidget *m_titleLabel = nullptr;
    QWidget *m_line = nullptr;
};
