/*
 * Displays a goods record as a row with a fading strip of action buttons over it, and reports taps
 * through operationType together with the record. dataFill drives everything: it stores the
 * record, has createFunctionBtn choose the buttons, fills texts and pictures, then calls
 * layoutContent only if the width or the picture's left offset changed or an animation is asked
 * for. m_imageViewConstraint is that offset, and the text positions derive from it. The panel's
 * opacity and visibility go together through setPanelOpacity, while showOperationView animates
 * between the two states.
 */
#include "ECNRGoodsListTableViewCell.h"

#include "ECNRGoodsDetailScellViewModel.h"
#include "ECNRGoodsListStyle.h"
#include "ECTagTitleLabel.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QToolButton>

namespace NRLS = ECNRGoodsListStyle;

namespace {
// The price: the currency sign in 13 points, the figures after it in 15-point bold, on one
// baseline. Painted, so no text from anywhere is read as markup.
class NRListCellPriceLabel : public QWidget
{
public:
    explicit NRListCellPriceLabel(QWidget *parent)
        : QWidget(parent)
    {
        // Lets taps on the price reach the row beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setText(const QString &text)
    {
        m_text = text;
        update();
    }
    QString text() const { return m_text; }
    // Index 0 is the sign's font and any other index the figures' font; painting and the row's
    // font getters share this one source.
    static QFont fontAt(int index) { return index == 0 ? NRLS::systemFont(13) : NRLS::systemFont(15, true); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_text.isEmpty())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(NRLS::hex(NRLS::kPriceHex));
        const QFont small = fontAt(0);
        const QFont large = fontAt(1);
        // The taller of the two ascents sets the common baseline: in a label 20 high with an
        // ascent of 14 it lies at (20 + 14) / 2 - 1 = 16.
        const double ascent = std::max(QFontMetricsF(small).ascent(), QFontMetricsF(large).ascent());
        const double baseline = (height() + ascent) / 2 - 1;
        // Takes exactly one character as the sign, so the text must begin with a one-character
        // currency sign; the rest, a price range included, is drawn in the large font.
        const QString sign = m_text.left(1);
        painter.setFont(small);
        painter.drawText(QPointF(0, baseline), sign);
        painter.setFont(large);
        painter.drawText(QPointF(QFontMetricsF(small).horizontalAdvance(sign), baseline), m_text.mid(1));
    }

private:
    QString m_text;
};
} // namespace

