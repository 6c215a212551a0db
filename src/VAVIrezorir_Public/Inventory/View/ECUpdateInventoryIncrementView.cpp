/*
 * Shows two buttons side by side, one for increase and one for decrease, with the current mode
 * highlighted. A tap and a call from outside both go through setIncrease, but only a tap is
 * reported through onClickBtnBlock.
 */
#include "ECUpdateInventoryIncrementView.h"

#include "ECInventoryStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"

#include <QHBoxLayout>

ECUpdateInventoryIncrementView::ECUpdateInventoryIncrementView(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(100);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    m_increaseBtn = new QNButton(this);
    m_increaseBtn->setTitle(QStringLiteral("增加"));
    m_reduceBtn = new QNButton(this);
    m_reduceBtn->setTitle(QStringLiteral("减少"));
    for (QNButton *button : {m_increaseBtn, m_reduceBtn}) {
        button->setFixedHeight(44);
        button->setTitleColor(Qt::white);
        button->setCornerRadius(4);
        layout->addWidget(button);
    }
    connect(m_increaseBtn, &QAbstractButton::clicked, this, [this] { choose(true); });
    connect(m_reduceBtn, &QAbstractButton::clicked, this, [this] { choose(false); });
    // Gives both buttons their backgrounds from the start; decrease is the initial mode.
    setIncrease(false);
}

void ECUpdateInventoryIncrementView::setIncrease(bool increase)
{
    m_increase = increase;
    // The chosen mode's picture is its whole background; the other one is a plain fill.
    QImage plain(4, 4, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    plain.fill(ECInventoryStyle::unchosenModeColor());
    const QImage chosen = QNImageAsset::imageNamed(QStringLiteral("ec_coupons_uc_time_select"));
    m_increaseBtn->setBackgroundImage(increase ? chosen : plain);
    m_reduceBtn->setBackgroundImage(increase ? plain : chosen);
    // Exactly one of the two is selected at any time, matching the backgrounds above.
    m_increaseBtn->setSelected(increase);
    m_reduceBtn->setSelected(!increase);
}

void ECUpdateInventoryIncrementView::choose(bool increase)
{
    // The highlight changes before the report, so the view already shows the new mode when the
    // owner reacts.
    setIncrease(increase);
    if (onClickBtnBlock)
        onClickBtnBlock(increase);
}

#include "moc_ECUpdateInventoryIncrementView.cpp"
