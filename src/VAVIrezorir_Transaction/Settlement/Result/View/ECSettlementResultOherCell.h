#pragma once
// The extra row of the payment result page: one button that starts another bill for the same
// customer. The page decides what the tap does. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

#include <functional>

class QPushButton;

class ECSettlementResultOherCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSettlementResultOherCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    QPushButton *openBillButton() const { return m_button; }
    // Runs on every tap of the button, with the cell.
    std::function<void(ECSettlementResultOherCell *)> onOpenBill;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_button = nullptr;
};
