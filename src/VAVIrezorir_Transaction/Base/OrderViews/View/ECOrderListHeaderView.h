#pragma once
// The head of one order's section in an order list: when it was placed, its sales channel and
// its status; a tap anywhere reports the order to the delegate. A second filling serves the
// order detail's goods card: the order number instead of the time, copyable by a long press.
// Recycled by the list's table: filled again for each section it shows. GUI thread.

#include "ECOrderModel.h"
#include "ECSectionHeaderBase.h"

#include <QPointer>

class ECOrderListHeaderView;

class ECOrderListHeaderViewDelegate
{
public:
    virtual ~ECOrderListHeaderViewDelegate() = default;
    virtual void clickHeaderView(ECOrderListHeaderView *, const ECOrderModelPtr &, qint64) {}
};

class ECOrderListHeaderView : public ECSectionHeaderBase
{
    Q_OBJECT
public:
    explicit ECOrderListHeaderView(QWidget *parent = nullptr);
    // The layout's view, as the table asks for it.
    static ECOrderListHeaderView *xibView();

    ECOrderModelPtr orderModel() const { return m_orderModel; }
    // The list variant.
    void setOrderModel(const ECOrderModelPtr &order);
    // The detail variant.
    void setUpDetailOrderModel(const ECOrderModelPtr &order);

    qint64 section = 0;
    // Weak; tracked through `delegateObject` when given.
    void setDelegate(ECOrderListHeaderViewDelegate *delegate, QObject *delegateObject = nullptr);
    ECOrderListHeaderViewDelegate *delegate() const;

protected:
    void tapped() override;
    void layoutLabels() override;

private:
    ECOrderModelPtr m_orderModel;
    ECOrderListHeaderViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateTracked = false;
};
