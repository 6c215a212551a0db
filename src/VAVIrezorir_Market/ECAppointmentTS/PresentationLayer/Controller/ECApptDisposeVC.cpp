/*
 * Runs a bottom sheet that asks how an appointment turned out, saves the answer and reports a code
 * to its opener. show() presents the sheet in a navigation of its own, and the first showEvent
 * slides the panel up. btnAction then puts the panel away for a question or an amount input, whose
 * answer starts a save, or reports at once. Results go through callBackGoToList, while a plain
 * close goes through clooseView and reports nothing. Both set m_finished, so whichever comes first
 * ends the sheet and later taps or answers are ignored.
 */
#include "ECApptDisposeVC.h"

#include "ECApptDisposeInputPopView.h"
#include "ECApptHandleStyle.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNNavigationViewController.h"
#include "QNPresenPushPopManage.h"
#include "QNSVP.h"
#include "UIAlertController_PZ.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVariantAnimation>

namespace {
namespace Style = ECApptHandleStyle;

struct ECApptDisposeChoice
{
    int tag;
    const char *title;
};
// The order here is the order on screen, from top to bottom, because layoutContent stacks the
// buttons as they were added.
constexpr ECApptDisposeChoice kApptDisposeChoices[] = {
    {ECApptDisposeVC::NotCome, "客户未到店"},
    {ECApptDisposeVC::CameNoSpend, "到店未消费"},
    {ECApptDisposeVC::CameSpent, "到店已消费"},
    {ECApptDisposeVC::CameOrders, "到店已下单"},
};
} // namespace

ECApptDisposeVC::ECApptDisposeVC(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECApptDisposeVC"));
    // Built before the page is shown so every child appears with it.
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    Style::setBackground(m_contentView, Style::hex(Style::kWhite));
    m_titleLabel = new QLabel(QStringLiteral("处理预约"), m_contentView);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(Style::systemFont(16, true));
    Style::setTextColor(m_titleLabel, Style::theme(Style::kMainTwoId));
    for (const ECApptDisposeChoice &choice : kApptDisposeChoices) {
        auto *button = new QPushButton(QString::fromUtf8(choice.title), m_contentView);
        button->setProperty("tag", choice.tag);
        button->setFlat(true);
        button->setFont(Style::systemFont(15));
        Style::setTextColor(button, Style::theme(Style::kMainTwoId));
        m_buttons.append(button);
    }
    auto *close = new QPushButton(QStringLiteral("关闭"), m_contentView);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setProperty("tag", int(Close));
    close->setFlat(true);
    close->setFont(Style::systemFont(14));
    Style::setTextColor(close, Style::theme(Style::kMainFourId));
    m_buttons.append(close);
    for (QAbstractButton *button : std::as_const(m_buttons)) {
        const int tag = button->property("tag").toInt();
        // The tag is captured by value, so the click does not depend on the property being read
        // again. The property itself still serves layoutContent and buttonWithTag.
        connect(button, &QAbstractButton::clicked, this, [this, tag] { btnAction(tag); });
    }
}

ECApptDisposeVC::~ECApptDisposeVC() = default;

ECApptDisposeViewModel *ECApptDisposeVC::viewModel()
{
    // Made on first use and kept, so later saves of this sheet share one view model.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECApptDisposeViewModel>(this);
    return m_viewModel.get();
}

ECApptDisposeInputPopView *ECApptDisposeVC::inputPopView() const
{
    return m_inputPopView.data();
}

QAbstractButton *ECApptDisposeVC::buttonWithTag(int tag) const
{
    for (QAbstractButton *button : m_buttons) {
        if (button->property("tag").toInt() == tag)
            return button;
    }
    return nullptr;
}

void ECApptDisposeVC::show()
{
    // A second call while the sheet is presented does nothing.
    if (m_navigation)
        return;
    loadViewIfNeeded();
    QWidget *root = UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window());
    if (!root)
        return;
    auto *navigation = new QNNavigationViewController(this);
    navigation->setObjectName(QStringLiteral("ECApptDisposeNavigation"));
    // Without a translucent background the navigation would cover the page that has to show
    // through the sheet's dimming.
    navigation->setAttribute(Qt::WA_TranslucentBackground);
    navigation->setNavigationBarHidden(true);
    m_navigation = navigation;
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(root, navigation, false, {}, false);
}

void ECApptDisposeVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // The dim backdrop is painted; the page underneath shows through it.
    setAutoFillBackground(false);
    viewShowStyle(false);
    setUpUI();
}

