#pragma once
// One poster picture of a share page: a light grey view whose image area (top to bottom, 25
// points in from each side) loads the picture of the address it is given, under a progress
// indicator, and says "加载失败" when it cannot. The loaded picture is afterwards in the image
// cache under its address, where the share items look for it. Used by the goods QR poster and
// the activity share pages. GUI thread; owned by its page.

#include <QString>
#include <QWidget>

class ECScrollImageBaseView;

class ECNRGoodsShareQRView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSideMargin = 25;

    explicit ECNRGoodsShareQRView(QWidget *parent = nullptr);
    static ECNRGoodsShareQRView *xibView();

    ECScrollImageBaseView *imageView();
    QString imageURl() const { return m_imageURl; }
    // Stores the address; a non-empty one is loaded and shown, an empty one changes nothing on
    // screen.
    void setImageURl(const QString &imageURl);

protected:
    void awakeFromNib();
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutImageView();

    ECScrollImageBaseView *m_imageView = nullptr;
    QString m_imageURl;
};
