#include "ECSettlementCustomerAuthorizationPopController.h"

#include "QNRoundedBox.h"

#include "ECSettlementCustomerAuthorizationCardCell.h"
#include "ECSettlementSelectCustomerStyle.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace S = ECSettlementSelectCustomerStyle;

namespace {
constexpr int kAuthPopSwipe = 40;
} // namespace

ECSettlementCustomerAuthorizationPopController::ECSettlementCustomerAuthorizationPopController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

ECSettlementCustomerAuthorizationPopController::~ECSettlementCustomerAuthorizationPopController()
{
    QNNotificationCenter::defaultCenter().removeObserver(this);
}

void ECSettlementCustomerAuthorizationPopController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("authorizationPanel"));
    S::paint(m_panel, S::theme(S::kAssistSexId));
    m_title = new QLabel(QStringLiteral("请使用微信扫一扫"), m_panel);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(S::systemFont(S::kPopTitleFontSize, true));
    S::setTextColor(m_title, S::hex(S::kTitleTextHex));
    m_pageView = new QWidget(m_panel);
    m_pageView->setObjectName(QStringLiteral("pageView"));
    S::paint(m_pageView, S::theme(S::kAssistSexId));
    m_pageView->installEventFilter(this);
    m_cancelButton = new QPushButton(QStringLiteral("取消"), m_panel);
    m_cancelButton->setObjectName(QStringLiteral("authorizationCancel"));
    m_cancelButton->setFont(S::systemFont(S::kPopButtonFontSize));
    m_cancelButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:%3px;}")
                                      .arg(S::hex(S::kWhiteHex).name(), S::hex(S::kTitleTextHex).name())
                                      .arg(S::kPopButtonRadius));
    QNRoundedBox::apply(m_cancelButton, {double(S::kPopButtonRadius), QColor(), 0.5, S::hex(S::kPopButtonBorderHex), false});
    connect(m_cancelButton, &QPushButton::clicked, this, &ECSettlementCustomerAuthorizationPopController::handleClickCancelButton);
    QPointer<ECSettlementCustomerAuthorizationPopController> self(this);
    QNNotificationCenter::defaultCenter().addObserver(this, ECSettlementSelectCustomerScanCodeKey,
                                                      [self](const QNNotification &note) {
                                                          if (self)
                                                              self->receiveNotification(note.userInfo);
                                                      });
    buildCards();
}

void ECSettlementCustomerAuthorizationPopController::setDataSource(const QStringList &addresses)
{
    m_dataSource = addresses;
    loadViewIfNeeded();
    buildCards();
}

void ECSettlementCustomerAuthorizationPopController::buildCards()
{
    if (!m_pageView)
        return;
    qDeleteAll(m_cards);
    m_cards.clear();
    for (const QString &address : std::as_const(m_dataSource)) {
        auto *card = new ECSettlementCustomerAuthorizationCardCell(m_pageView);
        card->setUrl(address);
        card->installEventFilter(this);
        card->setGraphicsEffect(new QGraphicsOpacityEffect(card));
        card->show();
        m_cards << card;
    }
    m_currentIndex = 0;
    layoutContent();
}

void ECSettlementCustomerAuthorizationPopController::scrollToIndex(int index)
{
    if (m_cards.isEmpty())
        return;
    m_currentIndex = qBound(0, index, int(m_cards.size()) - 1);
    layoutContent();
}

void ECSettlementCustomerAuthorizationPopController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutContent();
}

void ECSettlementCustomerAuthorizationPopController::layoutContent()
{
    if (!m_panel)
        return;
    const int w = width();
    const int panelHeight = S::kPopPanelHeight + S::popBottomInset();
    m_panel->setGeometry(0, height() - panelHeight, w, panelHeight);
    m_title->setGeometry(0, S::kPopTitleTop, w, S::kPopTitleHeight);
    const int carouselTop = S::kPopTitleTop + S::kPopTitleHeight + S::kPopCarouselTop;
    m_pageView->setGeometry(0, carouselTop, w, S::kPopCarouselHeight);
    // The current card in the middle, the others at the card pitch beside it, smaller and faded.
    const int pitch = S::kPopCardSize + S::kPopCardGap;
    for (int i = 0; i < m_cards.size(); ++i) {
        const int offset = i - m_currentIndex;
        const double scale = offset == 0 ? 1.0 : S::kPopSideScale;
        const int side = int(S::kPopCardSize * scale);
        const int centreX = w / 2 + offset * pitch;
        m_cards.at(i)->setGeometry(centreX - side / 2, (S::kPopCarouselHeight - side) / 2, side, side);
        if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_cards.at(i)->graphicsEffect()))
            effect->setOpacity(offset == 0 ? 1.0 : S::kPopSideOpacity);
    }
    const int buttonTop = carouselTop + S::kPopCarouselHeight + S::kPopButtonTop;
    m_cancelButton->setGeometry((w - S::kPopButtonWidth) / 2, buttonTop, S::kPopButtonWidth, S::kPopButtonHeight);
}

bool ECSettlementCustomerAuthorizationPopController::eventFilter(QObject *watched, QEvent *event)
{
    const bool inCarousel = watched == m_pageView || m_cards.contains(static_cast<ECSettlementCustomerAuthorizationCardCell *>(watched));
    if (inCarousel && event->type() == QEvent::MouseButtonPress) {
        m_pressX = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().x();
        return true;
    }
    if (inCarousel && event->type() == QEvent::MouseButtonRelease && m_pressX >= 0) {
        const int dx = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().x() - m_pressX;
        m_pressX = -1;
        if (dx <= -kAuthPopSwipe)
            scrollToIndex(m_currentIndex + 1);
        else if (dx >= kAuthPopSwipe)
            scrollToIndex(m_currentIndex - 1);
        else if (const auto index = m_cards.indexOf(static_cast<ECSettlementCustomerAuthorizationCardCell *>(watched)); index >= 0)
            scrollToIndex(int(index));
        return true;
    }
    return ECModalPresentationViewController::eventFilter(watched, event);
}

void ECSettlementCustomerAuthorizationPopController::receiveNotification(const QVariantMap &userInfo)
{
    // A scan counts only while the guide sees the codes: not before the pop-up is up, not while
    // or after it closes, and only once.
    if (m_answered || !isPresented() || isClosing())
        return;
    const QVariantList list = userInfo.value(QStringLiteral("scannerList")).toList();
    if (list.isEmpty() || !list.first().canConvert<QVariantMap>())
        return;
    const QVariantMap first = list.first().toMap();
    if (first.isEmpty())
        return;
    m_answered = true;
    QNNotificationCenter::defaultCenter().removeObserver(this);
    const auto block = m_didReceive;
    dismiss();
    if (block)
        block(first);
}

void ECSettlementCustomerAuthorizationPopController::handleClickCancelButton()
{
    QNNotificationCenter::defaultCenter().removeObserver(this);
    dismiss();
}

#include "moc_ECSettlementCustomerAuthorizationPopController.cpp"
