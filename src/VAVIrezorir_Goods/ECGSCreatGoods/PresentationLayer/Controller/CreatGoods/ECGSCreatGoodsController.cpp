/*
 * Runs the form on which a goods item is created or edited. The values live in
 * ECGSCreatGoodsViewModel; changes are written there and then shown by update methods, which set
 * block heights and end in updateTotalheight and layoutContent. goodsId decides between a new and
 * an edited item and must be set before viewDidLoad reads it. Saving runs from doneTapped through
 * findDeliveryType to saveAction. Callbacks hold the page through a QPointer and do nothing once
 * it is gone, because uploads, requests and pushed pages can answer after it has closed.
 */
#include "ECGSCreatGoodsController.h"

#include "ECGSAttributedLabel.h"
#include "ECGSCategoryController.h"
#include "ECGSCreatGoodsStyle.h"
#include "ECGSSelectDetailImages.h"
#include "ECGSSelectImages.h"
#include "ECGSStockPricesHandOff.h"
#include "InstallAttribution.h"
#include "PZImageView.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNClock.h"
#include "QNHandOffMap.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"
#include "UIBarButtonItem_Extension.h"
#include "UIImageView_QNExtension.h"
#include "PZViewAnimation.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QEasingCurve>
#include <QScrollBar>

namespace {
constexpr double kCreatRowHeight = 50;
constexpr double kCreatStripHeight = 85;
constexpr double kCreatStockLineHeight = 34;
constexpr double kCreatEmptyDetailHeight = 65;
constexpr double kCreatGap = 10;

// Shared by every create page: the last "完成" tap and cover answer that were let through.
qint64 &creatLastDoneMs()
{
    // Half of the lowest value, so that now - last is far above the guard on the first tap and
    // still cannot overflow, as it would with the lowest value itself.
    static qint64 last = std::numeric_limits<qint64>::min() / 2;
    return last;
}

qint64 &creatLastCoverMs()
{
    // Kept apart from the time of the last "完成" tap, so choosing a cover does not hold back a
    // save.
    static qint64 last = std::numeric_limits<qint64>::min() / 2;
    return last;
}

void creatSetTextColor(QWidget *widget, const char *themeId)
{
    // Labels draw their text with WindowText and push buttons with ButtonText. Setting both lets
    // one helper serve either kind.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ECGSCreatGoodsStyle::theme(themeId));
    palette.setColor(QPalette::ButtonText, ECGSCreatGoodsStyle::theme(themeId));
    widget->setPalette(palette);
}
} // namespace

ECGSCreatGoodsController *ECGSCreatGoodsController::open(QWidget *from, const Args &args)
{
    return qnOpenPage<ECGSCreatGoodsController>(from, args);
}

ECGSCreatGoodsController::Args ECGSCreatGoodsController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    // The key is "goodsId" here, while the stock and prices page spells its own "goodsid". A name
    // in the wrong case is a different key.
    map.take("goodsId", args.goodsId);
    map.take("index", args.index);
    map.take("updatePriceStockBlock", args.updatePriceStockBlock);
    map.take("changeTheme", args.changeTheme);
    map.take("finishCallBack", args.finishCallBack);
    map.take("source", args.source);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGSCreatGoodsController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECGSCreatGoodsController::setArgs(const Args &args)
{
    goodsId = args.goodsId;
    index = args.index;
    updatePriceStockBlock = args.updatePriceStockBlock;
    changeTheme = args.changeTheme;
    finishCallBack = args.finishCallBack;
    source = args.source;
    // Arguments without a store leave the page's present one in place instead of clearing it.
    if (args.store)
        store = *args.store;
}

ECGSCreatGoodsController::ECGSCreatGoodsController(QWidget *parent) : QNBaseViewController(parent) {}

ECGSCreatGoodsController::~ECGSCreatGoodsController()
{
    // The text view is a child widget and outlives this destructor's body, as the QWidget base
    // deletes it later. Without the filter, a focus-out sent during that teardown cannot come back
    // into a page that is half gone. The pointer is tested because a page that never loaded has no
    // text view.
    if (m_titleTextView)
        m_titleTextView->removeEventFilter(this);
}

ECGSCreatGoodsViewModel *ECGSCreatGoodsController::viewModel()
{
    // Made on first use, so callers need no set order. The page holds the owning pointer; callers
    // must not delete the result.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGSCreatGoodsViewModel>(this);
    return m_viewModel.get();
}

void ECGSCreatGoodsController::toast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2.0, true, nullptr);
}

// ---- Building

QPushButton *ECGSCreatGoodsController::makeRow(const QString &title, QLabel **valueLabel, QWidget **arrow)
{
    // The value label and, when asked for, the arrow are handed back through the out parameters.
    // The title and the bottom line are not: layoutContent finds them by their object names, so
    // "rowTitle" and "rowLine" must stay the same in both places.
    auto *row = new QPushButton(m_content);
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    ECGSCreatGoodsStyle::paint(row, ECGSCreatGoodsStyle::theme("kMain_white"));
    auto *name = new QLabel(title, row);
    name->setFont(ECGSCreatGoodsStyle::font(15));
    creatSetTextColor(name, "kMain_two");
    name->setObjectName(QStringLiteral("rowTitle"));
    // Mouse events pass through the row's children to the button below. Otherwise a tap on the
    // text would not count as a tap on the row.
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *value = new QLabel(row);
    value->setFont(ECGSCreatGoodsStyle::font(14));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    creatSetTextColor(value, "kMain_three");
    value->setAttribute(Qt::WA_TransparentForMouseEvents);
    *valueLabel = value;
    if (arrow) {
        auto *mark = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("ECGS_row_arrow")), row);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        *arrow = mark;
    }
    auto *line = new QWidget(row);
    line->setObjectName(QStringLiteral("rowLine"));
    ECGSCreatGoodsStyle::paint(line, ECGSCreatGoodsStyle::theme("kAssist_seven"));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return row;
}

