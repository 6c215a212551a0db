/*
 * Draws one goods row and reports its taps as codes, together with the row's record and index.
 * dataFill() is the main entry: cells are reused, so it sets the texts, marks and visibility again
 * from the new record and then has layoutContent() place the widgets by hand. The operation panel
 * is a dark layer over the texts; a fill sets it at once, showOperationView() fades it. Neither a
 * tap nor a fade changes the record, so the owner has to keep the record in step with what is
 * shown.
 */
#include "ECGoodsListTableViewCell.h"

#include "ECGoodsGlobalVariable.h"
#include "ECGoodsListStyle.h"
#include "ECTagTitleLabel.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "QNAmountDisplay.h"
#include "QNImageAsset.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegion>
#include <QToolButton>

#include <numeric>

using namespace ECGoodsListStyle;

namespace {
// A one-line text drawn run by run in each run's colour and font (the price, profit, stock and
// sales texts), bottom-aligned on a common baseline.
class GoodsCellRunsLabel : public QWidget
{
public:
    explicit GoodsCellRunsLabel(QWidget *parent)
        : QWidget(parent)
    {
        // Clicks on the text go through to the widget beneath, so the row still gets them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Only a repaint is requested: the label's size comes from layoutContent() and does not follow
    // the text.
    void setText(const QNString::AttributedString &text)
    {
        m_text = text;
        update();
    }
    QString text() const { return m_text.string; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const auto fontAt = [this](qsizetype i) {
            const std::optional<QNString::Font> font = m_text.fontAt(i);
            // A character with no font of its own is drawn in 13 points, not bold.
            return systemFont(font ? font->pointSize : 13, font && font->bold);
        };
        // The tallest font in the text sets one baseline for the whole line, so words of different
        // sizes stand on the same level. With a height of 20 and an ascent of 14 it lies at (20 +
        // 14) / 2 - 1 = 16.
        double ascent = 0;
        for (qsizetype i = 0; i < m_text.string.size(); ++i)
            ascent = std::max(ascent, QFontMetricsF(fontAt(i)).ascent());
        const double baseline = (height() + ascent) / 2 - 1;
        double x = 0;
        // The loop has no step of its own: i jumps to the end of each run at the bottom of the
        // body. An empty text draws nothing.
        for (qsizetype i = 0; i < m_text.string.size();) {
            // One run: characters sharing colour and font.
            qsizetype end = i + 1;
            while (end < m_text.string.size() && m_text.colorAt(end) == m_text.colorAt(i)
                   && m_text.fontAt(end) == m_text.fontAt(i))
                ++end;
            const QString piece = m_text.string.mid(i, end - i);
            const QFont font = fontAt(i);
            painter.setFont(font);
            // A run without a colour falls back to the widget's palette.
            painter.setPen(m_text.colorAt(i).value_or(palette().color(QPalette::WindowText)));
            painter.drawText(QPointF(x, baseline), piece);
            x += QFontMetricsF(font).horizontalAdvance(piece);
            i = end;
        }
    }

private:
    QNString::AttributedString m_text;
};

QToolButton *goodsCellPanelButton(const QString &title, const QString &image, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(title);
    button->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(image))));
    button->setIconSize(QSize(18, 18));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFont(systemFont(12));
    setTextColor(button, theme(kWhiteId));
    // This width is only a start; layoutContent() sets another one to suit the caption.
    button->setFixedSize(kPanelButtonWidth, kPanelButtonHeight);
    return button;
}

// "库存 20": the whole text in 13 points, its leading word in 12.
QNString::AttributedString goodsCellCountText(const QString &word, qint64 count)
{
    QNString::AttributedString text;
    text.string = QStringLiteral("%1 %2").arg(word).arg(count);
    const QColor color = theme(kMainFourId);
    // The two ranges overlap on the leading word: for "库存 20" the first covers five characters and
    // the second the first two.
    text.attributes.append({0, text.string.size(), color, QNString::Font{13, false}, false});
    text.attributes.append({0, word.size(), color, QNString::Font{12, false}, false});
    return text;
}
} // namespace

