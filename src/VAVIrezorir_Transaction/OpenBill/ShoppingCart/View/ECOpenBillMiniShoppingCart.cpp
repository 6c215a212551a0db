/*
 * Keeps a cart bar at the bottom of a host page, shows the cart singleton's total and piece count,
 * and starts settlement from its button. addInstanceToViewController builds the bar, sets its
 * mode, fills it and subscribes it to the cart's change notification, which runs updateUI again.
 * In the ordinary mode a press on the row opens the cart page; in only-show mode the row is inert
 * and the count moves from the badge to the button. A settle tap passes a time limit and two local
 * checks before the request whose reply leads to pushSettlementPage.
 */
#include "ECOpenBillMiniShoppingCart.h"
#include "UIView_RoundedCorners.h"
#include "UIView_ShadowPath.h"

#include "ECCollectionDataViewModel.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCartExtentionView.h"
#include "ECOpenBillShoppingCartViewController.h"
#include "ECOpenBillStyle.h"
#include "ECOpenBillSettlementEntry.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNBadgeView.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "PZIphoneAdaptation.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QDateTime>
#include <memory>
#include <QEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

// Time of the last accepted settle tap in seconds, shared by all bars, so a tap on one page's bar
// also holds back a quick tap on another's.
double &ecMiniCartLastSettle()
{
    static double last = 0;
    return last;
}

void ecMiniCartInvalidGoodsAlert()
{
    QNAlertView::ask(nullptr, QStringLiteral("购物车中存在失效商品，请先删除失效商品再进行结算"), QString(), QString(),
                     {QStringLiteral("知道了")});
}

// A priced line counts as invalid only when it says so; a line without the flag is not judged.
bool ecMiniCartHasInvalidLine(const QJsonArray &commodity)
{
    for (const QJsonValue &line : commodity) {
        const QJsonValue flag = line.toObject().value(QStringLiteral("isValid"));
        // False, 0, "false" and "0" mark a line invalid. Any other string, such as "true" or an
        // empty one, does not, nor does a null flag or an entry that is not an object.
        if (flag.isBool() ? !flag.toBool()
                          : flag.isDouble() ? flag.toDouble() == 0
                                            : flag.isString() && (flag.toString() == QStringLiteral("false")
                                                                  || flag.toString() == QStringLiteral("0")))
            return true;
    }
    return false;
}

} // namespace

ECOpenBillMiniShoppingCart *ECOpenBillMiniShoppingCart::addInstanceToViewController(QWidget *viewController)
{
    return addInstanceToViewController(viewController, false);
}

ECOpenBillMiniShoppingCart *ECOpenBillMiniShoppingCart::addInstanceToViewController(QWidget *viewController,
                                                                                    bool isOnlyShow)
{
    return addInstanceToViewController(viewController, isOnlyShow, true);
}

// The third argument's type picks the overload: a bool only switches the shadow, a pointer adds a
// strip above the row. The strip becomes a child of the bar's container and is destroyed with it.
// With a null host the result is null and the strip keeps its parent.
ECOpenBillMiniShoppingCart *ECOpenBillMiniShoppingCart::addInstanceToViewController(
    QWidget *viewController, bool isOnlyShow, ECOpenBillMiniShoppingCartExtentionView *extenionView)
{
    ECOpenBillMiniShoppingCart *bar = addInstanceToViewController(viewController, isOnlyShow, true);
    if (!bar || !extenionView)
        return bar;
    bar->m_extentionView = extenionView;
    extenionView->setParent(bar->m_containerView);
    extenionView->move(0, 0);
    extenionView->resize(viewController->width(), extenionView->height());
    // Qt hides a widget when its parent changes, so a strip with content has to be shown again.
    // One of zero height stays hidden and adds nothing to the bar.
    extenionView->setVisible(extenionView->height() > 0);
    bar->reloadSubViews();
    return bar;
}

ECOpenBillMiniShoppingCart *ECOpenBillMiniShoppingCart::addInstanceToViewController(QWidget *viewController,
                                                                                    bool isOnlyShow, bool hasShadow)
{
    if (!viewController)
        return nullptr;
    auto *bar = new ECOpenBillMiniShoppingCart(viewController, hasShadow);
    // The mode is set before the first updateUI, which chooses by it whether the count goes to the
    // button or to the badge.
    bar->setIsOnlyShow(isOnlyShow);
    bar->updateUI();
    QPointer<ECOpenBillMiniShoppingCart> self(bar);
    QNNotificationCenter::defaultCenter().addObserver(
        bar, QString::fromLatin1(ECOpenBillGoodsSingleton::GoodsModifyNotification), [self](const QNNotification &) {
            if (self)
                self->updateUI();
        });
    // A child added to a page that is already visible stays hidden until it is shown explicitly.
    bar->show();
    return bar;
}

