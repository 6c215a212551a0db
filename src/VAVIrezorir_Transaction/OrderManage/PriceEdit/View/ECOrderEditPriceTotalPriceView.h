#pragma once
// The bottom bar of the price edit: the new order total behind the currency sign and the
// confirm button, which calls actionCallback when set. GUI thread; owned by its page.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECOrderEditPriceTotalPriceView : public QWidget
{
    Q_OBJECT
public:
    // The total shows after `currencySign`, the page's store's.
    explicit ECOrderEditPriceTotalPriceView(const QString &currencySign, QWidget *parent = nullptr);
    static ECOrderEditPriceTotalPriceView *xibView(const QString &currencySign, QWidget *parent = nullptr);

    QString price() const { return m_price; }
    void setPrice(const QString &price);
    void setActionCallback(std::function<void()> callback) { m_actionCallback = std::move(callback); }

    QLabel *priceLabel() const { return m_priceLabel; }
    QLabel *signLabel() const { return m_signLabel; }
    QPushButton *confirmButton() const { return m_confirmButton; }

    void confimAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_price;
    std::function<void()> m_actionCallback;
    QLabel *m_captionLabel = nullptr;
    QLabel *m_signLabel = nullptr;
    QLabel *m_priceLabel = nullptr;
    QPushButton *m_confirmButton = nullptr;
};
