/*
 * Draws one centred line of text over a background picture, both placed by hand on each resize.
 */
#include "ECGroupActivityTableViewFootView.h"

#include "ECGroupActivityStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"

#include <QLabel>

ECGroupActivityTableViewFootView::ECGroupActivityTableViewFootView(QWidget *parent) : QWidget(parent)
{
    m_bgImageView = new PZImageView(this);
    m_bgImageView->setImage(QNImageAsset::imageNamed(QN_PICTURE("ec_groupActivityFoot_Bg")));
    // Created after the picture, so it is stacked above it.
    m_contentLabel = new QLabel(this);
    m_contentLabel->setFont(ECGroupActivityStyle::systemFont(14));
    m_contentLabel->setAlignment(Qt::AlignCenter);
    ECGroupActivityStyle::setTextColor(m_contentLabel, ECGroupActivityStyle::ruleFootText());
}

void ECGroupActivityTableViewFootView::setContentStr(const QString &text)
{
    m_contentStr = text;
    m_contentLabel->setText(text);
}

void ECGroupActivityTableViewFootView::resizeEvent(QResizeEvent *)
{
    const int w = width();
    // Whole-number arithmetic: multiplying first matters, as 44 / 375 alone would be 0. A width of
    // 414 gives 18216 / 375 = 48.
    m_bgImageView->setGeometry(10, 0, w - 20, 44 * w / 375);
    m_contentLabel->setGeometry(10, 13, w - 20, 20);
}

#include "moc_ECGroupActivityTableViewFootView.cpp"