ECGoodsListTableViewCell::ECGoodsListTableViewCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    setBackground(content, theme(kWhiteId));
    m_selectedImageView = new PZImageView(content);
    m_goodsImageView = new PZImageView(content);
    m_tagImageView = new PZImageView(QNImageAsset::imageNamed(QN_PICTURE("EC_Goods_Distribution")), content);
    m_goodsTitleLabel = new ECTagTitleLabel(content);
    m_goodsTitleLabel->setNumberOfLines(2);
    m_goodsTitleLabel->setTitleFontSize(15);
    m_goodsTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_goodsPriceLabel = new GoodsCellRunsLabel(content);
    m_profitsLabel = new GoodsCellRunsLabel(content);
    m_goodsStockLabel = new GoodsCellRunsLabel(content);
    m_goodsSalesLabel = new GoodsCellRunsLabel(content);
    m_moreImageView = new QPushButton(content);
    m_moreImageView->setObjectName(QStringLiteral("goodsMoreButton"));
    m_moreImageView->setFlat(true);
    m_moreImageView->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_Goods_More")))));
    m_moreImageView->setIconSize(QSize(24, 24));
    // As a child of the picture the badge moves with it when the picture slides, and is clipped to
    // it.
    m_statusView = new QWidget(m_goodsImageView);
    setBackground(m_statusView, hex(kBadgeHex));
    m_statusLabel = new QLabel(m_statusView);
    m_statusLabel->setAlignment(Qt::AlignCenter);
    m_statusLabel->setFont(systemFont(12));
    setTextColor(m_statusLabel, theme(kWhiteId));

    m_operationView = new QWidget(content);
    m_operationView->setObjectName(QStringLiteral("goodsOperationView"));
    setBackground(m_operationView, hex(kPanelHex));
    m_shareItemView = goodsCellPanelButton(QStringLiteral("分享"), QN_PICTURE("EC_Goods_Share"), m_operationView);
    m_stockPriceButton = goodsCellPanelButton(QStringLiteral("库存/价格"), QN_PICTURE("EC_Goods_Edit"), m_operationView);
    m_onOffButton = goodsCellPanelButton(QStringLiteral("下架"), QN_PICTURE("EC_Goods_OffSale"), m_operationView);
    m_onOffImageName = QN_PICTURE("EC_Goods_OffSale");
    m_deleteButton = goodsCellPanelButton(QStringLiteral("删除"), QN_PICTURE("EC_Goods_Delete"), m_operationView);
    // One effect fades the panel with its buttons. The panel takes ownership of it through
    // setGraphicsEffect().
    m_operationOpacity = new QGraphicsOpacityEffect(m_operationView);
    m_operationView->setGraphicsEffect(m_operationOpacity);

    // Set-up as loaded: the mark unselected and hidden, the panel transparent, no profit, no
    // badge; the rights decide the share button and the edit button's words.
    m_selectedImageName = QN_PICTURE("EC_Goods_unSelected");
    m_selectedImageView->setImage(QNImageAsset::imageNamed(m_selectedImageName));
    m_selectedImageView->hide();
    setPanelOpacity(0);
    m_statusView->hide();
    const ECGoodsGlobalVariable &rights = ECGoodsGlobalVariable::sharedECGoodsGlobalVariable();
    // Without the share right the button is deleted rather than hidden, so the pointer stays null
    // for the cell's whole life and each use has to check it. The right is read only here: a cell
    // already made does not gain the button later.
    if (!rights.hasGoodsShare()) {
        delete m_shareItemView;
        m_shareItemView = nullptr;
    }
    // This caption lasts until the first fill with a record, which chooses it again.
    if (rights.hasAddNewGoods())
        m_stockPriceButton->setText(QStringLiteral("编辑"));

    connect(m_moreImageView, &QPushButton::clicked, this, &ECGoodsListTableViewCell::moreIamgeAction);
    if (m_shareItemView)
        connect(m_shareItemView, &QToolButton::clicked, this, &ECGoodsListTableViewCell::shareAction);
    connect(m_stockPriceButton, &QToolButton::clicked, this, &ECGoodsListTableViewCell::updateAction);
    connect(m_onOffButton, &QToolButton::clicked, this, &ECGoodsListTableViewCell::onOffSaleAction);
    connect(m_deleteButton, &QToolButton::clicked, this, &ECGoodsListTableViewCell::deleteAction);
}

QWidget *ECGoodsListTableViewCell::profitsLabel() const
{
    return m_profitsLabel;
}

QString ECGoodsListTableViewCell::goodsPriceText() const
{
    // The cast is unchecked and relies on the constructor having made this member a
    // GoodsCellRunsLabel. The same goes for the stock, sales and profit texts below.
    return static_cast<GoodsCellRunsLabel *>(m_goodsPriceLabel)->text();
}

QString ECGoodsListTableViewCell::goodsStockText() const
{
    return static_cast<GoodsCellRunsLabel *>(m_goodsStockLabel)->text();
}

QString ECGoodsListTableViewCell::goodsSalesText() const
{
    return static_cast<GoodsCellRunsLabel *>(m_goodsSalesLabel)->text();
}

