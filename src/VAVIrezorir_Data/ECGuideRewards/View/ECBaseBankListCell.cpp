/*
 * Shows one bank name with a tick at the right edge. The constructor loads the tick picture once,
 * setBank() changes only text and visibility, and resizeEvent() places both.
 */
#include "ECBaseBankListCell.h"

#include "ECGuideRewardStyle.h"
#include "QNImageAsset.h"

#include <QLabel>

ECBaseBankListCell::ECBaseBankListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECGuideRewardStyle;
    m_bankNameLabel = S::label(contentView(), S::systemFont(15), S::hex(S::kBankNameColour));
    m_selectImageView = new QLabel(contentView());
    m_selectImageView->setAlignment(Qt::AlignCenter);
    m_selectImageView->setPixmap(
        QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EX_Publick_Select"), QSize(22, 22))));
    m_selectImageView->hide();
}

void ECBaseBankListCell::setBank(const QString &label, bool ticked)
{
    m_bankNameLabel->setText(label);
    m_selectImageView->setVisible(ticked);
}

void ECBaseBankListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_selectImageView->setGeometry(w - 15 - 22, (h - 22) / 2, 22, 22);
    // At width 375 the tick starts at 338 and the name spans 15 to 328, leaving a gap of 10. Below
    // 62 the width is held at 0.
    m_bankNameLabel->setGeometry(15, (h - 20) / 2, qMax(0, w - 15 - 15 - 22 - 10), 20);
}

#include "moc_ECBaseBankListCell.cpp"
