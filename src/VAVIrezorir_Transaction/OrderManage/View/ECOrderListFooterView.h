#pragma once
// The foot of one order's section in an order list: service store, delivery type, amount
// received and the strip of the order's operation buttons (at most four slots, the fourth
// "更多" when there are more). A tapped button, or a row of the "更多" list, reports the
// operation it was built from to the delegate. Recycled by the list's table: filled again for
// each section it shows. GUI thread.

#include "ECStoreContext.h"
#include "ECOrderModel.h"

#include <QPointer>
#include <QWidget>

class ECOrderListFooterView;
class QLabel;
class QNGeneralButtonsView;

class ECOrderListFooterViewDelegate
{
public:
    virtual ~ECOrderListFooterViewDelegate() = default;
    virtual void clickFooterView(ECOrderListFooterView *, const ECOrderModelPtr &, qint64, const ECOrderOpListModel &) {}
};

class ECOrderListFooterView : public QWidget
{
    Q_OBJECT
public:
    // Distance of the button strip from the top with both lines, and what each missing line saves.
    static constexpr double kButtonsTop = 80;
    static constexpr double kLineSaving = 21;
    static constexpr double kButtonsHeight = 50;

    explicit ECOrderListFooterView(QWidget *parent = nullptr);
    static ECOrderListFooterView *xibView();

    ECOrderModelPtr orderModel() const { return m_orderModel; }
    // Fills every line and builds the strip anew.
    // The sign of the currency of the list's store; set before the order.
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }
    void setOrderModel(const ECOrderModelPtr &order);

    qint64 section = 0;
    void setDelegate(ECOrderListFooterViewDelegate *delegate, QObject *delegateObject = nullptr);
    ECOrderListFooterViewDelegate *delegate() const;

    QLabel *serverStore() const { return m_serverStore; }
    QLabel *cellpayStylelabel() const { return m_cellpayStylelabel; }
    QLabel *cellPricelabel() const { return m_cellPricelabel; }
    QWidget *opButtonBGView() const { return m_opButtonBGView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    double cellpayStylelabelTopCon() const { return m_cellpayStylelabelTopCon; }
    double cellPriceLabelTopCon() const { return m_cellPriceLabelTopCon; }
    double opButtonBGViewTopCon() const { return m_opButtonBGViewTopCon; }
    // The amount text as drawn in bold ("12.50").
    QString amountText() const { return m_amountText; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLines();
    void buildButtons();

    ECOrderModelPtr m_orderModel;
    ECOrderListFooterViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateTracked = false;
    QLabel *m_serverStore = nullptr;
    QLabel *m_cellpayStylelabel = nullptr;
    QLabel *m_cellPricelabel = nullptr;
    QWidget *m_opButtonBGView = nullptr;
    QNGeneralButtonsView *m_buttonsView = nullptr;
    double m_cellpayStylelabelTopCon = 5;
    double m_cellPriceLabelTopCon = 5;
    double m_opButtonBGViewTopCon = kButtonsTop;
    QString m_amountText;
    QString m_currencySign = ECStoreContext().currencySign;
};
