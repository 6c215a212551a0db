#include "ECGuideDataDescSectionHeaderView.h"

#include "ECGuideSubPagesStyle.h"
#include "QNScreen.h"
#include "UIView_RoundedCorners.h"

#include <QLabel>

ECGuideDataDescSectionHeaderView::ECGuideDataDescSectionHeaderView(QWidget *parent) : QWidget(parent)
{
    using namespace ECGuideSubPagesStyle;
    setObjectName(QStringLiteral("guideDataDescHeader"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#guideDataDescHeader { background: white; }"));
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("guideDataDescCardTop"));
    m_contentView->setAttribute(Qt::WA_StyledBackground);
    m_contentView->setStyleSheet(QStringLiteral("#guideDataDescCardTop { background: %1; }").arg(cssHex(kDescCard)));
    m_titleLabel = new QLabel(m_contentView);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(bold(14));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(theme("kMain_black"))));
    const int w = int(QNScreen::mainScreenWidth());
    m_contentView->setGeometry(15, 10, w - 30, 50);
    m_titleLabel->setGeometry(15, 20, w / 2, 15);
    UIView_RoundedCorners::roundCorners(m_contentView, UIRectCorner::TopLeft | UIRectCorner::TopRight, 10);
}

void ECGuideDataDescSectionHeaderView::setTitleStr(const QString &titleStr)
{
    m_titleStr = titleStr;
    m_titleLabel->setText(titleStr);
}

void ECGuideDataDescSectionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = int(QNScreen::mainScreenWidth());
    if (m_contentView->width() != w - 30) {
        m_contentView->setGeometry(15, 10, w - 30, 50);
        UIView_RoundedCorners::roundCorners(m_contentView, UIRectCorner::TopLeft | UIRectCorner::TopRight, 10);
    }
}

#include "moc_ECGuideDataDescSectionHeaderView.cpp"