QString ECGoodsListTableViewCell::profitsText() const
{
    return static_cast<GoodsCellRunsLabel *>(m_profitsLabel)->text();
}

double ECGoodsListTableViewCell::operationOpacity() const
{
    // A hidden panel counts as 0 whatever the effect holds. isVisible() is also false while the
    // cell or one of its parents is hidden, so this reads 0 then too.
    return m_operationView->isVisible() ? m_operationOpacity->opacity() : 0;
}

void ECGoodsListTableViewCell::setPanelOpacity(double opacity)
{
    m_operationOpacity->setOpacity(opacity);
    // A fully transparent panel takes no taps, as a transparent view takes no touches.
    m_operationView->setVisible(opacity > 0);
}

void ECGoodsListTableViewCell::dataFill(const QNBaseModelPtr &base)
{
    // Cast without a runtime check: the caller must pass an ECGoodsListModel or null. Null clears
    // the record but leaves the last row's look, and most taps would then report a null record.
    const ECGoodsListModelPtr model = std::static_pointer_cast<ECGoodsListModel>(base);
    m_model = model;
    if (!model)
        return;
    const bool distribution = model->source == ECGoodsListModel::SourceDistribution;
    m_tagImageView->setVisible(distribution);
    m_profitsLabel->setVisible(distribution);
    const QString &sign = currencySign;
    if (distribution) {
        const QColor one = theme(kMainOneId);
        const QNString::Font font{15, false};
        static_cast<GoodsCellRunsLabel *>(m_profitsLabel)
            ->setText(QNAmountDisplay::getPriceRangeWithCurrencySymbol(sign, one, font, model->minProfit, model->maxProfit,
                                                                       one, font, one, font, QStringLiteral("~"), one,
                                                                       font));
        // Distribution goods get this caption whatever the rights; for others the right to add
        // goods decides. Both branches write it, because a reused cell still has the caption of
        // its last record.
        m_stockPriceButton->setText(QStringLiteral("库存/价格"));
    } else {
        m_stockPriceButton->setText(ECGoodsGlobalVariable::sharedECGoodsGlobalVariable().hasAddNewGoods()
                                        ? QStringLiteral("编辑")
                                        : QStringLiteral("库存/价格"));
    }
    if (QNString::isEmpty(model->statusTag)) {
        m_statusView->hide();
    } else {
        m_statusLabel->setText(model->statusTag);
        m_statusView->show();
    }
    // Only stored here and applied by layoutContent() further down, so the picture's old place can
    // still be read as the start of the slide. In batch mode the selection mark appears and the
    // "more" button goes.
    m_imageLeading = model->isBatch ? kImageLeadingBatch : kImageLeading;
    m_moreImageView->setVisible(!model->isBatch);
    m_selectedImageView->setVisible(model->isBatch);
    m_selectedImageName = model->isSelected ? QN_PICTURE("EC_Goods_Selected") : QN_PICTURE("EC_Goods_unSelected");
    m_selectedImageView->setImage(QNImageAsset::imageNamed(m_selectedImageName));
    // Set without a fade, so a row filled while scrolling shows its panel state at once.
    setPanelOpacity(model->isShowOperationView ? 1 : 0);

    QList<ECTagTitleLabelModel> tags;
    for (const ECGoodsBizTag &tag : model->goodsBizTagList)
        tags.append(ECTagTitleLabelModel::fromBizTag(tag));
    m_goodsTitleLabel->setUpTagList(tags, model->title);
    // A row drawn again (batch switch, a shelf change) keeps its picture rather than flashing the
    // placeholder while the same address loads once more.
    if (model->defaultImageUrl != m_imageUrl || m_goodsImageView->image().isNull()) {
        // Also reached with an unchanged address while the view holds no image, so an empty
        // picture gets another load.
        m_imageUrl = model->defaultImageUrl;
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsImageView, model->defaultImageUrl);
    }
    const QColor priceColor = hex(kPriceHex);
    const QNString::Font priceFont{15, true};
    static_cast<GoodsCellRunsLabel *>(m_goodsPriceLabel)
        ->setText(QNAmountDisplay::getPriceRangeWithCurrencySymbol(sign, priceColor, priceFont, model->minPrice,
                                                                   model->maxPrice, priceColor, priceFont, priceColor,
                                                                   priceFont, QStringLiteral("~"), priceColor, priceFont));
    static_cast<GoodsCellRunsLabel *>(m_goodsStockLabel)->setText(goodsCellCountText(QStringLiteral("库存"), model->avaliableStockNum));
    static_cast<GoodsCellRunsLabel *>(m_goodsSalesLabel)->setText(goodsCellCountText(QStringLiteral("销量"), model->salesNum));
    // The button names the action, not the state: goods on the shelf show "下架". Any other state
    // leaves the icon and caption as they were, and onOffSaleAction() reports nothing for it.
    if (model->isPutAway == ECGoodsListModel::OnShelf || model->isPutAway == ECGoodsListModel::OffShelf) {
        const bool onShelf = model->isPutAway == ECGoodsListModel::OnShelf;
        m_onOffImageName = onShelf ? QN_PICTURE("EC_Goods_OffSale") : QN_PICTURE("EC_Goods_OnSale");
        m_onOffButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(m_onOffImageName))));
        m_onOffButton->setText(onShelf ? QStringLiteral("下架") : QStringLiteral("上架"));
    }

    if (model->isShowAnimation) {
        // The picture slides to or from its batch place.
        const QRect from = m_goodsImageView->geometry();
        // Runs between the two readings: it moves the picture to its new place, and the animation
        // then takes it back to the old one and slides it over. Reading both after this call would
        // give a slide that goes nowhere. The texts, the tag and the mark are not animated and
        // jump to their places.
        layoutContent();
        const QRect to = m_goodsImageView->geometry();
        auto *slide = new QPropertyAnimation(m_goodsImageView, "geometry", this);
        // The clock takes seconds; dividing by 1000.0 keeps the fraction, where 300 / 1000 in
        // whole numbers would be 0.
        slide->setDuration(PZAnimationClock::milliseconds(kAnimationMs / 1000.0));
        slide->setEasingCurve(PZAnimationClock::easeInOut());
        slide->setStartValue(from);
        slide->setEndValue(to);
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        layoutContent();
    }
}

void ECGoodsListTableViewCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutContent();
}

// Works out each position from the content width and m_imageLeading, so it can run as often as
// needed: on each fill with a record and on each resize. Heights come from the fixed row height,
// not from the cell's actual one.
void ECGoodsListTableViewCell::layoutContent()
{
    // The content view may have no width yet, in which case the cell's own width is used.
    const int width = contentView()->width() > 0 ? contentView()->width() : this->width();
    const int top = (kRowHeight - kImageSize) / 2;
    m_selectedImageView->setGeometry(kImageLeading, (kRowHeight - kMarkSize) / 2, kMarkSize, kMarkSize);
    m_goodsImageView->setGeometry(m_imageLeading, top, kImageSize, kImageSize);
    m_tagImageView->setGeometry(m_imageLeading, top, 16, 16);
    // The tag is a sibling of the picture and shares its top left corner, so it has to be raised
    // to be seen.
    m_tagImageView->raise();
    m_statusView->setGeometry(0, kImageSize - kBadgeHeight, kImageSize, kBadgeHeight);
    m_statusLabel->setGeometry(0, 0, kImageSize, kBadgeHeight);
    // Square top corners, rounded bottom ones.
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, kImageSize, kBadgeHeight), kBadgeRadius, kBadgeRadius);
    // The upper half is added back as a plain rectangle, which fills in the two rounded top
    // corners; the mask then cuts only the bottom ones.
    const QRegion badge = QRegion(rounded.toFillPolygon().toPolygon()).united(QRegion(0, 0, kImageSize, kBadgeHeight / 2));
    m_statusView->setMask(badge);
    const int textX = m_imageLeading + kImageSize + 10;
    const int textWidth = std::max(0, width - textX - 15);
    // The text lines fill the picture's height, from 15 to 115: title 15 to 57, price 59 to 79,
    // profit 79 to 97, stock and sales 97 to 115. Changing one height means moving the lines below
    // it.
    m_goodsTitleLabel->setGeometry(textX, top, textWidth, 42);
    m_goodsPriceLabel->setGeometry(textX, top + 44, textWidth, 20);
    m_profitsLabel->setGeometry(textX, top + 64, textWidth, 18);
    m_goodsStockLabel->setGeometry(textX, top + 82, 90, 18);
    m_goodsSalesLabel->setGeometry(textX + 90, top + 82, 90, 18);
    m_moreImageView->setGeometry(width - 15 - kMoreSize, kRowHeight - top - kMoreSize, kMoreSize, kMoreSize);
    // The panel lies over the texts, leaving "more" free.
    const int panelX = kImageLeading + kImageSize + 5;
    // The left edge uses kImageLeading, not m_imageLeading, so the panel does not shift in batch
    // mode. The right edge stops 5 pixels short of the "more" button, which starts at width - 15 -
    // kMoreSize.
    const int panelWidth = std::max(0, width - panelX - kMoreSize - 20);
    m_operationView->setGeometry(panelX, top, panelWidth, kImageSize);
    QList<QToolButton *> buttons;
    // The list's order is the order on screen. A missing share button is skipped, and the other
    // three then divide the room.
    for (QToolButton *button : {m_shareItemView, m_stockPriceButton, m_onOffButton, m_deleteButton})
        if (button)
            buttons.append(button);
    // Each button is as wide as its whole caption ("库存/价格" is never cut), and never narrower
    // than the others' share when there is room; what is left is spread between them.
    const int count = int(buttons.size());
    QList<int> widths;
    int needed = 0;
    for (QToolButton *button : buttons) {
        const int caption = button->fontMetrics().horizontalAdvance(button->text()) + 8;
        // With the icon 18 wide, no button gets narrower than 26, however short its caption.
        widths.append(std::max(caption, button->iconSize().width() + 8));
        needed += widths.last();
    }
    const int share = count == 0 ? 0 : panelWidth / count;
    // First try: widen each button to 60 or to an equal share, whichever is less. In a panel of
    // 300, needs of 32, 62, 32 and 32 become 60, 62, 60 and 60, in all 242, which fits and leaves
    // gaps of 11. In a panel of 200 the share is 50 and the total 212, so the bare needs (158) are
    // kept, with gaps of 8.
    QList<int> even = widths;
    for (int &w : even)
        w = std::max(w, std::min(kPanelButtonWidth, share));
    if (const int total = std::accumulate(even.cbegin(), even.cend(), 0); total <= panelWidth) {
        widths = even;
        needed = total;
    }
    // The room left is split into one gap more than there are buttons, so both ends get one too.
    // When the captions need more than the panel has, the gap is 0 instead of negative and the
    // buttons do not overlap.
    const int gap = count == 0 ? 0 : std::max(0, (panelWidth - needed) / (count + 1));
    int x = gap;
    for (int i = 0; i < count; ++i) {
        QToolButton *button = buttons.at(i);
        // The size was fixed at creation, so a new width has to be set through setFixedSize()
        // again.
        button->setFixedSize(widths.at(i), kPanelButtonHeight);
        button->move(x, (kImageSize - kPanelButtonHeight) / 2);
        x += widths.at(i) + gap;
    }
    // Raised last, so the panel covers the texts, which are its siblings.
    m_operationView->raise();
}

