#pragma once
// One figure of the customer's account block: its value ("12.50", `titleLabel`) above its caption
// ("储值余额", `detailLabel`), both plain text, carrying the code of what it opens
// (`operationType`). A tap (press and release inside the item) runs `onClickTapAction`, which
// calls `onClickTapActionBlock` with the item. GUI thread; owned by its cell.

#include <QWidget>

#include <functional>

class QLabel;

class ECCustomerDetailAccoutManageItem : public QWidget
{
    Q_OBJECT
public:
    explicit ECCustomerDetailAccoutManageItem(QWidget *parent = nullptr);
    // As the app's views are made from their layout: a new item view.
    static ECCustomerDetailAccoutManageItem *xibView(QWidget *parent = nullptr);

    // The figure.
    QLabel *titleLabel() const { return m_titleLabel; }
    // The caption.
    QLabel *detailLabel() const { return m_detailLabel; }
    quint64 operationType() const { return m_operationType; }
    void setOperationType(quint64 operationType) { m_operationType = operationType; }

    std::function<void(ECCustomerDetailAccoutManageItem *item)> onClickTapActionBlock;
    void onClickTapAction();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    quint64 m_operationType = 0;
    bool m_pressed = false;
};
