/*
 * Draws one grid amount as a self-painted button over a separate shadow widget, and supplies the
 * shadow and the two looks to the own-amount button as well. A tap only passes the tag on;
 * m_isSelect changes through setIsSelect() alone, which then applies the matching look. The
 * checked state of the inner button carries the look into paintEvent(), where it picks the title
 * colour.
 */
#include "ECRechargeFixedAmountBtn.h"
#include "QNRoundedBox.h"

#include "ECRechargeStyle.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

namespace RCStyle = ECRechargeStyle;

ECRechargeFixedAmountBtn::ItemButton::ItemButton(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(false);
    // A tap on an amount must not take the keyboard from the own-amount field first: the grid
    // decides what becomes of the typing.
    setFocusPolicy(Qt::NoFocus);
    setFont(RCStyle::systemFont(15));
    m_background = RCStyle::hex(RCStyle::kUnselectedHex);
}

void ECRechargeFixedAmountBtn::ItemButton::setBackground(const QColor &color)
{
    // The colour is read only in paintEvent(), so a repaint has to be requested here.
    m_background = color;
    update();
}

void ECRechargeFixedAmountBtn::ItemButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), RCStyle::kItemRadius, RCStyle::kItemRadius);
    painter.fillPath(path, m_background);
    painter.setFont(font());
    painter.setPen(RCStyle::hex(isChecked() ? RCStyle::kSelectedTitleHex : RCStyle::kTextHex));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

QWidget *ECRechargeFixedAmountBtn::makeShadowLayer(QWidget *parent)
{
    // Callers make the shadow before the button, because later siblings lie on top and the button
    // must cover it. The parent owns the widget, and the widget owns its effect.
    auto *shadow = new QWidget(parent);
    // Rounded 5 as the button, so the shadow follows its corners.
    QNRoundedBox::apply(shadow, {5, RCStyle::hex(RCStyle::kSelectedTitleHex), 0, QColor(), false});
    auto *effect = new QGraphicsDropShadowEffect(shadow);
    QColor tint = RCStyle::hex(RCStyle::kSelectedHex);
    tint.setAlphaF(0.2);
    effect->setColor(tint);
    effect->setOffset(0, 2);
    effect->setBlurRadius(4);
    shadow->setGraphicsEffect(effect);
    shadow->hide();
    return shadow;
}

void ECRechargeFixedAmountBtn::applyChosenLook(ItemButton *button, QWidget *shadow)
{
    // A button that is not checkable ignores setChecked(true), and the title would then stay in
    // the plain colour on the chosen background.
    button->setCheckable(true);
    button->setChecked(true);
    button->setBackground(RCStyle::hex(RCStyle::kSelectedHex));
    shadow->show();
}

void ECRechargeFixedAmountBtn::applyPlainLook(ItemButton *button, QWidget *shadow)
{
    button->setChecked(false);
    button->setCheckable(false);
    button->setBackground(RCStyle::hex(RCStyle::kUnselectedHex));
    shadow->hide();
}

ECRechargeFixedAmountBtn::ECRechargeFixedAmountBtn(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    m_shadowLayer = makeShadowLayer(this);
    m_itemBtn = new ItemButton(this);
    connect(m_itemBtn, &QAbstractButton::clicked, this, [this] {
        if (actionBlock)
            actionBlock(m_tag);
    });
    applyPlainLook(m_itemBtn, m_shadowLayer);
}

void ECRechargeFixedAmountBtn::setItemValue(const QString &value)
{
    // The title is put together once, so setCurrencySign() must come first; a later sign does not
    // reach a title already set.
    m_itemValue = value;
    m_itemBtn->setText(m_currencySign + value);
}

void ECRechargeFixedAmountBtn::setIsSelect(bool select)
{
    m_isSelect = select;
    if (select)
        applyChosenLook(m_itemBtn, m_shadowLayer);
    else
        applyPlainLook(m_itemBtn, m_shadowLayer);
}

void ECRechargeFixedAmountBtn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Shadow and button share the same rectangle, so only the offset and blur of the effect show
    // around the button.
    m_shadowLayer->setGeometry(rect());
    m_itemBtn->setGeometry(rect());
}

#include "moc_ECRechargeFixedAmountBtn.cpp"