void ECGSCreatGoodsController::buildContent()
{
    ECGSCreatGoodsStyle::paint(this, ECGSCreatGoodsStyle::theme("kAssist_sex"));
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // layoutContent sets the size of the content. A resizable widget would be stretched by the
    // scroll area and lose that height.
    m_scroll->setWidgetResizable(false);
    // Made without a parent because setWidget below gives it to the scroll area, which then owns
    // it and everything built inside.
    m_content = new QWidget;
    ECGSCreatGoodsStyle::paint(m_content, ECGSCreatGoodsStyle::theme("kAssist_sex"));
    m_scroll->setWidget(m_content);

    // Later children lie above earlier ones. The add button is made after the cover image and gets
    // the same square, so it covers the image until updateCoverUI hides it.
    m_coverImageView = new PZImageView(m_content);
    ECGSCreatGoodsStyle::paint(m_coverImageView, ECGSCreatGoodsStyle::theme("kMain_white"));
    m_coverSelectBGView = new QPushButton(m_content);
    m_coverSelectBGView->setFlat(true);
    m_coverSelectBGView->setText(QStringLiteral("添加商品图片"));
    m_coverSelectBGView->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECGS_image_add"))));
    m_coverSelectBGView->setIconSize(QSize(30, 30));
    m_coverSelectBGView->setFont(ECGSCreatGoodsStyle::font(14));
    creatSetTextColor(m_coverSelectBGView, "kMain_three");
    ECGSCreatGoodsStyle::paint(m_coverSelectBGView, ECGSCreatGoodsStyle::theme("kMain_white"));
    connect(m_coverSelectBGView, &QPushButton::clicked, this, &ECGSCreatGoodsController::coverSelectAction);
    m_coverImageBGView = new QWidget(m_content);
    ECGSCreatGoodsStyle::paint(m_coverImageBGView, ECGSCreatGoodsStyle::theme("kMain_white"));

    m_titleView = new QWidget(m_content);
    ECGSCreatGoodsStyle::paint(m_titleView, ECGSCreatGoodsStyle::theme("kMain_white"));
    m_titleTextView = new QNPlaceholderTextView(m_titleView);
    m_titleTextView->setFont(ECGSCreatGoodsStyle::font(17));
    m_titleTextView->setFrameShape(QFrame::NoFrame);
    // The title has two faces in the same place: the text view for typing and this button, with a
    // wrapped label, for showing. initTitleHeight and titleBtnAction decide which one is visible.
    m_titleTextBtn = new QPushButton(m_titleView);
    m_titleTextBtn->setFlat(true);
    m_titleTextBtnLabel = new QLabel(m_titleTextBtn);
    m_titleTextBtnLabel->setWordWrap(true);
    m_titleTextBtnLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_titleTextBtnLabel->setFont(ECGSCreatGoodsStyle::font(17));
    creatSetTextColor(m_titleTextBtnLabel, "kMain_two");
    m_titleTextBtnLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_titleTextBtn, &QPushButton::clicked, this, &ECGSCreatGoodsController::titleBtnAction);
    m_titleStockPricesView = new QWidget(m_titleView);
    m_titlePricesLabel = new ECGSAttributedLabel(m_titleStockPricesView);
    m_titleStockLabel = new QLabel(m_titleStockPricesView);
    m_titleStockLabel->setFont(ECGSCreatGoodsStyle::font(13));
    m_titleStockLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    creatSetTextColor(m_titleStockLabel, "kMain_three");

    m_categoryRow = makeRow(QStringLiteral("商品类目"), &m_categoryLabel, &m_categoryRightArrow);
    connect(m_categoryRow, &QPushButton::clicked, this, &ECGSCreatGoodsController::categoryAction);
    // This arrow is not kept in a member. layoutContent reaches it as the PZImageView child of the
    // stock row.
    QWidget *stockArrow = nullptr;
    m_stockPricesRow = makeRow(QStringLiteral("价格库存"), &m_stockPriceLabel, &stockArrow);
    connect(m_stockPricesRow, &QPushButton::clicked, this, &ECGSCreatGoodsController::stockPriceAction);
    // The freight template is only shown: no arrow is asked for, no click is connected, and the
    // hand cursor from makeRow is taken back.
    m_freightRow = makeRow(QStringLiteral("运费模板"), &m_freightLabel, nullptr);
    m_freightRow->setCursor(Qt::ArrowCursor);

    m_detailBlock = new QWidget(m_content);
    ECGSCreatGoodsStyle::paint(m_detailBlock, ECGSCreatGoodsStyle::theme("kMain_white"));
    m_detailImageBtn = new QPushButton(QStringLiteral("添加商品详情图"), m_detailBlock);
    m_detailImageBtn->setFlat(true);
    m_detailImageBtn->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECGS_image_add"))));
    m_detailImageBtn->setFont(ECGSCreatGoodsStyle::font(14));
    creatSetTextColor(m_detailImageBtn, "kMain_three");
    connect(m_detailImageBtn, &QPushButton::clicked, this, &ECGSCreatGoodsController::addDetailImagesAction);
    m_detailImagesView = new QWidget(m_detailBlock);

    // A resize that came before the scroll area existed was skipped in resizeEvent, so the present
    // size is taken over here.
    m_scroll->setGeometry(rect());
    m_scroll->show();
}

