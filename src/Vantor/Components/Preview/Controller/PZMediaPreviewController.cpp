/*
 * Shows a list of addresses as a row of screen-wide pages inside one wide content widget, where
 * the horizontal scroll bar's value is the single source of position. Dragging, the settling
 * animation and layout all move that bar; its change signal updates the current index and counter
 * and creates nearby pages. Layout runs on load, resize and show, and sizes the content before it
 * positions the bar. Dismissal depends on whether the page sits in a navigation stack.
 */
#include "PZMediaPreviewController.h"

#include "PZAnimationClock.h"
#include "PZMediaPreviewPaging.h"
#include "PZPMediaStyle.h"
#include "PZPhotoPreviewCell.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNPresenPushPopManage.h"
#include "UIScreen_PZ.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>

PZMediaPreviewController::PZMediaPreviewController(const QStringList &photos, uint currentIndex,
                                                   const PZMediaPreviewPicker &pickerController, QWidget *parent)
    : QNBaseViewController(parent)
    , m_photos(photos)
    , m_currentIndex(int(currentIndex))
    , m_picker(pickerController)
{
    setObjectName(QStringLiteral("PZMediaPreviewController"));
    // The stack's own bar stays hidden because viewDidLoad builds one for this page.
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
}

PZMediaPreviewController::~PZMediaPreviewController() = default;

void PZMediaPreviewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // Must be filled before layoutPage below, which creates the first cells and needs the list to
    // tell videos from pictures.
    m_videoSuffixs = PZMediaPreviewPaging::videoSuffixs();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    m_collectionView = new QScrollArea(this);
    m_collectionView->setObjectName(QStringLiteral("pzp_previewPager"));
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // layoutPage sets the content's size itself; a resizable widget would be fitted to the
    // viewport instead of keeping one width per photo.
    m_collectionView->setWidgetResizable(false);
    m_collectionView->setPalette(pal);
    m_collectionView->viewport()->setPalette(pal);
    m_content = new QWidget;
    m_content->setAutoFillBackground(true);
    m_content->setPalette(pal);
    m_content->installEventFilter(this);
    m_collectionView->setWidget(m_content);
    // One null slot per photo; cellForItem fills a slot when that page is first needed.
    m_cells.resize(m_photos.size());
    connect(m_collectionView->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrollViewDidScroll(); });
    m_collectionView->show();

    m_naviBar = new QWidget(this);
    m_naviBar->setObjectName(QStringLiteral("pzp_previewNaviBar"));
    m_naviBar->setAutoFillBackground(true);
    m_naviBar->setPalette(pal);
    m_backButton = new QPushButton(m_naviBar);
    m_backButton->setObjectName(QStringLiteral("pzp_previewBack"));
    m_backButton->setFlat(true);
    m_backButton->setIconSize(QSize(24, 24));
    m_backButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("navi_back"), QSize(24, 24)))));
    m_backButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: #%1; }")
                                    .arg(QLatin1String(PZPMediaStyle::kPreviewText)));
    connect(m_backButton, &QPushButton::clicked, this, [this] { backButtonClick(); });
    // The counter gets its first text here, since scrolling rewrites it only when the index
    // changes.
    m_indexLabel = new QLabel(PZMediaPreviewPaging::counterText(m_currentIndex, m_photos.size()), m_naviBar);
    m_indexLabel->setObjectName(QStringLiteral("pzp_previewIndex"));
    m_indexLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_indexLabel->font();
    font.setPixelSize(15);
    m_indexLabel->setFont(font);
    QPalette textPal = m_indexLabel->palette();
    textPal.setColor(QPalette::WindowText, Qt::white);
    m_indexLabel->setPalette(textPal);
    m_naviBar->show();
    // Keeps the bar above the pager, which covers the full height of the page.
    m_naviBar->raise();
    setAttribute(Qt::WA_NoSystemBackground, false);
    layoutPage();
}