void ECGoodsListTableViewCell::showOperationView(bool show)
{
    // The panel must be visible before it fades in, or nothing would show until the end. Fading
    // out, it stays visible until the finished handler hides it.
    if (show)
        m_operationView->setVisible(true);
    auto *fade = new QPropertyAnimation(m_operationOpacity, "opacity", this);
    fade->setDuration(PZAnimationClock::milliseconds(kPanelFadeMs / 1000.0));
    fade->setEasingCurve(PZAnimationClock::easeInOut());
    // Starts from the present opacity, so a panel that is half faded goes on from there without a
    // jump.
    fade->setStartValue(m_operationOpacity->opacity());
    fade->setEndValue(show ? 1.0 : 0.0);
    QPointer<ECGoodsListTableViewCell> self(this);
    connect(fade, &QPropertyAnimation::finished, this, [self, show] {
        if (self)
            self->setPanelOpacity(show ? 1 : 0);
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// Sends a code with the present record and index: 0 more, 1 share, 2 edit, 3 put on the shelf, 4
// take off, 5 delete. dataFill() does not set the index, so whoever fills the cell has to set it
// too. Without a callback the tap is dropped.
void ECGoodsListTableViewCell::report(quint64 code)
{
    if (operationType)
        operationType(code, m_model, index);
}

void ECGoodsListTableViewCell::moreIamgeAction()
{
    // Only reports the tap; the panel opens when showOperationView() or a fill that asks for it
    // follows.
    report(0);
}

void ECGoodsListTableViewCell::shareAction()
{
    report(1);
}

void ECGoodsListTableViewCell::updateAction()
{
    report(2);
}

void ECGoodsListTableViewCell::onOffSaleAction()
{
    // This action needs the record to choose its code, so it stays silent without one; the other
    // actions report even then.
    if (!m_model)
        return;
    // On the shelf the button takes the goods off (4); off the shelf it puts them on (3).
    if (m_model->isPutAway == ECGoodsListModel::OnShelf)
        report(4);
    else if (m_model->isPutAway == ECGoodsListModel::OffShelf)
        report(3);
}

void ECGoodsListTableViewCell::deleteAction()
{
    // Nothing is asked or removed here; the row stays as it is until the owner acts on the code.
    report(5);
}

#include "moc_ECGoodsListTableViewCell.cpp"
