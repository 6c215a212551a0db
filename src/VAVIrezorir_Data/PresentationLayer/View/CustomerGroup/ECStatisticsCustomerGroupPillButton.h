#pragma once
// A distribution button of the customer group page: a rounded pill with a one-point border
// around its title, carrying its tag (100 + its position). GUI thread; owned by its holder.

#include "QNButton.h"

#include <QColor>

class ECStatisticsCustomerGroupPillButton : public QNButton
{
    Q_OBJECT
public:
    explicit ECStatisticsCustomerGroupPillButton(QWidget *parent = nullptr);

    int tag = 0;
    double cornerRadius = 0;

    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_borderColor;
};
