/*
 * Fills a table row from one ranking record and places its parts in fixed columns, with the total
 * column taking up the spare width. Since a cell may show one record after another, setCellModel
 * sets every text, picture, colour and visibility anew, so nothing of the previous record remains.
 */
#include "ECGroupRankCell.h"

#include "ECGroupActivityStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNString.h"

#include <QLabel>

ECGroupRankCell::ECGroupRankCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNTableViewCell(style, reuseIdentifier, parent)
{
    ECGroupActivityStyle::setBackground(contentView(), ECGroupActivityStyle::tableBackground());
    QWidget *content = contentView();
    // The card comes first among the children, so the medal and labels created after it are drawn
    // on top.
    m_contentBgView = new PZImageView(content);
    m_iconImgV = new PZImageView(content);
    const auto label = [content](const QFont &font, Qt::Alignment alignment) {
        auto *made = new QLabel(content);
        made->setFont(font);
        made->setAlignment(alignment | Qt::AlignVCenter);
        return made;
    };
    m_sortLabel = label(ECGroupActivityStyle::numberFont(14), Qt::AlignLeft);
    m_brandLabel = label(ECGroupActivityStyle::systemFont(13), Qt::AlignLeft);
    m_nameLabel = label(ECGroupActivityStyle::systemFont(12), Qt::AlignLeft);
    m_guidePhone = label(ECGroupActivityStyle::systemFont(12), Qt::AlignLeft);
    m_totalLabel = label(ECGroupActivityStyle::systemFont(13), Qt::AlignHCenter);
    m_rewardLabel = label(ECGroupActivityStyle::systemFont(13), Qt::AlignHCenter);
    // A default record puts the texts, card and colours in a defined state before the first real
    // one arrives.
    setCellModel(ECGroupActivityRankItemModel());
}

void ECGroupRankCell::setCellModel(const ECGroupActivityRankItemModel &model)
{
    m_cellModel = model;
    const qint64 place = model.rank;
    static const QStringList medals{QN_PICTURE("ECActivity_GoldMedal"), QN_PICTURE("ECActivity_SilverMedal"),
                                    QN_PICTURE("ECActivity_CopperMedal")};
    // Places 1 to 3 map to medals 0 to 2; any other place, 0 included, shows the number instead.
    // The medal and the number are never visible together.
    const bool medal = place >= 1 && place <= 3;
    m_medalPicture = medal ? medals.at(int(place - 1)) : QString();
    m_iconImgV->setImage(medal ? QNImageAsset::imageNamed(m_medalPicture) : QImage());
    m_iconImgV->setVisible(medal);
    m_sortLabel->setVisible(!medal);
    // Padded to at least two digits: 7 becomes "07", 12 stays "12" and 123 stays "123".
    m_sortLabel->setText(QStringLiteral("%1").arg(place, 2, 10, QLatin1Char('0')));

    m_brandLabel->setText(model.brand);
    m_nameLabel->setText(model.guideName);
    m_guidePhone->setText(model.guidePhone);
    // The paid amount wins when there is one; with an empty amount and 8 orders the column shows
    // "8".
    m_totalLabel->setText(QNString::isEmpty(model.paidAmount) ? QString::number(model.orderCount) : model.paidAmount);
    m_rewardLabel->setText(model.rewardAmount);

    m_cardPicture = model.isSelf ? QN_PICTURE("ec_groupActivityRank_Mine_Bg") : QN_PICTURE("ec_groupActivityRank_Bg");
    m_contentBgView->setImage(QNImageAsset::imageNamed(m_cardPicture));
    const QColor colour = model.isSelf ? ECGroupActivityStyle::ownRowText() : ECGroupActivityStyle::theme("kMain_black");
    for (QLabel *each : {m_sortLabel, m_brandLabel, m_nameLabel, m_guidePhone, m_totalLabel, m_rewardLabel})
        ECGroupActivityStyle::setTextColor(each, colour);
}

void ECGroupRankCell::resizeEvent(QResizeEvent *event)
{
    // The base class handles the event before the content view's size is read for the layout.
    QNTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_contentBgView->setGeometry(10, 0, w - 20, h);
    const int line = h / 2;
    // Half of the 35-point medal lies on each side of the middle line: at height 70 it runs from
    // 18 to 53.
    m_iconImgV->setGeometry(15, line - 17, 35, 35);
    m_sortLabel->setGeometry(25, line - 7, 30, 15);
    m_brandLabel->setGeometry(60, line - 7, 70, 15);
    m_nameLabel->setGeometry(135, 15, 85, 15);
    m_guidePhone->setGeometry(135, h - 30, 85, 15);
    m_rewardLabel->setGeometry(w - 10 - 10 - 60, line - 7, 60, 15);
    const int totalLeft = 135 + 85 + 5;
    // The total fills the room between the name column and the reward, less a gap of 5. At width
    // 375 it starts at 225 and is 375 - 85 - 225 = 65 wide, ending 5 before the reward at 295;
    // below 310 the width is held at 0 instead of going negative.
    m_totalLabel->setGeometry(totalLeft, line - 7, qMax(0, w - 80 - 5 - totalLeft), 15);
}

#include "moc_ECGroupRankCell.cpp"
