/*
 * Lays out one table row by hand in two shapes: a row without an icon name shows its count text at
 * the right, one with an icon name shows the icon instead. The child views are made once;
 * setCellDataSource then fills and toggles them, so a reused cell can switch shape either way.
 * Positions depend on both the row held and the content view's size, so a new row and a resize
 * each end in subViewLayout.
 */
#include "ECPluginCell.h"

#include "ECGuideSubPagesStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNScreen.h"

#include <QLabel>

ECPluginCell::ECPluginCell(const QString &reuseIdentifier, QWidget *parent)
    : QNTableViewCell(CellStyle::Default, reuseIdentifier, parent)
{
    using namespace ECGuideSubPagesStyle;
    m_iconImgV = new PZImageView(contentView());
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("pluginTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(regular(15));
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(cssHex(kPluginTitle)));
    m_subTitleLabel = new QLabel(contentView());
    m_subTitleLabel->setObjectName(QStringLiteral("pluginCount"));
    m_subTitleLabel->setTextFormat(Qt::PlainText);
    m_subTitleLabel->setFont(regular(15));
    m_subTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_subTitleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(css(theme("kMain_one"))));
    m_rightImgV = new PZImageView(contentView());
    m_rightImgV->setImage(QNImageAsset::imageNamed(QN_PICTURE("qn_public_rightarrows")));
    subViewLayout();
}

void ECPluginCell::setCellDataSource(const ECPlugInRowPtr &row)
{
    m_row = row;
    // A null row is stored, but the views keep what they last showed.
    if (!row)
        return;
    if (row->iconName.isEmpty()) {
        m_subTitleLabel->setText(row->subTitleStr.isEmpty() ? QStringLiteral("-") : row->subTitleStr);
        m_subTitleLabel->show();
        m_iconImgV->hide();
    } else {
        m_iconImgV->setImage(QNImageAsset::imageNamed(row->iconName));
        m_iconImgV->show();
        m_subTitleLabel->hide();
    }
    m_titleLabel->setText(row->titleName);
    subViewLayout();
}

void ECPluginCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    subViewLayout();
}

void ECPluginCell::subViewLayout()
{
    // Until the content view has a size, the screen width and a height of 50 stand in.
    const int w = contentView()->width() > 0 ? contentView()->width() : int(QNScreen::mainScreenWidth());
    const int h = contentView()->height() > 0 ? contentView()->height() : 50;
    const int cy = (h - 30) / 2;
    m_iconImgV->setGeometry(15, cy, 30, 30);
    const bool counter = !m_row || m_row->iconName.isEmpty();
    const int titleX = counter ? 15 : 15 + 30 + 5;
    m_titleLabel->setGeometry(titleX, cy, int(QNScreen::mainScreenWidth() / 2), 30);
    m_rightImgV->setGeometry(w - 15 - 22, (h - 22) / 2, 22, 22);
    // Placed from the right edge inwards: at a width of 375 the arrow starts at 338 and the count
    // spans 233 to 333, leaving a gap of 5.
    m_subTitleLabel->setGeometry(w - 15 - 22 - 5 - 100, cy, 100, 30);
}

#include "moc_ECPluginCell.cpp"
