/*
 * Builds the page that cancels one order: an optional notice, a row for picking the reason, a
 * free-text box and a confirm bar at the bottom. The order and payment status have to be set
 * before viewDidLoad, which copies the order number into the view model, builds the widgets, lays
 * them out and then asks for the notice. The picked reason is kept in m_defaultExpresModel: the
 * reason page writes it through a callback and clacelOrder reads it. A successful cancel refreshes
 * the order pages and then pops this one. Callbacks that may arrive late hold a QPointer and do
 * nothing once the page is gone.
 */
#include "ECOrderCalcelController.h"

#include "ECOrderAlertNoticeViewModel.h"
#include "ECOrderCalcelReasonController.h"
#include "ECOrderEditStyle.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNNavigationViewController.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"
#include "UIResponder_Callback.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
QColor cancelColor(const char *id)
{
    return PZThemeManager::tm_colorWithID(QString::fromLatin1(id));
}

QWidget *cancelWhiteBox(QWidget *parent)
{
    auto *box = new QWidget(parent);
    // A plain QWidget does not paint its palette's Window colour by itself; without this flag the
    // box would show the grey page behind it.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, cancelColor(ECOrderEditStyle::kWhite));
    box->setPalette(palette);
    return box;
}

void cancelToast(const QString &message)
{
    QNSVP::showSVPWithType(ECOrderEditStyle::kToastType, message, ECOrderEditStyle::kToastSeconds, true, {});
}
} // namespace

ECOrderCalcelController::ECOrderCalcelController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECOrderCalcelController::~ECOrderCalcelController() = default;

// Takes the order either as a shared pointer, so that the page sees the sender's object, or as a
// value, which is copied and no longer follows the sender's changes. A variant of another type
// leaves the current order as it was.
void ECOrderCalcelController::setOrderModelVariant(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<ECOrderModel>>())
        orderModel = value.value<std::shared_ptr<ECOrderModel>>();
    else if (value.metaType() == QMetaType::fromType<ECOrderModel>())
        orderModel = std::make_shared<ECOrderModel>(value.value<ECOrderModel>());
}

// Made on first use and then kept, so the order number stored by viewDidLoad is still there when
// the notice is loaded and the cancel is sent. m_viewModel keeps hold of the object; callers
// should not delete the returned pointer.
ECOrderCalcelReasonViewModel *ECOrderCalcelController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderCalcelReasonViewModel>(this);
    return m_viewModel.get();
}

void ECOrderCalcelController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // The number is copied once. An order set after this point changes orderModel but not what the
    // view model sends; with no order the number is empty.
    viewModel()->orderNo = orderModel ? orderModel->orderNo : QString();
    setUp();
    addSureButton();
    // Has to follow both setUp and addSureButton, because layoutPage returns early until the form
    // and the bar exist.
    layoutPage();
    loadNoticeMessage();
}

