#include "ECMFilterHeaderView.h"

#include "ECContentMaterialHomeStyle.h"
#include "ECScreenAdapt.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace CMHome = ECContentMaterialHomeStyle;

ECMFilterHeaderView::ECMFilterHeaderView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECMFilterHeaderView"));

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(CMHome::systemFont(CMHome::kHeaderFont, true));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CMHome::setTextColor(m_titleLabel, CMHome::headerTitle());

    m_detailLabel = new QLabel(this);
    m_detailLabel->setObjectName(QStringLiteral("detailLabel"));
    m_detailLabel->setFont(CMHome::regularFont(CMHome::kHeaderFont));
    m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CMHome::setTextColor(m_detailLabel, CMHome::headerDetail());

    m_placeholderLabel = new QLabel(QStringLiteral("请选择"), this);
    m_placeholderLabel->setObjectName(QStringLiteral("placeholderLabel"));
    m_placeholderLabel->setFont(CMHome::systemFont(CMHome::kHeaderFont));
    m_placeholderLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CMHome::setTextColor(m_placeholderLabel, CMHome::headerPlaceholder());

    m_rightImageView = new QLabel(this);
    m_rightImageView->setObjectName(QStringLiteral("rightImageView"));
    m_rightImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
        QN_PICTURE("ec_cm_main_filter_next"), QSize(CMHome::kHeaderArrowSize, CMHome::kHeaderArrowSize))));
    m_rightImageView->setScaledContents(true);

    applyVisibility();
}

void ECMFilterHeaderView::setTitle(const QString &title) { m_titleLabel->setText(title); }

void ECMFilterHeaderView::setDetail(const QString &detail)
{
    m_detail = detail;
    m_detailLabel->setText(detail);
    applyVisibility();
}

void ECMFilterHeaderView::setIsShowRightArrow(bool show)
{
    m_isShowRightArrow = show;
    applyVisibility();
}

void ECMFilterHeaderView::applyVisibility()
{
    m_rightImageView->setVisible(m_isShowRightArrow);
    m_detailLabel->setVisible(m_isShowRightArrow);
    m_placeholderLabel->setVisible(m_isShowRightArrow && m_detail.isEmpty());
}

void ECMFilterHeaderView::onTapNextAction()
{
    if (m_isShowRightArrow && onTapNextBlock)
        onTapNextBlock();
}

void ECMFilterHeaderView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ECMFilterHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    event->accept();
    if (rect().contains(event->position().toPoint()))
        onTapNextAction();
}

void ECMFilterHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int titleLeft = qRound(ECRatioValue(CMHome::kHeaderTitleLeft));
    const int titleWidth = qRound(ECRatioValue(CMHome::kHeaderTitleWidth));
    m_titleLabel->setGeometry(titleLeft, 0, titleWidth, h);
    const int arrowX = w - CMHome::kHeaderArrowRight - CMHome::kHeaderArrowSize;
    m_rightImageView->setGeometry(arrowX, (h - CMHome::kHeaderArrowSize) / 2, CMHome::kHeaderArrowSize, CMHome::kHeaderArrowSize);
    const int detailX = titleLeft + titleWidth + qRound(ECRatioValue(CMHome::kHeaderDetailGap));
    const QRect detail(detailX, 0, qMax(0, arrowX - CMHome::kHeaderArrowGap - detailX), h);
    m_detailLabel->setGeometry(detail);
    m_placeholderLabel->setGeometry(detail);
}

#include "moc_ECMFilterHeaderView.cpp"
