/*
 * Shows the waiting card and counts the seconds with a timer that serves the display alone: at
 * zero the text changes and nothing closes. Construction loads the view, which builds the card and
 * starts the timer, so counting begins before the card is shown. Reaching zero, dismissal and
 * destruction all end the timer through stopTimer.
 */
#include "ECSettlementWaittingPopController.h"
#include "QNRoundedBox.h"

#include "ECSettlementStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
const QString &ecWaitingText()
{
    static const QString text = QStringLiteral("正在查询外部优惠信息\n请耐心等待…");
    return text;
}
} // namespace

ECSettlementWaittingPopController::ECSettlementWaittingPopController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
    // The view loads at creation, so the counter starts with the pop-up.
    loadViewIfNeeded();
}

ECSettlementWaittingPopController::~ECSettlementWaittingPopController()
{
    // Covers a pop-up that is destroyed without having been dismissed.
    stopTimer();
}

// Runs during this class's constructor, so an override in a further subclass would not be reached.
void ECSettlementWaittingPopController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    setIsTouchBlankViewDismiss(false);
    m_totalSecs = kTotalSecs;

    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("waitingCard"));
    // White, rounded 10 (a style-sheet radius on the filled card painted nothing).
    QNRoundedBox::apply(m_card, {10, ECSettlementStyle::hex(ECSettlementStyle::kWhite), 0, QColor(), false});

    m_closeButton = new QPushButton(m_card);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setFlat(true);
    m_closeButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECFaceSend_close")))));
    m_closeButton->setIconSize(QSize(20, 20));
    // The touch area reaches 5 points past the 20-point picture on every side.
    m_closeButton->setGeometry(0, 0, 30, 30);
    connect(m_closeButton, &QPushButton::clicked, this, &ECSettlementWaittingPopController::onClickCloseBtnAction);

    m_imageView = new QLabel(m_card);
    m_imageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ec_settlement_wait_empty"))));
    m_imageView->setScaledContents(true);

    m_tipLabel = new QLabel(ecWaitingText(), m_card);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setAlignment(Qt::AlignCenter);
    m_tipLabel->setWordWrap(true);
    m_tipLabel->setFont(ECSettlementStyle::systemFont(15));
    ECSettlementStyle::setTextColor(m_tipLabel, ECSettlementStyle::theme(ECSettlementStyle::kMainThreeId));

    m_timeLabel = new QLabel(m_card);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setAlignment(Qt::AlignCenter);
    m_timeLabel->setFont(ECSettlementStyle::systemFont(15));
    ECSettlementStyle::setTextColor(m_timeLabel, ECSettlementStyle::theme(ECSettlementStyle::kMainTwoId));

    layoutCard();

    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &ECSettlementWaittingPopController::timerMethod);
    m_timer->start();
    // Fired once at once, so the counter shows 30 s from the start.
    timerMethod();
}

void ECSettlementWaittingPopController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutCard();
}

void ECSettlementWaittingPopController::layoutCard()
{
    // A resize can arrive before viewDidLoad has made the card.
    if (!m_card)
        return;
    // Before the widget has a size, 375 by 812 stands in; the next resize lays the card out again.
    // At that size the card is 345 wide and starts at y = (812 - 240) / 2 = 286.
    const int screenWidth = width() > 0 ? width() : 375;
    const int screenHeight = height() > 0 ? height() : 812;
    const int cardWidth = std::max(0, screenWidth - 30);
    const int cardHeight = 240;
    m_card->setGeometry(15, (screenHeight - cardHeight) / 2, cardWidth, cardHeight);
    // On a 345-wide card the button starts at x = 305, y = 7. Its 20-point picture, 5 points
    // further in, spans 310 to 330 and so keeps 15 points to the right edge and 12 to the top.
    m_closeButton->setGeometry(cardWidth - 15 - 20 - 5, 12 - 5, 30, 30);
    m_imageView->setGeometry((cardWidth - 80) / 2, 30, 80, 80);
    const int tipTop = 30 + 80 + 17; // 17.5 below the picture, on whole pixels
    // The text runs from 127 to 169 and the counter from 184 to 205, which leaves 35 points below
    // it on the 240-high card.
    m_tipLabel->setGeometry(15, tipTop, cardWidth - 30, 42);
    m_timeLabel->setGeometry(15, tipTop + 42 + 15, cardWidth - 30, 21);
}

void ECSettlementWaittingPopController::timerMethod()
{
    // The value is shown before it is lowered: the first call shows "30 s" and leaves 29, the
    // thirtieth shows "1 s" and leaves 0. The thirty-first, 30 seconds after the start, switches
    // the text and leaves -1, so the timer has to stop there.
    if (m_totalSecs != 0) {
        m_timeLabel->setText(QStringLiteral("%1 s").arg(m_totalSecs));
    } else {
        stopTimer();
        m_timeLabel->hide();
        m_tipLabel->setText(QStringLiteral("正在查询外部优惠信息\n已为您查询30s，请继续等待…"));
    }
    --m_totalSecs;
}

void ECSettlementWaittingPopController::stopTimer()
{
    // The guarded pointer turns null once the timer is deleted, so a second call, such as the
    // destructor's after a dismissal, does nothing.
    if (m_timer) {
        m_timer->stop();
        delete m_timer.data();
    }
}

void ECSettlementWaittingPopController::dismissWithCompletion(Completion completion)
{
    stopTimer();
    ECModalPresentationViewController::dismissWithCompletion(std::move(completion));
}

void ECSettlementWaittingPopController::onClickCloseBtnAction()
{
    // Copied to a local first, so that running the block after dismiss() does not depend on this
    // object's member. The card is closed before the block makes the page leave.
    const auto block = m_didClickCancelBlock;
    dismiss();
    if (block)
        block();
}

#include "moc_ECSettlementWaittingPopController.cpp"
