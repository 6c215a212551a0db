/*
 * Turns a scanned or typed code into goods in the cart. Both ways meet in lookUp(), which stops
 * the camera and queries; one match is shown in the card and added at once, several open the
 * pop-up, whose choice follows the same path. m_adding lets one add run at a time, and a code
 * arriving meanwhile waits in m_pendingCode until the add answers. The camera starts again through
 * reScan(), so each way out of a lookup has to reach it or start another lookup. Callbacks hold
 * guarded pointers, as the page may close first.
 */
#include "ECOpenBillScanGoodsCodeViewController.h"
#include "QNRoundedBox.h"

#include "QNPageOpen.h"

#include "ECGoodsStepper.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillScanGoodsCodePopController.h"
#include "ECOpenBillScanGoodsCodeViewModel.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECOpenBillStyle.h"
#include "ECShoppingCartAnimation.h"
#include "QNAlertView.h"
#include "QNBadgeView.h"
#include "QNButton.h"
#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "QNSVP.h"
#include "ScanSound.h"

#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QPointer>

#include <utility>

ECOpenBillScanGoodsCodeViewController *ECOpenBillScanGoodsCodeViewController::open(QWidget *from, const Args &args,
                                                                                   bool animated)
{
    return qnOpenPage<ECOpenBillScanGoodsCodeViewController>(from, args, animated);
}

ECOpenBillScanGoodsCodeViewController::ECOpenBillScanGoodsCodeViewController(QWidget *parent)
    : ECScanGoodsCodeViewController(parent)
{
}

// The pop-up is closed along with the page, since its choice would have no page left to act on.
ECOpenBillScanGoodsCodeViewController::~ECOpenBillScanGoodsCodeViewController()
{
    if (m_goodsPopController)
        m_goodsPopController->dismiss();
}

// Created at first use and kept, so each caller shares the same code, goods list and current
// goods.
ECOpenBillScanGoodsCodeViewModel *ECOpenBillScanGoodsCodeViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOpenBillScanGoodsCodeViewModel>(this);
    return m_viewModel.get();
}

void ECOpenBillScanGoodsCodeViewController::viewDidLoad()
{
    ECScanGoodsCodeViewController::viewDidLoad();
    m_cartView = ECOpenBillMiniShoppingCart::addInstanceToViewController(this);
}

void ECOpenBillScanGoodsCodeViewController::resizeEvent(QResizeEvent *event)
{
    ECScanGoodsCodeViewController::resizeEvent(event);
    placeCard();
}

// The sound marks a camera scan only; a typed code goes to lookUp() without it.
void ECOpenBillScanGoodsCodeViewController::scanResultWithCode(const QString &code)
{
    platform::ScanSound::shared()->play();
    lookUp(code);
}

void ECOpenBillScanGoodsCodeViewController::searchAction()
{
    if (searchTextField())
        lookUp(searchTextField()->text());
}

void ECOpenBillScanGoodsCodeViewController::lookUp(const QString &code)
{
    // A typed code pauses the camera too, so no scan starts a second lookup or add meanwhile.
    stopScan();
    // One add at a time: a second code would race the first for the same cart lines.
    if (m_adding) {
        // Only the newest waiting code is kept. This also covers an add started from the stepper,
        // during which the camera may still be running.
        m_pendingCode = code;
        return;
    }
    viewModel()->skuBarCode = code;
    queryBarGoods();
}

void ECOpenBillScanGoodsCodeViewController::queryBarGoods()
{
    // A pop-up from the previous code would offer goods that no longer belong to the current one.
    if (m_goodsPopController) {
        m_goodsPopController->dismiss();
        m_goodsPopController = nullptr;
    }
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    showLoading();
    QPointer<ECOpenBillScanGoodsCodeViewController> self(this);
    viewModel()->queryBarGoods([self](ECOpenBillScanGoodsCodeViewModel::Outcome outcome, const QString &message) {
        if (!self)
            return;
        using Outcome = ECOpenBillScanGoodsCodeViewModel::Outcome;
        switch (outcome) {
        case Outcome::Single:
            self->hideLoading();
            // The card comes before the add, which takes the plus button from it as the start of
            // the flying animation.
            self->showSingleGoodsView();
            // The camera restarts when the add has answered.
            self->addSingleGoodsToCartWithPreValue(0, 1);
            break;
        case Outcome::Several:
            self->hideLoading();
            self->popGoodsListView();
            // Scanning goes on behind the pop-up; a further code closes it at the start of the
            // next query.
            self->reScan();
            break;
        case Outcome::None:
            QNSVP::showSVPWithType(1, QStringLiteral("未查找到该条码对应的商品"), 2, true, {});
            self->reScan();
            break;
        case Outcome::Failed:
            // The camera stays off until the alert is answered, so no new lookup starts from a
            // scan behind it.
            self->scanShowErrorWithMessage(message);
            break;
        }
    });
}

