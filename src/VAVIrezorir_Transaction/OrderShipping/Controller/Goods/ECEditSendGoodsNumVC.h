#pragma once
// The ship-quantity editor of a goods list: never pushed or presented, it lays a dim layer (its
// own widget) over the whole app window and shows the popup "编辑发货数量" for the line set in
// goodsModel. Save closes, stores the number as the line's editDeliverySkuNum and hands the
// line to deliveryCountBlock; cancel closes and changes nothing. The dim layer takes every tap
// outside the popup and does nothing with it. One editor serves every line of its list page;
// each show starts from the line's current values. GUI thread; owned by the list page that made
// it, while shown a child of the window.

#include "ECEditSendGoodNumView.h"
#include "ECOrderGoodsModel.h"
#include "QNBaseViewController.h"

#include <QPointer>

#include <functional>

class ECEditSendGoodsNumVC : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit ECEditSendGoodsNumVC(QWidget *parent = nullptr);
    ~ECEditSendGoodsNumVC() override;

    const ECOrderGoodsModel &goodsModel() const { return m_goodsModel; }
    void setGoodsModel(const ECOrderGoodsModel &line) { m_goodsModel = line; }
    // Called after a save with the line as stored; may be unset.
    void setDeliveryCountBlock(std::function<void(const ECOrderGoodsModel &)> block)
    {
        m_deliveryCountBlock = std::move(block);
    }

    void showEditSendGoodsNum();
    void hiddenSelf();
    bool isShowing() const { return m_sendGoodNumView != nullptr; }

    // The popup while it is open, else null.
    ECEditSendGoodNumView *sendGoodNumView() const { return m_sendGoodNumView; }

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePopup();

    ECOrderGoodsModel m_goodsModel;
    std::function<void(const ECOrderGoodsModel &)> m_deliveryCountBlock;
    QPointer<ECEditSendGoodNumView> m_sendGoodNumView;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_home; // the page that made it: the layer goes back there when it closes
};
