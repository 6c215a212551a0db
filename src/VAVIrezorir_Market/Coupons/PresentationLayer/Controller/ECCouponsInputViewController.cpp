/*
 * Shows one text box on a page and hands its text back when the right bar item is pressed. The box
 * is built by the first call of textView(), so the setters work before the page loads; viewDidLoad
 * then shows and places it. The first show event also schedules the keyboard focus. On completion
 * the callback runs first and the page is popped after it.
 */
#include "ECCouponsInputViewController.h"

#include "ECCouponsInputTextView.h"
#include "ECCouponsPageStyle.h"
#include "ECPlaceholderTextView.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNStylePalette.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

namespace {
namespace cpStyle = ECCouponsPageStyle;
constexpr int kCouponsInputMargin = 15;
constexpr int kCouponsInputHeight = 200;
} // namespace

ECCouponsInputViewController::ECCouponsInputViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECCouponsInputViewController::~ECCouponsInputViewController() = default;

ECCouponsInputTextView *ECCouponsInputViewController::textView()
{
    if (!m_textView) {
        m_textView = new ECCouponsInputTextView(this);
        // Hidden explicitly, so that a box made early by a setter does not appear along with the
        // page before viewDidLoad shows it.
        m_textView->hide();
        connect(m_textView, &ECCouponsInputTextView::inputCut, this, [](int limit) {
            QNSVP::showSVPWithType(2, QStringLiteral("输入不能超过%1字").arg(limit), 2, true, {});
        });
    }
    return m_textView;
}

void ECCouponsInputViewController::setTitle(const QString &title)
{
    setWindowTitle(title);
    textView()->setTitle(title);
}

QString ECCouponsInputViewController::inputText() { return textView()->inputText(); }

void ECCouponsInputViewController::setInputText(const QString &text) { textView()->setInputText(text); }

void ECCouponsInputViewController::setPlaceHolder(const QString &placeHolder)
{
    m_placeHolder = placeHolder;
    textView()->setPlaceHolder(placeHolder);
}

void ECCouponsInputViewController::setMaxLength(std::optional<int> maxLength)
{
    m_maxLength = maxLength;
    textView()->setMaxLength(maxLength);
}

void ECCouponsInputViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    QNBarButtonItem *done = setNavRightTitle(QStringLiteral("完成"));
    m_doneButton = qobject_cast<QAbstractButton *>(done->customView());
    QNStylePalette::setBackground(this, cpStyle::hex(cpStyle::kPageBackgroundHex));
    // Read back from the window title, so a title set there without setTitle reaches the box too.
    textView()->setTitle(windowTitle());
    textView()->show();
    placeBox();
}

void ECCouponsInputViewController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Show events come again whenever the page reappears; the flag limits the automatic focus to
    // the first one.
    if (m_focusTaken)
        return;
    m_focusTaken = true;
    // Once on screen, the field takes the focus and the keyboard comes up.
    QPointer<ECCouponsInputViewController> self(this);
    // The zero delay lets the current show event finish before the focus is set.
    QTimer::singleShot(0, this, [self] {
        if (self && self->m_textView)
            self->m_textView->textView()->setFocus(Qt::OtherFocusReason);
    });
}

void ECCouponsInputViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    placeBox();
}

void ECCouponsInputViewController::placeBox()
{
    // Resize events can come before the page has loaded. A page 375 wide gives a box of 375 - 30 =
    // 345; below 30 the width stays at 0 instead of turning negative.
    if (m_textView && isViewLoaded())
        m_textView->setGeometry(kCouponsInputMargin, kCouponsInputMargin, qMax(0, width() - 2 * kCouponsInputMargin),
                                kCouponsInputHeight);
}

void ECCouponsInputViewController::onClickNavRightActionsWithIndex(std::uint64_t, QAbstractButton *)
{
    const QString text = textView()->inputText();
    if (onClickDoneBlock)
        onClickDoneBlock(text);
    // Pops only while this page is on top, so a callback that has already navigated elsewhere does
    // not cause a second page to be removed.
    if (auto *nav = QNNavigationViewController::navigationControllerOf(this); nav && nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}

#include "moc_ECCouponsInputViewController.cpp"