void ECGSCreatGoodsController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    const bool edited = !goodsId.isEmpty();
    setWindowTitle(edited ? QStringLiteral("编辑商品") : QStringLiteral("新增商品"));
    // Leaving goes through the back button and its question only.
    QNNavigationViewController::setInteractivePopDisabled(this, true);
    buildContent();
    m_stockPriceLabel->setText(edited ? QStringLiteral("编辑") : QString());
    // Set before the choice at the end of this method, which reads the id from the view model and
    // not from the page.
    viewModel()->goodsid = goodsId;

    // The button's action can outlive the page, so it holds a QPointer, which turns null when the
    // page is destroyed.
    QPointer<ECGSCreatGoodsController> self(this);
    m_doneItem = UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("完成"), ECGSCreatGoodsStyle::theme("kAssist_one"),
                                                          [self](QAbstractButton *) {
                                                              if (self)
                                                                  self->doneTapped();
                                                          });
    // With the page as parent, the item is deleted together with it.
    m_doneItem->setParent(this);
    QNNavigationViewController::setRightBarButtonItem(this, m_doneItem);

    // The title: at most 60 characters, cut where the edit is made.
    m_titleTextView->addPlaceHolder(QStringLiteral("请输入商品名称 (最多60个字)"));
    m_titleTextView->setMaxLength(60);
    m_titleTextView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The focus-out event seen by eventFilter is how the page learns that typing in the title has
    // ended.
    m_titleTextView->installEventFilter(this);
    // This first pass lays out the empty form. For an edited item the same update methods run
    // again once its detail has arrived.
    initStockPrices();
    updateCoverUI();

    m_freightLabel->clear();
    m_categoryLabel->clear();
    m_detailImageBtn->show();
    m_detailImagesView->hide();
    initTitleHeight();
    updateDetailUI();

    // A new item needs the freight templates at once. An edited one asks for them only after its
    // detail is in.
    if (!viewModel()->goodsid.isEmpty())
        loadGoodsDetail();
    else
        findFreightTemplate();
}

void ECGSCreatGoodsController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Sent on each show event, so a page that is hidden and shown again reports another view.
    viewModel()->addGoodsPageViewPvDot(source);
}

void ECGSCreatGoodsController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has built the widgets. layoutContent has a check of
    // its own for that case.
    if (m_scroll)
        m_scroll->setGeometry(rect());
    layoutContent();
}

bool ECGSCreatGoodsController::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only watched, then passed on, so the text view still handles its own loss of
    // focus.
    if (watched == m_titleTextView && event->type() == QEvent::FocusOut)
        textViewDidEndEditing();
    return QNBaseViewController::eventFilter(watched, event);
}

void ECGSCreatGoodsController::layoutContent()
{
    if (!m_content)
        return;
    const int w = int(ECGSCreatGoodsStyle::screenWidth());
    // y is the top edge of the next block. With a width of 375 and at least one cover, the cover
    // ends at 375, the strip of 85 at 460, and the gap of 10 puts the title block at 470. Without
    // covers the strip has height 0 and the title block starts at 385.
    int y = 0;
    m_coverImageView->setGeometry(0, y, w, w);
    m_coverSelectBGView->setGeometry(0, y, w, w);
    y += w;
    m_coverImageBGView->setGeometry(0, y, w, int(m_coverImageBGViewHeight));
    // The strip is made with the first cover, so it may still be null here.
    if (m_coverImagesView)
        m_coverImagesView->setGeometry(m_coverImageBGView->rect());
    y += int(m_coverImageBGViewHeight) + int(kCreatGap);
    m_titleView->setGeometry(0, y, w, int(m_titleViewHeight));
    // The text view and the button share one rectangle, so switching between them does not move
    // the title.
    const QRect textRect(15, 12, w - 30, int(m_titleTextViewHeight));
    m_titleTextView->setGeometry(textRect);
    m_titleTextBtn->setGeometry(textRect);
    m_titleTextBtnLabel->setGeometry(m_titleTextBtn->rect().adjusted(4, 4, -4, -4));
    // QRect::bottom is top + height - 1. For a text height of 48 the price line starts at 12 + 48
    // - 1 + 8 = 67 and ends at 101, inside a title block of 124.
    m_titleStockPricesView->setGeometry(15, textRect.bottom() + 8, w - 30, int(kCreatStockLineHeight));
    m_titlePricesLabel->setGeometry(0, 0, (w - 30) * 2 / 3, int(kCreatStockLineHeight));
    m_titleStockLabel->setGeometry((w - 30) * 2 / 3, 0, (w - 30) / 3, int(kCreatStockLineHeight));
    y += int(m_titleViewHeight) + int(kCreatGap);
    for (QPushButton *row : {m_categoryRow, m_stockPricesRow, m_freightRow}) {
        const double height = row == m_categoryRow ? m_categoryHeight : row == m_stockPricesRow ? m_stockPricesViewHeight : m_freightHeight;
        row->setGeometry(0, y, w, int(height));
        if (QLabel *name = row->findChild<QLabel *>(QStringLiteral("rowTitle")))
            name->setGeometry(15, 0, 100, int(height));
        QLabel *value = row == m_categoryRow ? m_categoryLabel : row == m_stockPricesRow ? m_stockPriceLabel : m_freightLabel;
        value->setGeometry(115, 0, w - 115 - 35, int(height));
        // Null once the detail of an edited item has loaded, as the arrow is removed then.
        if (QWidget *arrow = row == m_categoryRow ? m_categoryRightArrow : nullptr)
            arrow->setGeometry(w - 30, int(height) / 2 - 8, 16, 16);
        if (row == m_stockPricesRow) {
            for (PZImageView *arrow : row->findChildren<PZImageView *>())
                arrow->setGeometry(w - 30, int(height) / 2 - 8, 16, 16);
        }
        if (QWidget *line = row->findChild<QWidget *>(QStringLiteral("rowLine")))
            line->setGeometry(15, int(height) - 1, w - 15, 1);
        y += int(height);
    }
    y += int(kCreatGap);
    m_detailBlock->setGeometry(0, y, w, int(m_detailImageHeight));
    m_detailImageBtn->setGeometry(0, 0, w, int(kCreatEmptyDetailHeight));
    m_detailImagesView->setGeometry(0, 0, w, int(m_detailImageHeight));
    y += int(m_detailImageHeight);
    // The larger of the computed total, rounded up, and the real bottom edge of the blocks is
    // used, so a total that comes out short cannot cut off the last block.
    m_content->resize(w, qMax(int(std::ceil(m_contentHeight)), y));
}

