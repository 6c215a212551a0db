/*
 * Shows the case being refused, takes a reason and sends the refusal. Arguments are set first,
 * loading the view builds the widgets, and only then is the order's notice requested, since its
 * answer writes into them. A successful refusal informs the list and detail pages and then pops
 * this page; a failed one leaves it open with the text intact. Answers to both requests go through
 * a guarded pointer, because the page may be gone when they arrive.
 */
#include "ECRightsRefuseViewController.h"

#include "ECOrderAlertNoticeViewModel.h"
#include "ECRightsDetailModel.h"
#include "ECRightsOperationStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPlaceholderTextView.h"
#include "UIResponder_Callback.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
namespace Style = ECRightsOperationStyle;

QLabel *rrfLabel(QWidget *parent, const QString &text, double size, const char *colour)
{
    auto *label = new QLabel(text, parent);
    // Plain text keeps a status or notice containing something like "<b>" from being rendered as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(Style::font(size));
    Style::textColour(label, Style::theme(colour));
    return label;
}

// A page popped while its refusal was on its way is off the stack but lives until its deletion
// runs; an answer arriving in between must not tell the pages below or pop them.
bool rrfStillOnStack(QWidget *page)
{
    // A page outside any navigation stack counts as present, so its success is still reported.
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(page);
    return !nav || nav->viewControllers().contains(page);
}

// One caption/value line of the case panel.
QLabel *rrfAddLine(QWidget *panel, QVBoxLayout *layout, const QString &caption)
{
    auto *line = new QWidget(panel);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(Style::kMargin, 0, Style::kMargin, 0);
    row->addWidget(rrfLabel(line, caption, 14, Style::kGrey));
    row->addStretch(1);
    // The value starts empty and is returned for the caller to fill; setUpUI writes the status and
    // the amount once the whole page is built.
    QLabel *value = rrfLabel(line, QString(), 14, Style::kBlack);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(value);
    line->setFixedHeight(44);
    layout->addWidget(line);
    return value;
}
} // namespace

ECRightsRefuseViewController::Args ECRightsRefuseViewController::fromVariantMap(const QVariantMap &params,
                                                                              QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("rightsId", args.rightsId);
    map.take("orderNo", args.orderNo);
    map.take("statusString", args.statusString);
    map.take("refundString", args.refundString);
    ECRightsModel model;
    // The optional stays empty unless a model was really handed over. setUpUI and
    // refuseSuccessEvent both test it, so a default model must not stand in for a missing one.
    if (map.take("rightsModel", model))
        args.rightsModel = model;
    map.take("status", args.status);
    map.take("types", args.types);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

// Applies the parameters at once and returns the keys the map reports as taken.
QStringList ECRightsRefuseViewController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    setArgs(fromVariantMap(params, &taken));
    return taken;
}

void ECRightsRefuseViewController::setArgs(const Args &args)
{
    rightsId = args.rightsId;
    orderNo = args.orderNo;
    statusString = args.statusString;
    refundString = args.refundString;
    rightsModel = args.rightsModel;
    status = args.status;
    types = args.types;
    // Without a store in the arguments the page keeps the one it already has. The currency sign
    // comes from it when the view loads, so a later change would not reach the amount shown.
    if (args.store)
        m_store = *args.store;
}

ECRightsRefuseViewController::ECRightsRefuseViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECRightsRefuseViewController::~ECRightsRefuseViewController() = default;

// Made on the first confirmation and kept, so repeated tries use the same view model.
ECRightsRefuseViewModel *ECRightsRefuseViewController::refuseViewModel()
{
    if (!m_refuseViewModel)
        m_refuseViewModel = QNBaseViewModel::viewModelWithVC<ECRightsRefuseViewModel>(this);
    return m_refuseViewModel.get();
}

void ECRightsRefuseViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setUpUI();
    loadNoticeMessage();
}

