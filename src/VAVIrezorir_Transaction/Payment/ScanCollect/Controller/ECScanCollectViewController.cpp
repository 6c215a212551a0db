/*
 * Takes the payment for one committed order by three routes: a scanned code, a typed code or cash.
 * They all meet in requestPaymentActionWithPayType, which passes the product code and pay code to
 * the pay operation module, and the answer goes to handlePaymentActionResult, which picks the next
 * page by sourceType. The order must be set before viewDidLoad, which reads it once for the cancel
 * button and the hint; the amount and cash bar are read again at each layoutControls. Callbacks
 * that may outlive the page hold a QPointer and do nothing once it is gone.
 */
#include "ECScanCollectViewController.h"

#include "CTMediator_VAVIrezorir_Transaction.h"
#include "ECCartSession.h"
#include "ECScanCollectStyle.h"
#include "ECSettlementPayOperationModule.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "ECSettlementPaymentResultArgs.h"
#include "QNPageOpen.h"
#include "QNMarkupLabel.h"
#include "QNNavigationViewController.h"
#include "QNString.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ScanStyle = ECScanCollectStyle;

namespace {
// The controls follow the camera view, which the base draws on each appearance.
constexpr double kScanCollectControlsDelay = 0.1;

// QColor::name() gives #rrggbb, so an alpha value in the colour is dropped.
QString scanCollectButtonSheet(const QColor &colour)
{
    return QStringLiteral("border:none;background:transparent;color:%1;").arg(colour.name());
}
} // namespace

ECScanCollectViewController *ECScanCollectViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECScanCollectViewController>(from, args, animated);
}

// The payOperationModule() call here may create the module while m_orderModel still holds the
// earlier order; setOrderModel right after it gives both the new one. sourceType and paramsForPush
// are not read until a payment or a cancel is answered.
void ECScanCollectViewController::setArgs(const Args &args)
{
    m_cartSession = args.cartSession;
    payOperationModule()->cartSession = args.cartSession;
    setOrderModel(args.orderModel);
    sourceType = args.sourceType;
    paramsForPush = args.paramsForPush;
}

ECScanCollectViewController::ECScanCollectViewController(QWidget *parent)
    : QNBaseScanController(parent)
{
}

// Defined here because the header only forward-declares the module, and unique_ptr needs the
// complete type to destroy it.
ECScanCollectViewController::~ECScanCollectViewController() = default;

// Creates the module on first use and starts it with the page's order, so the order may be set
// before or after the first call. The page keeps ownership; callers must not delete the pointer.
ECSettlementPayOperationModule *ECScanCollectViewController::payOperationModule()
{
    if (!m_payOperationModule) {
        m_payOperationModule = QNBaseViewModel::viewModelWithVC<ECSettlementPayOperationModule>(this);
        m_payOperationModule->orderModel = m_orderModel;
    }
    return m_payOperationModule.get();
}

// The page draws from m_orderModel while the module has its own orderModel, so both are set
// together; changing one alone would let the amount shown and the order being paid differ.
// Controls already on screen keep their old texts until the next layoutControls.
void ECScanCollectViewController::setOrderModel(const ECSettlementOrderModel &order)
{
    m_orderModel = order;
    payOperationModule()->orderModel = order;
}

void ECScanCollectViewController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    setTitle(QStringLiteral("扫码收款"));
    QPointer<ECScanCollectViewController> self(this);
    if (!m_orderModel.isHiddenCancelPayment) {
        rightNavcBarBtn->setText(QStringLiteral("取消收款"));
        rightBtnDidClickedEvent = [self](QNBaseScanController *) {
            if (self)
                self->handleClickCancelPayAction();
        };
    } else {
        // Text and handler are cleared together, so a tap on the blank button does nothing.
        rightNavcBarBtn->setText(QString());
        rightBtnDidClickedEvent = [](QNBaseScanController *) {};
    }
    backBtnDidClickedEvent = [self](QNBaseScanController *) {
        if (self)
            self->backAction();
    };
    // A swipe back would leave a payment half-way; only the back button's question leaves.
    QNNavigationViewController::setInteractivePopDisabled(this, true);

    // The default hint stays when no method has the order's current code; with several matches the
    // first one in the list wins.
    QString hint = QStringLiteral("扫描客户付款码");
    for (const ECSettlementPaymentMethodModel &method : m_orderModel.paymentInfo.paymentMethodList) {
        if (method.productCode() == m_orderModel.currentCodeType) {
            hint = method.paymentMethodDes;
            break;
        }
    }
    setScanHint(hint);
}

