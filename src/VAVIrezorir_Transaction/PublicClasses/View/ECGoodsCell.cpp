/*
 * Builds, fills and lays out a goods line in one of two layouts, fixed when the cell is
 * constructed. A line handed to setGoodsModel() passes through setBaseModel() into dataFill(),
 * which has the view model turn it into a cell model, copies that into the views and ends in
 * layoutViews(). Positions are computed by hand from the content width and from what the fill left
 * visible, so a resize only has to run layoutViews() again. Switches on the view model must be set
 * before the fill, because the fill reads them. Taps go from the buttons through the action
 * methods to the delegate.
 */
#include "ECGoodsCell.h"

#include "ECTSPublicStyle.h"
#include "ECTagView.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr double kGoodsCellRightColumn = 90;
// Image left margin 15, image width 60 and a gap of 10 make 85; layoutViews() places the image
// with literal numbers, so the two have to change together.
constexpr double kGoodsCellTextLeft = 85;
constexpr double kGoodsCellDetailTop = 52;
// Height of the goods block before any extra line: the image ends at 10 + 60 = 70, with 10 below
// it. The footer row starts here when there is neither a warehouse line nor a message button.
constexpr double kGoodsCellBase = 80;
constexpr double kGoodsCellFooter = 40;
constexpr double kGoodsCellMarkIcon = 12;
constexpr double kGoodsCellMarkGap = 5;
constexpr double kGoodsCellMarkHeight = 20;
constexpr double kGoodsCellMarkFont = 12;

// Both palette roles are set because a push button paints its background from Button and a plain
// widget from Window; cellType() uses this on the footer button as well as on plain views.
void goodsCellFill(QWidget *view, const QColor &color)
{
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Button, color);
    view->setPalette(pal);
}

void goodsCellTextColor(QWidget *view, const QColor &color) { ECTSPublicStyle::setTextColor(view, color); }

// Vertical centring is added to whatever is passed, so `align` should carry a horizontal flag
// only.
QLabel *goodsCellLabel(QWidget *parent, double size, const QColor &color, Qt::Alignment align = Qt::AlignLeft)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(ECTSPublicStyle::systemFont(size));
    label->setAlignment(align | Qt::AlignVCenter);
    goodsCellTextColor(label, color);
    return label;
}

QPushButton *goodsCellButton(QWidget *parent, const QString &objectName)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

// The layout also picks the reuse identifier, which keeps the two kinds of cell apart in the
// table's reuse pool: a dequeued cell already has the views hidden that its layout does not use.
ECGoodsCell::ECGoodsCell(bool virtualLayout, QWidget *parent)
    : QNBaseTableViewCell(CellStyle::Default,
                          QString::fromLatin1(virtualLayout ? kVirtualGoodsIdentifier : kGoodsIdentifier), parent),
      m_virtualLayout(virtualLayout)
{
    buildViews();
}

ECGoodsCell::~ECGoodsCell() = default;

// The identifier is derived from the type exactly as in the constructor; if the two differed, a
// cell of the wrong layout could be dequeued. Without a table, or when nothing fitting is waiting,
// a parentless cell is created, and setUpCell() runs for new cells only.
ECGoodsCell *ECGoodsCell::cellFromTableView(QNTableView *tableView, qint64 modelType)
{
    const bool virtualLayout = modelType == ECGoodsCellViewModel::kVirtualGoodsType;
    const QString identifier = QString::fromLatin1(virtualLayout ? kVirtualGoodsIdentifier : kGoodsIdentifier);
    ECGoodsCell *cell = nullptr;
    if (tableView)
        cell = qobject_cast<ECGoodsCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = new ECGoodsCell(virtualLayout);
        cell->setUpCell();
    }
    cell->setModelType(modelType);
    return cell;
}

ECGoodsCell *ECGoodsCell::xibViewModelType(qint64 modelType)
{
    return new ECGoodsCell(modelType == ECGoodsCellViewModel::kVirtualGoodsType);
}

// Created on first use and owned by the cell, so the returned pointer lives no longer than the
// cell. dataFill() calls this before the fill methods, which is why they can read m_viewModel
// directly.
ECGoodsCellViewModel *ECGoodsCell::viewModel()
{
    if (!m_viewModel)
        m_viewModel = std::make_unique<ECGoodsCellViewModel>();
    return m_viewModel.get();
}

