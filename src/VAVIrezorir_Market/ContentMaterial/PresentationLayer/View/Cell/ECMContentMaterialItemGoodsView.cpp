/*
 * Fills, lays out and paints the card for one linked record, either as goods or as an activity.
 * Both dataFill() and the link-only setItemModel() end in fill(), which sets picture, title and
 * detail texts and then calls place(), because the frames depend on the widths of the new texts.
 * The currency is read during the fill, so it has to be set before the record is handed over. A
 * left press on the card, or a click on the lookup button when that is shown, goes through
 * raiseEvent(), which passes on the stored material.
 */
#include "ECMContentMaterialItemGoodsView.h"

#include "ECMContentMaterialCellStyle.h"
#include "ECTagTitleLabel.h"
#include "PZImageView.h"
#include "QNString.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <optional>

namespace Style = ECMContentMaterialCellStyle;

namespace {
void setLabelColour(QLabel *label, const QColor &colour)
{
    Style::setTextColor(label, colour);
}
} // namespace

ECMContentMaterialItemGoodsView::ECMContentMaterialItemGoodsView(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    m_imageView = new PZImageView(this);
    // The picture, the labels and the reward strip let the mouse through, so a press on them
    // arrives at the card's own mousePressEvent().
    m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_titleLabel = new ECTagTitleLabel(this);
    m_titleLabel->setNumberOfLines(1);
    m_titleLabel->setTitleFontSize(Style::kGoodsTitleFontSize);
    m_titleLabel->setTitleColor(Style::goodsTitleText());
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_detailLabel = new QLabel(this);
    m_detailLabel->setTextFormat(Qt::PlainText);
    m_detailLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The reward's tip and amount share this container, so fill() shows or hides both at once and
    // place() moves them as one strip.
    m_activityView = new QWidget(this);
    m_activityView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rewardTip = new QLabel(m_activityView);
    m_rewardTip->setFont(Style::systemFont(Style::kGoodsRewardFontSize));
    setLabelColour(m_rewardTip, Style::rewardTipText());
    m_rewardLabel = new QLabel(m_activityView);
    m_rewardLabel->setTextFormat(Qt::PlainText);
    m_rewardLabel->setFont(Style::systemFont(Style::kGoodsRewardFontSize, true));
    setLabelColour(m_rewardLabel, Style::rewardText());
    m_activityView->hide();

    m_lookupBtn = new QPushButton(QStringLiteral("查看"), this);
    m_lookupBtn->setFocusPolicy(Qt::NoFocus);
    m_lookupBtn->setFont(Style::systemFont(Style::kGoodsTimeFontSize));
    Style::setTextColor(m_lookupBtn, Style::theme(Style::lookupColour()));
    m_lookupBtn->setFlat(true);
    connect(m_lookupBtn, &QPushButton::clicked, this, [this] { raiseEvent(); });
    // Has to come last: it calls place(), which uses every child created above.
    setIsShowLookupBtn(false);
}

// Switches who raises the card event, the body or the button, and narrows the title to make room.
// paintEvent() reads the same flag to draw the button's outline.
void ECMContentMaterialItemGoodsView::setIsShowLookupBtn(bool show)
{
    m_isShowLookupBtn = show;
    m_lookupBtn->setVisible(show);
    m_titleRight = show ? Style::kGoodsTitleRightWithLookup : Style::kGoodsTitleRightPlain;
    place();
}

// A null material empties the card: the link is null and the type 0, so it takes the activity form
// with no text and no reward.
void ECMContentMaterialItemGoodsView::dataFill(const ECMContentMaterialListItemModelPtr &item)
{
    m_itemModel = item;
    fill(item ? item->linkDataVo : ECMContentMaterialItemLinkDataVoModelPtr(), item ? item->relatedType : 0);
}

void ECMContentMaterialItemGoodsView::setItemModel(const ECMContentMaterialItemLinkDataVoModelPtr &link,
                                                   qint64 relatedType)
{
    // Drops the material of an earlier dataFill(), so the card event cannot report a record that
    // is no longer shown.
    m_itemModel.reset();
    fill(link, relatedType);
}

