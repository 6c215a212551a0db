/*
 * Shows the guide's avatar, name, store line and menu button in a bar that fades between a blue
 * and a white style. setIsHighlighted animates a single progress value from 0 to 1; applyStyle
 * turns it into colours and layoutBar into the name's position, while the button picture and the
 * store controls follow the target state instead. Store taps and menu choices leave through the
 * same action block, and an avatar tap goes to the mediator.
 */
#include "ECWorkBenchUserInfoView.h"
#include "QNLine.h"

#include "CTMediator_VAVIrezorir.h"
#include "ECGuideWorkBenchStyle.h"
#include "ECGuideWorkBenchViewModel.h"
#include "ECMenuView.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZIphoneAdaptation.h"
#include "QNCommonTool.h"
#include "QNRoundedBox.h"
#include "QNImageAsset.h"
#include "QNScreen.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVariantAnimation>

namespace {
constexpr int kUserInfoBarHeight = 44;
constexpr int kUserInfoAvatar = 30;
constexpr int kUserInfoMore = 44;
constexpr double kUserInfoTitleDrop = 7.5;

// Linear mix of the three colour parts, alpha left out: a red of 0.2 going to 1.0 is 0.6 at t =
// 0.5. For t from 0 to 1 the result stays in the range fromRgbF accepts.
QColor userInfoBlend(const QColor &from, const QColor &to, double t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}
} // namespace

ECWorkBenchUserInfoView::ECWorkBenchUserInfoView(QWidget *parent) : QWidget(parent)
{
    using namespace ECGuideWorkBenchStyle;
    // applyStyle's sheet selects the bar by this name; if the two differ, the bar loses its
    // colour. The selector also keeps that background off the children.
    setObjectName(QStringLiteral("guiderInfoView"));
    setAttribute(Qt::WA_StyledBackground);
    m_avatar = new PZImageView(this);
    m_avatar->setObjectName(QStringLiteral("guiderAvatar"));
    m_avatar->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
    // Rounded 6 and clipped: the placeholder colour under the picture by the house's box, the
    // picture cut to the same corners by the image view (a sheet's radius cuts no picture).
    QNRoundedBox::apply(m_avatar, {6, hex(kAvatarPlaceholder), 0, QColor(), false});
    m_avatar->setCornerRadius(6);
    // Image views let touches through; the avatar takes its own tap.
    m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_avatar->setCursor(Qt::PointingHandCursor);
    m_avatar->installEventFilter(this);
    m_userTitle = new QLabel(this);
    m_userTitle->setFont(bold(12));
    // Plain text, so a name containing markup characters is shown as typed and not parsed as rich
    // text.
    m_userTitle->setTextFormat(Qt::PlainText);
    m_storeTitle = new QLabel(this);
    m_storeTitle->setFont(regular(12));
    m_storeTitle->setTextFormat(Qt::PlainText);
    m_storeTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QColor storeColor(Qt::white);
    storeColor.setAlphaF(0.6f);
    m_storeTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(storeColor)));
    m_arrowIcon = new QLabel(this);
    m_arrowIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECGuide_WB_StoreTitle_Arrow"))));
    m_arrowIcon->setScaledContents(true);
    m_quickEntryBtn = new QPushButton(this);
    m_quickEntryBtn->setFlat(true);
    m_quickEntryBtn->setIconSize(QSize(24, 24));
    m_quickEntryBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    connect(m_quickEntryBtn, &QPushButton::clicked, this, &ECWorkBenchUserInfoView::showMenu);
    // A clear button over the store line: the tap area that switches the store.
    m_switchActionBtn = new QPushButton(this);
    m_switchActionBtn->setFlat(true);
    m_switchActionBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    connect(m_switchActionBtn, &QPushButton::clicked, this, [this] {
        if (m_subBtnActionBlock)
            m_subBtnActionBlock(0);
    });
    // Half a point high at the bottom.
    auto *bottomLine = new QNLineView(QColor(css(kCardBorder)), this);
    bottomLine->setEdge(Qt::BottomEdge);
    m_bottomLineView = bottomLine;
    m_bottomLineView->hide();
    resize(int(QNScreen::mainScreenWidth()), headerHeight());
    // Must come after every child has been created, because it restyles, shows or hides and places
    // them. It also performs the first layout, as the resize of a still hidden widget sends no
    // resize event yet.
    applyStyle(0);
    updateQuickEntryImage();
}

ECWorkBenchUserInfoView::~ECWorkBenchUserInfoView()
{
    // An open menu goes away with the bar it belongs to.
    if (m_menuView)
        m_menuView->hiddenMenu();
}

