/*
 * Builds, fills and places the views of one order-line row. The constructor makes the child views
 * once, except the mask, which waits for the first line that needs it. A line enters through
 * setGoodsModel(), is turned into texts and flags by ECShipGoodsRowTexts, and dataFill() writes
 * these into the views and ends in layoutViews(). Positions are computed by hand from the check
 * flag, two size hints and the mask's presence, so a change to one of these has to be followed by
 * layoutViews().
 */
#include "ECOrderSendGoodsListCell.h"

#include "ECShipGoodsRowTexts.h"
#include "ECShipGoodsStyle.h"
#include "ECTagView.h"
#include "PZImageView.h"
#include "QNLine.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Callers pass a horizontal alignment only, as vertical centring is added here. The labels let the
// mouse through, so a tap on a text reaches the row or, for the quantity, the box around it.
QLabel *sendGoodsCellLabel(QWidget *parent, const QString &name, double size, const char *colour, bool semibold = false,
                           Qt::Alignment align = Qt::AlignLeft)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(ECShipGoodsStyle::shipFont(size, semibold));
    label->setAlignment(align | Qt::AlignVCenter);
    ECShipGoodsStyle::setTextColor(label, ECShipGoodsStyle::hex(colour));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

ECOrderSendGoodsListCell::ECOrderSendGoodsListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    buildViews();
}

void ECOrderSendGoodsListCell::buildViews()
{
    using namespace ECShipGoodsStyle;
    QWidget *content = contentView();
    setBackground(content, hex(kWhiteHex));

    m_selectBtn = new QPushButton(content);
    m_selectBtn->setObjectName(QStringLiteral("selectBtn"));
    m_selectBtn->setFlat(true);
    m_selectBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    m_selectBtn->setIconSize(QSize(kCheckSize, kCheckSize));
    // The row takes the tap: the check mark only shows the choice.
    m_selectBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectBtn->hide();

    m_goodsImageView = new PZImageView(content);
    m_goodsImageView->setObjectName(QStringLiteral("goodsImageView"));
    // The picture fills its square, cut to rounded corners.
    m_goodsImageView->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
    m_goodsImageView->setCornerRadius(4);
    m_goodsNameLabel = new ECTagView(content);
    m_goodsNameLabel->setObjectName(QStringLiteral("goodsNameLabel"));
    m_goodsNameLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_goodsNameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_goodsNameLabel->setNumberOfLines(2);

    m_goodsTotalLabel = sendGoodsCellLabel(content, QStringLiteral("goodsTotalLabel"), 13, kCountHex, true, Qt::AlignRight);
    // Replaces the helper's vertical centring, so the count starts at the same height as the
    // title's first line.
    m_goodsTotalLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_goodsDescribeLabel = sendGoodsCellLabel(content, QStringLiteral("goodsDescribeLabel"), 13, kSpecHex);
    // Half a point high, along the top of its one-pixel row.
    m_lineView = new QNLineView(hex(kLineHex), content);
    m_lineView->setObjectName(QStringLiteral("lineView"));
    m_warehouseLabel = sendGoodsCellLabel(content, QStringLiteral("warehouseLabel"), 13, kTitleHex);
    m_priceLabel = sendGoodsCellLabel(content, QStringLiteral("priceLabel"), 13, kTitleHex);

    m_deliveryNumBgView = new QPushButton(content);
    m_deliveryNumBgView->setObjectName(QStringLiteral("deliveryNumBgView"));
    m_deliveryNumBgView->setFlat(true);
    m_deliveryNumBgView->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    m_deliveryNumBgView->setCursor(Qt::PointingHandCursor);
    // The number and the arrow are children of the button and pass the mouse on, which makes the
    // whole box one tap target. Their geometry is relative to the box.
    m_deliveryNumLabel = sendGoodsCellLabel(m_deliveryNumBgView, QStringLiteral("deliveryNumLabel"), 13, kTitleHex, false,
                                            Qt::AlignRight);
    m_rightImageView = new QLabel(m_deliveryNumBgView);
    m_rightImageView->setObjectName(QStringLiteral("rightImageView"));
    m_rightImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(kPictureArrow, QSize(20, 20))));
    m_rightImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_deliveryNumBgView, &QPushButton::clicked, this, [this] { changeDeliveryNum(); });

    m_footView = new QWidget(content);
    m_footView->setObjectName(QStringLiteral("footView"));
    setBackground(m_footView, theme(kAssistSexId));
    m_footView->hide();

    m_statusLabel = sendGoodsCellLabel(content, QStringLiteral("statusLabel"), 13, kStatusHex);
    m_statusLabel->hide();

    // Brings the box's mouse attribute in step with the initial flag.
    setCanEdit(true);
}