void PZMediaPreviewController::layoutPage()
{
    // A resize or show can arrive before viewDidLoad has built the widgets.
    if (!m_collectionView)
        return;
    const double s = UIScreen_PZ::statusBarFrameHeight();
    // The bar reaches up behind the status bar: with a status height of 20 and a picker height of
    // 44 it is 64 high, and the back button starts at y 10.
    m_naviBar->setGeometry(0, 0, width(), int(s + m_picker.navigationBarHeight));
    m_backButton->setGeometry(10, int(s - 10), 44, 44);
    m_indexLabel->adjustSize();
    m_indexLabel->move((width() - m_indexLabel->width()) / 2, int(s + 5));
    m_collectionView->setGeometry(0, 0, width(), height());
    // Seven photos at width 400 give a content 2800 wide and a scroll range of 0 to 2400, so item
    // 2 starts at 800.
    m_content->resize(int(m_photos.size()) * width(), height());
    for (int i = 0; i < m_cells.size(); ++i) {
        if (m_cells.at(i))
            m_cells.at(i)->setGeometry(i * width(), 0, width(), height());
    }
    QScrollBar *bar = m_collectionView->horizontalScrollBar();
    bar->setPageStep(width());
    // The range now, not after the content's deferred resize, so a start page can be set at once.
    bar->setRange(0, std::max(0, m_content->width() - m_collectionView->viewport()->width()));
    // On screen the pager shows the current item at every size (the start item at first).
    if (isVisible() && !m_dragging && !m_snap)
        bar->setValue(width() * m_currentIndex);
    loadVisibleCells();
}

void PZMediaPreviewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

void PZMediaPreviewController::showEvent(QShowEvent *event)
{
    // The bar is moved to the current item only while the page is visible, so this layout is the
    // one that brings up the start page.
    QNBaseViewController::showEvent(event);
    layoutPage();
}

QWidget *PZMediaPreviewController::cellForItem(int item)
{
    // Out-of-range items give null, which lets loadVisibleCells ask for the neighbours of the
    // first and last page without checking.
    if (item < 0 || item >= m_cells.size() || !m_content)
        return nullptr;
    // The slots are guarded pointers: a cell destroyed elsewhere reads as null here and is built
    // again.
    if (m_cells.at(item))
        return m_cells.at(item);
    const QString address = m_photos.at(item);
    const QUrl url(address);
    QWidget *cell = nullptr;
    if (PZMediaPreviewPaging::isVideo(address, m_videoSuffixs)) {
        auto *video = new PZPVideoPreviewCell(m_content);
        video->setUrl(url);
        cell = video;
    } else {
        auto *photo = new PZPhotoPreviewCell(m_content);
        if (url.isValid())
            photo->setUrl(url);
        // Read once, when the cell is made; changing showmenu later does not reach cells that
        // already exist.
        photo->setLongPressEnable(showmenu);
        cell = photo;
    }
    cell->installEventFilter(this);
    cell->setGeometry(item * width(), 0, width(), height());
    cell->show();
    m_cells[item] = cell;
    return cell;
}

// Pages are made as they come near the screen: the one shown and its neighbours.
void PZMediaPreviewController::loadVisibleCells()
{
    if (!m_collectionView || width() <= 0)
        return;
    // Whole division gives the leftmost page in view: offset 1000 at width 400 is page 2, so 1, 2
    // and 3 are requested, covering both pages visible in mid-swipe.
    const int page = m_collectionView->horizontalScrollBar()->value() / width();
    for (int item = page - 1; item <= page + 1; ++item)
        cellForItem(item);
}

void PZMediaPreviewController::scrollViewDidScroll()
{
    const int offset = m_collectionView->horizontalScrollBar()->value();
    const std::optional<int> index = PZMediaPreviewPaging::pageAt(offset, width(), m_photos.size());
    // The counter is rewritten and centred again only when the page changes, while the
    // notification below goes out on every scroll step.
    if (index && *index != m_currentIndex) {
        m_currentIndex = *index;
        m_indexLabel->setText(PZMediaPreviewPaging::counterText(m_currentIndex, m_photos.size()));
        m_indexLabel->adjustSize();
        m_indexLabel->move((width() - m_indexLabel->width()) / 2, m_indexLabel->y());
    }
    loadVisibleCells();
    QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("photoPreviewCollectionViewDidScroll"));
}

