#pragma once
// The invitation to add a receiver address in the settlement's delivery module: an icon and
// "添加收货地址" before the address rows' arrow and touch. Owned by its table; GUI thread.

#include "ECSettlementAddressRowCell.h"

class QLabel;

class ECSettlementAddAddressCell : public ECSettlementAddressRowCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementAddAddressCell(CellStyle style = CellStyle::Default,
                                                    const QString &reuseIdentifier = QString(),
                                                    QWidget *parent = nullptr);

    QLabel *textLabel() const { return m_textLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_icon = nullptr;
    QLabel *m_textLabel = nullptr;
};