// Rows appear in the order they are added to the column. The column places everything inside
// m_form, while m_form itself is placed by layoutPage.
void ECOrderCalcelController::setUp()
{
    setWindowTitle(QStringLiteral("取消订单"));
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, cancelColor(ECOrderEditStyle::kGreyFill));
    setPalette(page);

    m_form = new QWidget(this);
    auto *column = new QVBoxLayout(m_form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    m_orderNoticeBGView = cancelWhiteBox(m_form);
    auto *noticeBox = new QVBoxLayout(m_orderNoticeBGView);
    noticeBox->setContentsMargins(ECOrderEditStyle::kInputMargin, 10, ECOrderEditStyle::kInputMargin, 10);
    m_orderNoticeLabel = new QLabel(m_orderNoticeBGView);
    m_orderNoticeLabel->setWordWrap(true);
    // Shows the notice literally; QLabel's default would render text that looks like HTML as rich
    // text.
    m_orderNoticeLabel->setTextFormat(Qt::PlainText);
    noticeBox->addWidget(m_orderNoticeLabel);
    // Stays hidden until loadNoticeMessage brings a text that is not empty.
    m_orderNoticeBGView->hide();
    column->addWidget(m_orderNoticeBGView);

    m_reasonRow = cancelWhiteBox(m_form);
    m_reasonRow->setFixedHeight(ECOrderEditStyle::kFormRowHeight);
    m_reasonRow->setCursor(Qt::PointingHandCursor);
    auto *reasonLine = new QHBoxLayout(m_reasonRow);
    reasonLine->setContentsMargins(ECOrderEditStyle::kInputMargin, 0, ECOrderEditStyle::kInputMargin, 0);
    auto *caption = new QLabel(QStringLiteral("取消理由"), m_reasonRow);
    m_selectReasonLabel = new QLabel(QStringLiteral("请选择"), m_reasonRow);
    m_selectReasonLabel->setTextFormat(Qt::PlainText);
    m_selectReasonLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette hint = m_selectReasonLabel->palette();
    hint.setColor(QPalette::WindowText, cancelColor(ECOrderEditStyle::kMainText));
    m_selectReasonLabel->setPalette(hint);
    auto *arrow = new QLabel(QStringLiteral("›"), m_reasonRow);
    reasonLine->addWidget(caption);
    reasonLine->addWidget(m_selectReasonLabel, 1);
    reasonLine->addWidget(arrow);
    // A plain widget has no click signal, so the row's mouse events are caught in eventFilter.
    m_reasonRow->installEventFilter(this);
    column->addWidget(m_reasonRow);

    QWidget *textBox = cancelWhiteBox(m_form);
    auto *textLayout = new QVBoxLayout(textBox);
    textLayout->setContentsMargins(ECOrderEditStyle::kInputMargin, 10, ECOrderEditStyle::kInputMargin, 10);
    m_reasonTextView = new QNPlaceholderTextView(textBox);
    m_reasonTextView->addPlaceHolder(QStringLiteral("请输入取消原因"));
    m_reasonTextView->setMaxLength(ECOrderEditStyle::kFreeTextMaxLength);
    m_reasonTextView->setFixedHeight(ECOrderEditStyle::kFreeTextHeight);
    textLayout->addWidget(m_reasonTextView);
    column->addWidget(textBox);

    m_noticeLabel = new QLabel(QStringLiteral("该订单买家已付款，取消后款项将原路退还给买家"), m_form);
    m_noticeLabel->setWordWrap(true);
    m_noticeLabel->setContentsMargins(ECOrderEditStyle::kInputMargin, 0, ECOrderEditStyle::kInputMargin, 0);
    QPalette notice = m_noticeLabel->palette();
    notice.setColor(QPalette::WindowText, cancelColor(ECOrderEditStyle::kHint));
    m_noticeLabel->setPalette(notice);
    // Read only while the form is being built: 0 hides the refund line and any other value shows
    // it. A later change of paymentStatus does not update the line.
    m_noticeLabel->setVisible(paymentStatus != 0);
    column->addWidget(m_noticeLabel);
    column->addStretch(1);
    // A child made after its parent is already visible stays hidden until it is shown explicitly.
    m_form->show();
}

void ECOrderCalcelController::addSureButton()
{
    m_sureBar = cancelWhiteBox(this);
    QPointer<ECOrderCalcelController> self(this);
    // The rectangle's width of 100 is only a starting size; layoutPage sets the real geometry.
    m_sureButton = new QNCommonCircularAffirmButton(
        QRect(0, 0, 100, ECOrderEditStyle::kConfirmButtonHeight), QStringLiteral("确认"), QString(),
        cancelColor(ECOrderEditStyle::kAccent), std::nullopt, cancelColor(ECOrderEditStyle::kWhite), std::nullopt,
        [self](QAbstractButton *) {
            if (self)
                self->clacelOrder();
        },
        m_sureBar);
    m_sureBar->show();
    m_sureButton->show();
}

void ECOrderCalcelController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

void ECOrderCalcelController::layoutPage()
{
    // A resize can arrive before viewDidLoad has built the widgets.
    if (!m_sureBar || !m_form)
        return;
    const int bar = PZIphoneAdaptation::isIPhoneX() ? ECOrderEditStyle::kConfirmBarHeightWithSafeArea
                                                    : ECOrderEditStyle::kConfirmBarHeight;
    m_sureBar->setGeometry(0, height() - bar, width(), bar);
    // Coordinates are relative to the bar, the button's parent. qMax keeps the width from going
    // negative on a very narrow page.
    m_sureButton->setGeometry(ECOrderEditStyle::kConfirmButtonInset, ECOrderEditStyle::kConfirmButtonTop,
                              qMax(0, width() - 2 * ECOrderEditStyle::kConfirmButtonInset),
                              ECOrderEditStyle::kConfirmButtonHeight);
    // The form fills the space between a 10 pixel top gap and the bar. With a page height of 700
    // and a bar of 60, it starts at 10 and is 630 high, ending at 640 where the bar begins.
    m_form->setGeometry(0, 10, width(), qMax(0, height() - bar - 10));
    m_sureBar->raise();
}

// A press that reaches the page background ends text editing.
void ECOrderCalcelController::mousePressEvent(QMouseEvent *event)
{
    tapAction();
    QNBaseViewController::mousePressEvent(event);
}

