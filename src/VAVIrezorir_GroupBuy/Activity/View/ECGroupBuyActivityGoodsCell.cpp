/*
 * Fills and lays out one goods row whose texts are sized by their content. A fill copies the
 * item's id, title, prices and stock into the row and then calls the layout, which measures those
 * texts; a resize runs the same layout with the stored title. The currency sign and the ended flag
 * are read during the fill, so they must be set before it. The switch reports the stored id to its
 * callback and leaves its own picture alone.
 */
#include "ECGroupBuyActivityGoodsCell.h"

#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace Style = VAVIrezorir_GroupBuyStyle;

namespace {
constexpr int kGoodsImage = 60;
constexpr int kGoodsSwitchW = 40;
constexpr int kGoodsSwitchH = 24;
} // namespace

// The state label is a child of the picture, so it is positioned within it. The switch button is
// created after the switch picture, which stacks it on top; keep that order.
ECGroupBuyActivityGoodsCell::ECGroupBuyActivityGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_cellImageView(new PZImageView(contentView()))
    , m_cellStateLabel(new QLabel(m_cellImageView))
    , m_cellTitleLabel(new QLabel(contentView()))
    , m_cellPriceLabel(new QLabel(contentView()))
    , m_cellOriginalPriceLabel(new QLabel(contentView()))
    , m_cellUnitLabel(new QLabel(contentView()))
    , m_cellLeftLabel(new QLabel(contentView()))
    , m_cellSwitchImageView(new PZImageView(contentView()))
    , m_cellSwitchBtn(new QPushButton(contentView()))
{
    setShowsSeparator(false);
    Style::paint(contentView(), Qt::white);
    for (QLabel *label : {m_cellStateLabel, m_cellTitleLabel, m_cellPriceLabel, m_cellOriginalPriceLabel, m_cellUnitLabel,
                          m_cellLeftLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_cellTitleLabel->setFont(Style::font(14, true));
    m_cellTitleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(Style::sheetColour(Style::kTitleColor)));
    m_cellPriceLabel->setFont(Style::font(15, true));
    m_cellPriceLabel->setStyleSheet(QStringLiteral("color: %1;").arg(Style::theme("kAssist_one").name()));
    QFont struck = Style::font(12);
    struck.setStrikeOut(true);
    m_cellOriginalPriceLabel->setFont(struck);
    QPalette palette = m_cellOriginalPriceLabel->palette();
    palette.setColor(QPalette::WindowText, Style::hex(QLatin1String(Style::kOriginalPriceColor)));
    m_cellOriginalPriceLabel->setPalette(palette);
    m_cellUnitLabel->setFont(Style::font(12));
    m_cellUnitLabel->setStyleSheet(QStringLiteral("color: %1;").arg(Style::sheetColour(Style::kGreyColor)));
    m_cellLeftLabel->setFont(Style::font(12));
    m_cellLeftLabel->setStyleSheet(QStringLiteral("color: %1;").arg(Style::theme("kAssist_one").name()));
    // Why the item cannot be bought, in a band across the foot of its picture.
    m_cellStateLabel->setFont(Style::font(11));
    m_cellStateLabel->setAlignment(Qt::AlignCenter);
    m_cellStateLabel->setStyleSheet(QStringLiteral("color: white; background-color: rgba(0, 0, 0, 128);"));
    m_cellSwitchImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The button lies over the switch picture: the picture shows the state, the button takes the tap.
    m_cellSwitchBtn->setFlat(true);
    m_cellSwitchBtn->setCursor(Qt::PointingHandCursor);
    m_cellSwitchBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    // The id is read at the time of the tap, so a reused row reports the item it was last filled
    // with.
    connect(m_cellSwitchBtn, &QPushButton::clicked, this, [this] {
        if (switchBlock)
            switchBlock(m_goodsId);
    });
}

void ECGroupBuyActivityGoodsCell::setOriginalPrice(double amount)
{
    // Uses the sign as it is now; changing currencySign later does not alter a text already set.
    m_cellOriginalPriceLabel->setText(currencySign + QNString::formatTwoDecimals(amount));
}

void ECGroupBuyActivityGoodsCell::dataFill(const QNBaseModelPtr &base)
{
    // The cast checks no type, so the table must pass an ECGroupBuyActivityListGoodsModel. On null
    // the row keeps its former content, id included.
    const auto goods = std::static_pointer_cast<ECGroupBuyActivityListGoodsModel>(base);
    if (!goods)
        return;
    m_goodsId = goods->goodsId;
    m_switchImageName = goods->isSelected ? QStringLiteral("EC_GroupBuyActivity_Open") : QStringLiteral("EC_GroupBuyActivity_Close");
    m_cellSwitchImageView->setImage(QNImageAsset::imageNamed(m_switchImageName, QSize(kGoodsSwitchW, kGoodsSwitchH)));
    m_cellSwitchImageView->setHidden(activeOver);
    // The full title is kept apart from the label, which may hold only a shortened form.
    m_title = goods->goodsTitle;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(
        m_cellImageView, goods->imageUrl, QNImageAsset::imageNamed(QN_PICTURE("qn_public_image_placehoder"), QSize(kGoodsImage, kGoodsImage)));
    m_cellStateLabel->setText(goods->noStockTypeDes());
    // Type 0 means there is no reason to show, so the band is hidden.
    m_cellStateLabel->setHidden(goods->noStockType() == 0);
    // An ended activity's switch takes no tap: its picture is gone, so a tap there would change
    // the solitaire of an activity that is over without the leader seeing a switch.
    m_cellSwitchBtn->setEnabled(goods->isCanOperation && !activeOver);
    m_cellPriceLabel->setText(currencySign + QNString::formatTwoDecimals(goods->minPrice));
    setOriginalPrice(goods->minOriginalPrice);
    // Shown only when it is strictly higher: 9.90 against 12.00 shows 12.00 struck through, while
    // 9.90 against 9.90 hides it.
    m_cellOriginalPriceLabel->setHidden(goods->minPrice >= goods->minOriginalPrice);
    m_cellUnitLabel->setText(QStringLiteral("提成:") + currencySign + QNString::formatTwoDecimals(goods->minCommission));
    m_cellLeftLabel->setText(QStringLiteral("仅剩%1件").arg(goods->stockNum));
    // A stock of 5 shows the line and 6 hides it; 0 still shows it. An ended activity hides it
    // whatever the stock.
    m_cellLeftLabel->setHidden(goods->stockNum > kFewLeft || activeOver);
    // Comes last, because the price and commission widths are measured from the texts set above.
    place();
}

void ECGroupBuyActivityGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyActivityGoodsCell::place()
{
    // Before the cell has a width, the screen's width stands in for it.
    const int w = width() > 0 ? width() : int(Style::screenWidth());
    m_cellImageView->setGeometry(15, 12, kGoodsImage, kGoodsImage);
    // Relative to the picture: the band covers its lowest 18 points, from 42 to 60.
    m_cellStateLabel->setGeometry(0, kGoodsImage - 18, kGoodsImage, 18);
    // At a width of 375 the texts start at 85 and the switch picture at 320. The text column is
    // then 225 wide and ends at 310, just where the tap area begins.
    const int textX = 15 + kGoodsImage + 10;
    const int switchX = w - 15 - kGoodsSwitchW;
    m_cellSwitchImageView->setGeometry(switchX, (int(kRowHeight) - kGoodsSwitchH) / 2, kGoodsSwitchW, kGoodsSwitchH);
    // A tap target larger than the picture, as a finger needs.
    m_cellSwitchBtn->setGeometry(switchX - 10, (int(kRowHeight) - 44) / 2, kGoodsSwitchW + 20, 44);
    // At least 1, so a very narrow row never yields a zero or negative width.
    const int textW = std::max(1, switchX - 10 - textX);
    m_cellTitleLabel->setGeometry(textX, 12, textW, 20);
    // Shortened from m_title each time; cutting the label's own text would lose characters for
    // good once the row had been narrow.
    m_cellTitleLabel->setText(QFontMetrics(m_cellTitleLabel->font()).elidedText(m_title, Qt::ElideRight, textW));
    // The price takes only the width it needs, so the original price can follow it. If its text
    // measures 50 it gets 52, and the original starts at 85 + 52 + 6 = 143.
    const int priceW = std::min(textW, QFontMetrics(m_cellPriceLabel->font()).horizontalAdvance(m_cellPriceLabel->text()) + 2);
    m_cellPriceLabel->setGeometry(textX, 34, priceW, 20);
    m_cellOriginalPriceLabel->setGeometry(textX + priceW + 6, 36, std::max(1, textW - priceW - 6), 18);
    // Same scheme for the bottom line: a commission measuring 70 gets 72, and the stock line
    // starts at 85 + 72 + 10 = 167 with the remaining 143.
    const int unitW = std::min(textW, QFontMetrics(m_cellUnitLabel->font()).horizontalAdvance(m_cellUnitLabel->text()) + 2);
    m_cellUnitLabel->setGeometry(textX, 56, unitW, 16);
    m_cellLeftLabel->setGeometry(textX + unitW + 10, 56, std::max(1, textW - unitW - 10), 16);
}

#include "moc_ECGroupBuyActivityGoodsCell.cpp"