// setParent() hides the status label and makes its coordinates relative to the mask. The mask
// covers the content from (0, 0), so the label's position stays valid, but the caller has to show
// the label again. The layout runs here because layoutViews() skips both views until the mask
// exists.
QWidget *ECOrderSendGoodsListCell::maskView()
{
    if (!m_maskView) {
        m_maskView = new QWidget(contentView());
        m_maskView->setObjectName(QStringLiteral("maskView"));
        ECShipGoodsStyle::setBackground(m_maskView, ECShipGoodsStyle::hex(ECShipGoodsStyle::kMaskHex));
        m_maskView->hide();
        // The state name sits on the mask, above the row's own views.
        m_statusLabel->setParent(m_maskView);
        layoutViews();
    }
    return m_maskView;
}

// Needs a new layout because the check mark shifts the columns: the picture's left edge goes from
// 15 to 50, and the texts beside it from 85 to 120.
void ECOrderSendGoodsListCell::setShowCheck(bool show)
{
    m_showCheck = show;
    m_selectBtn->setVisible(show);
    layoutViews();
}

void ECOrderSendGoodsListCell::setShowFootView(bool show)
{
    m_showFootView = show;
    m_footView->setVisible(show);
}

void ECOrderSendGoodsListCell::setCanEdit(bool can)
{
    m_canEdit = can;
    m_deliveryNumBgView->setAttribute(Qt::WA_TransparentForMouseEvents, !can);
}

void ECOrderSendGoodsListCell::changeDeliveryNum()
{
    // The mouse attribute stops mouse taps only; a key press or a direct call still arrives here,
    // so the flag is tested again. An unset callback is skipped, since calling an empty
    // std::function throws.
    if (!m_canEdit)
        return;
    if (m_callback)
        m_callback();
}

void ECOrderSendGoodsListCell::setGoodsModel(const std::shared_ptr<ECOrderGoodsModel> &line)
{
    // Stored before the base class gets it, because dataFill() compares the model it is given with
    // m_line. With a null line dataFill() returns at once and the former texts stay.
    m_line = line;
    setBaseModel(line);
}

void ECOrderSendGoodsListCell::dataFill(const QNBaseModelPtr &model)
{
    // Only a line handed in through setGoodsModel() fills the row.
    if (!model || !m_line || model.get() != m_line.get())
        return;
    const ECOrderGoodsModel *line = m_line.get();
    const ECShipGoodsRowTexts row = ECShipGoodsRowTexts::of(*line, m_bisSignType);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsImageView, line->imageUrl);
    m_goodsNameLabel->setUpTagList(line->tagInfoValue().usesTag(), line->goodsTitle);
    m_goodsDescribeLabel->setText(row.specification);
    m_goodsTotalLabel->setText(row.orderedCount);
    m_warehouseLabel->setText(row.warehouse);
    m_priceLabel->setText(row.unitPrice);
    m_deliveryNumLabel->setText(row.quantity);
    // A line that isn't selected can't have its quantity edited. The rights check further down may
    // still turn this off, so it has to stay after this call.
    setCanEdit(line->isSelect);

    m_statusLabel->setText(row.statusName);
    // Both branches are needed in a reused row. Hiding the mask also hides the status label, which
    // is its child by then; without a mask the label has never been shown.
    if (row.showsMask) {
        QWidget *mask = maskView();
        mask->show();
        mask->raise();
        m_statusLabel->show();
    } else if (m_maskView) {
        m_maskView->hide();
    }
    // The status name takes the quantity box's place at the right end of the price row.
    m_deliveryNumBgView->setVisible(!row.showsMask);

    // A reused row may still be disabled from its former line, so it is enabled first and then
    // disabled if this line asks for it.
    if (m_showCheck)
        m_selectBtn->setEnabled(true);
    m_selectBtn->setProperty("qnSelected", row.checkSelected);
    if (!row.checkEnabled)
        m_selectBtn->setEnabled(false);
    // Reads the enabled state and the qnSelected property, so both must be set before this call.
    updateCheckImage();
    // Overrides the selection: a line with this status isn't editable even when selected.
    if (line->rightsStatus == 1)
        setCanEdit(false);
    layoutViews();
}

