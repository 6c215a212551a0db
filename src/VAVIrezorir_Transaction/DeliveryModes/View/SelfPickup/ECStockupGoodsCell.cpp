/*
 * Shows one order line as a hand-placed row whose look depends on the line's selection, source and
 * after-sale state. The views are built in the constructor, except the mask and its status label,
 * which are made at the first call of maskView(). dataFill() writes the texts and then settles
 * what may be tapped or seen; the check and foot flags, the callback and m_bisSignType are set
 * from outside and stay across fills. updataLayout() computes the geometry from the current texts
 * and flags, so dataFill() and the setters that move views end by calling it.
 */
#include "ECStockupGoodsCell.h"

#include "ECOrderPickupStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNLine.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kStockupSide = 15;
constexpr int kStockupCheckSide = 22;
constexpr int kStockupImageSide = 60;
constexpr int kStockupImageTop = 10;
constexpr int kStockupImageLeftChecked = 50;
constexpr int kStockupGiftHeight = 25;
constexpr int kStockupTotalMaxWidth = 65;
constexpr int kStockupLineGap = 15;
constexpr int kStockupWarehouseGap = 10;
constexpr int kStockupWarehouseHeight = 17;
constexpr int kStockupPriceGap = 8;
constexpr int kStockupQuantityWidth = 150;
constexpr int kStockupQuantityHeight = 20;
constexpr int kStockupArrowSide = 20;
constexpr int kStockupStatusWidth = 40;
constexpr int kStockupStatusHeight = 17;
constexpr double kStockupFontSize = 13;

void stockupFill(QWidget *view, const QColor &color)
{
    QNStylePalette::setBackground(view, color, {QPalette::Button});
}

QLabel *stockupLabel(QWidget *parent, const char *hexColor, bool semibold = false)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(ECOrderPickupStyle::font(kStockupFontSize, semibold));
    ECTSPublicStyle::setTextColor(label, ECOrderPickupStyle::hex(hexColor));
    return label;
}

QPixmap stockupPicture(const char *name)
{
    return QPixmap::fromImage(QNImageAsset::imageFitting(QString::fromLatin1(name), QSize(kStockupCheckSide, kStockupCheckSide)));
}
} // namespace

ECStockupGoodsCell::ECStockupGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    buildViews();
}

ECStockupGoodsCell::~ECStockupGoodsCell() = default;

// Nothing here resets the flags, the callback or the sign type of a recycled cell, so the caller
// sets them before filling it.
ECStockupGoodsCell *ECStockupGoodsCell::cellFromTableView(QNTableView *tableView)
{
    if (tableView) {
        if (auto *reused = qobject_cast<ECStockupGoodsCell *>(
                tableView->dequeueReusableCellWithIdentifier(QString::fromLatin1(kReuseIdentifier))))
            return reused;
    }
    auto *cell = new ECStockupGoodsCell;
    cell->setUpCell();
    return cell;
}

