/*
 * Shows the number of chosen goods beside a button that asks for the poster. The owner reports
 * each change through setCount, and createPosterAction decides by that stored number whether to
 * run the callback or show a message.
 */
#include "ECMoreGoodsFooterView.h"

#include "PZThemeManager.h"
#include "QNSVP.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ECMoreGoodsFooterView::ECMoreGoodsFooterView(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 0, 15, 0);
    layout->addWidget(new QLabel(QStringLiteral("已选商品："), this));
    m_countLabel = new QLabel(this);
    layout->addWidget(m_countLabel);
    layout->addStretch();
    m_button = new QPushButton(QStringLiteral("生成海报"), this);
    m_button->setFixedSize(120, 40);
    // A radius of 20 is half the fixed height of 40, giving round ends.
    m_button->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border-radius:20px;}")
                                .arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name()));
    layout->addWidget(m_button, 0, Qt::AlignTop);
    // Replaces the top alignment given when the button was added, so the button ends up centred
    // vertically.
    layout->setAlignment(m_button, Qt::AlignVCenter);
    connect(m_button, &QPushButton::clicked, this, [this] { createPosterAction(); });
    // Gives the label its first text, which would otherwise be blank until the owner reports a
    // number.
    setCount(0);
}

void ECMoreGoodsFooterView::setCount(qint64 count)
{
    m_count = count;
    m_countLabel->setText(QString::number(count));
}

void ECMoreGoodsFooterView::createPosterAction()
{
    // Returns before the callback, so createPosterBlock can rely on a count other than 0.
    if (m_count == 0) {
        QNSVP::showSVPWithType(2, QStringLiteral("请选择商品"), 2, true, nullptr);
        return;
    }
    if (createPosterBlock)
        createPosterBlock();
}

#include "moc_ECMoreGoodsFooterView.cpp"
