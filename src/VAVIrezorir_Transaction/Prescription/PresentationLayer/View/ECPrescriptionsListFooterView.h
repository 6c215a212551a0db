#pragma once
// The foot of one prescription form's group in a prescription list: one button per operation the
// form offers the user (after the permission filter), laid out from the right, the fourth
// becoming "更多" past four. A tapped button, or an entry of the "更多" list, reports the
// operation it shows to the delegate. Without operations it builds nothing (and the list gives
// it no height). The store, payment-style and price labels of the layout stay empty here. Made
// fresh for each group. GUI thread.

#include "ECPrescriptionsModel.h"

#include <QPointer>
#include <QWidget>

class ECPrescriptionsListFooterView;
class QLabel;
class QNGeneralButtonsView;

class ECPrescriptionsListFooterViewDelegate
{
public:
    virtual ~ECPrescriptionsListFooterViewDelegate() = default;
    virtual void clickFooterView(ECPrescriptionsListFooterView *, const ECPrescriptionsModelPtr &, qint64,
                                 const ECOrderOpListModel &)
    {
    }
};

class ECPrescriptionsListFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit ECPrescriptionsListFooterView(QWidget *parent = nullptr);
    static ECPrescriptionsListFooterView *xibView();

    ECPrescriptionsModelPtr orderModel() const { return m_orderModel; }
    // Stores the form and builds the button bar anew.
    void setOrderModel(const ECPrescriptionsModelPtr &form);

    qint64 section = 0;
    void setDelegate(ECPrescriptionsListFooterViewDelegate *delegate, QObject *delegateObject = nullptr);
    ECPrescriptionsListFooterViewDelegate *delegate() const;

    QWidget *opButtonBGView() const { return m_opButtonBGView; }
    double opButtonBGViewTopCon() const { return m_opButtonBGViewTopCon; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    QLabel *serverStore() const { return m_serverStore; }
    QLabel *cellpayStylelabel() const { return m_cellpayStylelabel; }
    QLabel *cellPricelabel() const { return m_cellPricelabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildButtons();
    void layoutParts();

    ECPrescriptionsModelPtr m_orderModel;
    ECPrescriptionsListFooterViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateTracked = false;
    QWidget *m_opButtonBGView = nullptr;
    double m_opButtonBGViewTopCon = 0;
    QNGeneralButtonsView *m_buttonsView = nullptr;
    QLabel *m_serverStore = nullptr;
    QLabel *m_cellpayStylelabel = nullptr;
    QLabel *m_cellPricelabel = nullptr;
};
