#pragma once
// The thin dark band in which the coupon-sending page shows how many coupons are chosen
// ("已选%ld种，共计%ld张券"); the page shows it only while at least one coupon is chosen. GUI
// thread; owned by its page.

#include <QWidget>

class QLabel;

class ECSelectedCouponsInfoView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBandHeight = 30;

    explicit ECSelectedCouponsInfoView(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QLabel *infoLabel();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_infoLabel = nullptr;
};