void ECOpenBillScanGoodsCodeViewController::scanShowErrorWithMessage(const QString &message)
{
    hideLoading();
    QPointer<ECOpenBillScanGoodsCodeViewController> self(this);
    QNAlertView::ask(
        [self](int) {
            if (self)
                self->reScan();
        },
        QString(), message, QString(), {QStringLiteral("确定")});
}

void ECOpenBillScanGoodsCodeViewController::reScan()
{
    hideLoading();
    startScan();
}

void ECOpenBillScanGoodsCodeViewController::popGoodsListView()
{
    const QList<ECSelectedGoodsModel> goods = viewModel()->goodsList;
    if (goods.isEmpty())
        return;
    ECOpenBillScanGoodsCodePopController *pop = ECOpenBillScanGoodsCodePopController::popControllerWithGoodsList(goods);
    QPointer<ECOpenBillScanGoodsCodeViewController> self(this);
    // The block keeps its own copy of the list, so the index still fits the rows shown if a later
    // query replaces the view model's list.
    pop->didSelectGoodBlock = [self, goods](qint64 index) {
        if (!self || index < 0 || index >= goods.size())
            return;
        // The chosen goods become a fresh copy, so the bar code written during the add does not
        // change the list.
        self->viewModel()->singleGoodsModel = std::make_shared<ECSelectedGoodsModel>(goods.at(index));
        self->showSingleGoodsView();
        self->addSingleGoodsToCartWithPreValue(0, 1);
    };
    pop->showFromParentVc(this);
    m_goodsPopController = pop;
}

void ECOpenBillScanGoodsCodeViewController::placeCard()
{
    if (!m_singleGoodsView)
        return;
    // The default bar height stands in until the cart exists. With a page 812 high and a bar of
    // 50, the card's top is 812 - 50 - 10 - 90 = 662.
    const int barHeight = m_cartView ? m_cartView->barHeight() : ECOpenBillMiniShoppingCart::kRowHeight;
    m_singleGoodsView->setGeometry(10, height() - barHeight - 10 - 90, width() - 20, 90);
}

void ECOpenBillScanGoodsCodeViewController::showSingleGoodsView()
{
    // The card is built once and refilled for later goods, so its stepper is wired only here.
    if (!m_singleGoodsView) {
        m_singleGoodsView = new ECOpenBillSingleGoodsCell(ECOpenBillSingleGoodsCell::CellStyle::Default, QString(), this);
        m_singleGoodsView->setObjectName(QStringLiteral("singleGoodsView"));
        // A white card, rounded 10 and cut to it.
        QNRoundedBox::apply(m_singleGoodsView, {10, ECOpenBillStyle::hex(ECOpenBillStyle::White), 0, QColor(), true});
        QPointer<ECOpenBillScanGoodsCodeViewController> self(this);
        m_singleGoodsView->stepper()->setStepperValueWillChangeBlock([self](ECGoodsStepper *, qint64 current, qint64 proposed) {
            if (self)
                self->addSingleGoodsToCartWithPreValue(current, proposed);
        });
        placeCard();
    }
    if (viewModel()->singleGoodsModel)
        m_singleGoodsView->setBaseModel(viewModel()->singleGoodsModel);
    m_singleGoodsView->show();
    m_singleGoodsView->raise();
    // Raised after the card, so the cart stays on top where they overlap.
    if (m_cartView)
        m_cartView->raise();
    popInSingleGoodsView();
}

