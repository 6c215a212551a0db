/*
 * Builds a section's title row from a line, a label and a clear button, and places them by hand on
 * each resize. configureHeaderWithType() picks the text and what is visible, while the button
 * forwards its click to a callback set from outside.
 */
#include "ECOpenBillSearchGoodsTitleHeader.h"

#include "ECOpenBillSearchStyle.h"
#include "ECTSPublicStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNLine.h"

#include <QLabel>

ECOpenBillSearchGoodsTitleHeader::ECOpenBillSearchGoodsTitleHeader(QWidget *parent)
    : QWidget(parent)
    , m_topSeparatorLine(new QNLineView(ECTSPublicStyle::theme(ECOpenBillSearchChipStyle::kAssistSevenId), this, 0.5))
    , m_leftTitleLabel(new QLabel(this))
    , m_rightClearButton(new QNButton(this))
{
    using namespace ECOpenBillSearchChipStyle;
    // The top line is half a point, the screen's thinnest line.
    m_topSeparatorLine->setEdge(Qt::TopEdge);
    m_leftTitleLabel->setFont(ECTSPublicStyle::systemFont(14, true));
    ECTSPublicStyle::setTextColor(m_leftTitleLabel, ECTSPublicStyle::theme(kMainThreeId));
    m_leftTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_rightClearButton->setImage(QNImageAsset::imageNamed(QN_PICTURE("ec_openbill_search_clear")));
    // The callback is looked up at click time, so it can be set after construction; with none set,
    // a click does nothing.
    connect(m_rightClearButton, &QAbstractButton::clicked, this, [this] {
        if (handleClearBlock)
            handleClearBlock();
    });
}

void ECOpenBillSearchGoodsTitleHeader::configureHeaderWithType(int type, int section)
{
    const bool hot = type == 1;
    m_leftTitleLabel->setText(hot ? QStringLiteral("热门搜索") : QStringLiteral("最近搜索"));
    m_rightClearButton->setVisible(!hot);
    m_topSeparatorLine->setVisible(section != 0);
}

void ECOpenBillSearchGoodsTitleHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The title sits on the bottom edge and the button is centred on it: at height 40 the title
    // starts at 20 and the button at 19. At width 375 the title ends at 330 and the button starts
    // at 338.
    const int titleTop = height() - 20;
    m_topSeparatorLine->setGeometry(15, 0, qMax(0, width() - 30), 1);
    m_leftTitleLabel->setGeometry(15, titleTop, qMax(0, width() - 60), 20);
    m_rightClearButton->setGeometry(width() - 15 - 22, titleTop + (20 - 22) / 2, 22, 22);
}

#include "moc_ECOpenBillSearchGoodsTitleHeader.cpp"