ECOpenBillMiniShoppingCart::ECOpenBillMiniShoppingCart(QWidget *host, bool hasShadow)
    : QWidget(host)
    , m_parentVc(host)
{
    using namespace ECOpenBillStyle;
    m_bottomInset = PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
    setGeometry(0, host->height() - kRowHeight - m_bottomInset, host->width(), kRowHeight + m_bottomInset);
    // The bar itself is clear: its white body rounds its top corners over the page.
    m_containerView = new QWidget(this);
    m_containerView->setGeometry(rect());
    setBackground(m_containerView, hex(White));
    m_hasShadow = hasShadow;

    m_topBgView = new QWidget(m_containerView);
    m_topBgView->setGeometry(0, 0, width(), kRowHeight);
    // The row is a plain widget without a click signal, so eventFilter picks up its presses.
    m_topBgView->installEventFilter(this);

    m_shoppingCartImageView = new QLabel(m_topBgView);
    m_shoppingCartImageView->setGeometry(10, (kRowHeight - 30) / 2, 30, 30);
    m_shoppingCartImageView->setPixmap(
        QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_openBill_shoppingCart"))));
    m_shoppingCartImageView->setScaledContents(true);

    m_totalLabel = new QLabel(m_topBgView);
    m_totalLabel->setObjectName(QStringLiteral("totalLabel"));
    m_totalLabel->setFont(systemFont(13));
    setTextColor(m_totalLabel, hex(CartText));
    // Clears the icon: 10 of margin, 30 of icon and another 10 of gap.
    m_totalLabel->move(50, 0);

    m_amountLabel = new QLabel(m_topBgView);
    m_amountLabel->setObjectName(QStringLiteral("amountLabel"));
    m_amountLabel->setFont(systemFont(20, true));
    setTextColor(m_amountLabel, hex(CartText));

    m_settlementBtn = new QPushButton(QStringLiteral("去结算"), m_topBgView);
    m_settlementBtn->setGeometry(width() - 10 - 125, (kRowHeight - 40) / 2, 125, 40);
    m_settlementBtn->setFont(systemFont(13, true));
    m_settlementBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 20px; color: %1; background: %2; }")
                                       .arg(hex(White).name(), theme("kMain_one").name()));
    connect(m_settlementBtn, &QPushButton::clicked, this, [this] { handleClickSettlementButtonAction(); });

    m_badgeView = QNBadgeView::showInView(m_shoppingCartImageView, QNBadgeViewStyleNumber, QNBadgeViewAlignmentTopRight);
    m_badgeView->setMaximumBadgeValue(999);
    // No layout manages the bar, so it watches the host's resize events to follow its size. The
    // host must not be null here; the factory has checked it.
    host->installEventFilter(this);
    placeAtBottom();
    // Cast along the top edge only, reaching 5 above the bar over the page behind it (the bar's
    // sides and bottom lie on the screen's edges).
    if (m_hasShadow)
        UIView_ShadowPath::shadowPathWith(this, hex(CartShadow), 0.1, 10, ECShadowSide::Top, 5);
}

ECOpenBillMiniShoppingCart::~ECOpenBillMiniShoppingCart() = default;

// Grows the bar upwards by the strip's height while the row keeps its place on the page. A strip
// of 70 moves the bar's top up by 70 and puts the row at 70 inside it, so the two cancel out. The
// inset stays below the row.
void ECOpenBillMiniShoppingCart::placeAtBottom()
{
    if (!m_parentVc)
        return;
    // isHidden() reports only an explicit hide. isVisible() would also be false while the host
    // page is not yet on screen, and the strip would then be left out of the height.
    const int strip = m_extentionView && !m_extentionView->isHidden() ? m_extentionView->height() : 0;
    setGeometry(0, m_parentVc->height() - (kRowHeight + m_bottomInset) - strip, m_parentVc->width(),
                kRowHeight + m_bottomInset + strip);
    m_containerView->setGeometry(rect());
    UIView_RoundedCorners::roundCorners(m_containerView, UIRectCorner::TopLeft | UIRectCorner::TopRight,
                                        kContainerCornerRadius);
    if (m_extentionView)
        m_extentionView->setGeometry(0, 0, width(), strip);
    m_topBgView->setGeometry(0, strip, width(), kRowHeight);
    m_settlementBtn->move(width() - 10 - 125, (kRowHeight - 40) / 2);
}

