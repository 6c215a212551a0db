/*
 * Shows a bottom sheet where one SKU is chosen value by value, then either adds it to the cart or
 * hands it to a callback, as m_isOnlySelected decides. A factory stores its callback and calls
 * setupModel(), which puts the view model in place before the view loads. A tap on a value passes
 * through reloadDatasWithInfosModel() to the view model, whose change signal makes settingDatas()
 * redraw the head; the rows are then refilled and laid out again. Keyboard lift, slide offset and
 * window size meet in placeViews(), which turns them into the sheet's position.
 */
#include "ECOpenBillGoodsSkuPopController.h"

#include "ECOpenBillGoodsSingleton.h"
#include "ECGoodsStepper.h"
#include "ECOpenBillSheetSlide.h"
#include "ECOpenBillStyle.h"
#include "ECSelectSkuCell.h"
#include "PZImageView.h"
#include "PZIphoneAdaptation.h"
#include "PZViewAnimation.h"
#include "QNSVP.h"
#include "SoftKeyboard.h"
#include "UIImageView_ECExtension.h"
#include "UIView_PZ.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <cmath>

namespace {
constexpr const char *kSkuPopAccentId = "kMain_one";
constexpr const char *kSkuPopTextId = "kMain_two";
using ECOpenBillStyle::kSkuPopWhiteHex;
constexpr const char *kSkuPopGreyId = "kMain_three";
// Heights of the sheet's fixed parts. In add mode they sum to 110 + 50 + 64 = 224, in confirm
// mode, without the footer, to 174; placeViews() gives the rows what is left.
constexpr int kSkuPopHeadHeight = 110;
constexpr int kSkuPopImageSide = 80;
constexpr int kSkuPopFooterHeight = 50;
constexpr int kSkuPopButtonArea = 64;
constexpr int kSkuPopMargin = 15;
} // namespace

ECOpenBillGoodsSkuPopController::ECOpenBillGoodsSkuPopController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

void ECOpenBillGoodsSkuPopController::setupModel(std::shared_ptr<ECSkuSelectSumModel> skuModel, qint64 goodsId,
                                                 bool onlySelected)
{
    m_isOnlySelected = onlySelected;
    m_viewModel = ECOpenBillGoodsSkuPopViewModel::viewModelWithVC(this);
    // A null model is replaced by an empty one, so the code below can dereference skuModel without
    // a check; the sheet then has no rows.
    m_viewModel->skuModel = skuModel ? std::move(skuModel) : std::make_shared<ECSkuSelectSumModel>();
    m_viewModel->goodsId = goodsId;
    // The choice starts empty every time the pop-up opens.
    for (ECSkuSelectSkuInfosModel &row : m_viewModel->skuModel->skuInfos) {
        // In add mode the model is shared with the caller, so marks left by an earlier pop-up on
        // the same model would still grey out values here.
        for (ECSkuSelectAttrValueListModel &value : row.attrValueList)
            value.disable = false;
    }
    // Has to come last: loading the view runs viewDidLoad(), which reads the mode and the model
    // set above.
    loadViewIfNeeded();
}

ECOpenBillGoodsSkuPopController *ECOpenBillGoodsSkuPopController::loadECOpenBillGoodsSkuPopControllerWithSkuModel(
    std::shared_ptr<ECSkuSelectSumModel> skuModel, qint64 goodsId, std::function<void()> filterWillDisappearBlock)
{
    auto *pop = new ECOpenBillGoodsSkuPopController;
    pop->m_filterWillDisappear = std::move(filterWillDisappearBlock);
    // The model is shared, not copied, so the disable marks and the lowered stock written while
    // the pop-up is open are seen by the caller too.
    pop->setupModel(std::move(skuModel), goodsId, false);
    return pop;
}

ECOpenBillGoodsSkuPopController *
ECOpenBillGoodsSkuPopController::loadSkuPopControllerWithSkuModel(const ECSkuSelectSumModel &skuModel,
                                                                  ClickButtonBlock clickButtonBlock)
{
    auto *pop = new ECOpenBillGoodsSkuPopController;
    pop->m_didClickBtnBlock = std::move(clickButtonBlock);
    // Works on its own copy, so the caller's model keeps its marks and stock. The goods id 0 is
    // not used for an add, because addCartEvent() returns before the cart call in this mode.
    pop->setupModel(std::make_shared<ECSkuSelectSumModel>(skuModel), 0, true);
    return pop;
}