void ECApptDisposeVC::setUpUI()
{
    const double lift = PZIphoneAdaptation::isIPhoneX() ? Style::kHomeIndicator : 0;
    m_contentViewHeight = Style::kSheetHeight + lift;
    // The panel starts its full height below the lower edge, which is the position the first slide
    // begins from.
    m_contentViewBottom = -(Style::kSheetHeight + lift);
    layoutContent();
}

void ECApptDisposeVC::viewShowStyle(bool clear)
{
    m_dimmed = !clear;
    update();
}

void ECApptDisposeVC::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    if (m_appeared)
        return;
    // Set once, so a later show event of the same sheet does not start the slide again.
    m_appeared = true;
    showAnimate(true, nullptr);
}

void ECApptDisposeVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // Laid out from the current m_contentViewBottom, so a resize during a slide keeps the panel at
    // the point it has reached.
    layoutContent();
    if (m_inputPopView)
        m_inputPopView->setGeometry(rect());
}

void ECApptDisposeVC::layoutContent()
{
    const int w = width();
    // m_contentViewBottom is the gap between the panel and the lower edge. In a page 800 high with
    // a panel of 300, a gap of -300 puts the top at 800, out of sight, and a gap of 0 puts it at
    // 500, fully shown.
    m_contentView->setGeometry(
        QRectF(0, height() - m_contentViewBottom - m_contentViewHeight, w, m_contentViewHeight).toRect());
    m_titleLabel->setGeometry(0, 0, w, Style::kSheetTitleHeight);
    int y = Style::kSheetTitleHeight;
    for (QAbstractButton *button : std::as_const(m_buttons)) {
        // The close button sits in the title strip at the right and leaves y alone, so it takes no
        // place among the stacked choices wherever it stands in the list.
        if (button->property("tag").toInt() == Close) {
            button->setGeometry(w - Style::kSheetCloseSide - 5, (Style::kSheetTitleHeight - Style::kSheetCloseSide) / 2,
                                Style::kSheetCloseSide, Style::kSheetCloseSide);
            continue;
        }
        button->setGeometry(0, y, w, Style::kSheetChoiceHeight);
        y += Style::kSheetChoiceHeight;
    }
}

void ECApptDisposeVC::paintEvent(QPaintEvent *)
{
    if (!m_dimmed)
        return;
    QPainter painter(this);
    QColor backdrop(Qt::black);
    backdrop.setAlphaF(Style::kSheetBackdropAlpha);
    painter.fillRect(rect(), backdrop);
}

void ECApptDisposeVC::mousePressEvent(QMouseEvent *event)
{
    // Touches that no control takes, on the backdrop or on the sheet itself, close it.
    event->accept();
    clooseView();
}

