#include "ECUpdateInventoryIncrementView.h"

#include "ECInventoryStyle.h"
#include "QNImageAsset.h"

#include <QHBoxLayout>
#include <QPushButton>

ECUpdateInventoryIncrementView::ECUpdateInventoryIncrementView(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(100);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    m_increaseBtn = new QPushButton(QStringLiteral("增加"), this);
    m_reduceBtn = new QPushButton(QStringLiteral("减少"), this);
    for (QPushButton *button : {m_increaseBtn, m_reduceBtn}) {
        button->setFixedHeight(44);
        layout->addWidget(button);
    }
    connect(m_increaseBtn, &QPushButton::clicked, this, [this] { choose(true); });
    connect(m_reduceBtn, &QPushButton::clicked, this, [this] { choose(false); });
    setIncrease(false);
}

void ECUpdateInventoryIncrementView::setIncrease(bool increase)
{
    m_increase = increase;
    const QIcon chosen(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ec_coupons_uc_time_select"))));
    const QString plain = QStringLiteral("QPushButton{background:%1;color:white;border-radius:4px;}")
                              .arg(ECInventoryStyle::unchosenModeColor().name());
    QPushButton *marked = increase ? m_increaseBtn : m_reduceBtn;
    QPushButton *other = increase ? m_reduceBtn : m_increaseBtn;
    marked->setIcon(chosen);
    marked->setStyleSheet(QString());
    other->setIcon(QIcon());
    other->setStyleSheet(plain);
}

void ECUpdateInventoryIncrementView::choose(bool increase)
{
    setIncrease(increase);
    if (onClickBtnBlock)
        onClickBtnBlock(increase);
}

#include "moc_ECUpdateInventoryIncrementView.cpp"
