/*
 * Shows the WeChat account that settlements go to: avatar, nickname, channel tag and app name,
 * with a label for changing the account at the right. setCellData picks one of the two accounts a
 * row can carry, and resizeEvent centres the whole block on the avatar.
 */
#include "ECGuideRewardWaitCell.h"

#include "CALayer_PZ.h"
#include "ECGuideRewardStyle.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

ECGuideRewardWaitCell::ECGuideRewardWaitCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECGuideRewardStyle;
    S::setBackground(contentView(), S::hex(S::kCardColour));
    m_avatar = new PZImageView(contentView());
    CALayer_PZ::setCornerRadius(m_avatar, 25); // a round avatar
    m_titleLabel = S::label(contentView(), S::systemFont(15, true), S::hex(S::kWaitTitleColour));
    m_tagLabel = S::label(contentView(), S::systemFont(11), S::hex(S::kTagTextColour), Qt::AlignCenter);
    // A radius of 9 is half the tag's height of 18 set in resizeEvent, which makes its ends half
    // circles.
    m_tagLabel->setStyleSheet(S::boxSheet("QLabel", S::hex(S::kTagFillColour), S::hex(S::kTagTextColour), QColor(), 9));
    m_subTitle = S::label(contentView(), S::systemFont(15), S::hex(S::kPromptText));
    m_changeLabel = S::label(contentView(), S::systemFont(15), S::theme("kMain_one"), Qt::AlignRight | Qt::AlignVCenter);
    m_changeLabel->setText(QStringLiteral("更换账号"));
    m_line = new S::HalfLine(contentView(), S::hex(S::kRowLine));
}

void ECGuideRewardWaitCell::setCellData(const ECGuideSettlementAccountInfoModel &row)
{
    QString nick, channel, app, avatar;
    // An account counts only with both its openid and its appid; with neither account complete,
    // all the texts are set empty, so a reused row keeps no earlier name.
    if (!row.weChatOfflineOpenid.isEmpty() && !row.weChatOfflineAppid.isEmpty()) {
        nick = row.weChatOfflineNickName;
        channel = row.weChatOfflineChannelName;
        app = row.weChatOfflineAppName;
        avatar = row.weChatOfflineHeaderUrl;
    }
    // Deliberately no else: when both accounts are complete the online one wins, and its four
    // values replace the offline ones together, even where one of them is empty.
    if (!row.weChatOnlineOpenid.isEmpty() && !row.weChatOnlineAppid.isEmpty()) {
        nick = row.weChatOnlineNickName;
        channel = row.weChatOnlineChannelName;
        app = row.weChatOnlineAppName;
        avatar = row.weChatOnlineHeaderUrl;
    }
    m_titleLabel->setText(nick);
    m_tagLabel->setText(channel);
    m_subTitle->setText(app);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_avatar, avatar);
}

void ECGuideRewardWaitCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    // In a row 80 high the avatar runs from 15 to 65, the title from 15 to 40 and the tag from 42
    // to 60, 5 above the avatar's bottom.
    const int top = (h - 50) / 2;
    m_avatar->setGeometry(20, top, 50, 50);
    m_titleLabel->setGeometry(80, top, w / 2, 25);
    m_tagLabel->setGeometry(80, top + 50 - 5 - 18, 50, 18);
    // Starts 5 right of the tag, which ends at 130, and leaves 90 at the right: the change label's
    // 70, its margin of 15 and a gap of 5.
    m_subTitle->setGeometry(135, top + 50 - 5 - 18, qMax(0, w - 135 - 90), 18);
    m_changeLabel->setGeometry(w - 15 - 70, (h - 18) / 2, 70, 18);
    // The cast holds because the constructor makes m_line a HalfLine. In a row 375 wide the line
    // is 345, with 15 free on both sides.
    ECGuideRewardStyle::HalfLine::placeAtBottom(static_cast<ECGuideRewardStyle::HalfLine *>(m_line), w, h, qMax(0, w - 30));
}

#include "moc_ECGuideRewardWaitCell.cpp"
