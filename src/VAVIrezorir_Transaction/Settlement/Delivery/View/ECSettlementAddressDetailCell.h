#pragma once
// The receiver-address row of the settlement's delivery module: name and phone on the first
// line, the full address wrapped below, an arrow. A touch acts as soon as it begins (also when
// the finger then scrolls the page): it sends {"model"} up to the module. Owned by its table;
// GUI thread.

#include "QNBaseTableViewCell.h"

#include <QPointer>

class QLabel;

class ECSettlementAddressDetailCell : public QNBaseTableViewCell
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
    void mousePressEvent(QMouseEvent *event) override;

private:
    void placeViews();

    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_phoneLabel;
    QPointer<QLabel> m_addressLabel;
    QLabel *m_arrow = nullptr;
};
