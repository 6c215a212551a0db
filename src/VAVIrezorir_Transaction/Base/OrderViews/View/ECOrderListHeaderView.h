#pragma once
// The head of one order's section in an order list: when it was placed, its sales channel and
// its status; a tap anywhere reports the order to the delegate. A second filling serves the
// order detail's goods card: the order number instead of the time, copyable by a long press.
// Recycled by the list's table: filled again for each section it shows. GUI thread.

#include "ECOrderModel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class ECOrderListHeaderView;
class QLabel;

class ECOrderListHeaderViewDelegate
{
public:
    virtual ~ECOrderListHeaderViewDelegate() = default;
    virtual void clickHeaderView(ECOrderListHeaderView *, const ECOrderModelPtr &, qint64) {}
};

class ECOrderListHeaderView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kTopSpace = 20;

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

    bool isShowSpces() const { return m_isShowSpces; }
    void setIsShowSpces(bool show);
    double topSpaceHeiCon() const { return m_topSpaceHeiCon; }

    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLabel *cellSubTitleLabel() const { return m_cellSubTitleLabel; }
    QLabel *cellDetaillabel() const { return m_cellDetaillabel; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Whether the copy menu a long press offered is up.
    bool copyMenuShown() const;
    void layoutLabels();

    ECOrderModelPtr m_orderModel;
    ECOrderListHeaderViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateTracked = false;
    bool m_isShowSpces = false;
    double m_topSpaceHeiCon = 0;
    bool m_pressed = false;
    QElapsedTimer m_pressTimer;
    QLabel *m_cellTitleLabel = nullptr;
    QLabel *m_cellSubTitleLabel = nullptr;
    QLabel *m_cellDetaillabel = nullptr;
};