// Runs on each appearance, so coming back from a result page rebuilds the controls and drops a
// half-typed code. If two appearances fall within the delay, the second layout simply replaces the
// first.
void ECScanCollectViewController::showEvent(QShowEvent *event)
{
    QNBaseScanController::showEvent(event);
    QPointer<ECScanCollectViewController> self(this);
    PZAnimationClock::after(kScanCollectControlsDelay, this, [self] {
        if (self)
            self->layoutControls();
    });
}

void ECScanCollectViewController::removeSelfFromeNavigationController()
{
    // Stays below the result page, which may come back here for a new attempt.
}

// False for an empty method list too, which keeps the cash bar hidden.
bool ECScanCollectViewController::offersCash() const
{
    for (const ECSettlementPaymentMethodModel &method : m_orderModel.paymentInfo.paymentMethodList) {
        if (method.productCode() == kCashCode)
            return true;
    }
    return false;
}

QString ECScanCollectViewController::paymentAmountText() const
{
    // The amount is the server's exact decimal text; only its display is rounded.
    bool ok = false;
    const double amount = m_orderModel.paymentInfo.paymentAmount.trimmed().toDouble(&ok);
    return QNString::decimalNumberWithDouble(ok ? amount : 0.0);
}

// Expects a currency sign of exactly one character, as the split is made after the first: "¥" and
// "12.50" become a small "¥" and a large "12.50". Both parts are escaped so that neither is read
// as markup, and they are filled in by one arg() call so that a "%2" inside the first is not
// replaced.
QString ECScanCollectViewController::changeString(const QString &amount) const
{
    const QString text = ECCartSession::currencySignOf(m_cartSession.get()) + amount;
    if (text.isEmpty())
        return text;
    // The sign small, the figures large.
    return QStringLiteral("<span style=\"font-size:18px\">%1</span><span style=\"font-size:40px\">%2</span>")
        .arg(text.left(1).toHtmlEscaped(), text.mid(1).toHtmlEscaped());
}

