/*
 * Lays out a row whose labels and arrow sit under a transparent button that takes the clicks. The
 * constructor builds the children with a placeholder value, updateContentTitle replaces that
 * value, and resizeEvent places everything by hand. Callers learn of a click through the button
 * that the class exposes.
 */
#include "AMChooseStoreView.h"

#include "AMChooseAppStyle.h"
#include "PZButton.h"
#include "UIView_PZ.h"
#include "QNImageAsset.h"

#include <QLabel>

AMChooseStoreView::AMChooseStoreView(const QString &title, QWidget *parent) : QWidget(parent)
{
    UIView_PZ::setBackgroundColor(this, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    UIView_PZ::setBorder(this, 0, std::nullopt, 4);
    m_titleLabel = new QLabel(title.isEmpty() ? QStringLiteral("选择店铺") : title, this);
    m_titleLabel->setFont(AMChooseAppStyle::brandFont(14));
    m_titleLabel->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kTitleHex));
    m_contentLabel = new QLabel(QStringLiteral("请选择"), this);
    m_contentLabel->setFont(AMChooseAppStyle::brandFont(14));
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_contentLabel->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kSubtitleHex));
    m_arrow = new QLabel(this);
    m_arrow->setObjectName(QStringLiteral("am_icon_arrow_right_gary"));
    m_arrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_right_gary"))));
    m_arrow->setScaledContents(true);
    m_chooseActionBtn = PZButton::button(QString());
    m_chooseActionBtn->setParent(this);
    UIView_PZ::setBackgroundColor(m_chooseActionBtn, QBrush(Qt::transparent));
}

void AMChooseStoreView::updateContentTitle(const QString &content)
{
    m_contentLabel->setText(content);
    // The first value also moves the text from the placeholder's colour to the title colour; an
    // empty content does not bring the placeholder back.
    m_contentLabel->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kTitleHex));
}

void AMChooseStoreView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_titleLabel->setGeometry(14, 0, 60, h);
    m_arrow->setGeometry(w - 14 - 14, (h - 14) / 2, 14, 14);
    // QRect::right() is left + width - 1, so the 1 restores the true edge: 14 + 60 gives 74, and
    // the value starts at 102. In a row 300 wide the arrow sits at 272 and the value gets 168.
    const int contentX = m_titleLabel->geometry().right() + 1 + 28;
    m_contentLabel->setGeometry(contentX, (h - 17) / 2, std::max(0, m_arrow->x() - 2 - contentX), 17);
    m_chooseActionBtn->setGeometry(rect());
    // The button must stay topmost, or the labels would lie over parts of it.
    m_chooseActionBtn->raise();
}

#include "moc_AMChooseStoreView.cpp"
