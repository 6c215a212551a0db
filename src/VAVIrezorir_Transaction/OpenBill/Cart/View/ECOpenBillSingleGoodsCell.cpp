/*
 * Draws one goods row in two looks: a goods list entry, or a cart line handed over through
 * setShoppingCartRowModel. The constructor builds the child widgets once, and each fill then only
 * shows, hides and refills them before layoutRow places them by hand. dataFill is the fork between
 * the looks: it compares the incoming model with m_cartRow and sets m_cartLine, which layoutRow
 * reads for the stepper's width and the price's place. On a cart line a press on the price or
 * arrow opens the price options, and the option taken there is reported to the cart page.
 */
#include "ECOpenBillSingleGoodsCell.h"

#include "ECOpenBillGoodsSingleton.h"
#include "ECModalPresentationTableViewController.h"
#include "ECGoodsBizTag.h"
#include "ECGoodsStepper.h"
#include "ECOpenBillStyle.h"
#include "ECSelectedGoodsModel.h"
#include "ECTagTitleLabel.h"
#include "PZImageView.h"
#include "PZAnimationClock.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"
#include "UIResponder_Callback.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTransform>
#include <QVariantAnimation>

namespace {
constexpr int kGoodsRowIcon = 70;
constexpr int kGoodsRowMargin = 15;
} // namespace

// The labels that only some rows need start hidden, because a child widget otherwise appears
// together with its parent. The fills turn them on and off later.
ECOpenBillSingleGoodsCell::ECOpenBillSingleGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    ECOpenBillStyle::setBackground(content, ECOpenBillStyle::hex(ECOpenBillStyle::White));
    m_goodsIcon = new PZImageView(content);
    m_goodsIcon->setCornerRadius(5);
    m_goodsTitleLabel = new ECTagTitleLabel(content);
    m_priceLabel = new QNMarkupLabel(QNMarkup::composedRules(), content);
    m_priceLabel->setFont(ECOpenBillStyle::systemFont(15, true));
    // A cart line's price is rich text, whose label would keep the press: the row decides.
    m_priceLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    ECOpenBillStyle::setTextColor(m_priceLabel, ECOpenBillStyle::theme("kMain_two"));
    m_stockNumLabel = new QLabel(content);
    m_stockNumLabel->setFont(ECOpenBillStyle::systemFont(12));
    ECOpenBillStyle::setTextColor(m_stockNumLabel, ECOpenBillStyle::theme("kMain_three"));
    m_stepper = new ECGoodsStepper(content);
    m_stepper->setStepperStyle(1);
    m_buyNumLabel = new QLabel(content);
    m_buyNumLabel->setFont(ECOpenBillStyle::systemFont(13, true));
    m_buyNumLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ECOpenBillStyle::setTextColor(m_buyNumLabel, ECOpenBillStyle::theme("kMain_three"));
    m_buyNumLabel->hide();
    m_invalidText = new QLabel(content);
    m_invalidText->setFont(ECOpenBillStyle::systemFont(12));
    ECOpenBillStyle::setTextColor(m_invalidText, ECOpenBillStyle::theme("kMain_four"));
    m_invalidText->hide();
    m_skuTypeLabel = new QLabel(content);
    m_skuTypeLabel->setFont(ECOpenBillStyle::systemFont(12));
    ECOpenBillStyle::setTextColor(m_skuTypeLabel, ECOpenBillStyle::theme("kMain_four"));
    m_skuTypeLabel->hide();
    m_memberTag = new QLabel(content);
    m_memberTag->setFont(ECOpenBillStyle::systemFont(10, true));
    m_memberTag->setAlignment(Qt::AlignCenter);
    m_memberTag->hide();
    m_downArrowIcon = new QLabel(content);
    m_downArrowIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_down_black_28_32"))));
    // The label stays 12 by 12 in layoutRow, so the arrow's pixmap has to scale to it whatever
    // size the image has, also after turnDownArrow swaps in a rotated one.
    m_downArrowIcon->setScaledContents(true);
    m_downArrowIcon->hide();
    layoutRow();
}

