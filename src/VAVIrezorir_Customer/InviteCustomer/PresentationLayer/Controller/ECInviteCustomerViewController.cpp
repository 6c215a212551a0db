/*
 * Shows the invitation cards in a hand-made pager on a black page with its own top bar.
 * viewDidLoad builds the widgets, lays them out and asks the view model for the cards; the answer
 * goes through reloadPager, which makes one cell per card. layoutPager places the cells from
 * m_currentIndex, m_linear and the pager's size, so a swipe, a new answer or a resize changes one
 * of these and calls it again.
 */
#include "ECInviteCustomerViewController.h"

#include "ECGuideTaskStyle.h"
#include "ECInviteCustomerCollectionViewCell.h"
#include "ECInviteCustomerPromptView.h"
#include "PZAnimationClock.h"
#include "QNAlertView.h"
#include "QNNavigationViewController.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace {
// The page's black by its palette: a style sheet would reach every widget inside, the card's
// name and store lines included, and paint them black on the white card.
void icvPaint(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this a child widget would not paint its Window colour and the black would not show.
    widget->setAutoFillBackground(true);
}

constexpr int kIcvTopBarHeight = 64;
constexpr int kIcvCardInset = 50;
constexpr int kIcvCardSpacing = 5;
constexpr double kIcvSideOpacity = 0.3;
constexpr double kIcvLinearScale = 0.9;
} // namespace

ECInviteCustomerViewController::ECInviteCustomerViewController(QWidget *parent)
    : QNBaseViewController(parent)
    , m_viewModel(QNBaseViewModel::viewModelWithVC<ECInviteCustomerViewModel>(this))
{
    setWindowTitle(QStringLiteral("邀请客户"));
    // The page draws its own bar with a back button in viewDidLoad, so the navigation bar would be
    // a second one.
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
}

ECInviteCustomerViewController::~ECInviteCustomerViewController() = default;

void ECInviteCustomerViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    icvPaint(this, Qt::black);
    m_bgNavView = new QWidget(this);
    icvPaint(m_bgNavView, Qt::black);
    m_navBackBtn = new QPushButton(QStringLiteral("‹"), m_bgNavView);
    m_navBackBtn->setObjectName(QStringLiteral("inviteBackButton"));
    m_navBackBtn->setFlat(true);
    m_navBackBtn->setFocusPolicy(Qt::NoFocus);
    m_navBackBtn->setFont(ECGuideTaskStyle::font(30));
    m_navBackBtn->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; background: transparent; }"));
    auto *title = new QLabel(windowTitle(), m_bgNavView);
    title->setObjectName(QStringLiteral("inviteTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(ECGuideTaskStyle::font(17, true));
    ECGuideTaskStyle::textColour(title, Qt::white);
    QPointer<ECInviteCustomerViewController> self(this);
    connect(m_navBackBtn, &QPushButton::clicked, this, [self] {
        if (QNNavigationViewController *nav = self ? QNNavigationViewController::navigationControllerOf(self) : nullptr)
            nav->popViewControllerAnimated(true);
    });
    m_pageView = new QWidget(this);
    // The filter brings the pager's presses and releases to eventFilter, where swipes are read.
    m_pageView->installEventFilter(this);
    m_promptView = new ECInviteCustomerPromptView(this);
    m_promptView->hide();
    // Built while the page is being shown: children made now need showing themselves.
    m_bgNavView->show();
    m_pageView->show();
    // A resize that came before the widgets existed returned early, so the layout is done here by
    // hand. The null event tells resizeEvent to skip the base class.
    resizeEvent(nullptr);
    requestCards();
}

void ECInviteCustomerViewController::requestCards()
{
    QPointer<ECInviteCustomerViewController> self(this);
    // The error block is empty: on a failure the page stays open without cards, and the message is
    // shown by the layers below.
    m_viewModel->getQueryCustomerInviteInfoSuccessBlock(
        [self](const QList<ECInviteCustomerDataModel> &cards) {
            if (!self)
                return;
            self->m_dataMArr = cards;
            // The view model sets showTitle before it calls this block, so the value belongs to
            // these cards.
            if (!self->m_viewModel->showTitle.isEmpty()) {
                self->m_promptView->setText(self->m_viewModel->showTitle);
                self->m_promptView->show();
            } else {
                self->m_promptView->hide();
            }
            self->reloadPager();
            // From a tenth of a second after the cards are made, the cards beside the centred one
            // are drawn smaller; m_linear then stays set for later layouts. The page may close in
            // between, hence the second check of self.
            PZAnimationClock::after(0.1, self, [self] {
                if (!self)
                    return;
                self->m_linear = true;
                self->layoutPager();
            });
            // Also reached when codes were sent with an unknown order, as cardsOfData then gives
            // no cards. The hint may just have been shown, so it is hidden again. Any answer to
            // the alert leaves the page.
            if (cards.isEmpty()) {
                self->m_promptView->hide();
                QNAlertView::ask(
                    [self](int) {
                        if (QNNavigationViewController *nav = self ? QNNavigationViewController::navigationControllerOf(self) : nullptr)
                            nav->popViewControllerAnimated(true);
                    },
                    kNothingBound, QString(), QString(), {QStringLiteral("确认")});
            }
        },
        [](const QString &) {});
}

void ECInviteCustomerViewController::reloadPager()
{
    // The old cells are deleted at once, so the list must be cleared before layoutPager walks it
    // again.
    qDeleteAll(m_cards);
    m_cards.clear();
    for (const ECInviteCustomerDataModel &card : std::as_const(m_dataMArr)) {
        auto *cell = new ECInviteCustomerCollectionViewCell(m_pageView);
        cell->dataFill(card);
        // A graphics effect can serve only one widget, so each cell gets its own; the cell owns
        // it, and layoutPager changes its opacity.
        cell->setGraphicsEffect(new QGraphicsOpacityEffect(cell));
        // The pager is already visible, and a child added to a visible parent stays hidden until
        // shown.
        cell->show();
        m_cards << cell;
    }
    m_currentIndex = 0;
    layoutPager();
}

void ECInviteCustomerViewController::scrollToItem(int index)
{
    // A swipe past the first or last card ends here, which is what keeps the pager from looping.
    if (index < 0 || index >= m_cards.size() || index == m_currentIndex)
        return;
    m_currentIndex = index;
    layoutPager();
}

void ECInviteCustomerViewController::layoutPager()
{
    if (!m_pageView)
        return;
    const int w = m_pageView->width();
    const int h = m_pageView->height();
    const int cardWidth = std::max(0, w - kIcvCardInset);
    for (int i = 0; i < m_cards.size(); ++i) {
        ECInviteCustomerCollectionViewCell *card = m_cards.at(i);
        const bool centred = i == m_currentIndex;
        // On a pager 375 by 470 the centred card is 325 by 470, and a neighbour is 292 by 423 once
        // m_linear is set, or full size before that.
        const double scale = centred || !m_linear ? 1.0 : kIcvLinearScale;
        const int cw = int(cardWidth * scale);
        const int ch = int(h * scale);
        // Centres are spaced by the unscaled width, so shrinking does not move them. At 375 wide
        // the current card is centred at 187 and spans 25 to 350; the next is centred at 517 and,
        // shrunk, starts at 371, so 4 pixels of it show.
        const int centreX = w / 2 + (i - m_currentIndex) * (cardWidth + kIcvCardSpacing);
        card->setGeometry(centreX - cw / 2, (h - ch) / 2, cw, ch);
        if (auto *fade = qobject_cast<QGraphicsOpacityEffect *>(card->graphicsEffect()))
            fade->setOpacity(centred ? 1.0 : kIcvSideOpacity);
    }
}

bool ECInviteCustomerViewController::eventFilter(QObject *watched, QEvent *event)
{
    // A sideways swipe over the pager turns it by one card; the pager does not loop.
    if (watched == m_pageView && event->type() == QEvent::MouseButtonPress)
        m_pressAt = static_cast<QMouseEvent *>(event)->position().toPoint();
    // Only the distance between press and release counts, not the path: 60 to the left goes to the
    // next card, 60 to the right to the previous one, and 30 either way does nothing.
    if (watched == m_pageView && event->type() == QEvent::MouseButtonRelease) {
        const int dx = static_cast<QMouseEvent *>(event)->position().toPoint().x() - m_pressAt.x();
        if (dx <= -40)
            scrollToItem(m_currentIndex + 1);
        else if (dx >= 40)
            scrollToItem(m_currentIndex - 1);
    }
    // The event is still passed on, so watching for swipes does not use it up.
    return QNBaseViewController::eventFilter(watched, event);
}

void ECInviteCustomerViewController::resizeEvent(QResizeEvent *event)
{
    if (event)
        QNBaseViewController::resizeEvent(event);
    // Resizes can arrive before viewDidLoad has built the widgets; the bar is made first there and
    // stands for all of them.
    if (!m_bgNavView)
        return;
    const int w = width();
    m_bgNavView->setGeometry(0, 0, w, kIcvTopBarHeight);
    m_navBackBtn->setGeometry(5, 20, 44, 44);
    // The title label is not kept in a field, so it is found by the object name given in
    // viewDidLoad; the two names must match.
    if (QWidget *title = m_bgNavView->findChild<QWidget *>(QStringLiteral("inviteTitle")))
        title->setGeometry(60, 20, w - 120, 44);
    // The pager keeps the proportion 470 to 375: a page 375 wide gives 470, one 750 wide gives
    // 940. The hint follows 10 below it, at y 579 for a width of 375.
    const int pagerHeight = int(470.0 * w / 375.0);
    m_pageView->setGeometry(0, kIcvTopBarHeight + 35, w, pagerHeight);
    m_promptView->setGeometry((w - 250) / 2, kIcvTopBarHeight + 35 + pagerHeight + 10, 250, 30);
    layoutPager();
}

#include "moc_ECInviteCustomerViewController.cpp"
