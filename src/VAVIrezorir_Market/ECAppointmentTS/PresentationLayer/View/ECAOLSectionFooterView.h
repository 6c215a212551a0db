#pragma once
// The foot of one order on the associated-order page: "实收款：" with the currency sign and the
// amount received. A tap anywhere on it runs selectCallBack. GUI thread; owned by its table.

#include "ECAsstOrderListDataInfo.h"

#include <QWidget>

#include <functional>

class QLabel;

class ECAOLSectionFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit ECAOLSectionFooterView(QWidget *parent = nullptr);
    // A new footer showing `order` (empty without one).
    static ECAOLSectionFooterView *loadSectionFooterViewData(const ECAsstOrderListDataInfoPtr &order);
    // The store's currency the page was handed, before the amount.
    void setCurrencySign(const QString &currencySign);

    QLabel *signLabel() const { return m_signLabel; }
    QLabel *moneyLabel() const { return m_moneyLabel; }
    std::function<void()> selectCallBack;

    // Nothing without an order.
    void loadData(const ECAsstOrderListDataInfoPtr &order);
    void selectAction();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_signLabel = nullptr;
    QLabel *m_moneyLabel = nullptr;
};
