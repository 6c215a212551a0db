#pragma once
// What the new-retail goods manager shows as its title view: a grey rounded field look-alike
// with the magnifier and the hint "请输入商品名称/SPU编码". It is no field: a tap anywhere on it
// runs actionCallback, which opens the goods search. GUI thread; owned by its title bar.

#include <QWidget>

#include <functional>

class PZImageView;
class QLabel;
class QPushButton;

class ECNRGoodsSearchHeader : public QWidget
{
    Q_OBJECT
public:
    // Lays the parts out in `frame`'s own coordinates; the button covers the bounds at creation.
    explicit ECNRGoodsSearchHeader(const QRect &frame = QRect(), QWidget *parent = nullptr);
    static ECNRGoodsSearchHeader *initWithFrame(const QRect &frame, QWidget *parent = nullptr);

    // Run on a tap, always with no argument.
    std::function<void(const QVariant &)> actionCallback;

    PZImageView *searchIconView() const { return m_icon; }
    QLabel *placeholderLabel() const { return m_label; }
    QPushButton *actionButton() const { return m_button; }

    // The width asked for at creation: a title bar that lays the header out by its size hint
    // keeps it as wide as the room allows instead of shrinking it to what it last got.
    QSize sizeHint() const override;
    // The grey field in the header's coordinates: the height asked for at creation, centred.
    QRect fieldRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_icon = nullptr;
    QLabel *m_label = nullptr;
    QPushButton *m_button = nullptr;
    QSize m_wantedSize;
};
