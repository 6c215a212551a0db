#include "ECMFilterBottomView.h"

#include "ECContentMaterialHomeStyle.h"
#include "QNLine.h"

#include <QPushButton>

namespace CMHome = ECContentMaterialHomeStyle;

ECMFilterBottomView::ECMFilterBottomView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECMFilterBottomView"));
    CMHome::setBackground(this, CMHome::panelBackground());

    // Half a point along the bar's top: one device pixel.
    m_lineView = new QNLineView(CMHome::barLine(), this);
    m_lineView->setObjectName(QStringLiteral("lineView"));

    m_leftBtn = new QPushButton(this);
    m_leftBtn->setObjectName(QStringLiteral("leftBtn"));
    m_leftBtn->setFont(CMHome::systemFont(CMHome::kBarButtonFont, true));
    CMHome::setPlate(m_leftBtn, CMHome::panelBackground(), CMHome::kBarButtonRadius, CMHome::cancelBorder(), CMHome::kBarButtonBorder,
                CMHome::cancelText());

    m_rightBtn = new QPushButton(QStringLiteral("筛选"), this);
    m_rightBtn->setObjectName(QStringLiteral("rightBtn"));
    m_rightBtn->setFont(CMHome::systemFont(CMHome::kBarButtonFont, true));
    CMHome::setPlate(m_rightBtn, CMHome::theme(CMHome::kAccentId), CMHome::kBarButtonRadius, CMHome::theme(CMHome::kAccentId),
                CMHome::kBarButtonBorder, CMHome::panelBackground());

    connect(m_leftBtn, &QPushButton::clicked, this, [this] { buttonAction(m_leftBtn); });
    connect(m_rightBtn, &QPushButton::clicked, this, [this] { buttonAction(m_rightBtn); });
    setIsReset(false);
}

void ECMFilterBottomView::setIsReset(bool isReset)
{
    m_isReset = isReset;
    m_leftTag = isReset ? kResetTag : kCancelTag;
    m_leftBtn->setText(isReset ? QStringLiteral("重置") : QStringLiteral("取消"));
}

void ECMFilterBottomView::buttonAction(QPushButton *button)
{
    const int tag = button == m_rightBtn ? kConfirmTag : m_leftTag;
    if (bottomViewBlock)
        bottomViewBlock(tag - kResetTag);
}

void ECMFilterBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    m_lineView->setGeometry(0, 0, w, 1);
    // Two buttons of one width, 15 from the edges and 10 apart.
    const int buttonWidth = (w - 2 * CMHome::kBarButtonSide - CMHome::kBarButtonGap) / 2;
    m_leftBtn->setGeometry(CMHome::kBarButtonSide, CMHome::kBarButtonTop, buttonWidth, CMHome::kBarButtonHeight);
    m_rightBtn->setGeometry(w - CMHome::kBarButtonSide - buttonWidth, CMHome::kBarButtonTop, buttonWidth, CMHome::kBarButtonHeight);
}

#include "moc_ECMFilterBottomView.cpp"
