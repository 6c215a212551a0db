/*
 * Shows a panel at the bottom with the amounts to be used, a carousel of QR codes, a status tip
 * and a cancel button, and follows the check until it closes. The factory loads the view, fills
 * the view model and applies Waiting. From then on each notification of this check passes through
 * receiveNotification() to updateUIWithCheckStatus(), which stores the status and repaints. A
 * tapped code, a confirmed cancel and the deadline after the customer's agreement all end in
 * closeWithOutcome(), which lets just the first of them through.
 */
#include "ECOBBalanceCheckViewController.h"

#include "ECOBBalanceCheckCollectionViewCell.h"
#include "ECOBBalanceCheckPageView.h"
#include "ECOBBalanceCheckStyle.h"
#include "ECOBCustomAlertController.h"
#include "PZIphoneAdaptation.h"
#include "QNClock.h"
#include "QNImageAsset.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace CheckStyle = ECOBBalanceCheckStyle;

namespace {
// The agreed deadline is polled at this interval, so on an idle event loop the close comes at most
// about one tick after the deadline.
constexpr int kCheckTickMs = 50;
constexpr int kCheckSide = 0;
constexpr int kCheckTitleTop = 24;
constexpr int kCheckCancelHeight = 44;
constexpr int kCheckCancelSide = 30;
} // namespace

ECOBBalanceCheckViewController::ECOBBalanceCheckViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
    , m_viewModel(QNBaseViewModel::viewModelWithVC<ECOBBalanceCheckViewModel>(this))
{
}

ECOBBalanceCheckViewController::~ECOBBalanceCheckViewController()
{
    // Ends the registration made in viewDidLoad(), so the centre keeps no observer entry for a
    // destroyed controller.
    QNNotificationCenter::defaultCenter().removeObserver(this);
}

ECOBBalanceCheckViewController *ECOBBalanceCheckViewController::checkControllerWithVaidBizInfo(const ECOBValidBizInfo &bizInfo,
                                                                                             DismissBlock dismissBlock,
                                                                                             std::shared_ptr<ECCartSession> session)
{
    auto *check = new ECOBBalanceCheckViewController;
    // Has to come before the lines below: the label and the carousel they write to are created in
    // viewDidLoad() and are null until then.
    check->loadViewIfNeeded();
    check->dismissBlock = std::move(dismissBlock);
    check->setIsTouchBlankViewDismiss(false);
    // The session goes in before the business info, and the balance text is read after both, so
    // the label is filled from a view model that already knows its session and order.
    check->m_viewModel->cartSession = std::move(session);
    check->m_viewModel->setBizInfo(bizInfo);
    check->m_usedBalanceLabel->setText(check->m_viewModel->usedBalanceText);
    // Also gives the carousel its first cells, because the update ends in reloadData().
    check->updateUIWithCheckStatus(ECOBBalanceCheckViewModel::Waiting);
    return check;
}

void ECOBBalanceCheckViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    // The notch extra is added to the panel height and to the cancel button's bottom distance
    // alike. The button's top is the height minus that distance minus 44, so the extra cancels out
    // and the button keeps its place below the other rows.
    const int notch = PZIphoneAdaptation::isIPhoneX() ? CheckStyle::kNotchExtra : 0;
    m_panelHeight = CheckStyle::kPanelHeight + notch;
    m_cancelBottom = CheckStyle::kCancelBottom + notch;

    m_authorizedView = new QWidget(this);
    m_authorizedView->setObjectName(QStringLiteral("ECOBBalanceCheckPanel"));
    CheckStyle::fill(m_authorizedView, CheckStyle::hex(CheckStyle::kWhiteHex));
    m_titleLabel = new QLabel(QStringLiteral("请客户扫码确认使用积分/余额"), m_authorizedView);
    m_titleLabel->setFont(CheckStyle::font(17, true));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    CheckStyle::textColor(m_titleLabel, CheckStyle::hex(CheckStyle::kTitleHex));
    m_usedBalanceLabel = new QLabel(m_authorizedView);
    m_usedBalanceLabel->setFont(CheckStyle::font(14));
    m_usedBalanceLabel->setAlignment(Qt::AlignCenter);
    m_usedBalanceLabel->setTextFormat(Qt::PlainText);
    CheckStyle::textColor(m_usedBalanceLabel, CheckStyle::hex(CheckStyle::kTitleHex));

    m_pageView = new ECOBBalanceCheckPageView(m_authorizedView);
    m_pageView->itemSide = CheckStyle::kItemSide;
    m_pageView->itemGap = CheckStyle::kItemGap;
    m_pageView->sideInset = CheckStyle::kSideInset;
    // The blocks below are stored outside this object, in the carousel and in the notification
    // centre, so they hold a guarded pointer and do nothing once the controller is gone.
    QPointer<ECOBBalanceCheckViewController> self(this);
    // The list is read from the view model at each reload and not copied here, so a reload after a
    // status change shows the current entries.
    m_pageView->numberOfItems = [self] { return self ? int(self->m_viewModel->qrCodeUrlList().size()) : 0; };
    m_pageView->fillItem = [self](ECOBBalanceCheckCollectionViewCell *cell, int index) {
        if (self)
            cell->dataFill(self->m_viewModel->qrCodeUrlList().value(index));
    };
    m_pageView->didSelectItem = [self](ECOBBalanceCheckCollectionViewCell *, int index) {
        if (self)
            self->didSelectedItem(index);
    };

    m_tipButton = new QPushButton(m_authorizedView);
    m_tipButton->setFlat(true);
    m_tipButton->setFont(CheckStyle::font(14));
    m_tipButton->setFocusPolicy(Qt::NoFocus);
    // A button is used for its icon and text only; mouse events pass through it and no click
    // handler is connected.
    m_tipButton->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_cancelButton = new QPushButton(QStringLiteral("取消验证"), m_authorizedView);
    m_cancelButton->setFont(CheckStyle::font(16));
    const QColor border = CheckStyle::theme("kAssist_seven");
    // The radius of 22 is half of kCheckCancelHeight (44), which gives fully round ends; change
    // the two together.
    m_cancelButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:22px;}")
                                      .arg(CheckStyle::hex(CheckStyle::kWhiteHex).name(), CheckStyle::hex(CheckStyle::kTitleHex).name(), border.name()));
    connect(m_cancelButton, &QPushButton::clicked, this, &ECOBBalanceCheckViewController::didClickCancelButtonAction);

    m_agreedTimer = new QTimer(this);
    m_agreedTimer->setInterval(kCheckTickMs);
    connect(m_agreedTimer, &QTimer::timeout, this, &ECOBBalanceCheckViewController::checkAgreedDeadline);

    QNNotificationCenter::defaultCenter().addObserver(this, ECOBBalanceCheckStatusNotificationKey,
                                                      [self](const QNNotification &notification) {
                                                          if (self)
                                                              self->receiveNotification(notification.userInfo);
                                                      });
}

void ECOBBalanceCheckViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad() has built the panel; there is nothing to lay out
    // then.
    if (!m_authorizedView)
        return;
    // The panel is pinned to the bottom edge and its rows are counted from its own top: title 24
    // to 48, balance text 56 to 76, carousel from 88.
    m_authorizedView->setGeometry(kCheckSide, height() - m_panelHeight, width() - 2 * kCheckSide, m_panelHeight);
    const int w = m_authorizedView->width();
    m_titleLabel->setGeometry(15, kCheckTitleTop, w - 30, 24);
    m_usedBalanceLabel->setGeometry(15, kCheckTitleTop + 32, w - 30, 20);
    m_pageView->setGeometry(0, kCheckTitleTop + 64, w, CheckStyle::kItemSide);
    // QRect::bottom() is the last row inside the rectangle, so adding 12 leaves 11 free pixels
    // between carousel and tip.
    m_tipButton->setGeometry(15, m_pageView->geometry().bottom() + 12, w - 30, 22);
    m_cancelButton->setGeometry(kCheckCancelSide, m_panelHeight - m_cancelBottom - kCheckCancelHeight,
                                w - 2 * kCheckCancelSide, kCheckCancelHeight);
}

void ECOBBalanceCheckViewController::receiveNotification(const QVariantMap &userInfo)
{
    // Reports of another check (another order, another device's check) leave this one alone.
    if (!m_viewModel->isOwnNotification(userInfo))
        return;
    m_viewModel->statusMessage = userInfo.value(QStringLiteral("message")).toString();
    // A missing or non-numeric status would convert to 0 without notice; the flag catches that and
    // the report is treated as Waiting.
    bool ok = false;
    qint64 status = userInfo.value(QStringLiteral("status")).toLongLong(&ok);
    if (!ok)
        status = ECOBBalanceCheckViewModel::Waiting;
    updateUIWithCheckStatus(status);
}

