#pragma once
// The price row of the stock and prices page (sale price, market price): a title, the currency
// sign and the price input, which keeps the price format while it is typed (0 or a whole number
// without leading zeros, at most two decimals, up to 9999999999; above it a centred toast
// "最大9999999999"). When editing ends it hands the field's text to priceChangedBlock, changed
// or not. Not editable, it greys its sign and text, drops its placeholder and takes no input.
// Made once by its page and kept; GUI thread.

#include "QNBaseTableViewCell.h"

#include <functional>

class ECEditGateTextField;
class QLabel;

class ECGSStockPricesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGSStockPricesCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);
    // A row laid out as its page shows it.
    static ECGSStockPricesCell *cellFromLayout();

    bool canEdit() const { return m_canEdit; }
    void setCanEdit(bool canEdit);
    ECEditGateTextField *cellTextField() const { return m_cellTextField; }
    void setValue(const QString &value);
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);
    void setCellTitle(const QString &title);
    // The sign before the price: the page's store's currency.
    void setCurrencySign(const QString &sign);
    QString inputValue() const;
    std::function<void(const QString &text)> priceChangedBlock;
    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLabel *cellSymbolLabel() const { return m_cellSymbolLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool shouldChange(qsizetype location, qsizetype length, const QString &replacement);

    bool m_canEdit = true;
    QString m_placeholder;
    ECEditGateTextField *m_cellTextField = nullptr;
    QLabel *m_cellTitleLabel = nullptr;
    QLabel *m_cellSymbolLabel = nullptr;
};