ECNRGoodsListTableViewCell::ECNRGoodsListTableViewCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    NRLS::setBackground(content, NRLS::theme(NRLS::kWhiteId));
    m_selectedImageView = new PZImageView(content);
    m_selectedImageView->setObjectName(QStringLiteral("nrGoodsCheckMark"));
    m_goodsImageView = new PZImageView(content);
    m_goodsTitleLabel = new ECTagTitleLabel(content);
    m_goodsTitleLabel->setNumberOfLines(2);
    m_goodsTitleLabel->setTitleFontSize(15);
    m_goodsTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_goodsPriceLabel = new NRListCellPriceLabel(content);
    m_goodsStockLabel = new QLabel(content);
    m_goodsSalesLabel = new QLabel(content);
    for (QLabel *label : {m_goodsStockLabel, m_goodsSalesLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(NRLS::systemFont(12));
        NRLS::setTextColor(label, NRLS::theme(NRLS::kMainFourId));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_moreImageView = new QPushButton(content);
    m_moreImageView->setObjectName(QStringLiteral("nrGoodsMoreButton"));
    m_moreImageView->setFlat(true);
    m_moreImageView->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_Goods_More")))));
    m_moreImageView->setIconSize(QSize(24, 24));
    // A child of the picture, so the badge travels with it when the picture slides.
    m_statusView = new QWidget(m_goodsImageView);
    NRLS::setBackground(m_statusView, NRLS::hex(NRLS::kBadgeHex));
    m_statusLabel = new QLabel(m_statusView);
    m_statusLabel->setAlignment(Qt::AlignCenter);
    m_statusLabel->setFont(NRLS::systemFont(12));
    NRLS::setTextColor(m_statusLabel, NRLS::theme(NRLS::kWhiteId));

    m_operationView = new QWidget(content);
    m_operationView->setObjectName(QStringLiteral("nrGoodsOperationView"));
    NRLS::setBackground(m_operationView, NRLS::hex(NRLS::kPanelHex));
    m_opBGView = new QWidget(m_operationView);
    // The effect applies to the panel with all its children, so the buttons fade along with the
    // background.
    m_operationOpacity = new QGraphicsOpacityEffect(m_operationView);
    m_operationView->setGraphicsEffect(m_operationOpacity);

    // As loaded (rows never show a selection highlight): the check mark hidden and unselected, the panel
    // fully transparent.
    m_selectedImageName = QN_PICTURE("EC_ob_guide_normal");
    m_selectedImageView->setImage(QNImageAsset::imageNamed(m_selectedImageName));
    m_selectedImageView->hide();
    m_statusView->hide();
    // Needs m_operationView and its opacity effect, so it comes after both are made.
    setPanelOpacity(0);

    connect(m_moreImageView, &QPushButton::clicked, this, &ECNRGoodsListTableViewCell::moreIamgeAction);
}

bool ECNRGoodsListTableViewCell::hasEditPriceAuth()
{
    return ECNRGoodsDetailScellViewModel::hasEditPriceAuth();
}

QString ECNRGoodsListTableViewCell::goodsPriceText() const
{
    // The cast holds because the constructor puts an NRListCellPriceLabel, a class local to this
    // file, in this member.
    return static_cast<NRListCellPriceLabel *>(m_goodsPriceLabel)->text();
}

double ECNRGoodsListTableViewCell::goodsPriceFontSize(int index) const
{
    const QFont font = NRListCellPriceLabel::fontAt(index);
    // pointSizeF() is -1 for a font sized in pixels; the pixel size is returned then.
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

bool ECNRGoodsListTableViewCell::goodsPriceBold(int index) const
{
    return NRListCellPriceLabel::fontAt(index).bold();
}

double ECNRGoodsListTableViewCell::operationOpacity() const
{
    // isVisible() is also false while a parent is hidden, so a row that is not on show reports 0
    // whatever its effect holds.
    return m_operationView->isVisible() ? m_operationOpacity->opacity() : 0;
}

void ECNRGoodsListTableViewCell::setPanelOpacity(double opacity)
{
    // Every lasting opacity is set here, so the panel is hidden exactly when it ends fully
    // transparent.
    m_operationOpacity->setOpacity(opacity);
    // A fully transparent panel takes no taps, as a transparent view takes no touches.
    m_operationView->setVisible(opacity > 0);
}

QList<QToolButton *> ECNRGoodsListTableViewCell::stripButtons() const
{
    QList<QToolButton *> buttons;
    // The order in this list is the order on screen, left to right; buttons the record does not
    // use are null and leave no gap.
    for (QToolButton *button : {m_inventoryBtn, m_shareBtn, m_priceBtn, m_saleBtn})
        if (button)
            buttons.append(button);
    return buttons;
}

QToolButton *ECNRGoodsListTableViewCell::initializeButtonWithTitle(const QString &title, const QString &image)
{
    auto *button = new QToolButton(m_opBGView);
    button->setText(title);
    // The panel is light: the pictures take the titles' colour.
    button->setIcon(QIcon(QPixmap::fromImage(
        QNImageAsset::imageNamed(image, QSize(24, 24), NRLS::hex(NRLS::kButtonTitleHex)))));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFont(NRLS::systemFont(NRLS::kStripTitleSize));
    NRLS::setTextColor(button, NRLS::hex(NRLS::kButtonTitleHex));
    button->setFixedSize(NRLS::kStripButtonWidth, NRLS::kStripButtonHeight);
    // Qt does not show a child added to a parent that is already visible, and the buttons are
    // first made during a fill.
    button->show();
    return button;
}

// Works on m_madeSaleBtn, so the buttons must have been made first.
void ECNRGoodsListTableViewCell::setSaleLook(const QString &title, const QString &image)
{
    // A reused row keeps its tinted picture when its shelf state did not change.
    if (m_saleTitle == title && m_saleImageName == image)
        return;
    m_saleTitle = title;
    m_saleImageName = image;
    m_madeSaleBtn->setText(title);
    m_madeSaleBtn->setIcon(QIcon(QPixmap::fromImage(
        QNImageAsset::imageNamed(image, QSize(24, 24), NRLS::hex(NRLS::kButtonTitleHex)))));
}

// The m_made pointers hold the four buttons for the life of the row; m_inventoryBtn, m_shareBtn,
// m_priceBtn and m_saleBtn point to those in use for the current record, or are null. stripButtons
// and layoutStrip see only the second set.
void ECNRGoodsListTableViewCell::createFunctionBtn()
{
    // The four are made together, so testing one is enough, and each is connected only once
    // however often the row is refilled.
    if (!m_madeInventoryBtn) {
        m_madeInventoryBtn = initializeButtonWithTitle(QStringLiteral("修改库存"), QN_PICTURE("EC_Goods_Update_Inventory"));
        m_madeShareBtn = initializeButtonWithTitle(QStringLiteral("分享"), QN_PICTURE("EC_Goods_Share"));
        m_madePriceBtn = initializeButtonWithTitle(QStringLiteral("改价"), QN_PICTURE("EC_Goods_Update_Price"));
        m_madeSaleBtn = initializeButtonWithTitle(QStringLiteral("上架"), QN_PICTURE("EC_Goods_OnSale"));
        // Matches the look the button was just built with, so setSaleLook does not load the same
        // picture again.
        m_saleTitle = QStringLiteral("上架");
        m_saleImageName = QN_PICTURE("EC_Goods_OnSale");
        connect(m_madeInventoryBtn, &QToolButton::clicked, this, &ECNRGoodsListTableViewCell::modifyInventoryAction);
        connect(m_madeShareBtn, &QToolButton::clicked, this, &ECNRGoodsListTableViewCell::shareAction);
        connect(m_madePriceBtn, &QToolButton::clicked, this, &ECNRGoodsListTableViewCell::updateAction);
        connect(m_madeSaleBtn, &QToolButton::clicked, this, &ECNRGoodsListTableViewCell::onOffSaleAction);
    }
    if (!m_model) // a row with a record takes the look of its shelf state
        setSaleLook(QStringLiteral("上架"), QN_PICTURE("EC_Goods_OnSale"));
    // Hidden only when the record allows neither online nor offline stock to be changed; either
    // one is enough to show it, and so is having no record.
    const bool inventory = !(m_model && !m_model->isModifyOnlineStock && !m_model->isModifyOfflineStock);
    // Rights can change while the list lives: asked again on every fill.
    const bool price = ECNRGoodsDetailScellViewModel::showsEditPriceButton(sceneType);
    // Without a record the share button shows; a record with saleChannelType 2 hides it.
    const bool share = !(m_model && m_model->saleChannelType == 2);
    m_inventoryBtn = inventory ? m_madeInventoryBtn : nullptr;
    m_shareBtn = share ? m_madeShareBtn : nullptr;
    m_priceBtn = price ? m_madePriceBtn : nullptr;
    m_saleBtn = m_madeSaleBtn;
    m_madeInventoryBtn->setVisible(inventory);
    m_madeShareBtn->setVisible(share);
    m_madePriceBtn->setVisible(price);
    // The "禁售" badge shows only on a record barred from sale, set once (hidden and shown
    // again on every filling of such a row, it was drawn anew each time).
    m_statusView->setVisible(m_model && !m_model->isCanSell);
    // The set of buttons may differ from the last fill, and dataFill can skip layoutContent, so
    // the strip is placed again here.
    layoutStrip();
}

void ECNRGoodsListTableViewCell::layoutStrip()
{
    const QList<QToolButton *> buttons = stripButtons();
    const int width = m_opBGView->width();
    // In a panel 100 high the top is 100 - 1 - 80 = 19.
    const int top = m_opBGView->height() - NRLS::kStripBottomGap - NRLS::kStripButtonHeight;
    // A single button is centred, as there is no second one to spread it against.
    if (buttons.size() == 1) {
        buttons.constFirst()->move((width - NRLS::kStripButtonWidth) / 2, top);
        return;
    }
    const int spacing = buttons.size() >= 4 ? NRLS::kStripSpacing4
                        : buttons.size() == 3 ? NRLS::kStripSpacing3
                                              : NRLS::kStripSpacing2;
    const int count = int(buttons.size());
    // Spreads the buttons evenly between the two margins. Four in a width of 300 use spacing 10
    // and a step of (300 - 20 - 60) / 3 = 73.33, giving x = 10, 83, 157 and 230. The test for
    // count > 1 avoids a division by zero or a negative divisor; an empty list moves nothing.
    const double step = count > 1 ? double(width - 2 * spacing - NRLS::kStripButtonWidth) / (count - 1) : 0;
    for (int i = 0; i < count; ++i)
        buttons.at(i)->move(spacing + int(std::lround(step * i)), top);
}

void ECNRGoodsListTableViewCell::dataFill(const QNBaseModelPtr &base)
{
    // An unchecked cast: the caller must pass an ECNRGoodsListModel or null.
    const ECNRGoodsListModelPtr model = std::static_pointer_cast<ECNRGoodsListModel>(base);
    // Stored before createFunctionBtn, which reads m_model to choose the buttons and the badge.
    m_model = model;
    createFunctionBtn();
    // A null record updates only the buttons and the badge; texts, pictures and panel keep their
    // last state.
    if (!model)
        return;
    if (!model->isCanSell)
        m_statusLabel->setText(QStringLiteral("禁售"));
    // Batch mode changes the picture's left offset to make room for the check mark; layoutContent
    // applies it, and the comparison with m_laidConstraint below detects it.
    m_imageViewConstraint = model->isBatch ? NRLS::kImageLeadingBatch : NRLS::kImageLeading;
    m_moreImageView->setVisible(!model->isBatch);
    m_selectedImageView->setVisible(model->isBatch);
    if (model->isBatch) {
        m_selectedImageName = model->isSelected ? QN_PICTURE("EC_NRGoods_Select") : QN_PICTURE("EC_NRGoods_UnSelect");
        m_selectedImageView->setImage(QNImageAsset::imageNamed(m_selectedImageName));
    }
    // Sets the state at once, without a fade, so a reused row does not keep the panel state of its
    // former record.
    setPanelOpacity(model->isShowOperationView ? 1 : 0);

    QList<ECTagTitleLabelModel> tags;
    for (const ECGoodsBizTag &tag : model->goodsBizTagList)
        tags.append(ECTagTitleLabelModel::fromBizTag(tag));
    m_goodsTitleLabel->setKeyWord(searchKey);
    m_goodsTitleLabel->setUpTagList(tags, model->title);
    // A row drawn again keeps its picture rather than flashing the placeholder while the same
    // address loads once more.
    if (model->defaultImageUrl != m_imageUrl || m_goodsImageView->image().isNull()) {
        m_imageUrl = model->defaultImageUrl;
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsImageView, model->defaultImageUrl);
    }
    const QString &sign = currencySign;
    // Equal bounds give one price; 10 and 20 with the sign "¥" give "¥10 ~ 20", the sign standing
    // only once, at the front where the label expects it.
    const QString price = model->minPrice() == model->maxPrice()
                              ? QStringLiteral("%1%2").arg(sign, model->minPrice())
                              : QStringLiteral("%1%2 ~ %3").arg(sign, model->minPrice(), model->maxPrice());
    static_cast<NRListCellPriceLabel *>(m_goodsPriceLabel)->setText(price);
    m_goodsStockLabel->setText(QStringLiteral("线上可售:%1").arg(model->avaliableStockNum()));
    m_goodsSalesLabel->setText(QStringLiteral("线下可售:%1").arg(model->storeStockNum()));
    // The button offers the opposite of the current state: 0 means on the shelf, so it reads "下架";
    // any other value reads "上架".
    if (model->isPutAway == 0)
        setSaleLook(QStringLiteral("下架"), QN_PICTURE("EC_Goods_OffSale"));
    else
        setSaleLook(QStringLiteral("上架"), QN_PICTURE("EC_Goods_OnSale"));

    // A row refilled at the place and width it was laid out for keeps its layout.
    if (!model->isShowAnimation && contentView()->width() == m_laidWidth && m_imageViewConstraint == m_laidConstraint)
        return;
    // A shown row whose views move one by one has the window track every old and new place of
    // each; it is redrawn whole once instead (moving most of it, it is redrawn anyway).
    QWidget *content = contentView();
    // Only updates that were enabled here are enabled again at the end, so a pause set by someone
    // else stays in force.
    const bool pause = content->isVisible() && content->updatesEnabled();
    if (pause)
        content->setUpdatesEnabled(false);
    // Zero without an animation request, and possibly zero from the clock as well; both take the
    // immediate branch.
    const int slideMs = model->isShowAnimation ? PZAnimationClock::milliseconds(NRLS::kAnimationMs / 1000.0) : 0;
    if (slideMs > 0) {
        // The check mark slides in or out: the picture moves to or from its batch place.
        const QRect from = m_goodsImageView->geometry();
        // Puts every view at its final place first; only the picture is then animated from its old
        // rectangle, while the texts and the check mark are already where they belong.
        layoutContent();
        const QRect to = m_goodsImageView->geometry();
        auto *slide = new QPropertyAnimation(m_goodsImageView, "geometry", this);
        slide->setDuration(slideMs);
        slide->setEasingCurve(PZAnimationClock::easeInOut());
        slide->setStartValue(from);
        slide->setEndValue(to);
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        // A slide of no length is its end: the new layout at once.
        layoutContent();
    }
    if (pause)
        content->setUpdatesEnabled(true);
}

void ECNRGoodsListTableViewCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutContent();
}

