#pragma once
// The receiver-address row of the settlement's delivery module: name and phone on the first
// line, the full address wrapped below, with the address rows' arrow and touch. Owned by its
// table; GUI thread.

#include "ECSettlementAddressRowCell.h"

#include <QPointer>

class QLabel;

class ECSettlementAddressDetailCell : public ECSettlementAddressRowCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementAddressDetailCell(CellStyle style = CellStyle::Default,
                                                       const QString &reuseIdentifier = QString(),
                                                       QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *phoneLabel() const { return m_phoneLabel; }
    QLabel *addressLabel() const { return m_addressLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_phoneLabel;
    QPointer<QLabel> m_addressLabel;
};