void ECGoodsCell::setDelegate(ECGoodsCellDelegate *delegate, QObject *delegateObject)
{
    // The raw pointer and the tracked object are stored separately, since the delegate interface
    // is not a QObject. m_delegateTracked remembers that an object was given, which a cleared
    // QPointer could no longer tell.
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    m_delegateTracked = delegateObject != nullptr;
}

// Once the tracked object is destroyed this answers null and taps are dropped. A delegate set
// without an object is returned as it is, so it must outlive the cell or be reset first.
ECGoodsCellDelegate *ECGoodsCell::delegate() const
{
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void ECGoodsCell::buildViews()
{
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    goodsCellFill(content, ECTSPublicStyle::hex(ECTSPublicStyle::kCellContentHex));
    const QColor grey = ECTSPublicStyle::hex(ECTSPublicStyle::kSubTextHex);
    const QColor dark = ECTSPublicStyle::hex(ECTSPublicStyle::kTitleHex);

    m_goodsImageView = new PZImageView(content);
    m_goodsImageView->setObjectName(QStringLiteral("goodsImageView"));
    m_goodsTitleView = new ECTagView(content);
    m_goodsTitleView->setAttribute(Qt::WA_TranslucentBackground);
    m_goodsTitleView->setNumberOfLines(2);

    m_goodsCountLabel = goodsCellLabel(content, 12, grey, Qt::AlignRight);
    m_goodsPriceLabel = goodsCellLabel(content, 14, dark, Qt::AlignRight);
    m_goodsIntegralLabel = goodsCellLabel(content, 12, grey, Qt::AlignRight);

    m_goodsSubCodeLabel = goodsCellLabel(content, 12, grey);
    m_goodsSKULabel = goodsCellLabel(content, 12, grey);
    m_cellWarehouselabel = goodsCellLabel(content, 12, grey);
    m_skuCombinationBtn = goodsCellButton(content, QStringLiteral("skuCombinationBtn"));
    m_skuCombinationBtn->setText(QStringLiteral("组合"));
    m_skuCombinationBtn->setFont(ECTSPublicStyle::systemFont(10));
    // arg() replaces both %1 marks, so the text and the border take the same theme colour.
    m_skuCombinationBtn->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:1px solid %1;border-radius:2px;}")
                                           .arg(ECTSPublicStyle::theme(ECTSPublicStyle::kMainOneId).name()));
    m_skuCombinationBtn->setAttribute(Qt::WA_TransparentForMouseEvents); // the tap area above takes the tap
    // Created after the badge, so it is stacked above it. It stays invisible itself and gives the
    // small badge a larger area to hit.
    m_skuCombinationActionBtn = goodsCellButton(content, QStringLiteral("skuCombinationActionBtn"));
    m_skuCombinationActionBtn->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_cellSkuMoreDownRowImage = goodsCellButton(content, QStringLiteral("cellSkuMoreDownRowImage"));
    m_cellSkuMoreDownRowImage->setIcon(
        QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_icon_arrow_gary_down")))));
    m_cellSkuMoreDownRowImage->setIconSize(QSize(16, 16));
    m_cellSkuMoreDownRowImage->hide();

    m_virtualMarkView = new QWidget(content);
    m_virtualMarkView->setObjectName(QStringLiteral("virtualMarkView"));
    m_virtualMarkView->setAttribute(Qt::WA_TranslucentBackground);

    m_goodsMessageBtn = goodsCellButton(content, QStringLiteral("goodsMessageBtn"));
    m_goodsMessageBtn->setText(QStringLiteral("查看商品留言"));
    m_goodsMessageBtn->setFont(ECTSPublicStyle::systemFont(12));
    m_goodsMessageBtn->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:1px solid %1;border-radius:3px;}")
                                         .arg(ECTSPublicStyle::theme(ECTSPublicStyle::kMainOneId).name()));
    m_goodsMessageBtn->hide();

    m_cellFooterView = goodsCellButton(content, QStringLiteral("cellFooterView"));
    m_cellFooterView->setStyleSheet(QStringLiteral("QPushButton{border:none;}"));
    m_footViewTitleLabel = goodsCellLabel(m_cellFooterView, 13, ECTSPublicStyle::theme(ECTSPublicStyle::kAssistOneId));
    m_footViewDetailLabel = goodsCellLabel(m_cellFooterView, 12, grey, Qt::AlignRight);
    m_footViewDetailLabel->setText(QStringLiteral("查看详情"));
    m_footViewArrowImageView = new QLabel(m_cellFooterView);
    m_footViewArrowImageView->setPixmap(
        QPixmap::fromImage(QNImageAsset::imageFitting(QStringLiteral("qn_cell_arrow_right"), QSize(16, 16))));
    // With the labels and the arrow transparent for the mouse, a tap anywhere on the row reaches
    // the footer button. The casts give the list a single element type, which the loop needs.
    for (QWidget *child : {static_cast<QWidget *>(m_footViewTitleLabel), static_cast<QWidget *>(m_footViewDetailLabel),
                           static_cast<QWidget *>(m_footViewArrowImageView)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_spaceView = new QWidget(content);
    m_spaceView->setObjectName(QStringLiteral("spaceView"));

    // Views of the other layout are hidden rather than left out, so every pointer is valid in both
    // layouts and layoutViews() can place them all without checks.
    if (m_virtualLayout) {
        for (QWidget *w : {static_cast<QWidget *>(m_goodsSubCodeLabel), static_cast<QWidget *>(m_goodsSKULabel),
                           static_cast<QWidget *>(m_cellWarehouselabel), static_cast<QWidget *>(m_skuCombinationBtn),
                           static_cast<QWidget *>(m_skuCombinationActionBtn)})
            w->hide();
    } else {
        m_virtualMarkView->hide();
    }

    connect(m_cellFooterView, &QPushButton::clicked, this, [this] { footViewButtonAction(); });
    connect(m_skuCombinationActionBtn, &QPushButton::clicked, this, [this] { combinationBtnAction(); });
    connect(m_cellSkuMoreDownRowImage, &QPushButton::clicked, this, [this] { customMadeAction(); });
    connect(m_goodsMessageBtn, &QPushButton::clicked, this, [this] { goodsMessageBtnAction(); });
}

void ECGoodsCell::setGoodsModel(const ECOrderGoodsModelPtr &goods)
{
    // Must come before setBaseModel(): dataFill() compares the model it receives with m_goods and
    // would not refill the view model if the new line were not stored yet.
    m_goods = goods;
    setBaseModel(goods);
}

void ECGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    ECGoodsCellViewModel *vm = viewModel();
    // Only a line handed in through setGoodsModel() refills; anything else shows what the
    // cell model already holds.
    if (model && m_goods && model.get() == m_goods.get()) {
        vm->resetCellModel();
        vm->setGoodsModel(*m_goods);
    }
    // Held by reference for the rest of the fill, so nothing below may reset the view model's cell
    // model.
    const ECGoodsCellModel &cell = vm->cellModel();
    cellType(cell.cellType);
    setIsShowRightsDetail(vm->isShowRightsDetail);
    // The footer row needs both an after-sale status and the switch; otherwise its height is 0 and
    // layoutViews() hides it.
    m_footViewHeightCon = cell.rightsStatus && vm->showBottomRight ? kGoodsCellFooter : 0;
    if (vm->showGoodsMessage) {
        const bool messages = lineHasGoodsMessage();
        m_goodsMessageBtn->setVisible(messages);
        // The two priorities swap, so one of the pair is at 1000 and the other at 200. They are
        // only reported through the getters; layoutViews() goes by the button's visibility.
        m_sepLineToMessagePriority = messages ? 1000 : 200;
        m_sepLineTopPriority = messages ? 200 : 1000;
    }
    // The fill is chosen by m_modelType, whereas the hidden views and the warehouse line depend on
    // m_virtualLayout. cellFromTableView() derives both from one type; whoever calls
    // setModelType() directly has to keep them in agreement.
    if (m_modelType == ECGoodsCellViewModel::kVirtualGoodsType)
        fillVirtual(cell);
    else
        fillOrdinary(cell);
    layoutViews();
}

