#pragma once
// The invitation to add a receiver address in the settlement's delivery module. A touch acts as
// soon as it begins: it sends {"model"} up to the module. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECSettlementAddAddressCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementAddAddressCell(CellStyle style = CellStyle::Default,
                                                    const QString &reuseIdentifier = QString(),
                                                    QWidget *parent = nullptr);

    QLabel *textLabel() const { return m_textLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_icon = nullptr;
    QLabel *m_textLabel = nullptr;
    QLabel *m_arrow = nullptr;
};
