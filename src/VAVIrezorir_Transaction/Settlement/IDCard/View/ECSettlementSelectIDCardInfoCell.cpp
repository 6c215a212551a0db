/*
 * Shows one card record as two text lines, up to two thumbnails and a corner mark, all children of
 * one bordered background widget. The constructor creates the views once with the mark hidden.
 * dataFill then sets text, visibility and border from the model, and both it and resizeEvent end
 * in placeViews, which computes every rectangle from the content view's current size. Fonts,
 * colours and object names do not change after construction, except for the background's style
 * sheet, which each fill rewrites.
 */
#include "ECSettlementSelectIDCardInfoCell.h"

#include "ECSettlementIDCardInfoModel.h"
#include "ECSettlementPersonnelStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"

#include <QPixmap>

namespace {
constexpr int kCardRowSide = 15;
constexpr int kCardRowGap = 8;
constexpr int kCardPhotoWidth = 64;
constexpr int kCardPhotoHeight = 40;
constexpr int kCardTagSize = 20;
} // namespace

ECSettlementSelectIDCardInfoCell::ECSettlementSelectIDCardInfoCell(CellStyle style, const QString &reuseIdentifier,
                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementPersonnelStyle;
    m_bgView = new QWidget(contentView());
    // The style sheet set in dataFill selects the widget by this name, so the two strings must
    // stay equal or the border and background vanish.
    m_bgView->setObjectName(QStringLiteral("idCardBg"));
    m_nameLabel = new QLabel(m_bgView);
    m_nameLabel->setObjectName(QStringLiteral("idCardRowName"));
    m_nameLabel->setFont(S::systemFont(15, true));
    S::setTextColor(m_nameLabel, S::hex(S::kNameText));
    m_IDCardLabel = new QLabel(m_bgView);
    m_IDCardLabel->setObjectName(QStringLiteral("idCardRowNumber"));
    m_IDCardLabel->setFont(S::systemFont(14));
    S::setTextColor(m_IDCardLabel, S::hex(S::kDetailText));
    m_frontImageView = new PZImageView(m_bgView);
    m_frontImageView->setObjectName(QStringLiteral("idCardFront"));
    m_backImageView = new PZImageView(m_bgView);
    m_backImageView->setObjectName(QStringLiteral("idCardBack"));
    m_tagImageView = new QLabel(m_bgView);
    m_tagImageView->setObjectName(QStringLiteral("idCardTag"));
    m_tagImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_settlement_idcard_selected"))));
    m_tagImageView->setScaledContents(true);
    m_tagImageView->hide();
}

void ECSettlementSelectIDCardInfoCell::dataFill(const QNBaseModelPtr &model)
{
    namespace S = ECSettlementPersonnelStyle;
    // The cast is unchecked: a row given to this cell must be an ECSettlementIDCardInfoModel. A
    // null model leaves the previous content in place.
    const auto *card = static_cast<const ECSettlementIDCardInfoModel *>(model.get());
    if (!card)
        return;
    m_nameLabel->setText(card->idcardName);
    m_IDCardLabel->setText(ECSettlementIDCardInfoModel::maskedNumber(card->idcardNumber));
    // Visibility is set in both directions, so a cell filled again with a card that lacks a side
    // does not keep showing the earlier card's thumbnail. The image is requested only for a side
    // that has an address.
    m_frontImageView->setVisible(!card->idcardFrontUrl.isEmpty());
    m_backImageView->setVisible(!card->idcardBackUrl.isEmpty());
    if (!card->idcardFrontUrl.isEmpty())
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_frontImageView, card->idcardFrontUrl);
    if (!card->idcardBackUrl.isEmpty())
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_backImageView, card->idcardBackUrl);
    m_tagImageView->setVisible(card->isSelected);
    // An unselected card keeps a transparent border of the same width, so selection changes only
    // the colour. The id selector in the sheet keeps the border off the labels and thumbnails
    // inside.
    const QString border = card->isSelected ? S::theme(S::kMainOneId).name() : QStringLiteral("transparent");
    m_bgView->setStyleSheet(QStringLiteral("QWidget#idCardBg{border:1px solid %1;border-radius:5px;background:%2;}")
                                .arg(border, S::hex(S::kWhite).name()));
    placeViews();
}

void ECSettlementSelectIDCardInfoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

// For a content view of 375 by 88 the background is 345 by 80 at (15, 4). The photos take 64 + 8 +
// 64 = 136, leaving 345 - 30 - 136 = 179 for the text. The text therefore ends at x 194, exactly
// where the front photo begins, and the back photo starts at 266.
void ECSettlementSelectIDCardInfoCell::placeViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    // Half the gap lies above and half below, so two neighbouring rows are a full gap apart. qMax
    // keeps the size from going negative while the cell is still tiny.
    m_bgView->setGeometry(kCardRowSide, kCardRowGap / 2, qMax(0, w - 2 * kCardRowSide), qMax(0, h - kCardRowGap));
    const int bw = m_bgView->width();
    const int bh = m_bgView->height();
    const int photosWidth = 2 * kCardPhotoWidth + kCardRowGap;
    const int textWidth = qMax(0, bw - 2 * kCardRowSide - photosWidth);
    // The two lines sit around the middle: with a height of 80 the name covers 16 to 38 and the
    // number 42 to 64.
    m_nameLabel->setGeometry(kCardRowSide, bh / 2 - 24, textWidth, 22);
    m_IDCardLabel->setGeometry(kCardRowSide, bh / 2 + 2, textWidth, 22);
    const int top = (bh - kCardPhotoHeight) / 2;
    m_frontImageView->setGeometry(bw - kCardRowSide - photosWidth, top, kCardPhotoWidth, kCardPhotoHeight);
    m_backImageView->setGeometry(bw - kCardRowSide - kCardPhotoWidth, top, kCardPhotoWidth, kCardPhotoHeight);
    m_tagImageView->setGeometry(bw - kCardTagSize, bh - kCardTagSize, kCardTagSize, kCardTagSize);
}

#include "moc_ECSettlementSelectIDCardInfoCell.cpp"