// ---- Title

void ECGSCreatGoodsController::initTitleHeight()
{
    // Measured from the text view and not from the view model, so new text must be in the view
    // before this is called. An empty title leaves the text view open for typing; any other text
    // is shown by the button.
    const QString text = m_titleTextView->toPlainText();
    const double height = ECGSCreatGoodsViewModel::getTitleHeight(text, m_titleTextView->font());
    m_titleTextViewHeight = height;
    // A text height of 48 gives a block of 90, or 124 with the price line. initStockPrices
    // computes the same sum, so the two must change together.
    m_titleViewHeight = 42 + height + (viewModel()->showStockPrices ? kCreatStockLineHeight : 0);
    // The text's offset moves there, animated, as the block grows or shrinks.
    const int offset = height > 48 ? 12 : 0;
    PZViewAnimation::scrollTo(m_titleTextView, QPoint(m_titleTextView->horizontalScrollBar()->value(), offset));
    m_titleTextView->setVisible(text.isEmpty());
    m_titleTextBtn->setVisible(!text.isEmpty());
    m_titleTextBtnLabel->setText(text);
    updateTotalheight();
}

void ECGSCreatGoodsController::titleBtnAction()
{
    // Shown before it is given the focus, because a hidden widget cannot take keyboard input. The
    // button is hidden until initTitleHeight brings it back at the end of the edit.
    m_titleTextView->show();
    m_titleTextBtn->hide();
    m_titleTextView->setFocus(Qt::MouseFocusReason);
    m_titleTextView->moveCursor(QTextCursor::End);
}

void ECGSCreatGoodsController::textViewDidEndEditing()
{
    // This is where typed text reaches the view model. saveAction reads the title from there, so
    // an edit must have ended before the checks run; endEditing sees to that.
    viewModel()->title = m_titleTextView->toPlainText();
    initTitleHeight();
}

void ECGSCreatGoodsController::endEditing()
{
    // A visible text view is being edited: its text is the title, focused or not.
    if (m_titleTextView->isVisible()) {
        // clearFocus sends the focus-out event before it returns, so in both branches the title is
        // stored by the time endEditing is done.
        if (m_titleTextView->hasFocus())
            m_titleTextView->clearFocus(); // ends through textViewDidEndEditing
        else
            textViewDidEndEditing();
    }
}

void ECGSCreatGoodsController::deresignPhoneWindow()
{
    // With the text view visible, taking the focus and dropping it again ends the edit through the
    // focus-out event, which stores the title and measures it anew.
    m_titleTextView->setFocus(Qt::OtherFocusReason);
    m_titleTextView->clearFocus();
}

// ---- Price line and heights

void ECGSCreatGoodsController::initStockPrices()
{
    // The line follows showStockPrices, which the stock page's callback sets and resetCategory
    // clears. The flag and the record are separate values, so a set flag without a record is shown
    // as a stock of 0.
    ECGSCreatGoodsViewModel *vm = viewModel();
    if (vm->showStockPrices) {
        m_titleViewHeight = 42 + m_titleTextViewHeight + kCreatStockLineHeight;
        m_titlePricesLabel->setAttributedText(vm->pricesAttr());
        m_titleStockLabel->setText(
            QStringLiteral("库存 %1 件").arg(vm->stockPricesModel ? vm->stockPricesModel->stockNum() : QStringLiteral("0")));
        m_titleStockPricesView->show();
    } else {
        m_titleViewHeight = 42 + m_titleTextViewHeight;
        m_titleStockPricesView->hide();
        m_titlePricesLabel->clear();
        m_titleStockLabel->setText(QString());
    }
    updateTotalheight();
}

