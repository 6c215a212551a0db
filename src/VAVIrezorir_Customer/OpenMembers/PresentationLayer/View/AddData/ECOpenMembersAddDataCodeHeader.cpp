/*
 * Stacks a picture, a state line and a notice at fixed heights, centred across the current width.
 * The constructor makes the three children, resizeEvent places them, and setQrcodeUrl only changes
 * the picture.
 */
#include "ECOpenMembersAddDataCodeHeader.h"

#include "ECOpenMembersAddDataStyle.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

namespace Style = ECOpenMembersAddDataStyle;

ECOpenMembersAddDataCodeHeader::ECOpenMembersAddDataCodeHeader(QWidget *parent)
    : QWidget(parent)
{
    Style::setBackground(this, Style::hex(Style::kWhiteHex));
    m_imageView = new PZImageView(this);
    m_stateLabel = new QLabel(QStringLiteral("会员卡待激活"), this);
    m_stateLabel->setFont(Style::systemFont(17, true));
    Style::setTextColor(m_stateLabel, Style::hex(Style::kTitleHex));
    m_stateLabel->setAlignment(Qt::AlignCenter);
    m_noticeLabel = new QLabel(QStringLiteral("补充会员资料后即可激活，客户也可微信扫码自行补充"), this);
    m_noticeLabel->setFont(Style::systemFont(13));
    Style::setTextColor(m_noticeLabel, Style::hex(Style::kHintHex));
    m_noticeLabel->setAlignment(Qt::AlignCenter);
    m_noticeLabel->setWordWrap(true);
}

void ECOpenMembersAddDataCodeHeader::setQrcodeUrl(const QString &urlString)
{
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_imageView, urlString);
}

void ECOpenMembersAddDataCodeHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = 160;
    m_imageView->setGeometry((width() - side) / 2, 20, side, side);
    m_stateLabel->setGeometry(Style::kMargin, 195, width() - 2 * Style::kMargin, 24);
    m_noticeLabel->setGeometry(Style::kMargin, 222, width() - 2 * Style::kMargin, 36);
}

#include "moc_ECOpenMembersAddDataCodeHeader.cpp"