void ECRightsRefuseViewController::setUpUI()
{
    // The title is fixed here from the status text: "退款" gives "拒绝退款".
    setWindowTitle(QStringLiteral("拒绝%1").arg(statusString));
    Style::paint(this, Style::theme(Style::kGreyFill));

    m_scrollView = new QScrollArea(this);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setWidgetResizable(true);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    Style::paint(m_content, Style::theme(Style::kGreyFill));
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(10);

    m_refuseView = new QWidget(m_content);
    Style::paint(m_refuseView, Style::theme(Style::kWhite));
    auto *panel = new QVBoxLayout(m_refuseView);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    m_statusLabel = rrfAddLine(m_refuseView, panel, QStringLiteral("售后类型"));
    m_priceLabel = rrfAddLine(m_refuseView, panel, QStringLiteral("退款金额"));
    column->addWidget(m_refuseView);

    m_noticeView = new QWidget(m_content);
    Style::paint(m_noticeView, Style::theme(Style::kWhite));
    auto *noticeLayout = new QVBoxLayout(m_noticeView);
    noticeLayout->setContentsMargins(Style::kMargin, 10, Style::kMargin, 10);
    m_noticeViewLabel = rrfLabel(m_noticeView, QString(), 13, Style::kAccent);
    m_noticeViewLabel->setWordWrap(true);
    noticeLayout->addWidget(m_noticeViewLabel);
    // Hidden until a notice with text arrives; a hidden panel takes no room in the column.
    m_noticeView->hide();
    column->addWidget(m_noticeView);

    auto *reasonPanel = new QWidget(m_content);
    Style::paint(reasonPanel, Style::theme(Style::kWhite));
    auto *reasonLayout = new QVBoxLayout(reasonPanel);
    reasonLayout->setContentsMargins(Style::kMargin, 10, Style::kMargin, 10);
    reasonLayout->addWidget(rrfLabel(reasonPanel, QStringLiteral("拒绝原因"), 14, Style::kBlack));
    m_textView = new QNPlaceholderTextView(reasonPanel);
    m_textView->setFixedHeight(Style::kReasonHeight);
    m_textView->setFont(Style::font(14));
    m_textView->addPlaceHolder(QStringLiteral("请输入拒绝原因"));
    m_textView->setMaxLength(Style::kReasonLimit);
    reasonLayout->addWidget(m_textView);
    column->addWidget(reasonPanel);
    column->addStretch(1);
    // The scroll area takes ownership of the content widget, which was created without a parent.
    m_scrollView->setWidget(m_content);

    // An exchange has no refund to show.
    if (rightsModel && rightsModel->rightsType == ECRightsDetailModel::ExchangeType) {
        // The panel leaves the layout now but is deleted later by the event loop. Both value
        // labels are its descendants, so their pointers are cleared with it and the null tests
        // further down skip filling them.
        m_refuseView->hide();
        column->removeWidget(m_refuseView);
        m_refuseView->deleteLater();
        m_refuseView = nullptr;
        m_statusLabel = nullptr;
        m_priceLabel = nullptr;
    }

    // The bar's full height, with the safe area added on devices that have one. layoutPage takes
    // this height away from the scroll area.
    m_bottomViewConstraint = Style::kBottomHeight + (PZIphoneAdaptation::isIPhoneX() ? Style::kBottomSafeArea : 0);
    m_bottomView = new QWidget(this);
    Style::paint(m_bottomView, Style::theme(Style::kWhite));
    m_confirmButton = new QPushButton(QStringLiteral("确认拒绝"), m_bottomView);
    m_confirmButton->setFont(Style::font(16));
    m_confirmButton->setFlat(true);
    m_confirmButton->setAutoFillBackground(true);
    {
        QPalette palette = m_confirmButton->palette();
        palette.setColor(QPalette::Button, Style::theme(Style::kAccent));
        palette.setColor(QPalette::ButtonText, Style::theme(Style::kWhite));
        m_confirmButton->setPalette(palette);
    }
    connect(m_confirmButton, &QPushButton::clicked, this, [this] { confirmButtonAction(); });

    if (m_statusLabel)
        m_statusLabel->setText(statusString);
    // The amount is shown exactly as handed in, with the store's sign in front: "¥" and "12.00"
    // give "¥12.00".
    if (m_priceLabel)
        m_priceLabel->setText(m_store.currencySign + refundString);

    // A tap anywhere on the scroll view ends the reason's editing.
    m_scrollView->viewport()->installEventFilter(this);
    m_content->installEventFilter(this);
    // Resize events that came before the widgets existed were ignored, so the geometry is applied
    // once here.
    layoutPage();
}