void ECOpenBillGoodsSkuPopController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    if (!m_viewModel)
        return; // built by setupModel(), which loads the view once the model is in place
    m_skuView = new QWidget(this);
    m_skuView->setObjectName(QStringLiteral("skuView"));
    ECOpenBillStyle::setBackground(m_skuView, ECOpenBillStyle::hex(kSkuPopWhiteHex));
    m_sheetSlide = new ECOpenBillSheetSlide(this, [this] { placeViews(); });
    // The quantity field's keyboard lifts the sheet, leaving its lowest 100 points (and the
    // home-indicator area) behind the keyboard.
    platform::SoftKeyboard *keyboard = platform::SoftKeyboard::shared();
    // With a keyboard of 300 the sheet rises by 300 - 100 = 200, or by 300 - 134 = 166 where the
    // home-indicator area counts. A keyboard lower than the covered part gives 0 rather than
    // pushing the sheet down.
    connect(keyboard, &platform::SoftKeyboard::keyboardWillShow, this, [this](double height, double duration) {
        const double covered = (PZIphoneAdaptation::isIPhoneX() ? 34 : 0) + 60 + 40;
        liftSheetTo(qMax(0.0, height - covered), duration);
    });
    connect(keyboard, &platform::SoftKeyboard::keyboardWillHide, this,
            [this](double duration) { liftSheetTo(0, duration); });
    m_goodsImageView = new PZImageView(m_skuView);
    m_goodsName = new QLabel(m_skuView);
    m_goodsName->setObjectName(QStringLiteral("skuPopGoodsName"));
    m_goodsName->setFont(ECOpenBillStyle::systemFont(15, true));
    m_goodsName->setWordWrap(true);
    ECOpenBillStyle::setTextColor(m_goodsName, ECOpenBillStyle::theme(kSkuPopTextId));
    m_goodsPrice = new QLabel(m_skuView);
    m_goodsPrice->setObjectName(QStringLiteral("skuPopGoodsPrice"));
    m_goodsPrice->setFont(ECOpenBillStyle::systemFont(16, true));
    ECOpenBillStyle::setTextColor(m_goodsPrice, ECOpenBillStyle::theme(kSkuPopAccentId));
    m_stockNumLabel = new QLabel(m_skuView);
    m_stockNumLabel->setObjectName(QStringLiteral("skuPopStock"));
    m_stockNumLabel->setFont(ECOpenBillStyle::systemFont(12));
    ECOpenBillStyle::setTextColor(m_stockNumLabel, ECOpenBillStyle::theme(kSkuPopGreyId));

    m_tableView = new QScrollArea(m_skuView);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rowsHost = new QWidget;
    ECOpenBillStyle::setBackground(m_rowsHost, ECOpenBillStyle::hex(kSkuPopWhiteHex));
    m_tableView->setWidget(m_rowsHost);
    // The rows are placed by hand without a layout, so placeViews() sizes the host itself. A
    // resizable widget would be fitted to the viewport, and rows beyond it could not be scrolled
    // to.
    m_tableView->setWidgetResizable(false);

    m_footerView = new QWidget(m_skuView);
    auto *quantityTitle = new QLabel(QStringLiteral("购买数量"), m_footerView);
    quantityTitle->setFont(ECOpenBillStyle::systemFont(14, true));
    ECOpenBillStyle::setTextColor(quantityTitle, ECOpenBillStyle::theme(kSkuPopTextId));
    quantityTitle->setGeometry(kSkuPopMargin, 0, 120, kSkuPopFooterHeight);
    m_stepperView = new ECGoodsStepper(m_footerView);
    m_stepperView->setStepperStyle(1);

    m_bottomBtn = new QPushButton(QStringLiteral("加入购物车"), m_skuView);
    m_bottomBtn->setObjectName(QStringLiteral("skuPopBottomButton"));
    m_bottomBtn->setFont(ECOpenBillStyle::systemFont(16, true));
    m_bottomBtn->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:20px;}")
                                   .arg(ECOpenBillStyle::theme(kSkuPopAccentId).name(),
                                        ECOpenBillStyle::hex(kSkuPopWhiteHex).name()));
    connect(m_bottomBtn, &QPushButton::clicked, this, [this] { addCartEvent(); });

    QPointer<ECOpenBillGoodsSkuPopController> self(this);
    // The head is drawn before the first evaluation of the choice: the goods' stock total (with
    // the combination-buy lowering) comes before any SKU's stock text.
    settingDatas();
    // Connected before defautlSettings() runs the first evaluation, so a SKU that is already
    // settled there reaches the head as well.
    connect(m_viewModel.get(), &ECOpenBillGoodsSkuPopViewModel::selectedSkuModelChanged, this, [self] {
        if (self)
            self->settingDatas();
    });
    defautlSettings();
}

