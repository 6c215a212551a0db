/*
 * Shows a modal-looking notice over the key window and, once it has faded out, may open the store
 * list. A notice is built hidden, put on screen by show() and taken down by dismiss(), both of
 * which animate through fadeTo(). The showing flag kept by QNTemporailyClosedView is shared by all
 * notices: show() sets it, and the end of the closing fade clears it. The wording is fixed at
 * construction, while the step after closing depends on the live-variant flag at that time.
 */
#include "QNTemporailyClosedNoticeView.h"

#include "PZAnimationClock.h"
#include "QNBaseStyle.h"
#include "QNCommonTool.h"
#include "QNHexColor.h"
#include "QNJumpVCViewModel.h"
#include "QNScreen.h"
#include "QNTemporailyClosedView.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
constexpr int kCardWidth = 290;
constexpr int kCardMargin = 24;
} // namespace

QNTemporailyClosedNoticeView *QNTemporailyClosedNoticeView::temporarilyClosedViewWithMessage(const QString &message)
{
    return new QNTemporailyClosedNoticeView(message, QNTemporailyClosedView::isLiveVariant());
}

QNTemporailyClosedNoticeView::QNTemporailyClosedNoticeView(const QString &message, bool live)
    : m_message(message)
    , m_live(live)
{
    setObjectName(live ? QStringLiteral("QNLiveTemporailyClosedView") : QStringLiteral("QNTemporailyClosedView"));
    // The card does not exist yet at this point. Qt holds back the resize event of a hidden widget
    // until it is shown, so resizeEvent() does not reach layoutCard() too early.
    resize(QNScreen::mainScreenSize().toSize());
    // paintEvent() lays down only a translucent fill, so the window below has to stay visible
    // through it.
    setAttribute(Qt::WA_NoSystemBackground);

    m_popView = new QWidget(this);
    m_popView->setObjectName(QStringLiteral("popView"));
    m_popView->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the white background and rounded corners from spreading to the labels
    // and the button inside the card.
    m_popView->setStyleSheet(QStringLiteral("#popView { background: white; border-radius: 8px; }"));
    auto *layout = new QVBoxLayout(m_popView);
    layout->setContentsMargins(kCardMargin, kCardMargin, kCardMargin, kCardMargin);
    layout->setSpacing(20);

    auto *title = new QLabel(live ? QStringLiteral("直播间暂停服务") : QStringLiteral("店铺暂停营业"), m_popView);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPixelSize(17);
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);

    m_messageLabel = new QLabel(message, m_popView);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignCenter);
    QPalette pal = m_messageLabel->palette();
    pal.setColor(QPalette::WindowText, QNHexColor::colorWithHexString(QNBaseStyle::kClosedNoticeTextColor).value_or(Qt::gray));
    m_messageLabel->setPalette(pal);
    layout->addWidget(m_messageLabel);

    m_confirmButton = new QPushButton(live ? QStringLiteral("我知道了") : QStringLiteral("切换店铺"), m_popView);
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    m_confirmButton->setMinimumHeight(40);
    m_confirmButton->setStyleSheet(QStringLiteral("QPushButton { background: #%1; color: white; border: none; "
                                                  "border-radius: 20px; font-size: 15px; }")
                                       .arg(QLatin1String(QNBaseStyle::kBrandHex)));
    connect(m_confirmButton, &QPushButton::clicked, this, &QNTemporailyClosedNoticeView::finishedAction);
    layout->addWidget(m_confirmButton);

    layoutCard();
    // Invisible until shown; the card fades with the dimmed backdrop, as one view.
    m_opacity = 0;
    // The backdrop's alpha is applied in paintEvent() and does not carry over to child widgets, so
    // the card needs its own effect. The card takes ownership of it.
    m_cardOpacity = new QGraphicsOpacityEffect(m_popView);
    m_cardOpacity->setOpacity(0);
    m_popView->setGraphicsEffect(m_cardOpacity);
    m_popView->setVisible(false);
}

