/*
 * Draws one reusable row as a white card and turns its button taps into a callback message.
 * dataFill is the way in: it stores the model, writes the labels, picks the refund area's measures
 * and has createButtomView rebuild the button bar. Both finish in layoutViews, which places the
 * children by hand from the label texts, the two refund measures and m_barInstalled. currencySign
 * is read during dataFill, while status and types are read at the tap, so each must be current by
 * then.
 */
#include "ECRightsHandleTableViewCell.h"

#include "PZImageView.h"
#include "QNGeneralButtonsView.h"
#include "QNString.h"
#include "QNStylePalette.h"
#include "UIImageView_ECExtension.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
// The parent owns the label; hexColor is written without the leading mark.
QLabel *rlCellLabel(QWidget *parent, const char *hexColor, double size = ECRightsListStyle::kFontSize)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(ECRightsListStyle::systemFont(size));
    ECRightsListStyle::setTextColor(label, ECRightsListStyle::hex(hexColor));
    return label;
}
} // namespace

ECRightsHandleTableViewCell::ECRightsHandleTableViewCell(CellStyle style, const QString &reuseIdentifier,
                                                         QWidget *parent)
    : ECRightsRowCell(style, reuseIdentifier, parent)
{
    buildViews();
}

ECRightsHandleTableViewCell::~ECRightsHandleTableViewCell() = default;

ECRightsHandleTableViewCell *ECRightsHandleTableViewCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECRightsHandleTableViewCell>(tableView);
}

// Runs once per cell. layoutViews dereferences nearly every child made here, so it may only be
// called after the last of them exists.
void ECRightsHandleTableViewCell::buildViews()
{
    using namespace ECRightsListStyle;
    setShowsSeparator(false);
    QWidget *content = contentView();
    QNStylePalette::setBackground(this, hex(kSpacerHex), {QPalette::Button});
    QNStylePalette::setBackground(content, hex(kSpacerHex), {QPalette::Button});

    // Everything below the gap sits on one white card.
    auto *card = new QWidget(content);
    card->setObjectName(QStringLiteral("rightsCard"));
    card->setAutoFillBackground(true);
    QNStylePalette::setBackground(card, theme(kMainWhiteId), {QPalette::Button});
    card->lower();
    // Plain-text labels ignore mouse presses, which then travel up to the card, so one filter here
    // also sees presses made on them.
    card->installEventFilter(this);

    m_rightsTypeLabel = rlCellLabel(card, kTitleHex, kHeadFontSize);
    m_rightsTypeLabel->setObjectName(QStringLiteral("rightsTypeLabel"));
    m_rightsStyleLabel = rlCellLabel(card, kTitleHex, kHeadFontSize);
    m_rightsStyleLabel->setObjectName(QStringLiteral("rightsStyleLabel"));
    m_rightsStyleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Replaces the title colour that rlCellLabel has just set.
    setTextColor(m_rightsStyleLabel, theme(kMainOneId));

    m_rightsGoodsView = new QWidget(card);
    m_rightsGoodsView->setObjectName(QStringLiteral("rightsGoodsView"));
    m_rightsGoodsView->setAutoFillBackground(true);
    QNStylePalette::setBackground(m_rightsGoodsView, hex(kGoodsBlockHex), {QPalette::Button});
    m_rightsImageView = new PZImageView(m_rightsGoodsView);
    m_rightsImageView->setObjectName(QStringLiteral("rightsImageView"));
    m_rightsGoodsTitleLabel = rlCellLabel(m_rightsGoodsView, kTitleHex);
    m_rightsGoodsTitleLabel->setObjectName(QStringLiteral("rightsGoodsTitleLabel"));
    m_rightsGoodsDescLabel = rlCellLabel(m_rightsGoodsView, kSubTextHex);
    m_rightsGoodsDescLabel->setObjectName(QStringLiteral("rightsGoodsDescLabel"));
    m_rightsGoodsNumLabel = rlCellLabel(m_rightsGoodsView, kSubTextHex);
    m_rightsGoodsNumLabel->setObjectName(QStringLiteral("rightsGoodsNumLabel"));
    m_rightsGoodsNumLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_givenLabel = rlCellLabel(m_rightsGoodsView, kSubTextHex);
    m_givenLabel->setObjectName(QStringLiteral("givenLabel"));

    m_priceView = new QWidget(card);
    m_rightsGoodsDesLabel = rlCellLabel(m_priceView, kSubTextHex);
    m_rightsGoodsDesLabel->setObjectName(QStringLiteral("rightsGoodsDesLabel"));
    m_rightsGoodsDesLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rightsPriceTextLabel = rlCellLabel(m_priceView, kTitleHex);
    m_rightsPriceTextLabel->setObjectName(QStringLiteral("rightsPriceTextLabel"));
    m_rightsPriceTextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rightsPriceLabel = rlCellLabel(m_priceView, kTitleHex, kHeadFontSize);
    m_rightsPriceLabel->setObjectName(QStringLiteral("rightsPriceLabel"));

    m_bottomView = new QWidget(card);
    m_bottomView->setObjectName(QStringLiteral("bottomView"));
    // The bar area stays hidden until createButtomView finds operations to show.
    m_bottomView->hide();
    layoutViews();
}