void ECOpenBillGoodsSkuPopController::defautlSettings()
{
    if (m_isOnlySelected) {
        m_bottomBtn->setText(QStringLiteral("确定"));
        m_footerView->hide();
    }
    m_stepperView->setMinimumValue(1);
    m_stepperView->setValue(1);
    // Takes the proposed number as it is; the lower bound is the minimum of 1 set above.
    m_stepperView->setStepperValueWillChangeBlock([](ECGoodsStepper *stepper, qint64, qint64 proposed) {
        stepper->setValue(proposed);
    });
    const QList<ECSkuSelectSkuInfosModel> &infos = m_viewModel->skuModel->skuInfos;
    // One cell per attribute, created once in the order of skuInfos. Later choices refill these
    // cells, so a cell's place in m_rows must keep matching its attribute's index.
    for (qsizetype i = 0; i < infos.size(); ++i) {
        auto *row = new ECSelectSkuCell(m_rowsHost);
        QPointer<ECOpenBillGoodsSkuPopController> self(this);
        row->setDidSelectSkuItem([self](qsizetype rowIndex, qsizetype valueIndex) {
            if (self)
                self->reloadDatasWithInfosModel(rowIndex, valueIndex);
        });
        m_rows.append(row);
    }
    // The pair -1, -1 stands for no tapped value: it marks the unavailable values, fills the new
    // rows and lays out the sheet for the first time.
    reloadDatasWithInfosModel(-1, -1);
}

void ECOpenBillGoodsSkuPopController::settingDatas()
{
    ECSkuSelectSumModel &goods = *m_viewModel->skuModel;
    m_goodsName->setText(goods.title);
    // With a chosen SKU the head shows that SKU's image, price and stock; without one it shows the
    // goods' default image, price range and stock total. A SKU without an image of its own keeps
    // the goods' image.
    if (const std::optional<ECSkuSelectSkuValueVosModel> &sku = m_viewModel->selectedSkuModel()) {
        m_headImageUrl = sku->imageUrl.isEmpty() ? goods.defaultImageUrl : sku->imageUrl;
        m_goodsPrice->setText(sku->adaptSalePrice(ECOpenBillGoodsSingleton::runningCurrencySign()));
        m_stockNumLabel->setText(sku->stockDesc());
    } else {
        m_headImageUrl = goods.defaultImageUrl;
        m_goodsPrice->setText(goods.appShowPrice(ECOpenBillGoodsSingleton::runningCurrencySign()));
        m_stockNumLabel->setText(goods.allSkuStockDesc());
    }
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsImageView, m_headImageUrl);
}

void ECOpenBillGoodsSkuPopController::reloadDatasWithInfosModel(qsizetype rowIndex, qsizetype valueIndex)
{
    // The view model must take in the tap first, since the fill below reads the disable marks and
    // the selectedMap that it updates.
    m_viewModel->checkDisableWithSkuInfoModel(rowIndex, valueIndex);
    // Any change of the choice puts the quantity back to 1, so a number entered for the former SKU
    // is not carried over.
    m_stepperView->setValue(1);
    const QList<ECSkuSelectSkuInfosModel> &infos = m_viewModel->skuModel->skuInfos;
    for (qsizetype i = 0; i < m_rows.size() && i < infos.size(); ++i)
        m_rows.at(i)->fill(infos.at(i), i, m_viewModel->selectedMap);
    placeViews();
}

void ECOpenBillGoodsSkuPopController::addCartEvent()
{
    if (m_isOnlySelected) {
        // An incomplete choice names no SKU: the suit page would price a goods nobody chose.
        if (!m_viewModel->isChoiceComplete() || !m_viewModel->selectedSkuModel()) {
            QNSVP::showSVPWithType(2, QStringLiteral("请选择规格"), 2.0, true, nullptr);
            return;
        }
        // The SKU and its value texts are copied out before the callback runs, so they hold
        // whatever the callback does to the view model.
        const ECSkuSelectSkuValueVosModel sku = *m_viewModel->selectedSkuModel();
        const QStringList values = m_viewModel->selectedItemVals;
        if (m_didClickBtnBlock)
            m_didClickBtnBlock(sku, values);
        dismiss();
        return;
    }
    if (m_adding)
        return; // one add at a time: a second tap would add the pieces twice
    m_adding = true;
    UIView_PZ::showLoading(this);
    QPointer<ECOpenBillGoodsSkuPopController> self(this);
    // Only the quantity is passed, because the choice itself lives in the view model. The answer
    // may come after the pop-up is gone, hence the guarded pointer. On failure the sheet stays
    // open with m_adding cleared, so the user can try again.
    m_viewModel->addGoodsToShoppingCartWithNum(m_stepperView->value(), [self](bool ok) {
        if (!self)
            return;
        self->m_adding = false;
        UIView_PZ::hideLoading(self);
        if (ok)
            self->dismiss();
    });
}