// No Qt layout manages the children, so a new width reaches them only through layoutRow.
void ECOpenBillSingleGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutRow();
}

// Works from the content width, or 375 before there is one. At 375 the text starts at 15 + 70 + 10
// = 95 and is 375 - 95 - 15 = 265 wide. Call it after each change of the price text, m_cartLine or
// m_priceLeading, since the stock text and the arrow hang on the price's right edge.
void ECOpenBillSingleGoodsCell::layoutRow()
{
    const int w = contentView()->width() > 0 ? contentView()->width() : 375;
    // The row is laid out for a fixed height of 90, not the widget's own: the icon gets (90 - 70)
    // / 2 = 10 above and below.
    const int h = 90;
    m_goodsIcon->setGeometry(kGoodsRowMargin, (h - kGoodsRowIcon) / 2, kGoodsRowIcon, kGoodsRowIcon);
    const int textX = kGoodsRowMargin + kGoodsRowIcon + 10;
    const int textW = w - textX - kGoodsRowMargin;
    m_goodsTitleLabel->setGeometry(textX, 10, textW, 36);
    // Sized to its text first, because the next two lines read the resulting width.
    m_priceLabel->adjustSize();
    m_priceLabel->setGeometry(textX, 58, m_priceLabel->width(), 22);
    // Starts right after the price and ends short of the goods row's stepper: at width 375 it
    // stops before 246, while the stepper begins at 375 - 15 - 100 = 260. A long price shrinks it
    // to 0, never below.
    m_stockNumLabel->setGeometry(m_priceLabel->geometry().right() + 1, 58, qMax(0, w - 130 - m_priceLabel->geometry().right()), 22);
    // Cart lines give the stepper 125 for its full minus, number and plus.
    const int stepperWidth = m_cartLine ? 125 : 100;
    m_stepper->setGeometry(w - kGoodsRowMargin - stepperWidth, 56, stepperWidth, 26);
    m_buyNumLabel->setGeometry(w - kGoodsRowMargin - 80, 56, 80, 26);
    m_invalidText->setGeometry(textX, 58, qMax(0, textW), 22);
    m_skuTypeLabel->setGeometry(textX, 40, qMax(0, textW), 16);
    m_memberTag->setGeometry(textX, 62, 38, 14);
    // Cart lines move the price right to clear the member tag: with a leading of 42 it starts at
    // 95 + 42 = 137. This has to come before the arrow is placed, or the arrow would follow the
    // old position.
    if (m_cartLine)
        m_priceLabel->setGeometry(textX + m_priceLeading, 58, m_priceLabel->sizeHint().width(), 22);
    m_downArrowIcon->setGeometry(m_priceLabel->geometry().right() + 3, 63, 12, 12);
}

void ECOpenBillSingleGoodsCell::setShoppingCartRowModel(const std::shared_ptr<ECOpenBillShoppingCartAdaptCellModel> &row)
{
    // Stored before setBaseModel, because dataFill knows a cart row only by its being the same
    // object as m_cartRow. In the other order the row would be taken for a goods model.
    m_cartRow = row;
    setBaseModel(row);
}

// A kept m_cartRow is not enough: it counts only while it is also the base model, so a view that
// has since been given another model answers with null.
std::shared_ptr<ECOpenBillShoppingCartAdaptCellModel> ECOpenBillSingleGoodsCell::shoppingCartRow() const
{
    return m_cartRow && baseModel() == m_cartRow ? m_cartRow : nullptr;
}

void ECOpenBillSingleGoodsCell::setSearchKeyWord(const QString &searchKeyWord)
{
    m_searchKeyWord = searchKeyWord;
    m_goodsTitleLabel->setKeyWord(searchKeyWord);
}

void ECOpenBillSingleGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    // Models carry no run-time type: a cart row is the one handed over as such.
    if (model && model == m_cartRow) {
        configureShoppingCartLine(m_cartRow->goodsInfo);
        return;
    }
    // From here the view is no longer a cart row. The cast below is unchecked, so a model that did
    // not come through setShoppingCartRowModel must be an ECSelectedGoodsModel. A null model ends
    // here and leaves the widgets as they were drawn.
    m_cartRow.reset();
    const auto goods = std::static_pointer_cast<ECSelectedGoodsModel>(model);
    if (!goods)
        return;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsIcon, goods->imageUrl);
    // With the code "A01" and the title "Tea" the text is "[A01]Tea"; without a code it is "Tea".
    m_titleText = goods->outgoodscode.isEmpty() ? goods->title
                                                : QStringLiteral("[%1]%2").arg(goods->outgoodscode, goods->title);
    QList<ECTagTitleLabelModel> tags;
    for (const QNLabelModel &label : goods->tagList)
        tags.append(ECTagTitleLabelModel{{}, label.tagText, label.textColor, label.borderColor});
    m_goodsTitleLabel->setUpTagList(tags, m_titleText);
    m_cartLine = false;
    m_priceLabel->show();
    m_stepper->show();
    m_buyNumLabel->hide();
    m_invalidText->hide();
    m_skuTypeLabel->hide();
    m_memberTag->hide();
    m_downArrowIcon->hide();
    m_priceLeading = 0;
    // The label reads its text as markup, so the price is escaped to show up literally.
    m_priceLabel->setText(QNMarkup::escaped(goods->appShowPrice(ECOpenBillGoodsSingleton::runningCurrencySign())));
    m_stockNumLabel->setText(goods->stockDesc());
    m_stockNumLabel->show();
    // Style 3 is for goods with several SKUs, 0 for the rest. m_cartLine is already false here, so
    // layoutRow gives both the width of 100.
    m_stepper->setStepperStyle(goods->isMultiSku ? 3 : 0);
    layoutRow();
}

QString ECOpenBillSingleGoodsCell::shoppingCartPriceText(const QString &sign, const QString &salePrice)
{
    // Text that is not a number converts to 0, so it shows as a zero price. Passing both values in
    // one arg call keeps a "%2" inside the sign from being replaced.
    return QStringLiteral("%1 %2").arg(sign, QNString::decimalNumberWithDouble(salePrice.trimmed().toDouble()));
}

// The sign is escaped because it goes into HTML as it comes; the amount is formatted from a double
// and needs no escaping.
QString ECOpenBillSingleGoodsCell::shoppingCartPriceRichText(const QString &sign, const QString &salePrice)
{
    // The sign in DIN Alternate (asked for by name; a bold face where it is missing).
    return QStringLiteral("<span style=\"font-family:'DINAlternate-Bold';font-size:13px;font-weight:bold\">%1</span> "
                          "<span style=\"font-size:15px;font-weight:bold\">%2</span>")
        .arg(sign.toHtmlEscaped(), QNString::decimalNumberWithDouble(salePrice.trimmed().toDouble()));
}