// To be called when the strip's height or visibility changes. It also lifts the bar above its
// siblings, so page content added later does not cover it.
void ECOpenBillMiniShoppingCart::reloadSubViews()
{
    placeAtBottom();
    raise();
}

bool ECOpenBillMiniShoppingCart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_parentVc && event->type() == QEvent::Resize)
        placeAtBottom();
    // A press on the row (not on the settle button, which takes its own) opens the cart page;
    // on the cart page's own bar the row takes the press and does nothing with it.
    if (watched == m_topBgView && event->type() == QEvent::MouseButtonPress) {
        if (m_isOnlyShow) {
            event->accept();
            return true;
        }
        openShoppingCartPage();
    }
    return QWidget::eventFilter(watched, event);
}

void ECOpenBillMiniShoppingCart::openShoppingCartPage()
{
    auto *nav = QNNavigationViewController::navigationControllerOf(m_parentVc);
    // A press during a running transition is dropped before it is counted, so a quick second press
    // does not push a second cart page.
    if (!nav || nav->isTransitionRunning())
        return;
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("openbill"),
                                                                     QStringLiteral("jumpcart"), {});
    nav->pushViewController(new ECOpenBillShoppingCartViewController, true);
}

// Works without a cart too, showing a sum and count of 0. Each label is resized to its new text
// before it is moved, because the centring and the amount's left edge depend on the resulting
// size.
void ECOpenBillMiniShoppingCart::updateUI()
{
    const bool hasCart = ECOpenBillGoodsSingleton::hasInstance();
    ECOpenBillGoodsSingleton *cart = hasCart ? ECOpenBillGoodsSingleton::shareInstance() : nullptr;
    // The running billing's currency: the one it started with, whatever the picker chose since.
    m_totalLabel->setText(QStringLiteral("总计:%1").arg(ECCartSession::currencySignOf(cart)));
    m_totalLabel->adjustSize();
    m_totalLabel->move(m_totalLabel->x(), (kRowHeight - m_totalLabel->height()) / 2);
    m_amountLabel->setText(QNString::decimalNumberWithDouble(cart ? cart->sumPrice : 0));
    m_amountLabel->adjustSize();
    // QRect::right() is one less than the true edge, hence the + 1 before the gap of 5. A total
    // label at 50 that is 60 wide has right() = 109, so the amount starts at 115.
    m_amountLabel->move(m_totalLabel->geometry().right() + 1 + 5, (kRowHeight - m_amountLabel->height()) / 2);
    const qint64 pieces = cart ? cart->availableGoodsCount : 0;
    if (m_isOnlyShow) {
        m_settlementBtn->setText(QStringLiteral("结算(%1)").arg(pieces));
        if (m_extentionView)
            m_extentionView->setItems(cart ? cart->giftActivityGroupList
                                           : QList<ECOpenBillShoppingCartGiftActivityGroupModel>());
    } else if (m_badgeView)
        m_badgeView->setBadgeValue(QString::number(pieces));
}

// A one-way step as far as the views go: the badge is deleted, not hidden, and passing false later
// brings neither it nor the icon back. updateUI therefore tests the badge before writing to it.
void ECOpenBillMiniShoppingCart::setIsOnlyShow(bool isOnlyShow)
{
    m_isOnlyShow = isOnlyShow;
    if (!isOnlyShow)
        return; // turning it off changes nothing on screen
    m_shoppingCartImageView->hide();
    delete m_badgeView;
    m_badgeView = nullptr;
    // Takes over the hidden icon's left margin. updateUI keeps the total label's x, so the shift
    // lasts through later updates.
    m_totalLabel->move(10, m_totalLabel->y());
    m_amountLabel->move(m_totalLabel->geometry().right() + 1 + 5, m_amountLabel->y());
}

void ECOpenBillMiniShoppingCart::resetSettleDebounce()
{
    // Zero lies so far in the past that the next settle tap is accepted at once.
    ecMiniCartLastSettle() = 0;
}

