#pragma once
// The personnel module's row while the order carries no ID card: one add button, which asks
// the module for the entry page ("addIDCardType"). Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <QPointer>

#include <QPushButton>

class ECSettlementNoIDCardCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementNoIDCardCell(CellStyle style = CellStyle::Default,
                                                  const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QPushButton *addButton() const { return m_addButton; }
    void handleClickAddButton();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QPushButton> m_addButton;
};