// Draws the part of a cart line that depends on its being valid. It uses m_titleTags, which
// configureShoppingCartLine fills first; called alone, it would repeat the chips of the line drawn
// before.
void ECOpenBillSingleGoodsCell::configureShoppingCartValidModel(const ECOpenBillShoppingCartSingleGoodsModel &line)
{
    m_cartLine = true;
    m_priceLabel->setText(shoppingCartPriceRichText(m_currencySign, line.salePrice));
    m_stepper->setValue(line.buyNum);
    // Takes back the fade that configureShoppingCartInValidModel leaves on the icon when this view
    // last showed an invalid line.
    m_iconOpacity = 1.0;
    m_goodsIcon->setGraphicsEffect(nullptr);
    // The title label keeps a colour only until its next layout: set it before the title.
    m_titleColor = ECOpenBillStyle::theme("kMain_three");
    m_goodsTitleLabel->setTitleColor(m_titleColor);
    m_titleText = line.title;
    m_goodsTitleLabel->setUpTagList(m_titleTags, m_titleText);
    m_priceLabel->show();
    m_invalidText->hide();
    m_stockNumLabel->hide();
    // A line with a skuKey is a suit line: its quantity is fixed text such as "x2" in place of the
    // stepper. Exactly one of the two is visible.
    const bool suitLine = !QNString::isEmpty(line.skuKey);
    m_stepper->setVisible(!suitLine);
    m_buyNumLabel->setVisible(suitLine);
    m_buyNumLabel->setText(QStringLiteral("x%1").arg(line.buyNum));
    const bool tagged = !line.activityTagList.isEmpty();
    m_memberTag->setVisible(tagged);
    if (tagged) {
        // Only the first activity tag is drawn; the tagged check above keeps first() off an empty
        // list.
        const ECTagTitleLabelModel &tag = line.activityTagList.first();
        const QColor colour = ECOpenBillStyle::hex(tag.textColor.toLatin1().constData());
        QColor fill = colour;
        fill.setAlphaF(0.1);
        m_memberTag->setText(tag.tagText);
        // The fill needs the HexArgb form to carry its alpha of 0.1. The plain name has no alpha,
        // and the tag's text would vanish in a background of its own colour.
        m_memberTag->setStyleSheet(QStringLiteral("QLabel{color:%1;background:%2;border-radius:7px;}")
                                       .arg(colour.name(), fill.name(QColor::HexArgb)));
    }
    m_downArrowIcon->setVisible(line.enableSwitchPrice);
    // The tag is 38 wide and 4 is left before the price, hence 42. Must be set before layoutRow,
    // which reads it.
    m_priceLeading = tagged ? 42 : 0;
    layoutRow();
}

// Fills what both looks share, then hands over to the valid or the invalid half. The tags go into
// m_titleTags before that, because either half passes them to the title label.
void ECOpenBillSingleGoodsCell::configureShoppingCartLine(const ECOpenBillShoppingCartSingleGoodsModel &line)
{
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsIcon, line.skuImage);
    m_titleTags = line.goodsBizTagList;
    m_skuTypeLabel->setText(line.skuAttrInfo);
    m_skuTypeLabel->show();
    if (line.isValid)
        configureShoppingCartValidModel(line);
    else
        configureShoppingCartInValidModel(line);
}

// Counterpart of configureShoppingCartValidModel. The reason text takes the place of the price at
// the same height, so everything else on that line must be hidden.
void ECOpenBillSingleGoodsCell::configureShoppingCartInValidModel(const ECOpenBillShoppingCartSingleGoodsModel &line)
{
    m_cartLine = true;
    m_iconOpacity = 0.5;
    auto *fade = new QGraphicsOpacityEffect(m_goodsIcon);
    fade->setOpacity(m_iconOpacity);
    m_goodsIcon->setGraphicsEffect(fade);
    m_titleColor = ECOpenBillStyle::theme("kMain_four");
    m_goodsTitleLabel->setTitleColor(m_titleColor);
    m_titleText = line.title;
    m_goodsTitleLabel->setUpTagList(m_titleTags, m_titleText);
    m_invalidText->setText(line.invalidReason);
    m_memberTag->hide();
    m_downArrowIcon->hide();
    m_priceLabel->hide();
    m_stockNumLabel->hide();
    // The view is reused: a stepper left on an invalid line would offer the quantity of the line
    // drawn before, for goods that cannot be bought.
    m_stepper->hide();
    m_buyNumLabel->hide();
    m_invalidText->show();
    layoutRow();
}