void ECOpenBillGoodsSkuPopController::dismissWithCompletion(Completion completion)
{
    // Runs before the base class closes the page, and only while the pop-up is presented; a call
    // at another time goes straight to the base class.
    if (isPresented() && m_filterWillDisappear)
        m_filterWillDisappear();
    ECModalPresentationViewController::dismissWithCompletion(std::move(completion));
}

void ECOpenBillGoodsSkuPopController::viewWillAppear()
{
    ECModalPresentationViewController::viewWillAppear();
    // The slide object exists only once viewDidLoad() has built the sheet. Its steps call
    // placeViews(), which reads the current offset.
    if (m_sheetSlide)
        m_sheetSlide->slideIn();
}

void ECOpenBillGoodsSkuPopController::viewWillDisappear()
{
    ECModalPresentationViewController::viewWillDisappear();
    if (m_sheetSlide)
        m_sheetSlide->slideOut();
}

void ECOpenBillGoodsSkuPopController::liftSheetTo(double lift, double duration)
{
    // Starts from the lift reached so far, so a keyboard that hides while the sheet is still
    // rising turns it round without a jump.
    const double from = m_keyboardLift;
    // Each new movement outdates the earlier ticket, and the older animation's remaining steps
    // then do nothing. Otherwise two animations would write m_keyboardLift in turn.
    const QNLatestRequest::Ticket generation = m_keyboardRequests.next();
    QPointer<ECOpenBillGoodsSkuPopController> self(this);
    PZViewAnimation::animate(this, duration, [self, from, lift, generation](double t) {
        if (!self || !generation.isLatest())
            return;
        // Linear between the two ends: from 200 to 0, a t of 0.25 gives 150.
        self->m_keyboardLift = from + (lift - from) * t;
        self->placeViews();
    });
}

void ECOpenBillGoodsSkuPopController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    placeViews();
}

void ECOpenBillGoodsSkuPopController::placeViews()
{
    // A resize can arrive before viewDidLoad() has built the sheet.
    if (!m_skuView)
        return;
    const int w = width();
    int rowsHeight = 0;
    for (ECSelectSkuCell *row : std::as_const(m_rows)) {
        row->move(0, rowsHeight);
        // Each row reports the height it needs at this width, and the next row starts there; the
        // sum is the full scrollable height.
        rowsHeight += row->layoutForWidth(w);
    }
    m_rowsHost->resize(w, rowsHeight);
    const int footer = m_isOnlySelected ? 0 : kSkuPopFooterHeight;
    const int fixed = kSkuPopHeadHeight + footer + kSkuPopButtonArea;
    // The sheet takes at most 70 % of the window; the rows scroll beyond that.
    const int maxHeight = height() / 10 * 7;
    // In a window 800 high the limit is 560, which leaves 336 for the rows in add mode: rows of
    // 500 scroll within 336, rows of 200 get their full 200. The lower bound of 0 matters in very
    // low windows, where the fixed parts alone exceed the limit.
    const int tableHeight = qMax(0, qMin(rowsHeight, maxHeight - fixed));
    const int sheetHeight = fixed + tableHeight;
    // Below its place by the slide's share of the 70 % limit while it slides in or out.
    m_skuView->setGeometry(0, height() - sheetHeight + m_sheetSlide->offset(maxHeight) - int(std::lround(m_keyboardLift)),
                           w, sheetHeight);
    m_goodsImageView->setGeometry(kSkuPopMargin, kSkuPopMargin, kSkuPopImageSide, kSkuPopImageSide);
    const int textX = kSkuPopMargin * 2 + kSkuPopImageSide;
    const int textW = qMax(0, w - textX - kSkuPopMargin);
    m_goodsName->setGeometry(textX, kSkuPopMargin, textW, 40);
    m_goodsPrice->setGeometry(textX, kSkuPopMargin + 42, textW, 22);
    m_stockNumLabel->setGeometry(textX, kSkuPopMargin + 64, textW, 18);
    m_tableView->setGeometry(0, kSkuPopHeadHeight, w, tableHeight);
    m_footerView->setGeometry(0, kSkuPopHeadHeight + tableHeight, w, footer);
    m_stepperView->setGeometry(w - kSkuPopMargin - 120, (kSkuPopFooterHeight - 24) / 2, 120, 24);
    // Starts 12 below the top of the 64-high button area and is 40 high, which leaves 12 under it.
    m_bottomBtn->setGeometry(kSkuPopMargin, sheetHeight - kSkuPopButtonArea + 12, qMax(0, w - 2 * kSkuPopMargin), 40);
}

#include "moc_ECOpenBillGoodsSkuPopController.cpp"