void QNTemporailyClosedNoticeView::layoutCard()
{
    // On a notice 375 wide the card gets its full 290; on one 320 wide it shrinks to 272, leaving
    // 24 on each side. The width is fixed before adjustSize() because the height depends on how
    // the message wraps.
    const int width = qMin(kCardWidth, qMax(0, this->width() - 2 * kCardMargin));
    m_popView->setFixedWidth(width);
    m_popView->adjustSize();
    m_popView->move((this->width() - m_popView->width()) / 2, (height() - m_popView->height()) / 2);
}

void QNTemporailyClosedNoticeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCard();
}

void QNTemporailyClosedNoticeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Fully faded in, the value passed is 153, which is 60 percent of 255.
    painter.fillRect(rect(), QNBaseStyle::closedNoticeDimColor(qRound(255 * 0.6 * m_opacity)));
}

bool QNTemporailyClosedNoticeView::show()
{
    QWidget *window = QNCommonTool::keyWindow();
    // One notice at a time: a second closed-store answer while one is up is dropped.
    if (!window || QNTemporailyClosedView::isShowing()) {
        // The notice disposes of itself here, so a caller that gets false must not keep the
        // pointer.
        deleteLater();
        return false;
    }
    QNTemporailyClosedView::setShowing(true);
    // Reparenting hides a widget, so showing and raising come after it.
    setParent(window);
    setGeometry(window->rect());
    // Qualified because this class's own show() hides the base one and would call itself.
    QWidget::show();
    raise();
    fadeTo(1, {});
    return true;
}

void QNTemporailyClosedNoticeView::dismiss()
{
    // A second press during the closing fade would otherwise restart it.
    if (m_dismissing)
        return;
    m_dismissing = true;
    fadeTo(0, [this] {
        // Cleared before the jump, so a notice called for by the page being opened is not dropped
        // as a duplicate.
        QNTemporailyClosedView::setShowing(false);
        hide();
        setParent(nullptr);
        deleteLater();
        // The flag is read again now: switching it while the notice was up decides.
        if (QNTemporailyClosedView::isLiveVariant())
            return;
        if (QWidget *top = QNCommonTool::getCurrentVC())
            QNJumpVCViewModel::viewController(top, QString::fromLatin1(kStoreListPage), QVariantMap{});
    });
}

double QNTemporailyClosedNoticeView::cardOpacity() const { return m_cardOpacity->opacity(); }

void QNTemporailyClosedNoticeView::finishedAction() { dismiss(); }

void QNTemporailyClosedNoticeView::mousePressEvent(QMouseEvent *event)
{
    // Presses inside the card belong to it; the dimmed area closes the notice.
    if (!m_popView->geometry().contains(event->position().toPoint()))
        dismiss();
    // Accepted in both cases, so a press does not travel on to the window underneath.
    event->accept();
}

void QNTemporailyClosedNoticeView::fadeTo(double opacity, std::function<void()> done)
{
    // A stop midway does not emit finished, so the replaced fade never runs its callback. The new
    // one starts from the current opacity: dismissed at 0.4, the notice goes from 0.4 to 0 without
    // a jump.
    if (m_fade)
        m_fade->stop();
    auto *fade = new QVariantAnimation(this);
    m_fade = fade;
    fade->setDuration(kFadeMs);
    fade->setEasingCurve(PZAnimationClock::easeInOut());
    fade->setStartValue(m_opacity);
    fade->setEndValue(opacity);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toDouble();
        m_cardOpacity->setOpacity(m_opacity);
        m_popView->setVisible(m_opacity > 0);
        update();
    });
    connect(fade, &QVariantAnimation::finished, this, [this, opacity, done] {
        m_opacity = opacity;
        m_cardOpacity->setOpacity(opacity);
        update();
        // Comes last because the closing callback detaches the notice and schedules its deletion.
        if (done)
            done();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void QNTemporailyClosedNoticeView::install()
{
    QNTemporailyClosedView::setPresenter([](const QString &message) {
        // The pointer can be let go: the notice deletes itself both when refused and after it is
        // dismissed.
        QNTemporailyClosedNoticeView::temporarilyClosedViewWithMessage(message)->show();
    });
}

#include "moc_QNTemporailyClosedNoticeView.cpp"