void ECMContentMaterialItemGoodsView::fill(const ECMContentMaterialItemLinkDataVoModelPtr &link, qint64 relatedType)
{
    UIImageView_QNExtension::qn_setImageWithURLString(m_imageView, link ? link->picUrl : QString());
    m_titleLabel->setUpTagList(link ? link->tagList() : QList<ECTagTitleLabelModel>(), link ? link->title : QString());
    const bool goods = relatedType == 1;
    // The price and the period differ in face and colour; a refill of the same kind keeps them.
    if (goods != m_isGoods || !m_styled) {
        // m_isGoods starts as false, so without m_styled a first fill with an activity would look
        // like a refill of the same kind and leave the label unstyled.
        m_isGoods = goods;
        m_styled = true;
        m_detailLabel->setFont(goods ? Style::systemFont(Style::kGoodsPriceFontSize, true)
                                     : Style::systemFont(Style::kGoodsTimeFontSize));
        setLabelColour(m_detailLabel, goods ? Style::goodsPriceText() : Style::goodsTimeText());
    }
    if (goods) {
        m_detailLabel->setText(link ? link->showPrice(m_currencySign) : QString());
        // No value and a value of zero differ here: the strip is hidden only when the optional is
        // empty.
        const std::optional<double> commission = link ? link->commissionValue() : std::nullopt;
        if (commission) {
            m_rewardTip->setText(QStringLiteral("最多奖"));
            m_rewardLabel->setText(QStringLiteral("%1%2").arg(m_currencySign,
                                                              QNString::decimalNumberWithDouble(*commission)));
            m_activityView->show();
        } else {
            m_activityView->hide();
        }
    } else {
        m_activityView->hide();
        m_detailLabel->setText(link ? link->showTimeDuration() : QString());
    }
    place();
}

// Computes all frames from the card's size and the current texts. It runs after a fill, a resize
// and a change of the lookup mode, since each of these can move something.
void ECMContentMaterialItemGoodsView::place()
{
    const int inset = int(Style::kGoodsPictureInset);
    const int picture = int(Style::kGoodsPictureSize);
    const int textLeft = int(Style::kGoodsTextLeft);
    m_imageView->setGeometry(inset, inset, picture, picture);
    // A card 345 wide gives the title 345 - 58 - 10 = 277, or 345 - 58 - 65 = 222 beside the
    // lookup button. The clamp covers a card that has no real width yet.
    const int titleWidth = std::max(0, width() - textLeft - int(m_titleRight));
    m_titleLabel->setGeometry(textLeft, int(Style::kGoodsTitleTop), titleWidth, int(Style::kGoodsTitleHeight));
    // The label is only as wide as its text, so that the reward can follow closely, and never
    // wider than the title.
    const int detailWidth = std::min(titleWidth, m_detailLabel->sizeHint().width());
    m_detailLabel->setGeometry(textLeft, int(Style::kGoodsDetailTop), detailWidth, int(Style::kGoodsDetailHeight));
    // The reward follows the price on the same line.
    const int tipWidth = m_rewardTip->sizeHint().width();
    const int rewardWidth = m_rewardLabel->sizeHint().width();
    m_rewardTip->setGeometry(0, 0, tipWidth, int(Style::kGoodsDetailHeight));
    m_rewardLabel->setGeometry(tipWidth + 2, 0, rewardWidth, int(Style::kGoodsDetailHeight));
    // With a price 60 wide the strip starts at 58 + 60 + 8 = 126. The tip and the amount are
    // placed in the strip's own coordinates, 2 apart.
    m_activityView->setGeometry(textLeft + detailWidth + int(Style::kGoodsRewardGap), int(Style::kGoodsDetailTop),
                                tipWidth + 2 + rewardWidth, int(Style::kGoodsDetailHeight));
    // Kept at the right edge and centred in height: on a card of 345 by 55 it sits at x = 285, y =
    // 15, which leaves 5 between it and the title's end at 280.
    m_lookupBtn->setGeometry(width() - int(Style::kLookupRight) - int(Style::kLookupWidth),
                             (height() - int(Style::kLookupHeight)) / 2, int(Style::kLookupWidth),
                             int(Style::kLookupHeight));
}

// The material is null when the card was filled from a link alone, so a handler has to allow for
// that.
void ECMContentMaterialItemGoodsView::raiseEvent()
{
    if (onClickActivityBlock)
        onClickActivityBlock(m_itemModel);
}

// The event is raised on the press, without waiting for the release. Accepting every press keeps
// it from going on to the parent widget.
void ECMContentMaterialItemGoodsView::mousePressEvent(QMouseEvent *event)
{
    // In lookup mode the card body takes the touch and does nothing with it.
    event->accept();
    if (!m_isShowLookupBtn && event->button() == Qt::LeftButton)
        raiseEvent();
}

void ECMContentMaterialItemGoodsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void ECMContentMaterialItemGoodsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Style::goodsBackground());
    painter.drawRoundedRect(QRectF(rect()), Style::kGoodsCornerRadius, Style::kGoodsCornerRadius);
    // The lookup button's outline in the accent colour.
    if (m_isShowLookupBtn) {
        painter.setPen(QPen(Style::theme(Style::lookupColour()), 1));
        painter.setBrush(Qt::NoBrush);
        // The pen is 1 wide and centred on its path, so half a point of inset keeps the whole
        // stroke within the button's frame. The radius of half the height makes the ends round.
        const QRectF frame = QRectF(m_lookupBtn->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);
    }
}

#include "moc_ECMContentMaterialItemGoodsView.cpp"
