#include "ECGuideDataDescSectionFooterView.h"

#include "ECGuideSubPagesStyle.h"
#include "QNScreen.h"
#include "UIView_RoundedCorners.h"

ECGuideDataDescSectionFooterView::ECGuideDataDescSectionFooterView(QWidget *parent) : QWidget(parent)
{
    using namespace ECGuideSubPagesStyle;
    setObjectName(QStringLiteral("guideDataDescFooter"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#guideDataDescFooter { background: white; }"));
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("guideDataDescCardBottom"));
    m_contentView->setAttribute(Qt::WA_StyledBackground);
    m_contentView->setStyleSheet(QStringLiteral("#guideDataDescCardBottom { background: %1; }").arg(cssHex(kDescCard)));
    m_contentView->setGeometry(15, 0, int(QNScreen::mainScreenWidth()) - 30, 15);
    UIView_RoundedCorners::roundCorners(m_contentView, UIRectCorner::BottomLeft | UIRectCorner::BottomRight, 10);
}

#include "moc_ECGuideDataDescSectionFooterView.cpp"
