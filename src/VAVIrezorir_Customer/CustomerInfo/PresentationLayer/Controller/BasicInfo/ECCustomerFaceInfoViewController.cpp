/*
 * Shows face records as a carousel of cards that fades in and out with the pop-up. One card is
 * built per record up front, and m_currentIndex alone decides the picture: swipes and arrow keys
 * change it through scrollToIndex, and layoutCards then recomputes the place, size and opacity of
 * every card. Appearing and resizing run the same layout again.
 */
#include "ECCustomerFaceInfoViewController.h"

#include "ECCustomerFaceInfoCollectionViewCell.h"
#include "ECCustomerInfoStyle.h"
#include "PZAnimationClock.h"
#include "PZViewAnimation.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// Sideways travel, in pixels, that a release must exceed to count as a swipe.
constexpr int kFaceSwipe = 40;
} // namespace

ECCustomerFaceInfoViewController::ECCustomerFaceInfoViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

// The list has to be stored before addPageView, which builds the cards from it.
ECCustomerFaceInfoViewController *ECCustomerFaceInfoViewController::controllerWithList(
    const QList<ECCustomerFaceInfoModel> &list, std::function<void()> dismissBlock)
{
    Q_UNUSED(dismissBlock);
    auto *controller = new ECCustomerFaceInfoViewController;
    controller->loadViewIfNeeded();
    controller->m_dataList = list;
    controller->addPageView();
    return controller;
}

// For a width of 375 the margin is 25, so the card is 325 wide and 325 × 83 / 65 = 415 high.
QSizeF ECCustomerFaceInfoViewController::cardSize(double screenWidth)
{
    const double width = screenWidth - 2 * sideMargin(screenWidth);
    return {width, width * 83.0 / 65.0};
}

// For a 375 × 667 screen the card height is 415, so the top is (667 − 415) × 0.5 − 10 = 116.
QRectF ECCustomerFaceInfoViewController::carouselFrame(double screenWidth, double screenHeight)
{
    const double height = cardSize(screenWidth).height();
    return {0, (screenHeight - height) * 0.5 - 10, screenWidth, height};
}

void ECCustomerFaceInfoViewController::addPageView()
{
    m_pageView = new QWidget(this);
    m_pageView->setObjectName(QStringLiteral("pageView"));
    m_pageView->installEventFilter(this);
    auto *effect = new QGraphicsOpacityEffect(m_pageView);
    // Keeps the carousel invisible until viewWillAppear fades it in.
    effect->setOpacity(0);
    m_pageView->setGraphicsEffect(effect);
    for (const ECCustomerFaceInfoModel &record : std::as_const(m_dataList)) {
        auto *card = new ECCustomerFaceInfoCollectionViewCell(m_pageView);
        card->dataFill(record);
        // A press lands on the card under the pointer first, so each card is watched as well as
        // the carousel.
        card->installEventFilter(this);
        m_cards.append(card);
    }
    layoutCards();
}

// Indexes beyond either end are clamped, so a swipe past the last card stays on it. The empty
// check comes first because the upper bound would be −1 with no cards, below the lower bound.
void ECCustomerFaceInfoViewController::scrollToIndex(int index)
{
    if (m_cards.isEmpty())
        return;
    m_currentIndex = qBound(0, index, int(m_cards.size()) - 1);
    layoutCards();
}

void ECCustomerFaceInfoViewController::layoutCards()
{
    // A resize can arrive before addPageView has run, when there is nothing to lay out yet.
    if (!m_pageView)
        return;
    // Falls back to the screen's size while the widget has none of its own.
    const double w = width() > 0 ? width() : ECCustomerInfoStyle::screenWidth();
    const double h = height() > 0 ? height() : ECCustomerInfoStyle::screenHeight();
    m_pageView->setGeometry(carouselFrame(w, h).toRect());
    const QSizeF card = cardSize(w);
    const double margin = sideMargin(w);
    for (int i = 0; i < m_cards.size(); ++i) {
        // The centred card sits in the middle; the others follow at the item spacing.
        const double x = margin + (i - m_currentIndex) * (card.width() + kItemSpacing);
        const double scale = scaleOf(i, m_currentIndex);
        const QSizeF size = card * scale;
        // The smaller card is centred within its full-size slot. At width 375 with card 0 centred,
        // card 1's slot starts at 25 + 340 = 365; scaled to 260 × 332, it sits at x = 365 + 32.5 =
        // 397.5 and y = 41.5.
        const QRectF frame(x + (card.width() - size.width()) / 2, (card.height() - size.height()) / 2, size.width(),
                           size.height());
        ECCustomerFaceInfoCollectionViewCell *each = m_cards.at(i);
        each->setGeometry(frame.toRect());
        if (i == m_currentIndex) {
            // Removing the effect also deletes it, so a card that leaves the centre gets a new one
            // below.
            each->setGraphicsEffect(nullptr);
        } else {
            auto *effect = qobject_cast<QGraphicsOpacityEffect *>(each->graphicsEffect());
            if (!effect) {
                effect = new QGraphicsOpacityEffect(each);
                each->setGraphicsEffect(effect);
            }
            effect->setOpacity(alphaOf(i, m_currentIndex));
        }
        each->show();
    }
}

void ECCustomerFaceInfoViewController::fadeCarousel(double to)
{
    if (!m_pageView)
        return;
    // From where a running fade has got to; at rest the carousel carries no effect of its own,
    // so the side cards' opacity is not painted through a second one.
    const bool fading = qobject_cast<QGraphicsOpacityEffect *>(m_pageView->graphicsEffect()) != nullptr;
    // With no fade running the start is the opposite end: 0 when fading to 1, and 1 when fading to
    // 0.
    PZViewAnimation::fade(m_pageView, fading ? PZViewAnimation::opacityOf(m_pageView) : 1 - to, to, kFadeSeconds);
}

// Lays out again because the size may have changed since the cards were built, and takes the focus
// so that the arrow keys reach keyPressEvent.
void ECCustomerFaceInfoViewController::viewWillAppear()
{
    ECModalPresentationViewController::viewWillAppear();
    layoutCards();
    fadeCarousel(1);
    setFocus();
}

void ECCustomerFaceInfoViewController::viewWillDisappear()
{
    ECModalPresentationViewController::viewWillDisappear();
    fadeCarousel(0);
}

bool ECCustomerFaceInfoViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Presses on the carousel stay there (they are no taps on the blank area); a sideways
    // swipe moves to the next card.
    if (watched == m_pageView || m_cards.contains(static_cast<ECCustomerFaceInfoCollectionViewCell *>(watched))) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressX = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().x();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // Global positions keep the distance independent of which widget received the event. A
            // dx of −41 moves to the next card, 41 to the previous one, and 40 either way does
            // nothing.
            const int dx = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().x() - m_pressX;
            if (qAbs(dx) > kFaceSwipe)
                scrollToIndex(m_currentIndex + (dx < 0 ? 1 : -1));
            return true;
        }
    }
    return ECModalPresentationViewController::eventFilter(watched, event);
}

// Left and right step one card, clamped by scrollToIndex; other keys go to the base.
void ECCustomerFaceInfoViewController::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Right)
        scrollToIndex(m_currentIndex + 1);
    else if (event->key() == Qt::Key_Left)
        scrollToIndex(m_currentIndex - 1);
    else
        ECModalPresentationViewController::keyPressEvent(event);
}

void ECCustomerFaceInfoViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutCards();
}

#include "moc_ECCustomerFaceInfoViewController.cpp"