void ECOrderCalcelController::tapAction()
{
    if (m_reasonTextView && m_reasonTextView->hasFocus())
        m_reasonTextView->clearFocus();
}

// Acts on the release and only inside the row, so a user can press, drag off the row and let go
// without opening the reason page.
bool ECOrderCalcelController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_reasonRow && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_reasonRow->rect().contains(mouse->position().toPoint())) {
            tapAction();
            selectReasonAction();
            return true;
        }
    }
    return QNBaseViewController::eventFilter(watched, event);
}

void ECOrderCalcelController::loadNoticeMessage()
{
    QPointer<ECOrderCalcelController> self(this);
    ECOrderAlertNoticeViewModel::viewAlertNoticeWidthOrderNo(viewModel()->orderNo, [self](const QString &notice) {
        if (!self)
            return;
        // An empty notice hides the whole box, which would otherwise leave a blank white strip.
        self->m_orderNoticeLabel->setText(notice);
        self->m_orderNoticeBGView->setVisible(!notice.isEmpty());
    });
}

void ECOrderCalcelController::selectReasonAction()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    // Created on the first visit and shared by later ones.
    if (!m_reasonListViewModel)
        m_reasonListViewModel = std::make_shared<ECOrderCalcelReasonViewModel>();
    // The stack deletes a page it pops: each visit gets a new page over the same reason list.
    auto *reasons = new ECOrderCalcelReasonController;
    reasons->setViewModel(m_reasonListViewModel);
    // Hands over the current choice, so the new page knows what was picked on an earlier visit.
    reasons->setDefaultExpresModel(m_defaultExpresModel);
    QPointer<ECOrderCalcelController> self(this);
    reasons->setSelectExpresModelBlock([self](const ECOrderCalcelReasonModelPtr &reason) {
        if (!self)
            return;
        self->m_defaultExpresModel = reason;
        self->m_selectReasonLabel->setText(reason ? reason->reason : QString());
    });
    m_reasonController = reasons;
    nav->pushViewController(reasons, true);
}

// Sends the cancel once canClacelOrder agrees; otherwise it only shows a toast. The text and
// reason are copied into the view model just before sending, so the latest edits count. Both
// outcomes hide the loading indicator, and a failure leaves the page open with its input intact.
void ECOrderCalcelController::clacelOrder()
{
    if (!canClacelOrder()) {
        cancelToast(QStringLiteral("请选择取消理由"));
        return;
    }
    ECOrderCalcelReasonViewModel *model = viewModel();
    model->specificCancelReason = m_reasonTextView->toPlainText();
    model->reasonModel = m_defaultExpresModel;
    showLoading();
    QPointer<ECOrderCalcelController> self(this);
    model->cancleOrderSuccessBlock(
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            cancelToast(message);
            self->opListVC();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECOrderCalcelController::opListVC()
{
    // Runs before the pop: the callback starts from this page, and the stack deletes a page it
    // pops.
    refreshOrderList();
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

// Passes on only the values that are set, so a receiver must expect missing keys. The order number
// is tested for null, not for emptiness: an empty but non-null string is still sent.
void ECOrderCalcelController::refreshOrderList()
{
    QVariantMap params;
    if (filterType.isValid())
        params.insert(QStringLiteral("filterType"), filterType);
    if (m_indexPath)
        params.insert(QStringLiteral("indexPath"), QVariant::fromValue(*m_indexPath));
    if (orderModel && !orderModel->orderNo.isNull())
        params.insert(QStringLiteral("orderNo"), orderModel->orderNo);
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECOrderListController"), QStringLiteral("ECOrderDetailController")}, params);
}

ECOrderCalcelController::Args ECOrderCalcelController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("orderModel", args.orderModel);
    map.take("opListModel", args.opListModel);
    map.take("indexPath", args.indexPath);
    map.take("filterType", args.filterType);
    map.take("paymentStatus", args.paymentStatus);
    // The caller may pass null when it does not need the list of taken names.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOrderCalcelController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Copies only the arguments that are present and leaves the other fields alone. For example, a
// paymentStatus of 0 is stored, while an absent one keeps the earlier value. Call it before
// viewDidLoad, which reads the order and the payment status.
void ECOrderCalcelController::setArgs(const Args &args)
{
    if (args.filterType)
        filterType = *args.filterType;
    if (args.indexPath)
        setIndexPath(*args.indexPath);
    if (args.opListModel)
        opListModel = *args.opListModel;
    if (args.orderModel)
        setOrderModelVariant(*args.orderModel);
    if (args.paymentStatus)
        paymentStatus = *args.paymentStatus;
}

#include "moc_ECOrderCalcelController.cpp"