void ECOBBalanceCheckViewController::updateUIWithCheckStatus(qint64 status)
{
    // Applied first, because the tip text and the reload further down read the view model, and
    // later taps are judged by the status kept there.
    m_viewModel->applyStatus(status);
    m_cancelButton->setVisible(status != ECOBBalanceCheckViewModel::Confirmed);
    // The deadline starts at -1 and is set once, so a repeated report does not postpone the close:
    // with Confirmed at 1000 and again at 1500 the deadline stays 2200.
    if (status == ECOBBalanceCheckViewModel::Confirmed && m_agreedDeadline < 0) {
        // The close waits on the app's clock, so it runs 1.2 s after the report whatever the
        // event loop did meanwhile; nothing cancels it.
        m_agreedDeadline = QNClock::nowMs() + kAgreedCloseDelayMs;
        m_agreedTimer->start();
    }
    QColor colour = CheckStyle::theme("kMain_one");
    QIcon icon;
    // Scanned, Confirmed and Invalid keep the theme colour. Only Mismatch brings an icon; for
    // every other status the null icon removes one left by an earlier mismatch. Statuses not
    // listed, Waiting and Expired among them, fall to grey.
    switch (status) {
    case ECOBBalanceCheckViewModel::Scanned:
    case ECOBBalanceCheckViewModel::Confirmed:
    case ECOBBalanceCheckViewModel::Invalid:
        break;
    case ECOBBalanceCheckViewModel::Mismatch:
        colour = CheckStyle::hex(CheckStyle::kTipErrorHex);
        icon = QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ec_ob_balance_check_error"))));
        break;
    default:
        colour = CheckStyle::hex(CheckStyle::kTipGreyHex);
        break;
    }
    m_tipButton->setText(m_viewModel->tipText());
    m_tipButton->setIcon(icon);
    m_tipButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;color:%1;}").arg(colour.name()));
    m_pageView->reloadData();
}

void ECOBBalanceCheckViewController::checkAgreedDeadline()
{
    // A negative deadline means no agreement has been reported; before the deadline a tick simply
    // waits for the next one.
    if (m_agreedDeadline < 0 || QNClock::nowMs() < m_agreedDeadline)
        return;
    m_agreedTimer->stop();
    closeWithOutcome(Agreed);
}

// The index is not used: the outcome depends on the status alone, whichever code was tapped. While
// waiting, scanned or confirmed a tap does nothing.
void ECOBBalanceCheckViewController::didSelectedItem(int)
{
    switch (m_viewModel->checkStatus) {
    case ECOBBalanceCheckViewModel::Expired:
    case ECOBBalanceCheckViewModel::Mismatch:
        closeWithOutcome(Refresh);
        break;
    case ECOBBalanceCheckViewModel::Invalid:
        closeWithOutcome(GoBack);
        break;
    default:
        break;
    }
}

void ECOBBalanceCheckViewController::didClickCancelButtonAction()
{
    // The check can close, and be destroyed, while the question is still open, so the answer goes
    // through a guarded pointer. Any button other than 1 leaves the check running.
    QPointer<ECOBBalanceCheckViewController> self(this);
    ECOBCustomAlertController *confirm = ECOBCustomAlertController::alertControllerWithCompletion([self](qint64 button) {
        if (self && button == 1)
            self->closeWithOutcome(Cancelled);
    });
    // Over the check itself: the page below already presents the check.
    confirm->showFromParentVc(this);
}

void ECOBBalanceCheckViewController::closeWithOutcome(qint64 outcome)
{
    // The first outcome wins. If the agreed deadline closes the check while the cancel question is
    // open, a later yes to that question is dropped here, and the block is not called a second
    // time.
    if (m_closing)
        return;
    m_closing = true;
    m_agreedTimer->stop();
    // The block is copied into the completion, so delivering the outcome does not rely on this
    // controller's members once it has been dismissed.
    DismissBlock block = dismissBlock;
    dismissWithCompletion([block, outcome] {
        if (block)
            block(outcome);
    });
}

#include "moc_ECOBBalanceCheckViewController.cpp"
