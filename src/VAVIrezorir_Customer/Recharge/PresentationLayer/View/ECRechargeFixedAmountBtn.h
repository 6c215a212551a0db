#include "ECStoreContext.h"
#pragma once
// One fixed amount of the recharge grid: a rounded button titled with the currency sign and
// the amount, white on 2589FF with a soft shadow when chosen, 191919 on F7F7FA otherwise. A tap
// hands the view's tag to actionBlock. GUI thread; owned by the amount cell.

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

#include <functional>

class ECRechargeFixedAmountBtn : public QWidget
{
    Q_OBJECT
public:
    // The rounded button both kinds of grid buttons draw: its background and its title colour
    // follow the chosen look.
    class ItemButton : public QAbstractButton
    {
    public:
        explicit ItemButton(QWidget *parent = nullptr);
        QColor background() const { return m_background; }
        void setBackground(const QColor &color);

    protected:
        void paintEvent(QPaintEvent *event) override;

    private:
        QColor m_background;
    };

    // The currency sign amounts show, the page's store's (a fresh store's until set).
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }
    const QString &currencySign() const { return m_currencySign; }
    explicit ECRechargeFixedAmountBtn(const QRect &frame = QRect(), QWidget *parent = nullptr);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    bool isSelect() const { return m_isSelect; }
    void setIsSelect(bool select);
    // The amount without the currency sign; the title shows it behind the sign.
    QString itemValue() const { return m_itemValue; }
    void setItemValue(const QString &value);
    std::function<void(int tag)> actionBlock;

    ItemButton *itemBtn() const { return m_itemBtn; }
    QWidget *shadowLayer() const { return m_shadowLayer; }

    // The shared looks of the grid's buttons.
    static void applyChosenLook(ItemButton *button, QWidget *shadow);
    static void applyPlainLook(ItemButton *button, QWidget *shadow);
    static QWidget *makeShadowLayer(QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_currencySign = ECStoreContext().currencySign;
    ItemButton *m_itemBtn = nullptr;
    QWidget *m_shadowLayer = nullptr;
    QString m_itemValue;
    int m_tag = 0;
    bool m_isSelect = false;
};