// Every label is written on each call, with an empty string where the case has no value, so a
// reused row keeps no text of its former case. The cast is unchecked: the model must be an
// ECRightsModel or null.
void ECRightsHandleTableViewCell::dataFill(const QNBaseModelPtr &model)
{
    m_rightsModel = std::static_pointer_cast<ECRightsModel>(model);
    const ECRightsModel empty;
    // A null model falls back to a default-built one, so the code below needs no null checks. The
    // local named empty must live as long as this reference.
    const ECRightsModel &row = m_rightsModel ? *m_rightsModel : empty;
    // Without a type the whole label is cleared, so the caption never stands alone.
    m_rightsTypeLabel->setText(QNString::isEmpty(row.rightsTypeLabel)
                                   ? QString()
                                   : QStringLiteral("售后类型：%1").arg(row.rightsTypeLabel));
    m_rightsGoodsDesLabel->setText(row.distributionRightsStatusName());
    const bool distribution = !row.distributionRightsStatusName().isEmpty();
    // This measure and the area height below belong together: layoutViews subtracts one from the
    // other to place the refund line, so they have to switch on the same condition.
    m_rightsPriceLabelBotmCon = distribution ? ECRightsListStyle::kPriceBottomDistribution
                                             : ECRightsListStyle::kPriceBottomPlain;
    m_rightsPriceBGViewHeightCon = distribution ? ECRightsListStyle::kPriceAreaDistribution
                                                : ECRightsListStyle::kPriceAreaPlain;
    m_rightsStyleLabel->setText(row.rightsStatusName);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_rightsImageView, row.imageUrl);
    m_rightsGoodsTitleLabel->setText(row.goodTitle);
    const QString custom = row.rightsOuterCustomFieldVo.cloudCustom();
    // Custom-made text takes the place of the SKU name; the SKU name shows only when there is
    // none.
    m_rightsGoodsDescLabel->setText(QNString::isEmpty(custom) ? row.skuName : custom);
    // A quantity of 3 reads "x3"; zero leaves the label blank.
    m_rightsGoodsNumLabel->setText(row.skuNum != 0 ? QStringLiteral("x%1").arg(row.skuNum) : QString());
    m_rightsPriceTextLabel->setText(
        QStringLiteral("退款金额：%1").arg(currencySign));
    m_rightsPriceLabel->setText(QNString::formatTwoDecimals(row.refundAmount));
    m_givenLabel->setText(row.tagInfo.insteadPrice ? row.tagInfo.insteadPriceDes : QString());
    createButtomView();
    // Needed after the texts are set, because the amount's width and the status label's visibility
    // both depend on them.
    layoutViews();
}

// Works from m_rightsModel, so dataFill stores the model first. The QPointer turns null when the
// old bar is deleted, and the layout passes run before a new bar exists simply skip it.
void ECRightsHandleTableViewCell::createButtomView()
{
    // The bar is made anew for each case shown: the row is reused.
    delete m_buttonsView;
    const QList<ECRightsOperationModel> operations =
        m_rightsModel ? m_rightsModel->operationList() : QList<ECRightsOperationModel>();
    if (operations.isEmpty()) {
        hideBottomView();
        return;
    }
    // Opens the area first; the layoutViews call at the end then gives the new bar that area's
    // full size.
    showBottomView();
    m_buttonsView = makeOperationsBar(operations, m_bottomView,
                                      [this](qint64 operationType) { buttonActionWithOperationType(operationType); });
    m_buttonsView->setObjectName(QStringLiteral("rightsButtonsView"));
    m_buttonsView->show();
    layoutViews();
}

void ECRightsHandleTableViewCell::showBottomView()
{
    // layoutViews reads this flag instead of the widget's visibility, which would also be false
    // while the row itself is not on screen.
    m_barInstalled = true;
    m_bottomView->show();
    layoutViews();
}

void ECRightsHandleTableViewCell::hideBottomView()
{
    m_barInstalled = false;
    m_bottomView->hide();
    layoutViews();
}

void ECRightsHandleTableViewCell::buttonActionWithOperationType(qint64 operationType)
{
    // Two keys are easily confused: "operationType" holds the fixed action name, while the tapped
    // operation's number travels as "buttonOperationType". The cell goes as a plain QObject
    // pointer, so a receiver has to cast it back.
    const QVariantMap params{{QStringLiteral("operationType"), QStringLiteral("cellOperationAction")},
                             {QStringLiteral("buttonOperationType"), operationType},
                             {QStringLiteral("cell"), QVariant::fromValue<QObject *>(this)},
                             {QStringLiteral("status"), status},
                             {QStringLiteral("types"), types}};
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECRightsListViewController")}, params);
}