void ECScanCollectViewController::layoutControls()
{
    // Laid out afresh on every appearance: the entry closed again, the amount and the cash bar
    // read again from the order as it is now.
    for (QWidget *old : {static_cast<QWidget *>(m_entryBar), static_cast<QWidget *>(m_amountTitleLabel),
                         static_cast<QWidget *>(m_amountLabel), static_cast<QWidget *>(m_cashBar)}) {
        if (old) {
            // Deletion waits for the event loop, so the old controls are hidden now to keep them
            // from showing along with the new ones.
            old->hide();
            old->deleteLater();
        }
    }
    // These are children of the old entry bar and are deleted with it, but only later, so their
    // QPointers would not be null yet. Without the reset, placeControls would move the dying field
    // and handleClickSearchBtnAction would take the entry for open.
    m_inputAreaView = nullptr;
    m_searchTextField = nullptr;
    m_collectButton = nullptr;

    m_entryBar = new QWidget(this);
    m_entryBar->setObjectName(QStringLiteral("scanCollectEntry"));
    m_entryBar->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget, so the background and rounding are not passed on to the
    // button and field inside; it has to match the object name above.
    m_entryBar->setStyleSheet(QStringLiteral("QWidget#scanCollectEntry{background:%1;border-radius:%2px;}")
                                  .arg(ScanStyle::hex(ScanStyle::kEntryBarHex).name())
                                  .arg(ScanStyle::kEntryRadius));
    m_entryButton = new QPushButton(QStringLiteral("请输入客户的付款码"), m_entryBar);
    m_entryButton->setFlat(true);
    m_entryButton->setFont(ScanStyle::font(18));
    m_entryButton->setStyleSheet(scanCollectButtonSheet(ScanStyle::theme("kMain_four")));
    connect(m_entryButton, &QPushButton::clicked, this, &ECScanCollectViewController::handleClickSearchBtnAction);

    m_amountTitleLabel = new QLabel(QStringLiteral("应收金额"), this);
    m_amountTitleLabel->setFont(ScanStyle::font(14));
    m_amountTitleLabel->setAlignment(Qt::AlignCenter);
    m_amountTitleLabel->setStyleSheet(QStringLiteral("color:%1;").arg(ScanStyle::hex(ScanStyle::kWhiteHex).name()));
    m_amountLabel = new QNMarkupLabel(QNMarkup::composedRules(), this);
    m_amountLabel->setAlignment(Qt::AlignCenter);
    m_amountLabel->setStyleSheet(QStringLiteral("color:%1;").arg(ScanStyle::hex(ScanStyle::kWhiteHex).name()));
    m_amountLabel->setText(changeString(paymentAmountText()));

    m_cashBar = new QWidget(this);
    m_cashBar->setAutoFillBackground(true);
    QPalette bar = m_cashBar->palette();
    bar.setColor(QPalette::Window, ScanStyle::hex(ScanStyle::kWhiteHex));
    m_cashBar->setPalette(bar);
    m_cashButton = new QPushButton(QStringLiteral("现金收款"), m_cashBar);
    m_cashButton->setFlat(true);
    m_cashButton->setFont(ScanStyle::font(18));
    m_cashButton->setStyleSheet(scanCollectButtonSheet(ScanStyle::hex(ScanStyle::kCashTitleHex)));
    // setBusy reaches only the button that exists when it is called, so one built while a payment
    // is running takes its state from m_busy.
    m_cashButton->setEnabled(!m_busy);
    connect(m_cashButton, &QPushButton::clicked, this, &ECScanCollectViewController::handleClickBottomCollectBtnAction);

    placeControls();
    // Children added to a parent that is already visible stay hidden until shown, hence the
    // explicit calls, made after placing so nothing appears at a default position.
    m_entryBar->show();
    m_entryButton->show();
    m_amountTitleLabel->show();
    m_amountLabel->show();
    m_cashButton->show();
    m_cashBar->setVisible(offersCash());
}

// Positions whatever controls exist and skips the rest, so a resize before the first
// layoutControls is harmless.
void ECScanCollectViewController::placeControls()
{
    const QRect frame = scanFrameRect();
    if (m_entryBar) {
        // With a page 375 wide, x rounds from 37.5 to 38 and the bar is 299 wide. With the frame's
        // top at 200 the bar starts at 134 and ends 26 above the frame.
        const int x = qRound(ScanStyle::kEntrySideInset);
        m_entryBar->setGeometry(x, frame.top() - ScanStyle::kEntryGapAboveFrame - ScanStyle::kEntryHeight,
                                width() - 2 * x, ScanStyle::kEntryHeight);
        const QRect inside = m_entryBar->rect();
        if (m_entryButton)
            m_entryButton->setGeometry(inside);
        // The input area, field and button are created and reset together, so testing the first
        // covers all three. In a bar 299 wide the field spans 10 to 249 and the button 254 to 294.
        if (m_inputAreaView) {
            m_inputAreaView->setGeometry(inside);
            m_searchTextField->setGeometry(10, 0, inside.width() - ScanStyle::kCollectButtonWidth - 20, inside.height());
            m_collectButton->setGeometry(inside.width() - ScanStyle::kCollectButtonWidth - 5, 0,
                                         ScanStyle::kCollectButtonWidth, inside.height());
        }
        m_entryBar->raise();
    }
    if (m_amountTitleLabel) {
        m_amountTitleLabel->setGeometry(0, frame.bottom() + ScanStyle::kAmountTitleGap, width(), 20);
        // QRect::bottom() is the last row inside the rectangle: a title at 527 with height 20 has
        // bottom 546, which puts the amount at 554.
        m_amountLabel->setGeometry(0, m_amountTitleLabel->geometry().bottom() + 8, width(), 52);
    }
    if (m_cashBar) {
        // On a notched screen the bar grows downwards only: at page height 800 it starts at 706
        // and is 94 high, while the button keeps the upper 60.
        const int inset = PZIphoneAdaptation::isIPhoneX() ? ScanStyle::kCashBarNotch : 0;
        const int h = ScanStyle::kCashBarHeight + inset;
        m_cashBar->setGeometry(0, height() - h, width(), h);
        m_cashButton->setGeometry(0, 0, width(), ScanStyle::kCashBarHeight);
        m_cashBar->raise();
    }
}

void ECScanCollectViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseScanController::resizeEvent(event);
    placeControls();
}

// Swaps the prompt button for the field and its collect button. A second call returns early, so
// the entry is never built twice; layoutControls brings the prompt back.
void ECScanCollectViewController::handleClickSearchBtnAction()
{
    if (!m_entryBar || m_inputAreaView)
        return;
    // The tap that opened the entry is still being delivered to the button.
    m_entryButton->hide();
    m_entryButton->deleteLater();
    // Cleared at once so that placeControls below skips the button awaiting deletion.
    m_entryButton = nullptr;
    m_inputAreaView = new QWidget(m_entryBar);
    m_searchTextField = new QLineEdit(m_inputAreaView);
    m_searchTextField->setFrame(false);
    m_searchTextField->setStyleSheet(QStringLiteral("background:transparent;color:%1;")
                                         .arg(ScanStyle::hex(ScanStyle::kWhiteHex).name()));
    m_searchTextField->setFont(ScanStyle::font(16));
    m_collectButton = new QPushButton(QStringLiteral("收款"), m_inputAreaView);
    m_collectButton->setFlat(true);
    // Keeps the focus in the field when the button is pressed; the click handler gives it up
    // itself.
    m_collectButton->setFocusPolicy(Qt::NoFocus);
    m_collectButton->setFont(ScanStyle::font(18));
    m_collectButton->setStyleSheet(scanCollectButtonSheet(ScanStyle::hex(ScanStyle::kWhiteHex)));
    connect(m_collectButton, &QPushButton::clicked, this, &ECScanCollectViewController::handleClickCollectBtnAction);
    placeControls();
    m_inputAreaView->show();
    m_searchTextField->show();
    m_collectButton->show();
    m_searchTextField->setFocus(Qt::OtherFocusReason);
}

void ECScanCollectViewController::handleClickCollectBtnAction()
{
    if (!m_searchTextField)
        return;
    const QString code = m_searchTextField->text();
    // The pay code goes out once and is not kept on screen for a later attempt.
    m_searchTextField->clear();
    m_searchTextField->clearFocus();
    requestPaymentActionWithPayType(m_orderModel.currentCodeType, code);
}

// Cash has no pay code, so the merchant's confirmation stands in for it: index 1 is the confirming
// button, and the payment goes out with the cash code and an empty string.
void ECScanCollectViewController::handleClickBottomCollectBtnAction()
{
    QPointer<ECScanCollectViewController> self(this);
    QNAlertView::ask(
        [self](int index) {
            if (self && index == 1)
                self->requestPaymentActionWithPayType(kCashCode, QString());
        },
        QString(), QStringLiteral("已收款:%1").arg(paymentAmountText()), QStringLiteral("取消"),
        {QStringLiteral("完成收款")});
}

void ECScanCollectViewController::scanResultWithText(const QString &text)
{
    // The base's own hand-over of a scanned code is replaced by the payment.
    scanResultWithCode(text);
}

void ECScanCollectViewController::scanResultWithCode(const QString &code)
{
    requestPaymentActionWithPayType(m_orderModel.currentCodeType, code);
}

// A flag, not a count: a single call with false ends the loading whatever was started before.
void ECScanCollectViewController::setBusy(bool busy, const QString &message)
{
    m_busy = busy;
    if (m_cashButton)
        m_cashButton->setEnabled(!busy);
    if (!busy)
        hideLoading();
    else if (message.isEmpty())
        showLoading();
    else
        showLoadingWithMessage(message);
}