void ECStockupGoodsCell::buildViews()
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    stockupFill(this, Qt::white);
    stockupFill(content, Qt::white);

    m_selectBtn = new QPushButton(content);
    m_selectBtn->setObjectName(QStringLiteral("selectBtn"));
    m_selectBtn->setFlat(true);
    m_selectBtn->setCheckable(true);
    QIcon check;
    // Both Disabled states get the same picture, so a refused row looks the same checked or not;
    // without them Qt would derive a greyed one from the normal picture.
    check.addPixmap(stockupPicture("EX_Publick_UnSelect"), QIcon::Normal, QIcon::Off);
    check.addPixmap(stockupPicture("EX_Publick_Select"), QIcon::Normal, QIcon::On);
    check.addPixmap(stockupPicture("EX_Publick_Disable"), QIcon::Disabled, QIcon::Off);
    check.addPixmap(stockupPicture("EX_Publick_Disable"), QIcon::Disabled, QIcon::On);
    m_selectBtn->setIcon(check);
    m_selectBtn->setIconSize(QSize(kStockupCheckSide, kStockupCheckSide));
    m_selectBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    // The row tap chooses; the mark only shows the state.
    m_selectBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectBtn->hide();

    m_goodsImageView = new PZImageView(content);
    m_goodsImageView->setObjectName(QStringLiteral("goodsImageView"));
    // The picture fills its square, cut to rounded corners.
    m_goodsImageView->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
    m_goodsImageView->setCornerRadius(4);

    // A child of the picture, so the strip is placed in the picture's coordinates: 60 - 25 = 35
    // puts it along the bottom edge.
    m_giftsView = stockupLabel(m_goodsImageView, ECOrderPickupStyle::kBlueHex);
    m_giftsView->setFont(ECOrderPickupStyle::font(12));
    m_giftsView->setText(QStringLiteral("赠品"));
    m_giftsView->setAlignment(Qt::AlignCenter);
    m_giftsView->hide();

    m_goodsNameLabel = stockupLabel(content, ECOrderPickupStyle::kTitleHex);
    m_goodsNameLabel->setWordWrap(true);
    m_goodsNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_goodsTotalLabel = stockupLabel(content, ECOrderPickupStyle::kCountHex, true);
    m_goodsTotalLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_goodsDescribeLabel = stockupLabel(content, ECOrderPickupStyle::kSkuHex);
    m_goodsDescribeLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    // Half a point high, along the top of its one-pixel row.
    m_lineView = new QNLineView(ECOrderPickupStyle::hex(ECOrderPickupStyle::kLineHex), content);

    m_warehouseLabel = stockupLabel(content, ECOrderPickupStyle::kTitleHex);
    m_priceLabel = stockupLabel(content, ECOrderPickupStyle::kTitleHex);

    m_deliveryNumBgView = new QPushButton(content);
    m_deliveryNumBgView->setObjectName(QStringLiteral("deliveryNumBgView"));
    m_deliveryNumBgView->setFlat(true);
    m_deliveryNumBgView->setCursor(Qt::PointingHandCursor);
    m_deliveryNumBgView->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    m_deliveryNumLabel = stockupLabel(m_deliveryNumBgView, ECOrderPickupStyle::kTitleHex);
    m_deliveryNumLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label and the arrow lie over the button; letting the mouse pass through them makes a tap
    // on either one a click on deliveryNumBgView.
    m_deliveryNumLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rightImageView = new QLabel(m_deliveryNumBgView);
    m_rightImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(
        QStringLiteral("ECPublic_ arrows_Right"), QSize(kStockupArrowSide, kStockupArrowSide))));
    m_rightImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // updataLayout() moves the button but not its contents, so these are placed once here: the
    // text from 0 to 125, a gap of 5, the arrow from 130 to 150.
    m_deliveryNumLabel->setGeometry(0, 0, kStockupQuantityWidth - kStockupArrowSide - 5, kStockupQuantityHeight);
    m_rightImageView->setGeometry(kStockupQuantityWidth - kStockupArrowSide, 0, kStockupArrowSide, kStockupArrowSide);
    connect(m_deliveryNumBgView, &QPushButton::clicked, this, &ECStockupGoodsCell::changeDeliveryNum);

    m_footView = new QWidget(content);
    stockupFill(m_footView, ECOrderPickupStyle::theme(ECOrderPickupStyle::kAssistSexId));
    m_footView->hide();
    // Runs last because updataLayout() uses the views built above without null checks, apart from
    // the mask.
    updataLayout();
}

// Creates the mask on demand, hidden. The status label must exist before updataLayout() runs,
// because that method places it whenever m_maskView is set; updataLayout() reads the pointer
// itself and so does not come back here.
QWidget *ECStockupGoodsCell::maskView()
{
    if (!m_maskView) {
        m_maskView = new QWidget(contentView());
        QColor white(Qt::white);
        white.setAlphaF(0.8);
        stockupFill(m_maskView, white);
        m_statusLabel = stockupLabel(m_maskView, ECOrderPickupStyle::kBlueHex);
        m_statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_maskView->hide();
        updataLayout();
    }
    return m_maskView;
}