int ECWorkBenchUserInfoView::statusBarHeight()
{
    // No status bar on the desktop: it counts as a hidden one does on the phones.
    return PZIphoneAdaptation::isIPhoneX() ? 44 : 20;
}

int ECWorkBenchUserInfoView::headerHeight()
{
    // 64 with the 20-high status bar, 88 with the 44-high one.
    return statusBarHeight() + kUserInfoBarHeight;
}

QString ECWorkBenchUserInfoView::nameText(const QString &jobNumber, const QString &guiderName)
{
    // A number made of blanks counts as missing. "88" and "Ann" give "88 · Ann"; "  " and "Ann"
    // give "Ann". A number that is used keeps its own spaces.
    if (QNString::isEmpty(jobNumber) || jobNumber.trimmed().isEmpty())
        return guiderName;
    return jobNumber + QStringLiteral(" · ") + guiderName;
}

QString ECWorkBenchUserInfoView::quickEntryImage(bool highlighted, bool redPoint)
{
    if (highlighted)
        return redPoint ? QN_PICTURE("ECGuide_WB_StoreTitle_Light_Unread_More") : QN_PICTURE("ECGuide_WB_StoreTitle_Light_More");
    return redPoint ? QN_PICTURE("ECGuide_WB_StoreTitle_Unread_More") : QN_PICTURE("ECGuide_WB_StoreTitle_More");
}

void ECWorkBenchUserInfoView::setDataPerformanceModel(const ECGuideWorkBenchDataPerformanceModel &model)
{
    m_storeTitle->setText(model.storeName);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_avatar, model.avatarUrl);
    m_userTitle->setText(nameText(model.jobNumber, model.guiderName));
    // The store label is as wide as its text and the arrow follows it, so new texts need a new
    // layout.
    layoutBar();
}

void ECWorkBenchUserInfoView::setIsHighlighted(bool highlighted)
{
    // Repeating the current state returns here, so a running fade is not restarted.
    if (m_isHighlighted == highlighted)
        return;
    m_isHighlighted = highlighted;
    updateQuickEntryImage();
    // The old fade has to stop first, or two animations would write the style in turn.
    // m_styleProgress keeps the value it had reached.
    if (m_animation)
        m_animation->stop();
    const int ms = PZAnimationClock::milliseconds(kHighlightSeconds);
    const double target = highlighted ? 1 : 0;
    // No duration means no animation, so the final style is applied directly.
    if (ms <= 0) {
        applyStyle(target);
        return;
    }
    auto *animation = new QVariantAnimation(this);
    // Starts from the progress reached, not from the opposite end: turning back at 0.4 fades from
    // 0.4 to 0 without a jump, though over the full duration.
    animation->setStartValue(m_styleProgress);
    animation->setEndValue(target);
    animation->setDuration(ms);
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { applyStyle(value.toDouble()); });
    m_animation = animation;
    // The animation deletes itself when it ends or is stopped, so each fade creates a new one.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECWorkBenchUserInfoView::setIsShowRedPoint(bool show)
{
    m_isShowRedPoint = show;
    updateQuickEntryImage();
}

void ECWorkBenchUserInfoView::updateQuickEntryImage()
{
    // The picture depends on both flags, so either setter comes through here; the name is kept
    // beside the icon made from it.
    m_quickEntryImageName = quickEntryImage(m_isHighlighted, m_isShowRedPoint);
    m_quickEntryBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(m_quickEntryImageName))));
}

// Draws the bar at one point of the fade: 0 is blue with the store line, 1 is white with the
// bottom line. Called for each animation step, so it must stay cheap and give the same result for
// the same progress and state.
void ECWorkBenchUserInfoView::applyStyle(double progress)
{
    using namespace ECGuideWorkBenchStyle;
    m_styleProgress = progress;
    m_barColor = userInfoBlend(hex(kBlueHeader), QColor(Qt::white), progress);
    m_userTitleColor = userInfoBlend(QColor(Qt::white), theme("kMain_two"), progress);
    setStyleSheet(QStringLiteral("#guiderInfoView { background: %1; }").arg(m_barColor.name()));
    m_userTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(m_userTitleColor.name()));
    // The parts that come and go switch with the style they belong to, not halfway.
    const bool white = m_isHighlighted;
    m_storeTitle->setVisible(!white);
    m_arrowIcon->setVisible(!white);
    m_switchActionBtn->setVisible(!white);
    m_bottomLineView->setVisible(white);
    // The name's top depends on the progress, so each step needs a layout too.
    layoutBar();
}

