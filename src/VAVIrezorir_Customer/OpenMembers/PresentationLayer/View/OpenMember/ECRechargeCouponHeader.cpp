/*
 * Lays out a strip with a fixed title, a count text and a flat close button, placed by hand on
 * each resize. A click passes through closeAction_ to the callback the owner has set; the strip
 * itself does not hide or close anything.
 */
#include "ECRechargeCouponHeader.h"

#include "ECOpenMembersStyle.h"

#include <QLabel>
#include <QPushButton>

namespace OMStyle = ECOpenMembersStyle;

ECRechargeCouponHeader::ECRechargeCouponHeader(QWidget *parent) : QWidget(parent)
{
    OMStyle::paint(this, OMStyle::hex(OMStyle::kSelectedTitleHex));
    m_titleLabel = new QLabel(QStringLiteral("赠送优惠券"), this);
    m_titleLabel->setFont(OMStyle::systemFont(16, true));
    OMStyle::setTextColor(m_titleLabel, OMStyle::hex(OMStyle::kTextHex));
    m_cellCountLabel = new QLabel(this);
    m_cellCountLabel->setFont(OMStyle::systemFont(13));
    OMStyle::setTextColor(m_cellCountLabel, OMStyle::hex(OMStyle::kFixedHex));
    m_closeButton = new QPushButton(QStringLiteral("关闭"), this);
    m_closeButton->setFlat(true);
    m_closeButton->setFont(OMStyle::systemFont(14));
    OMStyle::setTextColor(m_closeButton, OMStyle::hex(OMStyle::kFixedHex));
    // The callback is looked up at click time, so the owner may set or replace closeAction after
    // construction.
    connect(m_closeButton, &QPushButton::clicked, this, [this] { closeAction_(m_closeButton); });
    // Going through the setter makes the label read 共0张 until the owner gives a number.
    setCount(0);
}

void ECRechargeCouponHeader::setCount(int count)
{
    m_count = count;
    m_cellCountLabel->setText(QStringLiteral("共%1张").arg(count));
}

void ECRechargeCouponHeader::closeAction_(QPushButton *button)
{
    // Calling an empty std::function throws std::bad_function_call, so without a handler a click
    // does nothing.
    if (closeAction)
        closeAction(button);
}

void ECRechargeCouponHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int h = height();
    m_titleLabel->setGeometry(OMStyle::kSide, 0, 100, h);
    m_cellCountLabel->setGeometry(OMStyle::kSide + 100, 0, 80, h);
    // Keeps the button at the right margin and centred in height: a strip 50 high puts it at y =
    // (50 - 30) / 2 = 10.
    m_closeButton->setGeometry(width() - OMStyle::kSide - 44, (h - 30) / 2, 44, 30);
}

#include "moc_ECRechargeCouponHeader.cpp"
