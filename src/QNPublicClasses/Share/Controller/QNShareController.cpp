/*
 * Keeps the sheet's position in a handful of numbers and derives the children's geometry from them
 * in viewWillLayoutSubviews(), so moving the sheet means changing m_contentViewBottom and laying
 * out again. show() puts the page into its own navigation stack; setShareItemViewUI() measures the
 * sheet, parks it below the page, fills the grid and slides it in. A tap or the cancel button
 * slides it out through showAnimate(false), whose end calls dismissPage(); dismissAtOnce() gets
 * there without the slide.
 */
#include "QNShareController.h"

#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNNavigationViewController.h"
#include "QNPresenPushPopManage.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"
#include "QNShareStyle.h"
#include "UIAlertController_PZ.h"
#include "UIScreen_PZ.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QVariantAnimation>

namespace {
void shareSheetFill(QWidget *view, const QColor &colour)
{
    // A plain child widget paints no background of its own unless this is on, whatever its palette
    // says.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}
} // namespace

QNShareController::QNShareController(QWidget *parent) : QNBaseViewController(parent)
{
    // Built before the page is shown so every child appears with it.
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_topView = new QWidget(m_contentView);
    m_topView->setObjectName(QStringLiteral("topView"));
    // The top area is the sheet's title bar; no derived sheet names itself, so it reads as the
    // question the grid answers rather than an empty band.
    m_titleLabel = new QLabel(QString::fromUtf8(QNShareStyle::kTopAreaTitle), m_topView);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    QFont titleFont = m_titleLabel->font();
    titleFont.setPixelSize(QNShareStyle::kTopAreaTitleFontSize);
    m_titleLabel->setFont(titleFont);
    QPalette titlePalette = m_titleLabel->palette();
    titlePalette.setColor(QPalette::WindowText, QNShareStyle::theme(QNShareStyle::kTopAreaTitleColorId));
    m_titleLabel->setPalette(titlePalette);
    m_shareBGView = new QNShareBgView(m_contentView);
    m_shareBGView->setObjectName(QStringLiteral("shareBGView"));
    m_bottomView = new QWidget(m_contentView);
    m_bottomView->setObjectName(QStringLiteral("bottomView"));
    m_cancelButton = new QPushButton(QStringLiteral("取消"), m_bottomView);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setFlat(true);
    connect(m_cancelButton, &QPushButton::clicked, this, &QNShareController::cancelBtnAction);
    m_topView->hide();
    m_bottomView->hide();
}

void QNShareController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // The dimmed page is painted by paintEvent; the page underneath shows through it.
    setAutoFillBackground(false);
    m_contentViewBottom = QNShareStyle::kHiddenBottom;
    shareSheetFill(m_contentView, QNShareStyle::theme(QNShareStyle::kSheetBackgroundId));
    viewWillLayoutSubviews();
}

void QNShareController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor backdrop(Qt::black);
    backdrop.setAlphaF(QNShareStyle::kBackdropAlpha);
    painter.fillRect(rect(), backdrop);
}

void QNShareController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    viewWillLayoutSubviews();
}

void QNShareController::viewWillLayoutSubviews()
{
    const double w = width();
    // The top edge is page height minus offset minus sheet height: on an 800 high page a 300 high
    // sheet sits at y 500 with offset 0 and at y 800, just out of sight, with offset -300.
    m_contentView->setGeometry(
        QRectF(0, height() - m_contentViewBottom - m_contentViewHeight, w, m_contentViewHeight).toRect());
    m_topView->setGeometry(QRectF(0, 0, w, m_topViewHeight).toRect());
    m_titleLabel->setGeometry(m_topView->rect());
    m_shareBGView->setGeometry(
        QRectF(0, m_topViewHeight, w, std::max(0.0, m_shareBGView->shareViewFrame.height())).toRect());
    // Measured up from the sheet's lower edge; the lift leaves the home indicator's strip free
    // below the button.
    m_bottomView->setGeometry(
        QRectF(0, m_contentViewHeight - m_bottomViewBottom - m_bottomViewHeight, w, m_bottomViewHeight).toRect());
    m_cancelButton->setGeometry(m_bottomView->rect());
    // A mask does not follow its widget's size, so it is cut again at each layout.
    if (isShowCornerRadiaus)
        setCornerRadius(QNShareStyle::kCornerRadius, TopLeft | TopRight, m_contentView);
}

void QNShareController::setCornerRadius(double radius, int corners, QWidget *view)
{
    if (!view)
        return;
    const QRectF r = view->rect();
    QPainterPath path;
    // A corner that is not asked for gets radius 0; its curve then starts and ends on the corner
    // point, which leaves it square.
    const double tl = (corners & TopLeft) ? radius : 0;
    const double tr = (corners & TopRight) ? radius : 0;
    const double bl = (corners & BottomLeft) ? radius : 0;
    const double br = (corners & BottomRight) ? radius : 0;
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + tr);
    path.lineTo(r.right(), r.bottom() - br);
    path.quadTo(r.right(), r.bottom(), r.right() - br, r.bottom());
    path.lineTo(r.left() + bl, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - bl);
    path.lineTo(r.left(), r.top() + tl);
    path.quadTo(r.left(), r.top(), r.left() + tl, r.top());
    // The mask works in whole pixels and clips the view's children too, so the rounded edge is not
    // smoothed.
    view->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

bool QNShareController::isWeixinInstalled() const { return QNShareManager::sharedQNShareManager().isWeixinInstalled(); }

QList<QNShareItemModel> QNShareController::filterShareItemsList(const QList<QNShareItemModel> &items) const
{
    return QNShareBgView::availableItems(items);
}

