#pragma once
// The empty state of a coupon list: a picture (by name) and, on the valid list, the create
// button, whose tap calls `onClickCouponsBtnBlock` when set. GUI thread; owned by its list.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECCouponsManageEmptyView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCouponsManageEmptyView(QWidget *parent = nullptr);

    std::function<void()> onClickCouponsBtnBlock;

    QString image() const { return m_image; }
    // Loads the named picture into imageView.
    void setImage(const QString &name);
    bool hiddenBtn() const { return m_hiddenBtn; }
    void setHiddenBtn(bool hidden);

    QLabel *imageView() const { return m_imageView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *couponsBtn() const { return m_couponsBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QString m_image;
    bool m_hiddenBtn = false;
    QLabel *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_couponsBtn = nullptr;
};