void ECNRGoodsListTableViewCell::layoutContent()
{
    // Remembers what this layout was made for, so dataFill can skip an equal one. The raw content
    // width is kept, even when it is 0 and the row's own width is used instead.
    m_laidWidth = contentView()->width();
    m_laidConstraint = m_imageViewConstraint;
    const int width = contentView()->width() > 0 ? contentView()->width() : this->width();
    const int height = NRLS::kRowHeight;
    const int top = (height - NRLS::kImageSize) / 2;
    m_selectedImageView->setGeometry(NRLS::kImageLeading, (height - NRLS::kMarkSize) / 2, NRLS::kMarkSize, NRLS::kMarkSize);
    m_goodsImageView->setGeometry(m_imageViewConstraint, top, NRLS::kImageSize, NRLS::kImageSize);
    m_statusView->setGeometry(0, NRLS::kImageSize - NRLS::kBadgeHeight, NRLS::kImageSize, NRLS::kBadgeHeight);
    m_statusLabel->setGeometry(0, 0, NRLS::kImageSize, NRLS::kBadgeHeight);
    const int textX = m_imageViewConstraint + NRLS::kImageSize + 10;
    const int textWidth = std::max(0, width - textX - 15);
    m_goodsTitleLabel->setGeometry(textX, top, textWidth, 40);
    m_goodsPriceLabel->setGeometry(textX, top + 40, textWidth, 20);
    m_goodsStockLabel->setGeometry(textX, top + 62, 110, 18);
    m_goodsSalesLabel->setGeometry(textX + 110, top + 62, 110, 18);
    m_moreImageView->setGeometry(width - 15 - NRLS::kMoreSize, height - top - NRLS::kMoreSize, NRLS::kMoreSize,
                                 NRLS::kMoreSize);
    // The panel lies over the row, leaving "more" free so it can still be tapped.
    const int panelWidth = std::max(0, width - NRLS::kMoreSize - 20);
    m_operationView->setGeometry(0, 0, panelWidth, height);
    m_opBGView->setGeometry(0, 0, panelWidth, height);
    // Comes after m_opBGView has its new size, from which the button positions are computed.
    layoutStrip();
    // The order matters: the panel goes above the row's content, then "more" above the panel.
    m_operationView->raise();
    m_moreImageView->raise();
}