bool ECGoodsCell::lineHasGoodsMessage() const
{
    return m_viewModel && m_viewModel->goodsModel && m_viewModel->goodsModel->hasGoodsMessage();
}

void ECGoodsCell::fillCommon(const ECGoodsCellModel &cell)
{
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsImageView, cell.imageURL);
    m_goodsTitleView->setUpTagList(cell.tags, cell.title);
}

void ECGoodsCell::fillPrices(const ECGoodsCellModel &cell)
{
    m_goodsIntegralLabel->setText(cell.integral);
    goodsCellTextColor(m_goodsPriceLabel, cell.priceColor);
    goodsCellTextColor(m_goodsIntegralLabel, cell.integralColor);
    m_goodsPriceLabel->setText(cell.price);
    m_footViewTitleLabel->setText(cell.rightsStatusName);
}

void ECGoodsCell::fillVirtual(const ECGoodsCellModel &cell)
{
    fillCommon(cell);
    m_goodsTitleViewConHeight = 36;
    m_goodsTitleView->setNumberOfLines(2);
    m_goodsCountLabel->setText(cell.goodsCount);
    fillPrices(cell);
    // Marks of the previous fill are removed first, as a reused cell would otherwise pile them up.
    // Only direct children are listed: deleting a mark also deletes its icon and label, so a
    // recursive list would hold dangling pointers.
    const auto marks = m_virtualMarkView->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *mark : marks)
        delete mark;
    // Types 1 to 3 produce marks; any other value, or no line at all, leaves the mark row empty.
    const qint64 type = m_viewModel->goodsModel ? m_viewModel->goodsModel->rightsServiceType : 0;
    if (type == 1) {
        virtualview(1, 0, QStringLiteral("不支持退款"));
    } else if (type == 2) {
        virtualview(2, 0, QStringLiteral("随时退"));
    } else if (type == 3) {
        // The second mark starts 10 after the right edge of the first. If the first text measures
        // 36, its label is 38 wide, the mark ends at 0 + 12 + 5 + 38 = 55 and the next one begins
        // at 65.
        const double right = virtualview(2, 0, QStringLiteral("随时退"));
        virtualview(3, right + 10, QStringLiteral("过期自动退"));
    }
    m_virtualMarkView->show();
}