int QNShareController::lineCount(const QList<QNShareItemModel> &items, int lineCount) const
{
    return QNShareBgView::rowCount(items, lineCount);
}

void QNShareController::setShareItemViewUI(const QList<QNShareItemModel> &items, int showType)
{
    // 3 items give 3 per row, 8 items give 5.
    setShareItemViewUI(items, int(std::min<qsizetype>(items.size(), QNShareStyle::kDefaultLineCount)), showType);
}

void QNShareController::setShareItemViewUI(const QList<QNShareItemModel> &items, int perRow, int showType)
{
    // Loading must come first: viewDidLoad() sets the bottom offset itself and would undo the one
    // set below.
    loadViewIfNeeded();
    const int rows = lineCount(items, perRow);
    setShowType(showType);
    double height = rows * QNShareStyle::kRowHeight;
    if (showType == 1)
        height += QNShareStyle::kTopAreaHeight + QNShareStyle::kBottomAreaHeight;
    if (PZIphoneAdaptation::isIPhoneX())
        height += QNShareStyle::kHomeIndicator;
    shareHeight = float(height);
    m_contentViewHeight = shareHeight;
    // Puts the sheet's upper edge on the page's lower edge, so the slide covers exactly the
    // sheet's height.
    m_contentViewBottom = -shareHeight;
    viewWillLayoutSubviews();

    m_shareBGView->shareViewFrame = QRectF(0, 0, UIScreen_PZ::width() - 16, rows * QNShareStyle::kRowHeight);
    m_shareBGView->line_SidesSpace = QNShareStyle::kSheetSideSpace;
    m_shareBGView->itemImgSize = QNShareStyle::kSheetIconSize;
    m_shareBGView->itemTitleHeight = QNShareStyle::kSheetTitleHeight;
    m_shareBGView->itemTitleColor = QNShareStyle::theme(QNShareStyle::kSheetTitleColorId);
    m_shareBGView->needHalvingLine = false;
    m_shareBGView->loadShareItems(filterShareItemsList(items), perRow);
    // A second layout is needed because the grid's height comes from shareViewFrame, which was set
    // only after the first.
    viewWillLayoutSubviews();
    showAnimate(true);
}

void QNShareController::setShowType(int showType)
{
    const bool shown = showType == 1;
    m_topView->setVisible(shown);
    m_bottomView->setVisible(shown);
    m_topViewHeight = shown ? QNShareStyle::kTopAreaHeight : 0;
    m_bottomViewBottom = shown && PZIphoneAdaptation::isIPhoneX() ? QNShareStyle::kHomeIndicator : 0;
    m_bottomViewHeight = shown ? QNShareStyle::kBottomAreaHeight : 0;
    viewWillLayoutSubviews();
}

void QNShareController::show()
{
    // A set pointer means the page is already presented, so a repeated call does nothing.
    if (m_navigation)
        return;
    loadViewIfNeeded();
    QWidget *root = UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window());
    if (!root)
        return;
    auto *navigation = new QNNavigationViewController(this);
    navigation->setObjectName(QStringLiteral("QNShareNavigation"));
    navigation->setAttribute(Qt::WA_TranslucentBackground);
    navigation->setNavigationBarHidden(true);
    m_navigation = navigation;
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(root, navigation, false, {}, false);
}

void QNShareController::changeContentViewBottomConstant(bool show)
{
    m_contentViewBottom = show ? 0 : -double(shareHeight);
}

void QNShareController::showAnimate(bool show)
{
    viewWillLayoutSubviews();
    // Stopping halfway does not emit finished, so an interrupted slide out does not close the
    // page. The new slide starts from where the sheet stands.
    if (m_animation)
        m_animation->stop();
    auto *animation = new QVariantAnimation(this);
    m_animation = animation;
    animation->setDuration(QNShareStyle::kSlideMs);
    // The platform's default curve for a view animation.
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setStartValue(m_contentViewBottom);
    // The helper overwrites the offset with the end value, so the start had to be read before. A
    // 300 high sheet stopped at -120 and sent away slides from -120 to -300.
    changeContentViewBottomConstant(show);
    animation->setEndValue(m_contentViewBottom);
    const double target = m_contentViewBottom;
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_contentViewBottom = value.toDouble();
        viewWillLayoutSubviews();
    });
    connect(animation, &QVariantAnimation::finished, this, [this, show, target] {
        m_contentViewBottom = target;
        viewWillLayoutSubviews();
        if (!show)
            dismissPage();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void QNShareController::dismissAtOnce()
{
    // The running slide is stopped so that it cannot move the sheet again or close the page a
    // second time.
    if (m_animation)
        m_animation->stop();
    changeContentViewBottomConstant(false);
    viewWillLayoutSubviews();
    dismissPage();
}

void QNShareController::dismissPage()
{
    if (QNNavigationViewController *navigation = m_navigation) {
        // Cleared before the stack goes, so a further call finds no stack and merely hides the
        // page.
        m_navigation.clear();
        // The stack owns this page: both go together.
        navigation->hide();
        // Deletion waits for the event loop because this can run inside the page's own animation
        // handler, and the page must outlive that call.
        navigation->deleteLater();
        return;
    }
    // A page that was not presented by show() is only hidden; it is not deleted here.
    hide();
}

void QNShareController::mousePressEvent(QMouseEvent *event)
{
    // Presses that no child takes end up here, those on the title area included. Accepting keeps
    // the press from travelling on to a parent.
    event->accept();
    showAnimate(false);
}

void QNShareController::cancelBtnAction() { showAnimate(false); }

#include "moc_QNShareController.cpp"