void ECRightsHandleTableViewCell::resizeEvent(QResizeEvent *event)
{
    ECRightsRowCell::resizeEvent(event);
    layoutViews();
}

// Computes every position from the current width, texts and flags, so it can be repeated at will.
// Widths under 200 are laid out as 200.
void ECRightsHandleTableViewCell::layoutViews()
{
    using namespace ECRightsListStyle;
    const int w = qMax(width(), 200);
    const int priceArea = int(m_rightsPriceBGViewHeightCon);
    // A plain case without operations gives 40 + 85 + 50 = 175; with a distribution status and a
    // bar it is 40 + 85 + 65 + 50 = 240. The gap above the card comes on top of this.
    const int cardHeight = kHeadHeight + kGoodsHeight + priceArea + (m_barInstalled ? kBarHeight : 0);
    // The card has no member of its own and is reached as the goods panel's parent, so that panel
    // must stay its direct child.
    QWidget *card = m_rightsGoodsView->parentWidget();
    card->setGeometry(0, kRowGap, w, cardHeight);

    m_rightsTypeLabel->setGeometry(kSide, 0, w / 2 - kSide, kHeadHeight);
    m_rightsStyleLabel->setGeometry(w / 2, 0, w / 2 - kSide, kHeadHeight);

    m_rightsGoodsView->setGeometry(kSide, kHeadHeight, w - 2 * kSide, kGoodsHeight);
    const int inner = m_rightsGoodsView->width();
    // Centres the picture: (85 - 65) / 2 = 10 on each side, which puts the texts at 10 * 2 + 65 =
    // 85.
    const int pad = (kGoodsHeight - kImageSide) / 2;
    m_rightsImageView->setGeometry(pad, pad, kImageSide, kImageSide);
    const int textLeft = pad * 2 + kImageSide;
    const int numWidth = 50;
    // With an inner width of 345 this leaves 345 - 85 - 50 - 10 = 200 for the texts; a very narrow
    // row still gets 40.
    const int textWidth = qMax(40, inner - textLeft - numWidth - pad);
    m_rightsGoodsTitleLabel->setGeometry(textLeft, pad, textWidth, kLineHeight);
    m_rightsGoodsNumLabel->setGeometry(inner - numWidth - pad, pad, numWidth, kLineHeight);
    m_rightsGoodsDescLabel->setGeometry(textLeft, pad + kLineHeight + 6, textWidth, kLineHeight);
    m_givenLabel->setGeometry(textLeft, pad + 2 * (kLineHeight + 6), textWidth, kLineHeight);

    m_priceView->setGeometry(0, kHeadHeight + kGoodsHeight, w, priceArea);
    // The half points are cut off: a plain area puts the refund line at 50 - 15 = 35 less the line
    // height, a distribution area at 65 - 12 = 53 less the line height. The 18 points gained make
    // room for the status above.
    const int priceTop = priceArea - int(m_rightsPriceLabelBotmCon) - kLineHeight;
    m_rightsGoodsDesLabel->setGeometry(kSide, 0, w - 2 * kSide, qMax(0, priceTop));
    m_rightsGoodsDesLabel->setVisible(!m_rightsGoodsDesLabel->text().isEmpty());
    // The amount sits right after its caption at the row's right edge.
    const int priceWidth = qMin(w / 2, m_rightsPriceLabel->fontMetrics().horizontalAdvance(m_rightsPriceLabel->text()) + 2);
    // priceWidth is the measured text plus 2 spare points, capped at half the row so that a long
    // amount cannot push out its caption.
    m_rightsPriceLabel->setGeometry(w - kSide - priceWidth, priceTop, priceWidth, kLineHeight);
    m_rightsPriceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Ends exactly where the amount begins, at w - kSide - priceWidth; being right-aligned, the
    // caption touches the amount.
    m_rightsPriceTextLabel->setGeometry(kSide, priceTop, w - 2 * kSide - priceWidth, kLineHeight);

    m_bottomView->setGeometry(0, kHeadHeight + kGoodsHeight + priceArea, w, m_barInstalled ? kBarHeight : 0);
    if (m_buttonsView)
        m_buttonsView->setGeometry(m_bottomView->rect());
}

bool ECRightsHandleTableViewCell::eventFilter(QObject *watched, QEvent *event)
{
    // The card starts inside the dead zone: its top points swallow the touch as well.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // The position is relative to the watched widget, while the dead zone is measured from the
        // row's top. With a 10-point gap, a press 5 points down the card counts as 15.
        if (widget && inDeadZone(widget->mapTo(this, mouse->position().toPoint()).y())) {
            // Accepting the event and returning true together stop it here: the card does not
            // handle it and it does not pass on to the parents.
            event->accept();
            return true;
        }
    }
    return ECRightsRowCell::eventFilter(watched, event);
}

#include "moc_ECRightsHandleTableViewCell.cpp"