// Turns the arrow to an absolute angle, animated or at once. The picture is rotated afresh from
// the asset at each step, so the steps do not add up rotation or blur.
void ECOpenBillSingleGoodsCell::turnDownArrow(double degrees)
{
    auto apply = [this](double value) {
        m_arrowRotation = value;
        const QImage arrow = QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_down_black_28_32"));
        m_downArrowIcon->setPixmap(QPixmap::fromImage(arrow.transformed(QTransform().rotate(m_arrowRotation))));
    };
    // A turn still running is stopped first and the new one starts from the angle reached. Closing
    // the options while the arrow is at 90 turns it from 90 back to 0, without a jump to 180.
    if (m_arrowAnimation)
        m_arrowAnimation->stop();
    const int duration = PZAnimationClock::milliseconds(0.2);
    // With no time to animate, the final angle is set directly and no animation is created.
    if (duration <= 0) {
        apply(degrees);
        return;
    }
    // One animation, a child of the cell, serves all turns. It is connected only on creation;
    // connecting on every turn would apply each step several times.
    if (!m_arrowAnimation) {
        m_arrowAnimation = new QVariantAnimation(this);
        connect(m_arrowAnimation, &QVariantAnimation::valueChanged, this,
                [apply](const QVariant &value) { apply(value.toDouble()); });
    }
    m_arrowAnimation->setStartValue(m_arrowRotation);
    m_arrowAnimation->setEndValue(degrees);
    m_arrowAnimation->setDuration(duration);
    m_arrowAnimation->setEasingCurve(PZAnimationClock::easeInOut());
    m_arrowAnimation->start();
}

void ECOpenBillSingleGoodsCell::mousePressEvent(QMouseEvent *event)
{
    QNBaseTableViewCell::mousePressEvent(event);
    const auto row = shoppingCartRow();
    if (!row)
        return;
    const QPoint at = event->position().toPoint();
    const QRect price = m_priceLabel->geometry();
    const QRect arrow = m_downArrowIcon->geometry();
    if (!price.contains(at) && !arrow.contains(at))
        return;
    // The hit test above cannot decide this: hidden labels keep their geometry, so a press can
    // land on the price of an invalid line or on an arrow that is not shown.
    if (!row->goodsInfo.isValid || !row->goodsInfo.enableSwitchPrice)
        return;
    showMemberPriceOptions();
}

// Needs m_cartRow to be set; mousePressEvent checks that through shoppingCartRow.
void ECOpenBillSingleGoodsCell::showMemberPriceOptions()
{
    // A copy, so the choice is reported with the line the options were opened for, even if this
    // view is filled with another row meanwhile.
    const ECOpenBillShoppingCartSingleGoodsModel line = m_cartRow->goodsInfo;
    turnDownArrow(180);
    ECModalPresentationDataModel data;
    for (const auto &option : line.activityChooseInfo) {
        // Each option is copied too, so setting the currency sign does not write into the cart
        // row's own data.
        auto shown = std::make_shared<ECOpenBillShoppingCartGoodsActivityChooseInfoModel>(option);
        shown->currencySign = m_currencySign;
        data.dataSource.append(shown);
    }
    data.cellHeight = 50;
    data.cellClassName = QStringLiteral("ECOpenBillShoppingCartMemberPopCell");
    auto *pop = new ECModalPresentationTableViewController;
    pop->setDataModel(data);
    // The pop-up can outlast this cell, so its callback checks a guarded pointer before touching
    // it.
    QPointer<ECOpenBillSingleGoodsCell> self(this);
    pop->setViewDismissBlock([self, line](qint64 index) {
        if (!self)
            return;
        self->turnDownArrow(0);
        // The arrow turns back on any dismissal, but a negative index means nothing was chosen and
        // the cart page is not told.
        if (index < 0)
            return;
        UIResponder_Callback::performOperationWithCallbackControllers(
            self, {QStringLiteral("ECOpenBillShoppingCartViewController")},
            {{QStringLiteral("type"), QStringLiteral("checkMemberPrice")},
             {QStringLiteral("index"), index},
             {QStringLiteral("model"), QVariant::fromValue(line)}});
    });
    // Shown over the page that holds the row.
    QWidget *page = parentWidget();
    // Climbs from the cell to the nearest ancestor that is a view controller. If there is none,
    // the pop-up is shown on its own.
    while (page && !UIResponder_Callback::isViewController(page))
        page = page->parentWidget();
    if (page)
        pop->showFromParentVc(page);
    else
        pop->show();
}

#include "moc_ECOpenBillSingleGoodsCell.cpp"
