/*
 * Shows one ranking row as a white card with place, name, total and reward. Filling the cell picks
 * a medal or a number for the place, chooses the name, total and person by rank type, and compares
 * that person with the signed-in user to highlight the user's own row. Each fill sets all texts
 * and colours again, so nothing of an earlier row remains visible. Filling and resizing both end
 * in layoutRow.
 */
#include "ECGuiderRankCell.h"
#include "QNStyleHelpers.h"

#include "AMUserInfoModel.h"
#include "ECActivityDetailStyle.h"
#include "QNImageAsset.h"
#include "UIScreen_PZ.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPixmap>

#include <array>
#include <charconv>
#include <cmath>

namespace S = ECActivityDetailStyle;

namespace {
// "%.2f" as C prints it in the C locale, whatever the user's locale.
QString mcRankFixed2(double value)
{
    // Infinity and not-a-number are shown as 0.00 rather than as words.
    if (!std::isfinite(value))
        value = 0;
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 2);
    // 1234.5 becomes "1234.50". A number too long for the 64 characters makes the conversion fail
    // and also gives "0.00".
    return res.ec == std::errc() ? QString::fromLatin1(buf.data(), res.ptr - buf.data()) : QStringLiteral("0.00");
}

QLabel *mcRankLabel(QWidget *parent, double size, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setFont(S::systemFont(size));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}
} // namespace

ECGuiderRankCell::ECGuiderRankCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNTableViewCell(style, reuseIdentifier, parent)
{
    S::setBackground(contentView(), S::hex(S::kPageBackground));
    setShowsSeparator(false);
    m_contentBgView = new QWidget(contentView());
    m_contentBgView->setObjectName(QStringLiteral("rankCard"));
    m_contentBgView->setAttribute(Qt::WA_StyledBackground);
    auto *shadow = new QGraphicsDropShadowEffect(m_contentBgView);
    QColor shadowColor = S::hex(S::kShadow);
    shadowColor.setAlphaF(0.1);
    shadow->setColor(shadowColor);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 0);
    m_contentBgView->setGraphicsEffect(shadow);
    // The picture and texts are siblings of the card, not its children, so the card's shadow
    // effect does not apply to them. Being created later, they lie above it.
    m_iconImgV = new QLabel(contentView());
    m_iconImgV->setScaledContents(true);
    m_sortLabel = mcRankLabel(contentView(), 14, Qt::AlignLeft);
    m_sortLabel->setFont(QNStyleHelpers::numberFont(14));
    m_nameLabel = mcRankLabel(contentView(), 15, Qt::AlignLeft);
    m_totalLabel = mcRankLabel(contentView(), 14, Qt::AlignHCenter);
    m_rewardLabel = mcRankLabel(contentView(), 14, Qt::AlignHCenter);
    // Unlike the texts, this mark is a child of the card, so its position is counted from the
    // card's corner.
    m_tagIcon = new QLabel(m_contentBgView);
    m_tagIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECActivity_Cell_Selected"), QSize(25, 19))));
    m_tagIcon->setScaledContents(true);
    m_tagIcon->hide();
    // An empty model runs the whole fill once, so texts, colours and positions are set before the
    // first real row arrives.
    setCellModel(ECactivityRankInfoModel());
}

QString ECGuiderRankCell::medalFor(qint64 place)
{
    switch (place) {
    case 1:
        return QN_PICTURE("ECActivity_GoldMedal");
    case 2:
        return QN_PICTURE("ECActivity_SilverMedal");
    case 3:
        return QN_PICTURE("ECActivity_CopperMedal");
    default:
        // An empty name means that the place has no medal; setCellModel then shows the number
        // instead.
        return QString();
    }
}