void ECOrderSendGoodsListCell::updateCheckImage()
{
    using namespace ECShipGoodsStyle;
    const bool selected = m_selectBtn->property("qnSelected").toBool();
    // Disabled wins over selected, so a selected line that can't be changed shows the disabled
    // picture. The chosen name is kept as a property beside the icon.
    const QString &name = !m_selectBtn->isEnabled() ? kPictureDisable : selected ? kPictureSelect : kPictureUnSelect;
    m_selectBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageFitting(name, QSize(kCheckSize, kCheckSize)))));
    m_selectBtn->setProperty("qnCheckImage", name);
}

void ECOrderSendGoodsListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

// The upper parts hang from fixed offsets: picture 10 to 70, line at 85, warehouse from 95, price
// from 121 to 141. Only the foot gap is tied to the bottom edge, so extra height opens between the
// price row and the gap.
void ECOrderSendGoodsListCell::layoutViews()
{
    using namespace ECShipGoodsStyle;
    QWidget *content = contentView();
    const int w = content->width();
    const int pictureLeft = m_showCheck ? kPictureLeftWithCheck : kMargin;
    // Centred on the picture: 10 + (60 - 22) / 2 = 29.
    m_selectBtn->setGeometry(kMargin, kPictureTop + (kPictureSize - kCheckSize) / 2, kCheckSize, kCheckSize);
    m_goodsImageView->setGeometry(pictureLeft, kPictureTop, kPictureSize, kPictureSize);

    const int textLeft = pictureLeft + kPictureSize + kGap;
    // The ordered quantity keeps its width (up to 65); the title takes what is left.
    const int countWidth = qMin(kCountWidth, m_goodsTotalLabel->sizeHint().width());
    const int countLeft = w - kMargin - countWidth;
    m_goodsTotalLabel->setGeometry(countLeft, kPictureTop, countWidth, 18);
    // With a width of 375, no check mark and a count 30 wide, the count starts at 330 and the
    // title gets 330 - 5 - 85 = 240. A row too narrow for both gives the title no width instead of
    // a negative one.
    const int titleWidth = qMax(0, countLeft - 5 - textLeft);
    const int titleHeight = qMin(40, m_goodsNameLabel->heightForWidth(titleWidth));
    m_goodsNameLabel->setGeometry(textLeft, kPictureTop, titleWidth, qMax(18, titleHeight));
    const int specHeight = 18;
    m_goodsDescribeLabel->setGeometry(textLeft, kPictureTop + kPictureSize - specHeight, qMax(0, w - kMargin - textLeft),
                                      specHeight);

    const int lineTop = kPictureTop + kPictureSize + 15;
    m_lineView->setGeometry(kMargin, lineTop, qMax(0, w - 2 * kMargin), 1);
    const int warehouseTop = lineTop + 10;
    m_warehouseLabel->setGeometry(pictureLeft, warehouseTop, qMax(0, w - kMargin - pictureLeft), 18);
    const int priceTop = warehouseTop + 18 + 8;
    m_priceLabel->setGeometry(pictureLeft, priceTop, qMax(0, w - kMargin - kQuantityBoxWidth - pictureLeft), 20);
    m_deliveryNumBgView->setGeometry(w - kMargin - kQuantityBoxWidth, priceTop, kQuantityBoxWidth, kQuantityBoxHeight);
    m_rightImageView->setGeometry(kQuantityBoxWidth - 20, 0, 20, 20);
    m_deliveryNumLabel->setGeometry(0, 0, kQuantityBoxWidth - 20 - 5, 20);

    m_footView->setGeometry(0, content->height() - kGap, w, kGap);
    if (m_maskView) {
        m_maskView->setGeometry(0, 0, w, content->height());
        const int statusWidth = qMax(40, m_statusLabel->sizeHint().width());
        // With priceTop at 121 the label starts at 121 + 10 - 8 = 123 and ends at 140, centred on
        // the hidden quantity box.
        m_statusLabel->setGeometry(w - kMargin - statusWidth, priceTop + 10 - 17 / 2, statusWidth, 17);
    }
}

#include "moc_ECOrderSendGoodsListCell.cpp"
