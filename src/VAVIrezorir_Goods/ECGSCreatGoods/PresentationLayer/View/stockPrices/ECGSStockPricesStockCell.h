#pragma once
// The stock row of the stock and prices page: the title "库存", the stock input, which keeps
// the stock format while it is typed (0 or a whole number without leading zeros up to 999999;
// above it a centred toast "最大999999"), and the change button of an existing goods item. When
// editing ends it hands the field's text to stockChangedBlock; the change button ends the
// editing first, then calls changeStockAction. Made once by its page and kept; GUI thread.

#include "QNBaseTableViewCell.h"

#include <functional>

class ECEditGateTextField;
class QLabel;
class QPushButton;

class ECGSStockPricesStockCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGSStockPricesStockCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);
    static ECGSStockPricesStockCell *cellFromLayout();

    bool canEdit() const { return m_canEdit; }
    void setCanEdit(bool canEdit);
    bool showChangeStock() const { return m_showChangeStock; }
    void setShowChangeStock(bool show);
    void setValue(const QString &value);
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);
    QString inputValue() const;
    std::function<void()> changeStockAction;
    std::function<void(const QString &text)> stockChangedBlock;
    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    ECEditGateTextField *cellTextField() const { return m_cellTextField; }
    QPushButton *changeStock() const { return m_changeStock; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutRow();
    bool shouldChange(qsizetype location, qsizetype length, const QString &replacement);

    bool m_canEdit = true;
    bool m_showChangeStock = false;
    QString m_placeholder;
    QLabel *m_cellTitleLabel = nullptr;
    ECEditGateTextField *m_cellTextField = nullptr;
    QPushButton *m_changeStock = nullptr;
};