void ECGSCreatGoodsController::updateTotalheight()
{
    // Adds up the block heights and lays the page out again. A method that changes one height
    // therefore only has to end with this call; the positions of all blocks below it follow.
    const double w = ECGSCreatGoodsStyle::screenWidth();
    double total = w + m_coverImageBGViewHeight + m_titleTextViewHeight + 30 + m_titleViewHeight + m_categoryHeight
        + m_stockPricesViewHeight + m_freightHeight + m_detailImageHeight;
    if (PZIphoneAdaptation::isIPhoneX())
        total += 34;
    // Rounded to single precision here; layoutContent then rounds up to whole pixels.
    m_contentHeight = double(float(total));
    layoutContent();
}

// ---- Cover images

void ECGSCreatGoodsController::addCoverImagesView()
{
    // The strip and its callbacks are set up once. Later covers only refill it through
    // setSelectImages.
    if (m_coverImagesView)
        return;
    m_coverImagesView = new ECGSSelectImages(m_coverImageBGView);
    m_coverImagesView->maxCount = 6;
    QPointer<ECGSCreatGoodsController> self(this);
    m_coverImagesView->addButtonAction = [self] {
        if (self)
            self->coverSelectAction();
    };
    m_coverImagesView->selectImagesSelectAction = [self](qint64 tapped) {
        // The index comes from the strip, so it is tested against the view model's list before it
        // is used there.
        if (!self || tapped < 0 || tapped >= self->viewModel()->coverImages.size())
            return;
        self->viewModel()->coverIndex = tapped;
        UIImageView_QNExtension::qn_setImageWithURLString(self->m_coverImageView, self->viewModel()->coverImages.at(tapped),
                                                          UIImageView_QNExtension::defaultPlaceholder());
    };
    m_coverImagesView->selectImagesDeleateAction = [self](qint64 removed) {
        if (!self)
            return;
        ECGSCreatGoodsViewModel *vm = self->viewModel();
        if (removed < 0 || removed >= vm->coverImages.size())
            return;
        // coverIndex has to follow the shorter list. With covers A, B and C and C shown large
        // (index 2), removing A gives index 1, which is still C. Removing C itself goes back to 0,
        // which is A.
        vm->coverImages.removeAt(removed);
        // The cover shown large keeps its place unless it was the one removed.
        if (removed < vm->coverIndex)
            vm->coverIndex -= 1;
        else if (removed == vm->coverIndex)
            vm->coverIndex = 0;
        self->updateCoverUI();
    };
    m_coverImagesView->setGeometry(m_coverImageBGView->rect());
    m_coverImagesView->show();
}

void ECGSCreatGoodsController::updateCoverUI()
{
    ECGSCreatGoodsViewModel *vm = viewModel();
    if (!vm->coverImages.isEmpty()) {
        // Brings a stale index back into the list before at() reads it: 5 with three covers
        // becomes 2. The upper bound is at least 0, since the list was just found not to be empty.
        vm->coverIndex = qBound<qint64>(0, vm->coverIndex, vm->coverImages.size() - 1);
        UIImageView_QNExtension::qn_setImageWithURLString(m_coverImageView, vm->coverImages.at(vm->coverIndex),
                                                          UIImageView_QNExtension::defaultPlaceholder());
        m_coverImageBGView->show();
        m_coverImageBGViewHeight = kCreatStripHeight;
        m_coverSelectBGView->hide();
        addCoverImagesView();
        m_coverImagesView->setSelectImages(vm->coverImages);
    } else {
        // Stopped before the image is cleared, so that a download still under way does not fill
        // the empty square after the last cover was removed.
        UIImageView_QNExtension::cancelImageLoad(m_coverImageView);
        m_coverImageView->setImage(QImage());
        m_coverImageBGView->hide();
        m_coverImageBGViewHeight = 0;
        m_coverSelectBGView->show();
    }
    updateTotalheight();
}

void ECGSCreatGoodsController::coverSelectAction()
{
    // A title being typed is stored first, before the choice of photos takes over.
    endEditing();
    viewModel()->imageUploader()->fromController = this;
    QPointer<ECGSCreatGoodsController> self(this);
    viewModel()->choosePhoto(false, [self](const QList<QImage> &images) {
        if (!self)
            return;
        // One answer per 0.2 s across every create page: a second one in that time is dropped.
        const qint64 now = QNClock::nowMs();
        // An answer that is dropped here uploads nothing and leaves the stored time as it was.
        if (now - creatLastCoverMs() < kCoverGuardMs)
            return;
        // Marked when the answer is accepted, before the upload. The gap is thus counted from the
        // choice and not from the end of a slow upload.
        creatLastCoverMs() = now;
        self->uploadImages(images, [self](const QStringList &urls) {
            if (!self)
                return;
            ECGSCreatGoodsViewModel *vm = self->viewModel();
            vm->coverImages.append(urls);
            // New covers go to the end and the last of them is shown large: two covers and three
            // new ones give index 4.
            vm->coverIndex = vm->coverImages.size() - 1;
            self->updateCoverUI();
            self->deresignPhoneWindow();
        });
    });
}

