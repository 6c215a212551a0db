/*
 * Builds the sheet's title bar and places its title and close button by hand on every resize. A
 * click is passed to the block the owner has set, and does nothing while none is set.
 */
#include "ECMPSelectStoreHeaderView.h"

#include "ECSelectStoreStyle.h"
#include "QNImageAsset.h"

#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

ECMPSelectStoreHeaderView::ECMPSelectStoreHeaderView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECSelectStoreStyle;
    // A plain child widget does not paint its Window colour by itself; without this the white set
    // below would not show.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, S::hex(S::kWhiteHex));
    setPalette(palette);

    m_titleLabel = new QLabel(QStringLiteral("切换工作台"), this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(S::font(15, QFont::DemiBold));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette title = m_titleLabel->palette();
    title.setColor(QPalette::WindowText, S::hex(S::kHeaderTitleHex));
    m_titleLabel->setPalette(title);

    m_closeBtn = new QPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFlat(true);
    m_closeBtn->setAccessibleName(QStringLiteral("关闭"));
    m_closeBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_customer_tip_close")))));
    m_closeBtn->setIconSize(QSize(S::kCloseSize, S::kCloseSize));
    m_closeBtn->setFixedSize(S::kCloseSize, S::kCloseSize);
    m_closeBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_closeBtn, &QPushButton::clicked, this, [this] {
        if (m_didCloseBtnActionBlock) {
            // Runs from a copy, so the block may replace the stored one or delete this view while
            // it is running.
            const std::function<void()> block = m_didCloseBtnActionBlock;
            block();
        }
    });
}

void ECMPSelectStoreHeaderView::resizeEvent(QResizeEvent *event)
{
    namespace S = ECSelectStoreStyle;
    QWidget::resizeEvent(event);
    // At 375 by 50 the title gets x 15, y 14 and width 375 - 15 - 20 - 10 - 8 = 322. It ends at
    // 337, 8 short of the button at 345. qMax keeps the width from going negative in a very narrow
    // view.
    m_titleLabel->setGeometry(S::kHeaderTitleLeft, (height() - S::kHeaderTitleHeight) / 2,
                              qMax(0, width() - S::kHeaderTitleLeft - S::kCloseSize - S::kCloseRight - 8),
                              S::kHeaderTitleHeight);
    m_closeBtn->move(width() - S::kCloseRight - S::kCloseSize, (height() - S::kCloseSize) / 2);
}

#include "moc_ECMPSelectStoreHeaderView.cpp"
