#pragma once
// The bottom bar of a suit page: "套装价:" with the suit price, and the buttons "加入购物车" and
// "立即购买", which only report their taps. The frame given at creation is final. GUI thread;
// a child of its page.

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

class ECActivitySuitBottomPriceBar : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivitySuitBottomPriceBar(const QRect &frame, QWidget *parent = nullptr);

    std::optional<double> price() const { return m_price; }
    // None shows "0.00"; otherwise two decimals without trailing zeros (128.50 → 128.5).
    void setPrice(std::optional<double> price);

    // The sign before the price: the billing's, handed by the page.
    void setCurrencySign(const QString &sign);

    std::function<void()> onClickAddShoppingCartBlock;
    std::function<void()> onClickBuyBlock;

    QWidget *bgContainerView() const { return m_bgContainerView; }
    QLabel *suitTextLabel() const { return m_suitTextLabel; }
    QLabel *suitPriceLabel() const { return m_suitPriceLabel; }
    QPushButton *addShoppingCartButton() const { return m_addShoppingCartButton; }
    QPushButton *buyButton() const { return m_buyButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();
    // The shadow along the top edge, cast on the parent beneath the bar.
    void castShadow();

    std::optional<double> m_price;
    QWidget *m_bgContainerView = nullptr;
    QLabel *m_suitTextLabel = nullptr;
    QLabel *m_suitPriceLabel = nullptr;
    QPushButton *m_addShoppingCartButton = nullptr;
    QPushButton *m_buyButton = nullptr;
};
