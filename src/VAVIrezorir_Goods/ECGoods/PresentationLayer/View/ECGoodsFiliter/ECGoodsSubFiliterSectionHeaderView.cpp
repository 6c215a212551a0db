/*
 * Places a back button and a title below a strip left free for the status bar, and passes each
 * click on to the callback set at that moment.
 */
#include "ECGoodsSubFiliterSectionHeaderView.h"

#include "ECGoodsFiliterStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPushButton>

namespace GFS = ECGoodsFiliterStyle;

ECGoodsSubFiliterSectionHeaderView::ECGoodsSubFiliterSectionHeaderView(int statusBarHeight, QWidget *parent)
    : QWidget(parent), m_statusBarHeight(statusBarHeight)
{
    GFS::setBackground(this, GFS::white());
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
    m_titleLabel->setFont(GFS::systemFont(16, true));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    GFS::setTextColor(m_titleLabel, GFS::hex(GFS::kTitleHex));
}

void ECGoodsSubFiliterSectionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int top = m_statusBarHeight;
    // A header shorter than the strip gives its children no height instead of a negative one.
    const int h = qMax(0, height() - top);
    m_backButton->setGeometry(0, top, 44, h);
    // 44 is taken off both sides, though only the left one has a button, so the text stays centred
    // on the whole header: at a width of 375 it spans 44 to 331.
    m_titleLabel->setGeometry(44, top, qMax(0, width() - 88), h);
}

#include "moc_ECGoodsSubFiliterSectionHeaderView.cpp"