void ECGoodsCell::fillOrdinary(const ECGoodsCellModel &cell)
{
    const ECGoodsCellViewModel *vm = m_viewModel.get();
    // The code line sits at 30, so with a code the title gets one line of 18 and ends at 28.
    // Without a code it may take two lines of 36, ending at 46, still above the SKU line at 52.
    const bool hasCode = !cell.skuCode.isEmpty();
    m_goodsTitleViewConHeight = hasCode ? 18 : 36;
    m_goodsTitleView->setNumberOfLines(hasCode ? 1 : 2);
    m_skuCombinationBtn->setVisible(vm->isShowskuCombination);
    m_skuCombinationActionBtn->setVisible(vm->isShowskuCombination);
    // layoutViews() adds this to 75. With the badge the SKU text starts at 130, 5 past the badge's
    // right edge at 125; without it the text starts at 85, in line with the title.
    m_goodsSKULabelLeftCon = vm->isShowskuCombination ? 55 : 10;
    m_cellSkuMoreDownRowImage->setVisible(vm->isShowsCustomMade);
    m_goodsSubCodeLabel->setVisible(hasCode);
    if (!cell.warehouseName.isEmpty()) {
        m_cellWarehouselabel->setText(cell.warehouseName);
        m_cellGoodsSepLineTopCon = 9.5;
    } else {
        // Clearing the text matters for a reused cell: layoutViews() shows the warehouse line and
        // reserves room for it whenever the label has text.
        m_cellWarehouselabel->setText(QString());
        m_cellGoodsSepLineTopCon = 0;
    }
    fillCommon(cell);
    m_goodsSubCodeLabel->setText(cell.skuCode);
    m_goodsSKULabel->setText(cell.specification);
    m_goodsCountLabel->setText(cell.goodsCount);
    fillPrices(cell);
}

// Type 1 gives a white cell with a grey gap strip below it; every other value swaps the two
// colours. The footer row takes the cell's colour.
void ECGoodsCell::cellType(quint64 type)
{
    const QColor white(Qt::white);
    const QColor grey = ECTSPublicStyle::theme(ECTSPublicStyle::kAssistSexId);
    goodsCellFill(contentView(), type == 1 ? white : grey);
    goodsCellFill(m_cellFooterView, type == 1 ? white : grey);
    goodsCellFill(m_spaceView, type == 1 ? grey : white);
}

