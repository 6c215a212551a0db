/*
 * Builds its three labels once in the constructor and refills them for whatever row it is given.
 * setBaseModel keeps the row and passes it to dataFill, which sets the texts, decides whether the
 * row is a link and records the matching right inset; layoutRow then places the labels from that
 * inset. resizeEvent runs the same layoutRow, so a new width keeps the inset of the last fill.
 */
#include "ECOpenMemberResultInfoCell.h"

#include "ECOpenMembersResultStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>

namespace OMResultStyle = ECOpenMembersResultStyle;

ECOpenMemberResultInfoCell::ECOpenMemberResultInfoCell(CellStyle style, const QString &reuseIdentifier,
                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_leftTitleLabel = new QLabel(contentView());
    m_leftTitleLabel->setTextFormat(Qt::PlainText);
    m_leftTitleLabel->setFont(OMResultStyle::systemFont(OMResultStyle::kInfoFont));
    m_leftTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OMResultStyle::setTextColor(m_leftTitleLabel, OMResultStyle::hex(OMResultStyle::kTitleHex));

    m_rightContentLabel = new QLabel(contentView());
    m_rightContentLabel->setTextFormat(Qt::PlainText);
    m_rightContentLabel->setFont(OMResultStyle::systemFont(OMResultStyle::kInfoFont));
    m_rightContentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    OMResultStyle::setTextColor(m_rightContentLabel, OMResultStyle::hex(OMResultStyle::kValueHex));

    m_arrowIcon = new QLabel(contentView());
    m_arrowIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
        QStringLiteral("ec_openmember_result_arrow"), QSize(OMResultStyle::kInfoArrow, OMResultStyle::kInfoArrow))));
    // Scales the picture to the 15 by 15 box that layoutRow gives the label, whatever pixel size
    // the asset has.
    m_arrowIcon->setScaledContents(true);
    m_arrowIcon->hide();

    // No selection look, no separator, no margins: the rows sit flush in their section.
    setShowsSeparator(false);
    setSeparatorInset(QMargins());
    setLayoutMargins(QMargins());
    setPreservesSuperviewLayoutMargins(false);
}

void ECOpenMemberResultInfoCell::setBaseModel(const QNCommonCellModelPtr &row)
{
    m_row = row;
    dataFill(row);
}

// A null row clears both texts and counts as no link, so nothing of an earlier row stays.
void ECOpenMemberResultInfoCell::dataFill(const QNCommonCellModelPtr &row)
{
    // Server texts are shown as text, never as markup.
    m_leftTitleLabel->setText(row ? row->key() : QString());
    m_rightContentLabel->setText(row ? row->value : QString());
    const bool link = row && row->isFold;
    m_arrowIcon->setVisible(link);
    // The inset must be set before layoutRow, which reads it for the value's width.
    m_rightInset = link ? OMResultStyle::kInfoLinkInset : OMResultStyle::kInfoSide;
    layoutRow();
}

void ECOpenMemberResultInfoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutRow();
}

void ECOpenMemberResultInfoCell::layoutRow()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_leftTitleLabel->setGeometry(OMResultStyle::kInfoSide, 0, OMResultStyle::kInfoKeyWidth, h);
    // At a width of 375 the value starts at 15 + 80 = 95. It is 265 wide in a plain row and 250 in
    // a link row, where it ends at 345, just where the arrow begins.
    const int left = OMResultStyle::kInfoSide + OMResultStyle::kInfoKeyWidth;
    m_rightContentLabel->setGeometry(left, 0, qMax(0, w - left - m_rightInset), h);
    m_arrowIcon->setGeometry(w - OMResultStyle::kInfoSide - OMResultStyle::kInfoArrow,
                             (h - OMResultStyle::kInfoArrow) / 2, OMResultStyle::kInfoArrow, OMResultStyle::kInfoArrow);
}

#include "moc_ECOpenMemberResultInfoCell.cpp"