void ECOpenBillMiniShoppingCart::handleClickSettlementButtonAction()
{
    const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    // After a tap at 10.0 one at 10.3 is ignored and one at 10.6 goes through. An ignored tap does
    // not move the stored time, so steady tapping cannot block the button for good.
    if (now - ecMiniCartLastSettle() < 0.5)
        return;
    // Stored before the checks below, so a tap that ends in a message also starts the interval.
    ecMiniCartLastSettle() = now;
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("openbill"), QStringLiteral("buy"), {});
    ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
    if (cart->selectedGoodsSumCount == 0) {
        QNSVP::showSVPWithType(1, QStringLiteral("请先添加商品"), 2.0, true, nullptr);
        return;
    }
    // Answers from the cart already held, which spares a request when invalid goods are known. The
    // reply is tested again further down, since the check may find lines this cart did not show.
    if (cart->shpppingCartModel && !cart->shpppingCartModel->invalidGoodsList.isEmpty()) {
        ecMiniCartInvalidGoodsAlert();
        return;
    }
    // Null when the host is another kind of widget; the request is then sent all the same, only
    // without a loading display.
    auto *host = qobject_cast<QNBaseViewController *>(m_parentVc.data());
    if (host)
        host->showLoading();
    QPointer<ECOpenBillMiniShoppingCart> weakSelf(this);
    // The host's address in hex, for instance "1f40", which differs between pages alive at the
    // same time.
    const QString requestName = QStringLiteral("%1").arg(quintptr(m_parentVc.data()), 0, 16);
    cart->checkShoppingCartGoodsStatusWithRequestVCName(
        requestName,
        [weakSelf](const ECOBSettlementTotalModel &model) {
            if (!weakSelf)
                return;
            if (auto *page = qobject_cast<QNBaseViewController *>(weakSelf->m_parentVc.data()))
                page->hideLoading();
            // Both conditions are needed to stop here. When committing is disabled but no line is
            // marked invalid, the settlement page still opens with the model.
            if (!model.commitOrderSwitches.enableCommit && ecMiniCartHasInvalidLine(model.rawData.value(QStringLiteral("commodity")).toArray())) {
                ecMiniCartInvalidGoodsAlert();
                return;
            }
            weakSelf->pushSettlementPage(ECOpenBillSettlementEntry::createSettlementPage(
                model, ECOpenBillGoodsSingleton::runningSession()));
        },
        [weakSelf] {
            // On failure only the loading display is taken down; the bar stays as it was and the
            // user can tap again.
            if (!weakSelf)
                return;
            if (auto *page = qobject_cast<QNBaseViewController *>(weakSelf->m_parentVc.data()))
                page->hideLoading();
        });
}

// Keeps the first two pages and puts the settlement page on top: [A, B, C, D, S] becomes [A, B,
// S], and [A, S] stays as it is. Null entries are skipped and do not count towards the two.
QList<QWidget *> ECOpenBillMiniShoppingCart::stackAfterSettling(const QList<QWidget *> &stack, QWidget *settlementPage)
{
    // The pages between billing and settlement (cart, scan) leave. Counting the settlement page
    // itself among the first two would list it twice when billing was the only page below it.
    QList<QWidget *> kept;
    for (QWidget *page : stack) {
        if (kept.size() == 2)
            break;
        if (page && page != settlementPage)
            kept.append(page);
    }
    if (settlementPage)
        kept.append(settlementPage);
    return kept;
}

void ECOpenBillMiniShoppingCart::pushSettlementPage(QWidget *settlementPage)
{
    auto *nav = QNNavigationViewController::navigationControllerOf(m_parentVc);
    if (!nav || !settlementPage)
        return;
    nav->pushViewController(settlementPage, true);
    // The stack refuses changes while the push slides in: trim once it has landed.
    QPointer<QNNavigationViewController> guardNav(nav);
    // Both pointers are guarded, because the user may leave before the push has landed; trim then
    // does nothing.
    QPointer<QWidget> guardPage(settlementPage);
    auto trim = [guardNav, guardPage] {
        if (guardNav && guardPage)
            guardNav->setViewControllers(stackAfterSettling(guardNav->viewControllers(), guardPage), false);
    };
    // With no transition running there may be no finish signal left to wait for, so the stack is
    // trimmed at once.
    if (!nav->isTransitionRunning()) {
        trim();
        return;
    }
    // The slot has to cut its own connection, whose handle exists only after connect returns, so
    // both share it through this pointer. Using settlementPage as context drops the slot if that
    // page is destroyed first.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(nav, &QNNavigationViewController::transitionFinished, settlementPage, [connection, trim] {
        // Disconnected before trimming, so that a later transition, or one caused by the trim
        // itself, does not run it again.
        QObject::disconnect(*connection);
        trim();
    });
}

#include "moc_ECOpenBillMiniShoppingCart.cpp"