void ECGuiderRankCell::setCellModel(const ECactivityRankInfoModel &cellModel)
{
    m_cellModel = cellModel;
    const qint64 place = cellModel.rankNum;
    const QString medal = medalFor(place);
    // At least two digits: 4 becomes "04", while 12 and 123 stay as they are.
    m_sortLabel->setText(QString::asprintf("%02lld", static_cast<long long>(place)));
    m_sortLabel->setVisible(medal.isEmpty());
    m_iconImgV->setVisible(!medal.isEmpty());
    if (!medal.isEmpty())
        m_iconImgV->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(medal, QSize(35, 35))));
    // Type 1 ranks by amount and shows the home name; any other type shows the guider name and the
    // number of opened cards.
    const bool amount = m_rankType == 1;
    m_nameLabel->setText(amount ? cellModel.homeName : cellModel.guiderName);
    m_totalLabel->setText(amount ? mcRankFixed2(cellModel.rankAmount) : QString::number(cellModel.openCardNum));
    m_rewardLabel->setText(mcRankFixed2(cellModel.rewardAmount));
    const qint64 person = amount ? cellModel.homeWid : cellModel.guiderWid;
    const auto user = AMUserInfoModel::userInfo();
    // The ids are compared as text. Without a signed-in user, or with an empty id, no row counts
    // as the user's own.
    m_ownRow = user && !user->wid.isEmpty() && user->wid == QString::number(person);
    if (m_ownRow) {
        m_contentBgView->setStyleSheet(QStringLiteral("#rankCard { background: white; border-radius: 10px; border: 2px solid %1; }")
                                           .arg(S::theme(S::kMainOneId).name()));
        S::setTextColor(m_nameLabel, S::theme(S::kMainOneId));
        S::setTextColor(m_sortLabel, S::theme(S::kMainOneId));
        S::setTextColor(m_totalLabel, S::theme(S::kMainBlackId));
        S::setTextColor(m_rewardLabel, S::theme(S::kMainBlackId));
    } else {
        // Undoes the highlight in full, because a reused cell may have shown the user's own row
        // before.
        m_contentBgView->setStyleSheet(QStringLiteral("#rankCard { background: white; border-radius: 10px; border: none; }"));
        S::setTextColor(m_nameLabel, S::theme(S::kMainTwoId));
        S::setTextColor(m_totalLabel, S::theme(S::kMainTwoId));
        S::setTextColor(m_rewardLabel, S::theme(S::kMainTwoId));
        S::setTextColor(m_sortLabel, S::hex(S::kPlaceText));
    }
    m_tagIcon->setVisible(m_ownRow);
    layoutRow();
}

void ECGuiderRankCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    layoutRow();
}

void ECGuiderRankCell::layoutRow()
{
    const int screen = int(UIScreen_PZ::width());
    // Before the content view has a width, the screen's width stands in.
    const int width = contentView()->width() > 0 ? contentView()->width() : screen;
    const int cardWidth = width - 20;
    const QRect card((width - cardWidth) / 2, 5, cardWidth, 58);
    m_contentBgView->setGeometry(card);
    // The card covers 5 to 62, so this middle line is 33 in whole numbers, and the 35-high medal
    // starts at 16.
    const int line = card.center().y();
    m_iconImgV->setGeometry(15, line - 17, 35, 35);
    m_sortLabel->setGeometry(25, line - 10, 45, 20);
    m_nameLabel->setGeometry(75, line - 10, 105, 20);
    // Ends 10 before the card's right edge. At a width of 375 the card's last column is 364, so
    // the reward starts at 260.
    const QRect reward(card.right() - 10 - 95 + 1, line - 10, 95, 20);
    m_rewardLabel->setGeometry(reward);
    // The total fills the gap between the name's end at 180 and the reward, 80 at a width of 375.
    // On a very narrow row it shrinks to 0 instead of going negative.
    m_totalLabel->setGeometry(180, line - 10, qMax(0, reward.left() - 180), 20);
    m_tagIcon->setGeometry(card.width() - 25, 0, 25, 19);
}

#include "moc_ECGuiderRankCell.cpp"
