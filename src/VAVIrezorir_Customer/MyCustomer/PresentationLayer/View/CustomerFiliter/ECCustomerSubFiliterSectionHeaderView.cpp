/*
 * Lays out a back button, a title and a count label in the part of the bar below the status bar
 * strip. The owner pushes title and count in through the setters, and a click on the button is
 * passed to backBlock. That callback is looked up at each click, so it may be set after
 * construction or left empty.
 */
#include "ECCustomerSubFiliterSectionHeaderView.h"

#include "ECCustomerFiliterStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPushButton>

namespace CFS = ECCustomerFiliterStyle;

ECCustomerSubFiliterSectionHeaderView::ECCustomerSubFiliterSectionHeaderView(int statusBarHeight, QWidget *parent)
    : QWidget(parent), m_statusBarHeight(statusBarHeight)
{
    CFS::setBackground(this, CFS::white());
    m_backButton = new QPushButton(this);
    m_backButton->setFlat(true);
    m_backButton->setFocusPolicy(Qt::NoFocus);
    m_backButton->setAccessibleName(QStringLiteral("返回"));
    m_backButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_navigtionbar_backBlack")))));
    m_backButton->setIconSize(QSize(20, 20));
    connect(m_backButton, &QPushButton::clicked, this, [this] {
        if (backBlock)
            backBlock();
    });
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(CFS::systemFont(16, true));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    CFS::setTextColor(m_titleLabel, CFS::hex(CFS::kTitleHex));
    m_detailLabel = new QLabel(this);
    m_detailLabel->setFont(CFS::systemFont(13));
    m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CFS::setTextColor(m_detailLabel, CFS::theme(CFS::kMainOneId));
}

void ECCustomerSubFiliterSectionHeaderView::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void ECCustomerSubFiliterSectionHeaderView::setCount(qint64 count)
{
    m_count = count;
    // A count of 3 reads "已选3项"; zero and negative counts clear the label.
    m_detailLabel->setText(count >= 1 ? QStringLiteral("已选%1项").arg(count) : QString());
}

void ECCustomerSubFiliterSectionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int top = m_statusBarHeight;
    const int h = qMax(0, height() - top);
    m_backButton->setGeometry(0, top, 44, h);
    // Taking 44 pixels off both sides keeps the title centred on the whole bar: at width 375 it
    // spans 44 to 331. The count label overlaps its right end and, being created later, is drawn
    // above it.
    m_titleLabel->setGeometry(44, top, qMax(0, width() - 88), h);
    m_detailLabel->setGeometry(width() - 100 - CFS::kChipSpacing, top, 100, h);
}

#include "moc_ECCustomerSubFiliterSectionHeaderView.cpp"