void ECScanCollectViewController::requestPaymentActionWithPayType(qint64 payType, const QString &authCode)
{
    ECSettlementPayOperationModule *module = payOperationModule();
    // The pay code travels only through this call; the request below carries none, so the order of
    // the two must stay.
    module->createCashResultModelWithCodeType(payType, authCode);
    setBusy(true, QStringLiteral("客户支付中，请勿离开"));
    QPointer<ECScanCollectViewController> self(this);
    const bool fromPush = sourceType == Recharge || sourceType == OpenMember;
    // The success flag is ignored on purpose of the flow: a failed payment also goes on to the
    // result page, which is handed payResultInfo.
    module->requestPayActionWithIsResultFromPush(fromPush, [self](bool) {
        if (!self)
            return;
        self->setBusy(false);
        self->handlePaymentActionResult();
    });
}

void ECScanCollectViewController::handlePaymentActionResult()
{
    // The result has to be in paramsForPush before the map is handed to the mediator below.
    if (sourceType == Recharge || sourceType == OpenMember)
        CTMediator_VAVIrezorir_Transaction::setMembershipPayInfo(paramsForPush,
                                                                 QVariant::fromValue(payOperationModule()->payResultInfo));
    if (sourceType == Recharge) {
        CTMediator_VAVIrezorir_Transaction::gotoOpenMembersResult(this, &paramsForPush);
        return;
    }
    if (sourceType == OpenMember) {
        CTMediator_VAVIrezorir_Transaction::gotoOpenMembersAddData(this, &paramsForPush);
        return;
    }
    // The result page asks about the order in the order's own business line.
    QNPageEntry<ECSettlementPaymentResultArgs>::open(
        this, {payOperationModule()->payResultInfo, m_orderModel.bizLineType, m_cartSession});
}

// The button roles are the reverse of the cash question: confirming the cancellation sits in the
// cancel slot, so index 0 acts and index 1 lets the payment go on.
void ECScanCollectViewController::handleClickCancelPayAction()
{
    QPointer<ECScanCollectViewController> self(this);
    QNAlertView::ask(
        [self](int index) {
            if (self && index == 0)
                self->requestCancelPaymentAction();
        },
        QString(), QStringLiteral("正在支付中，是否取消支付?"), QStringLiteral("确认取消"), {QStringLiteral("继续支付")});
}

void ECScanCollectViewController::requestCancelPaymentAction()
{
    setBusy(true);
    QPointer<ECScanCollectViewController> self(this);
    payOperationModule()->requestCancelPayWithCompletionBlock([self](bool success) {
        if (!self)
            return;
        self->setBusy(false);
        // A refused or failed cancellation keeps the merchant on the page, where the payment can
        // still be taken.
        if (!success)
            return;
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self);
        if (!nav)
            return;
        // Opening a membership returns to the page just below, the other sources to the bottom of
        // the stack: over pages A and B, the first lands on B and the others on A.
        if (self->sourceType == OpenMember)
            nav->popViewControllerAnimated(true);
        else
            nav->popToRootViewControllerAnimated(true);
    });
}

void ECScanCollectViewController::backAction()
{
    QPointer<ECScanCollectViewController> self(this);
    QNAlertView::ask(
        [self](int index) {
            if (!self || index != 0)
                return;
            // Leaving a collection that can be cancelled cancels it first, as "取消收款" does, and
            // leaves only once the server has cancelled the order: an order left unpaid but open
            // could still be paid later without the merchant knowing.
            if (!self->m_orderModel.isHiddenCancelPayment) {
                self->requestCancelPaymentAction();
                return;
            }
            // With cancelling hidden no request is sent, and the page goes straight to the root
            // for every source type.
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popToRootViewControllerAnimated(true);
        },
        QStringLiteral("正在支付中，是否取消支付？"), QString(), QStringLiteral("确认取消"), {QStringLiteral("继续支付")});
}

// A missing "type" reads as an empty string and, like any other value, is ignored.
void ECScanCollectViewController::operationCallback(const QVariantMap &params)
{
    if (params.value(QStringLiteral("type")).toString() == QLatin1String("updatePaymentMethodListFromOpenMemberResult"))
        updatePaymentMethodList();
}

// The loading ends whether or not the module's update succeeded.
void ECScanCollectViewController::updatePaymentMethodList()
{
    setBusy(true);
    QPointer<ECScanCollectViewController> self(this);
    payOperationModule()->requestUpdatePaymentListWithCompletionBlock([self](bool) {
        if (self)
            self->setBusy(false);
    });
}

#include "moc_ECScanCollectViewController.cpp"