void ECGSCreatGoodsController::uploadImages(const QList<QImage> &images,
                                            std::function<void(const QStringList &urls)> completionBlock)
{
    // Both outcomes below hide the loading sign again. completionBlock runs on success only, after
    // the sign is gone; on failure nothing is added and this method shows no message.
    showLoading();
    QPointer<ECGSCreatGoodsController> self(this);
    viewModel()->imageUploader()->requesetUploadImages(
        images,
        [self, completionBlock](const QStringList &urls) {
            if (!self)
                return;
            self->hideLoading();
            if (completionBlock)
                completionBlock(urls);
        },
        [self](const QString &) {
            if (!self)
                return;
            self->hideLoading();
            self->deresignPhoneWindow();
        });
}

// ---- Detail images

void ECGSCreatGoodsController::addDetailImageView()
{
    // Made once, either with the first uploaded detail images or when the detail of an edited item
    // arrives, even if that item has none.
    if (m_detailImageView)
        return;
    m_detailImageView = new ECGSSelectDetailImages(QRect(0, 0, int(ECGSCreatGoodsStyle::screenWidth()), 0),
                                                   m_detailImagesView);
    QPointer<ECGSCreatGoodsController> self(this);
    m_detailImageView->detailImagesChangedAction = [self](qint64 removed) {
        if (!self)
            return;
        ECGSCreatGoodsViewModel *vm = self->viewModel();
        if (removed < 0 || removed >= vm->detailImages.size())
            return;
        // The view model's list is changed first and the view is refilled from it, so the next
        // index the view reports fits the list again.
        vm->detailImages.removeAt(removed);
        self->m_detailImageView->setDetailImages(vm->detailImages);
        self->updateDetailUI();
    };
    m_detailImageView->heightChanged = [self] {
        // updateDetailUI reads the view's height afresh and resizes the page to it.
        if (self)
            self->updateDetailUI();
    };
    m_detailImageView->choseNewImageBlock = [self] {
        if (self)
            self->addDetailImagesAction();
    };
    m_detailImageView->show();
}

void ECGSCreatGoodsController::addDetailImagesAction()
{
    endEditing();
    viewModel()->imageUploader()->fromController = this;
    QPointer<ECGSCreatGoodsController> self(this);
    // Unlike the answers for covers, these are held to no time gap.
    viewModel()->choosePhoto(true, [self](const QList<QImage> &images) {
        if (!self)
            return;
        self->uploadImages(images, [self](const QStringList &urls) {
            if (!self)
                return;
            ECGSCreatGoodsViewModel *vm = self->viewModel();
            for (const QString &url : urls) {
                auto picture = std::make_shared<ECGSCreatGoodsDetailPictureModel>();
                picture->urlStr = url;
                vm->detailImages.append(picture);
            }
            // The view has to exist before it is filled. updateDetailUI comes last because it
            // takes its height from the filled view.
            self->addDetailImageView();
            self->m_detailImageView->setDetailImages(vm->detailImages);
            self->updateDetailUI();
        });
    });
}

void ECGSCreatGoodsController::updateDetailUI()
{
    // The view is made on demand, so it is tested along with the list; without either one the
    // block shows the add button at its empty height. A filled view 500 high gives a block of 510.
    if (!viewModel()->detailImages.isEmpty() && m_detailImageView) {
        m_detailImageBtn->hide();
        m_detailImagesView->show();
        m_detailImageHeight = m_detailImageView->detailHeight + 10;
    } else {
        m_detailImageBtn->show();
        m_detailImagesView->hide();
        m_detailImageHeight = kCreatEmptyDetailHeight;
    }
    updateTotalheight();
}

// ---- Category, stock and prices

void ECGSCreatGoodsController::categoryAction()
{
    endEditing();
    // The row can still be clicked in an edited item, even after its arrow is gone, so the tap has
    // to end here.
    if (viewModel()->isEditGoods())
        return;
    auto *page = new ECGSCategoryController;
    // The view model of the first category page is kept and given to later ones, so a second visit
    // goes on from the state the first one left.
    if (!m_categoryViewModel)
        m_categoryViewModel = page->sharedViewModel();
    else
        page->setViewModel(m_categoryViewModel);
    QPointer<ECGSCreatGoodsController> self(this);
    page->categoryBlock = [self](const ECGSCategoryModelPtr &category) {
        if (!self || !category || !category->currentChildCategoryModel)
            return;
        // Choosing the present category again changes nothing. Without this test resetCategory
        // would throw away the prices and SKUs already entered.
        const ECGSCategoryModelPtr &current = self->viewModel()->currentCategoryModel;
        if (!current || current->categoryId != category->currentChildCategoryModel->categoryId)
            self->resetCategory(category);
    };
    m_categoryController = QNJumpVCViewModel::pushPage(this, page, true, QStringLiteral("ECGSCategoryController"));
}

// Both category and its currentChildCategoryModel must be set, as they are read without a test;
// categoryBlock makes sure of that.
void ECGSCreatGoodsController::resetCategory(const ECGSCategoryModelPtr &category)
{
    ECGSCreatGoodsViewModel *vm = viewModel();
    vm->currentCategoryModel = category->currentChildCategoryModel;
    m_categoryLabel->setText(QStringLiteral("%1/%2").arg(category->title, category->currentChildCategoryModel->title));
    // Attributes, SKUs, prices and stock belong to the category.
    vm->isMultiSku = false;
    // With skuList empty, saveAction refuses a new item until prices have been entered again for
    // the new category.
    vm->skuList.clear();
    vm->curSpecifications.clear();
    vm->curSkuMap.clear();
    vm->selectedSaleAttrIdList.clear();
    vm->showStockPrices = false;
    vm->stockPricesModel.reset();
    // Called after the flag and the record are cleared, because it reads them to hide the price
    // line.
    initStockPrices();
}