void ECApptDisposeVC::showAnimate(bool show, std::function<void()> finish)
{
    // An animation stopped midway does not emit finished, so the finish function of the slide it
    // cuts short is not called.
    if (m_animation)
        m_animation->stop();
    const double target = show ? 0 : -m_contentViewHeight;
    const int ms = PZAnimationClock::milliseconds(Style::kSheetSlideSeconds);
    // Without a duration the panel jumps to its target, and finish is handed to the clock instead
    // of being called directly.
    if (ms <= 0) {
        m_contentViewBottom = target;
        layoutContent();
        if (finish)
            PZAnimationClock::after(0, this, finish);
        return;
    }
    auto *animation = new QVariantAnimation(this);
    m_animation = animation;
    animation->setDuration(ms);
    // A view animation eases in and out unless told otherwise.
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    // Starts where the panel is now: closing during the opening slide, with the gap at -120 of
    // 300, runs from -120 to -300 without a jump.
    animation->setStartValue(m_contentViewBottom);
    animation->setEndValue(target);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_contentViewBottom = value.toDouble();
        layoutContent();
    });
    connect(animation, &QVariantAnimation::finished, this, [this, target, finish] {
        m_contentViewBottom = target;
        layoutContent();
        if (finish)
            finish();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECApptDisposeVC::clooseView()
{
    if (m_finished)
        return;
    // Set when the slide begins, not when it ends, so a tap on a choice while the panel moves out
    // has no effect.
    m_finished = true;
    QPointer<ECApptDisposeVC> self(this);
    showAnimate(false, [self] {
        if (self)
            self->dismissSheet();
    });
}

void ECApptDisposeVC::btnAction(int tag)
{
    if (m_finished)
        return;
    switch (tag) {
    case NotCome:
        showOtherView();
        showAlertWithQuestion(QStringLiteral("该客户未到店？"), 1);
        break;
    case CameNoSpend:
        showOtherView();
        showAlertWithQuestion(QStringLiteral("该客户已到店，但未产生消费？"), 2);
        break;
    case CameSpent:
        showOtherView();
        showinputPopView();
        break;
    case CameOrders:
        // Nothing is saved for this choice here; the opener gets code 4 at once, without a
        // message.
        callBackGoToList(4, 0);
        break;
    default:
        clooseView();
        break;
    }
}

void ECApptDisposeVC::showOtherView()
{
    // A slide still running would go on setting m_contentViewBottom and bring the panel back into
    // view.
    if (m_animation)
        m_animation->stop();
    m_contentViewBottom = -m_contentViewHeight;
    layoutContent();
    viewShowStyle(true);
}

void ECApptDisposeVC::showAlertWithQuestion(const QString &question, int operateType)
{
    QPointer<ECApptDisposeVC> self(this);
    QNAlertView::ask(
        [self, operateType](int index) {
            if (!self)
                return;
            // Index 0 is the cancel button. Cancelling does not lead back to the choices: it ends
            // the sheet with code 0.
            if (index == 0) {
                self->callBackGoToList(0, 0);
                return;
            }
            if (operateType == 1)
                self->notTSAction();
            else
                self->allreadyTSNotSpendAction();
        },
        QString(), question, QStringLiteral("取消"), {QStringLiteral("确定")});
}

void ECApptDisposeVC::showinputPopView()
{
    auto *pop = ECApptDisposeInputPopView::loadDisposeInputPopView(this, store.currencySign);
    m_inputPopView = pop;
    QPointer<ECApptDisposeVC> self(this);
    // Both callbacks are in place before the input is shown. They hold the sheet weakly, so one
    // that comes after the sheet has gone does nothing.
    pop->inputCallBack = [self](const QString &text) {
        if (self)
            self->allreadyTSSpendingAmount(text);
    };
    pop->cancelCallBack = [self] {
        if (self)
            self->callBackGoToList(0, 0);
    };
    pop->show();
}

void ECApptDisposeVC::notTSAction()
{
    showLoading();
    QPointer<ECApptDisposeVC> self(this);
    // Either outcome ends the sheet: success reports code 1, failure reports code 0 with the
    // failure message. The loading sign is taken down first, while the sheet is still there.
    viewModel()->notTSSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->callBackGoToList(1, 1);
        },
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->callBackGoToList(0, 2);
        });
}

void ECApptDisposeVC::allreadyTSNotSpendAction()
{
    showLoading();
    QPointer<ECApptDisposeVC> self(this);
    // Same course as notTSAction, with code 2 for success.
    viewModel()->allreadyTSNotSpendSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->callBackGoToList(2, 1);
        },
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->callBackGoToList(0, 2);
        });
}

void ECApptDisposeVC::allreadyTSSpendingAmount(const QString &amount)
{
    showLoading();
    QPointer<ECApptDisposeVC> self(this);
    // The amount is passed on as the text that was typed; nothing here parses it. Success reports
    // code 3.
    viewModel()->allreadyTSSpendingAmount(
        amount,
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->callBackGoToList(3, 1);
        },
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->callBackGoToList(0, 2);
        });
}

// `code` is what the opener hears: 1 to 4 for the choice made, 0 for a cancel or a failed save.
// `show` picks the message: 1 success, 2 failure, 0 none.
void ECApptDisposeVC::callBackGoToList(int code, int show)
{
    if (m_finished)
        return;
    m_finished = true;
    if (show == 1)
        QNSVP::showSVPWithType(1, QStringLiteral("操作成功"), 2, true, nullptr);
    else if (show == 2)
        QNSVP::showSVPWithType(1, QStringLiteral("操作失败"), 2, true, nullptr);
    // Copied because the queued call can run after the sheet is destroyed. It is bound to qApp for
    // the same reason: a call queued on the sheet would be dropped along with it.
    const auto callBack = clickCallBack;
    dismissSheet();
    // The opener hears the result once the sheet has gone.
    if (callBack)
        QMetaObject::invokeMethod(qApp, [callBack, code] { callBack(code); }, Qt::QueuedConnection);
}

void ECApptDisposeVC::dismissSheet()
{
    if (QNNavigationViewController *navigation = m_navigation) {
        // Cleared first, so the sheet no longer counts as presented while its navigation waits to
        // be deleted.
        m_navigation.clear();
        // The stack owns this sheet: both go together.
        navigation->hide();
        // Deleted later rather than at once, as this can run inside a button's click or an
        // animation's finished signal, whose sender belongs to the sheet.
        navigation->deleteLater();
        return;
    }
    // Reached when the sheet has no navigation, for instance when it was put on screen without
    // show().
    hide();
    deleteLater();
}

#include "moc_ECApptDisposeVC.cpp"