void ECRightsRefuseViewController::layoutPage()
{
    // A resize can arrive before setUpUI has built anything.
    if (!m_scrollView)
        return;
    // With a page height of 600 and a bar of 80, the scroll area covers 0 to 520 and the bar
    // starts at 520. On a page lower than the bar the scroll area shrinks to 0.
    m_scrollView->setGeometry(0, 0, width(), qMax(0, height() - m_bottomViewConstraint));
    m_bottomView->setGeometry(0, height() - m_bottomViewConstraint, width(), m_bottomViewConstraint);
    // Centred within kBottomHeight, not within the whole bar, so the button stays above the safe
    // area.
    m_confirmButton->setGeometry(Style::kMargin, (Style::kBottomHeight - Style::kButtonHeight) / 2,
                                 qMax(0, width() - 2 * Style::kMargin), Style::kButtonHeight);
}

void ECRightsRefuseViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

bool ECRightsRefuseViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Only ends the editing; the event then goes on to the base filter, so scrolling and clicks
    // are not swallowed.
    if (event->type() == QEvent::MouseButtonPress && (watched == m_content || (m_scrollView && watched == m_scrollView->viewport())))
        resignAction();
    return QNBaseViewController::eventFilter(watched, event);
}

// Covers presses that reach the page itself instead of the scroll area's viewport or content.
void ECRightsRefuseViewController::mousePressEvent(QMouseEvent *event)
{
    resignAction();
    QNBaseViewController::mousePressEvent(event);
}

void ECRightsRefuseViewController::resignAction()
{
    if (m_textView && m_textView->hasFocus())
        m_textView->clearFocus();
}

void ECRightsRefuseViewController::loadNoticeMessage()
{
    QPointer<ECRightsRefuseViewController> self(this);
    // Each answer replaces the text and sets the visibility again, so an empty notice hides the
    // panel.
    ECOrderAlertNoticeViewModel::viewAlertNoticeWidthOrderNoLong(orderNo, [self](const QString &notice) {
        if (!self || !self->m_noticeView)
            return;
        self->m_noticeViewLabel->setText(notice);
        self->m_noticeView->setVisible(!notice.isEmpty());
    });
}

void ECRightsRefuseViewController::confirmButtonAction()
{
    // One refusal at a time.
    if (isLoadingShown())
        return;
    showLoading();
    QPointer<ECRightsRefuseViewController> self(this);
    refuseViewModel()->requestWithRightsId(
        rightsId, m_textView ? m_textView->toPlainText() : QString(),
        [self] {
            if (!self)
                return;
            // The indicator goes away even when the page has left the stack; only the reporting
            // and the pop are skipped then.
            self->hideLoading();
            if (rrfStillOnStack(self))
                self->refuseSuccessEvent();
        },
        [self](const QString &) {
            // The request layer showed the server's message; the reason stays for another try.
            if (self)
                self->hideLoading();
        });
}

void ECRightsRefuseViewController::refuseSuccessEvent()
{
    // The pages below receive the operation name plus whichever of status, types and model this
    // page was given. Invalid or null values are left out, so a receiver finds no key rather than
    // an empty value.
    QVariantMap params{{QStringLiteral("operationType"), QStringLiteral("refuseRights")}};
    if (status.isValid() && !status.isNull())
        params.insert(QStringLiteral("status"), status);
    if (types.isValid() && !types.isNull())
        params.insert(QStringLiteral("types"), types);
    if (rightsModel)
        params.insert(QStringLiteral("rightsModel"), QVariant::fromValue(*rightsModel));
    // Reporting comes before the pop because the call starts from this page, which the pop takes
    // off the stack.
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECRightsListViewController"), QStringLiteral("ECRightsDetailViewController")}, params);
    // Without a navigation controller there is nothing to pop, and the page stays open after
    // reporting.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

#include "moc_ECRightsRefuseViewController.cpp"