QLabel *ECStockupGoodsCell::statusLabel()
{
    maskView();
    return m_statusLabel;
}

// No type check is made: the cell must be bound to an ECOrderGoodsModel. A null model gives a null
// pointer.
std::shared_ptr<ECOrderGoodsModel> ECStockupGoodsCell::goods() const
{
    return std::static_pointer_cast<ECOrderGoodsModel>(baseModel());
}

void ECStockupGoodsCell::setShowCheck(bool show)
{
    m_showCheck = show;
    m_selectBtn->setVisible(show);
    updataLayout();
}

// The strip starts at 145, below the row proper, so the table has to give the row 155 for it to be
// seen.
void ECStockupGoodsCell::setShowFootView(bool show)
{
    m_showFootView = show;
    m_footView->setVisible(show);
    updataLayout();
}

// dataFill() calls this for each line it shows, so a value set before a fill does not outlast it.
void ECStockupGoodsCell::setCanEdit(bool canEdit)
{
    m_canEdit = canEdit;
    m_deliveryNumBgView->setAttribute(Qt::WA_TransparentForMouseEvents, !canEdit);
}

void ECStockupGoodsCell::changeDeliveryNum()
{
    // The flag is tested here as well because this method is public and can be called without a
    // click.
    if (m_canEdit && m_callback)
        m_callback();
}

void ECStockupGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    updataLayout();
}

void ECStockupGoodsCell::updataLayout()
{
    // Below 200 the row is laid out as if 200 wide, which keeps the columns from collapsing before
    // the cell has its real width.
    const int w = qMax(width(), 200);
    const int imageLeft = m_showCheck ? kStockupImageLeftChecked : kStockupSide;
    m_selectBtn->setGeometry(kStockupSide, kStockupImageTop + (kStockupImageSide - kStockupCheckSide) / 2,
                             kStockupCheckSide, kStockupCheckSide);
    m_goodsImageView->setGeometry(imageLeft, kStockupImageTop, kStockupImageSide, kStockupImageSide);
    m_giftsView->setGeometry(0, kStockupImageSide - kStockupGiftHeight, kStockupImageSide, kStockupGiftHeight);

    const QFontMetrics metrics(m_goodsTotalLabel->font());
    // The count takes its text width plus 2, at most 65, and the title gets the rest: at 375 wide,
    // without check mark and with a count 16 wide, that is 375 - 15 - 16 - 10 - 85 = 249.
    const int totalWidth = qMin(kStockupTotalMaxWidth, metrics.horizontalAdvance(m_goodsTotalLabel->text()) + 2);
    m_goodsTotalLabel->setGeometry(w - kStockupSide - totalWidth, kStockupImageTop, totalWidth, metrics.height());
    const int textLeft = imageLeft + kStockupImageSide + 10;
    const int nameWidth = qMax(0, w - kStockupSide - totalWidth - 10 - textLeft);
    const int nameLines = m_goodsNameLabel->text().isEmpty() ? 1 : 2;
    // heightForWidth() gives the wrapped height, cut here to two lines, so a title needing three
    // shows two. A result of 0 or less falls back to one line.
    const int nameHeight = qMin(metrics.height() * nameLines, m_goodsNameLabel->heightForWidth(nameWidth) > 0
                                                                  ? m_goodsNameLabel->heightForWidth(nameWidth)
                                                                  : metrics.height());
    m_goodsNameLabel->setGeometry(textLeft, kStockupImageTop, nameWidth, nameHeight);
    const int imageBottom = kStockupImageTop + kStockupImageSide;
    m_goodsDescribeLabel->setGeometry(textLeft, imageBottom - metrics.height(), qMax(0, w - kStockupSide - textLeft),
                                      metrics.height());

    const int lineTop = imageBottom + kStockupLineGap;
    m_lineView->setGeometry(kStockupSide, lineTop, qMax(0, w - 2 * kStockupSide), 1);
    const int warehouseTop = lineTop + kStockupWarehouseGap;
    m_warehouseLabel->setGeometry(imageLeft, warehouseTop, qMax(0, w - imageLeft - kStockupSide), kStockupWarehouseHeight);
    const int priceTop = warehouseTop + kStockupWarehouseHeight + kStockupPriceGap;
    m_priceLabel->setGeometry(imageLeft, priceTop, qMax(0, w - imageLeft - kStockupQuantityWidth - kStockupSide),
                              kStockupQuantityHeight);
    m_deliveryNumBgView->setGeometry(w - kStockupSide - kStockupQuantityWidth, priceTop, kStockupQuantityWidth,
                                     kStockupQuantityHeight);
    const int rowHeight = int(ECOrderPickupStyle::kRowHeight);
    if (m_maskView) {
        m_maskView->setGeometry(0, 0, w, rowHeight);
        m_statusLabel->setGeometry(w - kStockupSide - kStockupStatusWidth,
                                   priceTop + (kStockupQuantityHeight - kStockupStatusHeight) / 2, kStockupStatusWidth,
                                   kStockupStatusHeight);
        m_maskView->raise();
    }
    m_footView->setGeometry(0, rowHeight, w, int(ECOrderPickupStyle::kFootHeight));
}

void ECStockupGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, as in goods(). A null model returns early and leaves the cell's
    // content as it was.
    const auto line = std::static_pointer_cast<ECOrderGoodsModel>(model);
    if (!line)
        return;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsImageView, line->imageUrl);
    m_goodsNameLabel->setText(line->goodsTitle);
    m_goodsTotalLabel->setText(QStringLiteral("x%1").arg(line->skuNum));
    m_goodsDescribeLabel->setText(line->skuName);
    // An empty name blanks the label instead of leaving a bare prefix; the rows below keep their
    // place, since the layout reserves the space regardless.
    const QString warehouse = line->warehouseName(m_bisSignType);
    m_warehouseLabel->setText(warehouse.isEmpty() ? QString() : QStringLiteral("仓库：%1").arg(warehouse));
    m_priceLabel->setText(QStringLiteral("单价：%1").arg(QNString::formatTwoDecimals(line->price)));
    m_deliveryNumLabel->setText(QStringLiteral("发货数量：%1").arg(line->editDeliverySkuNum()));

    // Only chosen goods have their quantity edited.
    setCanEdit(line->isSelect);

    const bool showStatus = line->rightsStatus != 0;
    // statusLabel() comes first and builds the mask if needed, which is why m_statusLabel can be
    // used directly on the next line.
    statusLabel()->setText(line->rightsStatusName);
    m_statusLabel->setVisible(showStatus);
    maskView()->setVisible(showStatus);
    // The quantity and the after-sale state share one place, so exactly one of them is shown.
    m_deliveryNumBgView->setVisible(!showStatus);

    m_giftsView->setVisible(line->giving);

    m_selectBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Enabling comes first because a recycled cell may carry the disabled state of another line;
    // the source test below then has the last word.
    if (m_showCheck) {
        m_selectBtn->setEnabled(true);
        m_selectBtn->setChecked(line->isSelect);
    }
    if (line->goodsSourceType == 2)
        m_selectBtn->setEnabled(false);
    // Must follow setCanEdit(line->isSelect): a chosen line with rightsStatus 1 would otherwise
    // stay editable.
    if (line->rightsStatus == 1)
        setCanEdit(false);
    // The count's width and the title's height depend on the new texts.
    updataLayout();
}

#include "moc_ECStockupGoodsCell.cpp"