void ECGSCreatGoodsController::stockPriceAction()
{
    endEditing();
    ECGSCreatGoodsViewModel *vm = viewModel();
    // The category id goes to the stock page as an argument, so the page is not opened without
    // one.
    if (!vm->currentCategoryModel || vm->currentCategoryModel->categoryId.isEmpty()) {
        toast(QStringLiteral("请选择商品类目"));
        return;
    }
    if (m_stockPricesController)
        m_stockPricesController.clear();
    ECGSStockPricesArgs args;
    args.categoryId = vm->currentCategoryModel->categoryId;
    args.goodsid = goodsId;
    args.store = store;
    // The record is copied, so edits on the stock page reach this form through the callback below
    // and not before.
    if (vm->stockPricesModel)
        args.stockPricesModel = *vm->stockPricesModel;
    // With one SKU the attribute arguments keep their empty defaults, and the stock page builds no
    // combinations.
    if (vm->isMultiSku) {
        args.isMultiSku = true;
        // The ids are kept as QVariant in the view model and as qint64 in the arguments; the
        // callback converts them back.
        for (const QVariant &id : std::as_const(vm->selectedSaleAttrIdList))
            args.selectedSaleAttrIdList.append(id.toLongLong());
        args.curSkuMap = vm->curSkuMap;
        args.curSpecifications = vm->curSpecifications;
    }
    QPointer<ECGSCreatGoodsController> self(this);
    args.stockPricesBlock = [self](const ECGSStockPricesModel &summary, const QVariantList &skuList,
                                   const std::optional<QList<ECGSSpecificationsModel>> &specifications,
                                   const std::optional<QList<qint64>> &attributeIds,
                                   const std::optional<QVariantMap> &skuMap) {
        if (!self)
            return;
        ECGSCreatGoodsViewModel *model = self->viewModel();
        model->showStockPrices = true;
        model->skuList = skuList;
        // In single-SKU mode the optional values are absent. Falling back to empty ones clears
        // whatever an earlier choice of several SKUs had left.
        model->curSpecifications = specifications.value_or(QList<ECGSSpecificationsModel>());
        model->curSkuMap = skuMap.value_or(QVariantMap());
        model->selectedSaleAttrIdList.clear();
        if (attributeIds) {
            for (qint64 id : *attributeIds)
                model->selectedSaleAttrIdList.append(id);
        }
        // The mode is told by whether the ids are there, not by how many there are.
        model->isMultiSku = attributeIds.has_value();
        model->stockPricesModel = std::make_shared<ECGSStockPricesModel>(summary);
        // showStockPrices and the record are both set by now. The first call fills the price line,
        // the second measures the title block with that line in it.
        self->initStockPrices();
        self->initTitleHeight();
    };
    m_stockPricesController = QNPageEntry<ECGSStockPricesArgs>::open(this, args);
}

// ---- Saving and leaving

void ECGSCreatGoodsController::doneTapped()
{
    // loadGoodsDetail disables this view until the item has arrived, and a tap in that time must
    // not start a save.
    if (!m_doneItem->customView()->isEnabled())
        return;
    const qint64 now = QNClock::nowMs();
    // Only taps that are let through set the stored time, so a run of quick taps cannot keep
    // pushing the end of the guard away.
    if (now - creatLastDoneMs() < kDoneGuardMs)
        return;
    creatLastDoneMs() = now;
    findDeliveryType();
}

void ECGSCreatGoodsController::findDeliveryType()
{
    // For b2cGoods the lookup is skipped. In the other case saveAction waits for the delivery
    // types, and a failed lookup ends the save with its message.
    if (viewModel()->b2cGoods) {
        saveAction();
        return;
    }
    showLoading();
    QPointer<ECGSCreatGoodsController> self(this);
    viewModel()->findDeliveryTypeListSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->saveAction();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->toast(message);
        });
}