// Only the arrow and the "查看详情" text are switched; the status name on the left stays, as does the
// row itself.
void ECGoodsCell::setIsShowRightsDetail(bool show)
{
    m_isShowRightsDetail = show;
    m_footViewArrowImageView->setVisible(show);
    m_footViewDetailLabel->setVisible(show);
}

double ECGoodsCell::widthForLabel(const QString &text, double fontSize)
{
    return QFontMetricsF(ECTSPublicStyle::systemFont(fontSize)).horizontalAdvance(text) + 2;
}

double ECGoodsCell::virtualview(qint64 type, double left, const QString &disStr)
{
    // Measured at the same font size the label below is built with; changing just one of them
    // would cut the text or leave a gap.
    const double w = widthForLabel(disStr, kGoodsCellMarkFont);
    auto *mark = new QWidget(m_virtualMarkView);
    mark->setObjectName(QStringLiteral("refundMark"));
    mark->setGeometry(QRectF(left, 0, kGoodsCellMarkIcon + kGoodsCellMarkGap + w, kGoodsCellMarkHeight).toRect());
    auto *icon = new QLabel(mark);
    icon->setObjectName(QStringLiteral("refundMarkIcon"));
    const QString image = QString::fromLatin1(type == 1 ? kExclamationImage : kCheckImage);
    // Keeps the image name readable on the label, since the pixmap does not carry it.
    icon->setProperty("imageName", image);
    icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(image, QSize(int(kGoodsCellMarkIcon), int(kGoodsCellMarkIcon)))));
    icon->setGeometry(0, 4, int(kGoodsCellMarkIcon), int(kGoodsCellMarkIcon));
    QLabel *label = goodsCellLabel(mark, kGoodsCellMarkFont, ECTSPublicStyle::theme(ECTSPublicStyle::kMainFourId));
    label->setObjectName(QStringLiteral("refundMarkLabel"));
    label->setText(disStr);
    label->setGeometry(QRectF(kGoodsCellMarkIcon + kGoodsCellMarkGap, 0, w, kGoodsCellMarkHeight).toRect());
    // A child added to a parent that is already visible stays hidden until it is shown, which is
    // the case when a displayed cell is refilled.
    mark->show();
    return left + kGoodsCellMarkIcon + kGoodsCellMarkGap + w;
}

void ECGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // Runs after the base class has handled the resize, because it reads the content view's width.
    layoutViews();
}