void ECNRGoodsListTableViewCell::showOperationView(bool show)
{
    // A hidden panel would fade in unseen, so it is shown first; when fading out it stays visible
    // until the finished handler hides it.
    if (show)
        m_operationView->setVisible(true);
    auto *fade = new QPropertyAnimation(m_operationOpacity, "opacity", this);
    fade->setDuration(PZAnimationClock::milliseconds(NRLS::kPanelFadeMs / 1000.0));
    fade->setEasingCurve(PZAnimationClock::easeInOut());
    // Starts from the opacity the panel has now, so asking a resting panel for the state it is
    // already in causes no flicker.
    fade->setStartValue(m_operationOpacity->opacity());
    fade->setEndValue(show ? 1.0 : 0.0);
    QPointer<ECNRGoodsListTableViewCell> self(this);
    // Connected before start(), because an animation of zero length finishes inside that call.
    connect(fade, &QPropertyAnimation::finished, this, [self, show] {
        if (self)
            self->setPanelOpacity(show ? 1 : 0);
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECNRGoodsListTableViewCell::report(quint64 code)
{
    // Without a handler or a record the tap is dropped, so the handler never receives a null
    // record.
    if (operationType && m_model)
        operationType(code, m_model);
}

void ECNRGoodsListTableViewCell::moreIamgeAction()
{
    // The row does not open its panel by itself; it reports the tap, and showOperationView is
    // there for the receiver to call.
    report(CodeMore);
}

void ECNRGoodsListTableViewCell::modifyInventoryAction()
{
    report(CodeInventory);
}

void ECNRGoodsListTableViewCell::shareAction()
{
    report(CodeShare);
}

void ECNRGoodsListTableViewCell::updateAction()
{
    report(CodePrice);
}

void ECNRGoodsListTableViewCell::onOffSaleAction()
{
    if (!m_model)
        return;
    // On the shelf the button takes the goods off (4); off the shelf it puts them on (3); an
    // unknown state reports nothing.
    if (m_model->isPutAway == 0)
        report(CodeTakeOff);
    else if (m_model->isPutAway == 1)
        report(CodePutOn);
}

#include "moc_ECNRGoodsListTableViewCell.cpp"