void ECWorkBenchUserInfoView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void ECWorkBenchUserInfoView::layoutBar()
{
    const int w = width();
    const int h = height();
    // Everything hangs from the bottom edge, so a taller status bar just adds room above. In a
    // 64-high bar the avatar's top is 64 - 7 - 30 = 27.
    const int avatarTop = h - 7 - kUserInfoAvatar;
    m_avatar->setGeometry(15, avatarTop, kUserInfoAvatar, kUserInfoAvatar);
    const int avatarCentre = avatarTop + kUserInfoAvatar / 2;
    m_quickEntryBtn->setGeometry(w - 15 - kUserInfoMore, avatarCentre - kUserInfoMore / 2, kUserInfoMore, kUserInfoMore);
    // QRect::right() is the last column inside the rectangle, 44 here, so + 1 gives the true edge
    // and the text starts at 50.
    const int textLeft = m_avatar->geometry().right() + 1 + 5;
    // The 15-high name slides from the avatar's top to its middle as the store line goes: 0 at
    // progress 0, 4 at 0.5 and 8 at 1, rounded from 7.5.
    const int titleTop = avatarTop + int(kUserInfoTitleDrop * m_styleProgress + 0.5);
    m_userTitle->setGeometry(textLeft, titleTop, qMax(0, m_quickEntryBtn->x() - 10 - textLeft), 15);
    // The store name is as wide as its text, at most the screen less 150; the arrow follows it.
    const int maxStore = qMax(0, int(QNScreen::mainScreenWidth()) - 150);
    // One spare point is added to the measured width. On a 375-wide screen the label stops at 225
    // and a longer name is cut off.
    const int storeWidth = qMin(maxStore, QFontMetrics(m_storeTitle->font()).horizontalAdvance(m_storeTitle->text()) + 1);
    m_storeTitle->setGeometry(textLeft, avatarTop + kUserInfoAvatar - 15, storeWidth, 15);
    m_arrowIcon->setGeometry(m_storeTitle->geometry().right() + 1, m_storeTitle->y(), 15, 15);
    // The tap area is larger than the store line: as high as the avatar and reaching to the menu
    // button.
    m_switchActionBtn->setGeometry(textLeft, avatarTop, qMax(0, m_quickEntryBtn->x() - textLeft), kUserInfoAvatar);
    m_bottomLineView->setGeometry(0, h - 1, w, 1);
    // A click goes to the topmost widget at that point and does not fall through to a sibling, so
    // the clear button must lie above the labels. The menu button is raised last to stay on top of
    // it.
    m_switchActionBtn->raise();
    m_quickEntryBtn->raise();
}

bool ECWorkBenchUserInfoView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_avatar) {
        if (event->type() == QEvent::MouseButtonPress) {
            // A press with another button clears the flag and is passed on. A consumed left press
            // makes the avatar the mouse grabber, so its release comes back here even from
            // outside.
            m_avatarPressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
            return m_avatarPressed;
        }
        if (event->type() == QEvent::MouseButtonRelease && m_avatarPressed) {
            // Cleared before navigating, so another release without a new press does nothing. A
            // release outside the avatar is consumed but opens nothing.
            m_avatarPressed = false;
            if (m_avatar->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                CTMediator_VAVIrezorir::goToUserAboutViewController(QNCommonTool::getCurrentVC());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ECWorkBenchUserInfoView::showMenu()
{
    // The button toggles: while the menu is up, a click just hides it.
    if (m_menuView && m_menuView->isShowed()) {
        m_menuView->hiddenMenu();
        return;
    }
    // A new menu each time: the rights and the red point may have changed, and its size with them.
    delete m_menuView.data();
    const QList<ECMenuModel> entries = ECGuideWorkBenchViewModel::quickEntryDataList(m_isShowRedPoint);
    const int menuWidth = 130;
    // 50 for each entry plus 5, so three entries make a menu 155 high. On a 375-wide screen it
    // starts at 375 - 10 - 130 = 235.
    const int menuHeight = 50 * int(entries.size()) + 5;
    const QRect frame(int(QNScreen::mainScreenWidth()) - 10 - menuWidth, statusBarHeight() + 34, menuWidth, menuHeight);
    m_menuView = ECMenuView::createMenuWithFrame(frame, entries, this);
    QPointer<ECWorkBenchUserInfoView> self(this);
    // The entry's type goes to the same block that gets 0 for a store tap, so the receiver tells
    // them apart by number alone.
    m_menuView->setMenuItemActionBlock([self](const ECMenuModel &model) {
        if (self && self->m_subBtnActionBlock)
            self->m_subBtnActionBlock(model.ecMenuType);
    });
    m_menuView->showMenu();
}

#include "moc_ECWorkBenchUserInfoView.cpp"