void ECGoodsCell::layoutViews()
{
    const double w = contentView()->width();
    const double right = w - 15 - kGoodsCellRightColumn;
    // For a width of 375, right is 375 - 15 - 90 = 270 and the text gets 270 - 10 - 85 = 175. The
    // lower bound of 0 keeps a very narrow cell from producing negative widths.
    const double textWidth = qMax(0.0, right - 10 - kGoodsCellTextLeft);
    m_goodsImageView->setGeometry(15, 10, 60, 60);
    m_goodsPriceLabel->setGeometry(QRectF(right, 10, kGoodsCellRightColumn, 18).toRect());
    m_goodsIntegralLabel->setGeometry(QRectF(right, 30, kGoodsCellRightColumn, 16).toRect());
    m_goodsCountLabel->setGeometry(QRectF(right, 50, kGoodsCellRightColumn, 16).toRect());
    m_goodsTitleView->setGeometry(QRectF(kGoodsCellTextLeft, 10, textWidth, m_goodsTitleViewConHeight).toRect());
    m_goodsSubCodeLabel->setGeometry(QRectF(kGoodsCellTextLeft, 30, textWidth, 16).toRect());
    m_skuCombinationBtn->setGeometry(QRectF(kGoodsCellTextLeft, kGoodsCellDetailTop, 40, 16).toRect());
    m_skuCombinationActionBtn->setGeometry(QRectF(kGoodsCellTextLeft - 5, kGoodsCellDetailTop - 6, 50, 28).toRect());
    const double skuLeft = kGoodsCellTextLeft - 10 + m_goodsSKULabelLeftCon;
    // isVisibleTo() is used because the cell may be laid out before it is on screen, when
    // isVisible() would be false for every child.
    const double arrow = m_cellSkuMoreDownRowImage->isVisibleTo(this) ? 24 : 0;
    const double skuAvailable = qMax(0.0, right - 10 - skuLeft - arrow);
    // The label is only as wide as its text, so that the arrow follows directly. At width 375 with
    // the arrow and no badge, 270 - 10 - 85 - 24 = 151 is available: a text of 100 puts the arrow
    // at 85 + 102 = 187, while a text of 300 is held to 151 and the arrow ends at 260, the edge of
    // the text column.
    const double skuWidth = qMin(skuAvailable, QFontMetricsF(m_goodsSKULabel->font()).horizontalAdvance(m_goodsSKULabel->text()) + 2);
    m_goodsSKULabel->setGeometry(QRectF(skuLeft, kGoodsCellDetailTop, m_goodsSKULabel->text().isEmpty() ? skuAvailable : skuWidth, 16).toRect());
    m_cellSkuMoreDownRowImage->setGeometry(QRectF(skuLeft + skuWidth, kGoodsCellDetailTop - 4, 24, 24).toRect());
    m_virtualMarkView->setGeometry(QRectF(kGoodsCellTextLeft, 50, textWidth, kGoodsCellMarkHeight).toRect());

    // Below the goods block: the warehouse line or the goods-message button, then the footer
    // row and the gap to the next line, as the measured height counts them.
    double extra = 0;
    const bool warehouse = !m_virtualLayout && !m_cellWarehouselabel->text().isEmpty();
    if (warehouse)
        m_cellWarehouselabel->setGeometry(QRectF(kGoodsCellTextLeft, 72, textWidth, 18).toRect());
    m_cellWarehouselabel->setVisible(warehouse);
    // The button takes 45 whether or not there is a warehouse line, which only moves it down from
    // 84 to 92, clear of the line's end at 90. The footer then starts at 125, against 106 with the
    // warehouse line alone.
    if (m_goodsMessageBtn->isVisibleTo(this)) {
        extra = 45;
        m_goodsMessageBtn->setGeometry(QRectF(kGoodsCellTextLeft, kGoodsCellBase + (warehouse ? 12 : 4), 100, 28).toRect());
    } else if (warehouse) {
        extra = 26;
    }
    const double footerTop = kGoodsCellBase + extra;
    m_cellFooterView->setGeometry(QRectF(0, footerTop, w, m_footViewHeightCon).toRect());
    m_cellFooterView->setVisible(m_footViewHeightCon > 0);
    m_footViewTitleLabel->setGeometry(QRectF(15, 0, w / 2, kGoodsCellFooter).toRect());
    m_footViewArrowImageView->setGeometry(QRectF(w - 31, 12, 16, 16).toRect());
    m_footViewDetailLabel->setGeometry(QRectF(w - 31 - 84, 0, 80, kGoodsCellFooter).toRect());
    // Follows the footer's height, so with no footer the strip moves up to footerTop.
    m_spaceView->setGeometry(QRectF(0, footerTop + m_footViewHeightCon, w, 2).toRect());
}

// The index path comes from the view model's cell model and may be empty, so a delegate should
// identify the line by the model it is given.
void ECGoodsCell::footViewButtonAction()
{
    if (ECGoodsCellDelegate *target = delegate())
        target->orderFooterCell(this, baseModel(), viewModel()->cellModel().indexPath);
}

// The switch is checked again here because the method is public and can be called without the
// button being visible.
void ECGoodsCell::combinationBtnAction()
{
    if (!viewModel()->isShowskuCombination)
        return;
    if (ECGoodsCellDelegate *target = delegate())
        target->orderCombinationCell(this, baseModel(), viewModel()->cellModel().indexPath);
}

void ECGoodsCell::customMadeAction()
{
    if (!viewModel()->isShowsCustomMade)
        return;
    if (ECGoodsCellDelegate *target = delegate())
        target->orderCustomMadeCell(this, baseModel(), viewModel()->cellModel().indexPath);
}

void ECGoodsCell::goodsMessageBtnAction()
{
    // Asks the line itself rather than the button, so a call for a line without messages, or
    // before any line was filled in, does nothing.
    if (!lineHasGoodsMessage())
        return;
    if (ECGoodsCellDelegate *target = delegate())
        target->orderGoodsMessageActionAtCell(this, baseModel(), viewModel()->cellModel().indexPath);
}

#include "moc_ECGoodsCell.cpp"