// Every new goods pops the card in: from a tenth of its size and transparent to its place.
void ECOpenBillScanGoodsCodeViewController::popInSingleGoodsView()
{
    // Placed at rest first, so the card is already right when the animation has no duration and
    // the next line returns.
    placeCard();
    if (PZAnimationClock::milliseconds(kCardPopInSeconds) <= 0)
        return;
    QPointer<ECOpenBillSingleGoodsCell> card(m_singleGoodsView);
    auto *fade = new QGraphicsOpacityEffect(card);
    fade->setOpacity(0);
    // The card takes ownership of the effect and deletes an earlier one, which is why the steps
    // below look it up anew instead of keeping a pointer.
    card->setGraphicsEffect(fade);
    // A new pop-in outdates the running one, whose remaining steps would fight over the geometry
    // and whose end would remove the new effect.
    const QNLatestRequest::Ticket generation = m_cardPopInRequests.next();
    QPointer<ECOpenBillScanGoodsCodeViewController> self(this);
    const auto place = [self, card, generation](double t) {
        if (!self || !card || !generation.isLatest())
            return;
        // The resting place is set again at each step, because the last step left the card scaled
        // and the page may have been resized.
        self->placeCard();
        const QRect rest = card->geometry();
        // Halfway, at t = 0.5, the scale is 0.55, so a card of 355 by 90 is drawn as 195 by 49
        // around the same centre.
        const double scale = 0.1 + 0.9 * t;
        const QSize size(qMax(1, int(rest.width() * scale)), qMax(1, int(rest.height() * scale)));
        card->setGeometry(QRect(QPoint(rest.center().x() - size.width() / 2, rest.center().y() - size.height() / 2), size));
        if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(card->graphicsEffect()))
            effect->setOpacity(t);
    };
    // The first step is applied by hand, so the card does not appear at full size before the
    // animation's first tick.
    place(0);
    PZViewAnimation::animate(card, kCardPopInSeconds, place, [self, card, generation] {
        if (!self || !card || !generation.isLatest())
            return;
        // Without the effect the card draws directly again; the placing after it removes any
        // rounding left by the last step.
        card->setGraphicsEffect(nullptr);
        self->placeCard();
    });
}

// Both numbers are ignored: the first add and a press on the stepper run the same add of the
// current goods.
void ECOpenBillScanGoodsCodeViewController::addSingleGoodsToCartWithPreValue(qint64, qint64)
{
    const std::shared_ptr<ECSelectedGoodsModel> goods = viewModel()->singleGoodsModel;
    if (!goods || m_adding)
        return;
    // The SKU query of the add picks the SKU that carries the scanned code.
    goods->barCode = viewModel()->skuBarCode;
    // Set before the request, so an answer that comes at once still finds it set and clears it.
    m_adding = true;
    showLoading();
    QPointer<ECOpenBillScanGoodsCodeViewController> self(this);
    // Guarded on its own, as the button may be gone when the add answers.
    QPointer<QNButton> plus(m_singleGoodsView ? m_singleGoodsView->stepper()->plusButton() : nullptr);
    ECOpenBillGoodsSingleton::shareInstance()->queryGoodsSkuThenAddToShoppingCartWithGoodsModel(
        goods, this, [self, plus](bool ok) {
            if (!self)
                return;
            self->m_adding = false;
            self->hideLoading();
            // Success decides only the animation; the waiting code and the camera are handled
            // after a failed add as well.
            if (ok && plus && self->m_cartView) {
                ECShoppingCartAnimation::zoomAnimationToValue(plus, 1.3, 0.21, 1);
                // The badge is guarded too, since it is used again when the flight ends.
                QPointer<QNBadgeView> badge(self->m_cartView->badgeView());
                ECShoppingCartAnimation::parabolaAnimationWithStartView(
                    plus, badge, QPointF(-150, -100), 0.44, QStringLiteral("ec_ob_add_goods_blue_animation"),
                    QSizeF(12, 12), [badge] {
                        if (badge)
                            ECShoppingCartAnimation::zoomAnimationToValue(badge, 1.3, 0.15, 1);
                    });
            }
            // Emptied as it is read, so the code runs once. m_adding is already false here,
            // otherwise lookUp() would just store it again.
            const QString pending = std::exchange(self->m_pendingCode, QString());
            if (!pending.isEmpty()) {
                self->lookUp(pending);
                // Leaves without restarting the camera, which lookUp() has just stopped for the
                // new query.
                return;
            }
            self->reScan();
        });
}

#include "moc_ECOpenBillScanGoodsCodeViewController.cpp"