void ECGSCreatGoodsController::saveAction()
{
    // Comes before the checks so that a title still being typed is in the view model when they
    // read it.
    endEditing();
    ECGSCreatGoodsViewModel *vm = viewModel();
    // The checks stop at the first one that fails, so one tap gives one toast.
    if (vm->coverImages.isEmpty()) {
        toast(QStringLiteral("请选择商品图片"));
        return;
    }
    // Only the plain space is removed, and only for the check: the title goes out as entered.
    if (QString(vm->title).remove(QLatin1Char(' ')).isEmpty()) {
        toast(QStringLiteral("请输入商品名称"));
        return;
    }
    if (!vm->currentCategoryModel || vm->currentCategoryModel->categoryId.isEmpty()) {
        toast(QStringLiteral("请选择商品类目"));
        return;
    }
    QPointer<ECGSCreatGoodsController> self(this);
    // Shared by updating and adding. Both call showLoading first, so the failure has to hide it
    // before the toast.
    const auto failed = [self](const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        self->toast(message);
    };
    // An edited item can be saved without a visit to the stock page, so skuList is tested only
    // further down, for a new one.
    if (!goodsId.isEmpty()) {
        showLoading();
        vm->queryUpdateGoodsSuccessBlock(
            [self](const QString &) {
                if (!self)
                    return;
                self->hideLoading();
                // Called before the page leaves, while its id and index can still be read from it.
                if (self->updatePriceStockBlock)
                    self->updatePriceStockBlock(
                        QVariantMap{{QStringLiteral("goodsId"), self->goodsId}, {QStringLiteral("index"), self->index}});
                self->backVCAction(QNNavigationViewController::navigationControllerOf(self), self->changeTheme);
            },
            failed);
        return;
    }
    // For a new item the stock page's callback is what fills skuList; empty means that no prices
    // were entered since the page opened or the category last changed.
    if (vm->skuList.isEmpty()) {
        toast(QStringLiteral("请编辑库存价格"));
        return;
    }
    showLoading();
    vm->requesetAddGoodsSuccessBlock(
        [self](const QString &) {
            if (!self)
                return;
            self->hideLoading();
            if (self->finishCallBack)
                self->finishCallBack(QVariant());
            // Reported for an added item only, not for an update.
            platform::InstallAttribution::instance().reportCustomEvent(QStringLiteral("event_1"));
            self->backVCAction(QNNavigationViewController::navigationControllerOf(self), self->changeTheme);
        },
        failed);
}

void ECGSCreatGoodsController::backVCAction(QNNavigationViewController *nav, bool isPresenPush)
{
    // Leaves without asking, as after a save; navBackAction is the way that asks first. Without a
    // navigation controller nothing happens.
    if (!nav)
        return;
    if (isPresenPush)
        nav->pushDismiss();
    else
        nav->popViewControllerAnimated(true);
}

void ECGSCreatGoodsController::navBackAction(QNNavigationViewController *nav, bool isPresenPush)
{
    endEditing();
    QPointer<ECGSCreatGoodsController> self(this);
    // The answer comes later, when the page or its navigation may be gone, so both are held weakly
    // and tested. Any answer other than 1 stays on the page.
    QPointer<QNNavigationViewController> navigation(nav);
    // Asked on every back, changed or not.
    QNAlertView::ask(
        [self, navigation, isPresenPush](int answer) {
            if (answer == 1 && self && navigation)
                self->backVCAction(navigation, isPresenPush);
        },
        QString(), QStringLiteral("商品信息未保存，确定返回?"), QStringLiteral("取消"), {QStringLiteral("确认")});
}

// ---- Loading

void ECGSCreatGoodsController::loadGoodsDetail()
{
    // "完成" waits for the item: the empty form must not be saved over it.
    m_doneItem->customView()->setEnabled(false);
    // Hidden again in both outcomes below, as each of them ends the request.
    showLoading();
    QPointer<ECGSCreatGoodsController> self(this);
    viewModel()->queryGoodsDetailSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->m_doneItem->customView()->setEnabled(true);
            ECGSCreatGoodsViewModel *vm = self->viewModel();
            self->updateCoverUI();
            // Goes into the text view first, because initTitleHeight takes the title from there.
            self->m_titleTextView->setPlainText(vm->title);
            self->initTitleHeight();
            self->m_categoryLabel->setText(vm->categoryText);
            // The category of a stored goods item cannot change.
            if (self->m_categoryRightArrow) {
                // deleteLater removes the widget only when control is back in the event loop. The
                // pointer is cleared at once, so the layouts that follow right here no longer
                // touch it.
                self->m_categoryRightArrow->deleteLater();
                self->m_categoryRightArrow = nullptr;
            }
            self->initStockPrices();
            self->initTitleHeight();
            self->findFreightTemplate();
            self->findCityFreightTemplate();
            // Has to run before the next line, which uses the view without a test, also when the
            // item has no detail images.
            self->addDetailImageView();
            self->m_detailImageView->setDetailImages(vm->detailImages);
            self->updateDetailUI();
        },
        [self](const QString &message) {
            if (!self)
                return;
            // "完成" stays disabled after a failed load, so the empty form cannot be saved over the
            // stored item.
            self->hideLoading();
            self->toast(message);
        });
}

void ECGSCreatGoodsController::findFreightTemplate()
{
    showLoading();
    QPointer<ECGSCreatGoodsController> self(this);
    viewModel()->findFreightTemplateListSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            const auto &chosen = self->viewModel()->freightTemplateItemModel;
            // Without a chosen template the row is left empty.
            self->m_freightLabel->setText(chosen ? chosen->templateName : QString());
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->toast(message);
        });
}

void ECGSCreatGoodsController::findCityFreightTemplate()
{
    QPointer<ECGSCreatGoodsController> self(this);
    // Runs quietly beside the freight templates: it shows no loading sign of its own and no
    // message on failure, and it passes no action for success.
    viewModel()->findCityFreightTemplateListSuccessBlock(nullptr, [self](const QString &) {
        if (self)
            self->hideLoading();
    });
}

ECGSSelectImages *ECGSCreatGoodsController::coverImagesView()
{
    // Null until addCoverImagesView has run, which is when the first cover is shown.
    return m_coverImagesView;
}

ECGSSelectDetailImages *ECGSCreatGoodsController::detailImageView()
{
    // Null until detail images were uploaded or the detail of an edited item has arrived.
    return m_detailImageView;
}

#include "moc_ECGSCreatGoodsController.cpp"