// The pager follows a finger (a mouse drag) and, once it is lifted, settles on a whole page.
bool PZMediaPreviewController::eventFilter(QObject *watched, QEvent *event)
{
    // Cells are watched too, but the drag cases below act only on events delivered to the content;
    // the rest go on to the base class.
    if (!m_collectionView || !(watched == m_content || m_cells.contains(qobject_cast<QWidget *>(watched))))
        return QNBaseViewController::eventFilter(watched, event);
    QScrollBar *bar = m_collectionView->horizontalScrollBar();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched != m_content)
            break;
        // A settling animation still running would keep writing the bar's value against the
        // finger.
        if (m_snap)
            m_snap->stop();
        m_dragging = true;
        // Global coordinates are needed because the content moves under the pointer as it scrolls,
        // which would distort local distances.
        m_pressPos = mouse->globalPosition().toPoint();
        m_pressOffset = bar->value();
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragging || watched != m_content)
            break;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int dx = mouse->globalPosition().toPoint().x() - m_pressPos.x();
        // Small jitter leaves a pending long press alive; a real swipe cancels it in every cell
        // made so far.
        if (std::abs(dx) > QApplication::startDragDistance()) {
            for (const QPointer<QWidget> &cell : std::as_const(m_cells)) {
                if (auto *photo = qobject_cast<PZPhotoPreviewCell *>(cell.data()))
                    photo->cancelPendingLongPress();
            }
        }
        // Measured from the press, not from the last move: pressed at offset 800 and dragged 120
        // to the left, the bar goes to 920. The bar limits the value to its range, so the ends do
        // not overscroll.
        bar->setValue(m_pressOffset - dx);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_dragging || watched != m_content)
            break;
        m_dragging = false;
        for (const QPointer<QWidget> &cell : std::as_const(m_cells)) {
            if (auto *photo = qobject_cast<PZPhotoPreviewCell *>(cell.data()))
                photo->cancelPendingLongPress();
        }
        snapToPage();
        return true;
    default:
        break;
    }
    return QNBaseViewController::eventFilter(watched, event);
}

void PZMediaPreviewController::snapToPage()
{
    QScrollBar *bar = m_collectionView->horizontalScrollBar();
    // The target follows the index that scrolling kept up to date during the drag, not the speed
    // of the release; index 3 at width 400 settles at 1200.
    const int target = std::clamp(m_currentIndex, 0, int(m_photos.size()) - 1) * width();
    if (bar->value() == target)
        return;
    const int duration = PZAnimationClock::milliseconds(0.25);
    // With no animation time the bar jumps straight to the page.
    if (duration <= 0) {
        bar->setValue(target);
        return;
    }
    auto *snap = new QVariantAnimation(this);
    snap->setStartValue(bar->value());
    snap->setEndValue(target);
    snap->setDuration(duration);
    snap->setEasingCurve(PZAnimationClock::easeInOut());
    connect(snap, &QVariantAnimation::valueChanged, bar, [bar](const QVariant &value) { bar->setValue(value.toInt()); });
    // While this pointer is set, layoutPage leaves the bar alone; it clears itself once the
    // stopped animation is deleted.
    m_snap = snap;
    snap->start(QAbstractAnimation::DeleteWhenStopped);
}

void PZMediaPreviewController::presentFrom(QWidget *from)
{
    if (!from)
        return;
    // The preview becomes the root of a new stack, so dismiss finds a single page there and closes
    // the whole stack.
    auto *navigation = new QNNavigationViewController(this);
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(from, navigation, true, {}, false);
}

// Leaves in one of three ways: without a stack the page hides and deletes itself, above other
// pages it is popped, and as the only page it dismisses the stack.
void PZMediaPreviewController::dismiss()
{
    QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(this);
    if (!navigation) {
        hide();
        // Deferred because the call can come from the back button's click, and that button is a
        // descendant of this page; the page must therefore live on the heap.
        deleteLater();
        return;
    }
    if (navigation->viewControllers().size() > 1)
        navigation->popViewControllerAnimated(true);
    else
        navigation->pushDismiss();
}

#include "moc_PZMediaPreviewController.cpp"
