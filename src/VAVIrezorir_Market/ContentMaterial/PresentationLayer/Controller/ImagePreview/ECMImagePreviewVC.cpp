#include "ECMImagePreviewVC.h"

#include "ECContentMaterialShareFlow.h"
#include "ECMImagePreviewBottomView.h"
#include "ECMImagePreviewPager.h"
#include "ECMImagePreviewPhotoCell.h"
#include "ECMImagePreviewStyle.h"
#include "ECMImagePreviewVideoCell.h"
#include "ECMImagePreviewViewModel.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "PZImageView.h"
#include "QNBaseWebViewController.h"
#include "QNImageAsset.h"
#include "QNLog.h"
#include "QNMarkupLabel.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNPresenPushPopManage.h"
#include "QNSVP.h"
#include "QNShareManager.h"
#include "QNString.h"
#include "UIImageView_QNExtension.h"

#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QUrl>

#include <cmath>

namespace IPS = ECMImagePreviewStyle;

namespace {

// The status bar's height while it is hidden: 44 on phones with a home indicator, else 20.
int statusBarHeight()
{
    return PZIphoneAdaptation::isIPhoneX() ? IPS::kStatusBarHeightX : IPS::kStatusBarHeight;
}

// Slides `widget` vertically from `from` to `to`; `done` runs at the end (not when the widget is
// gone by then).
void slide(QWidget *widget, int from, int to, std::function<void()> done)
{
    const int ms = PZAnimationClock::milliseconds(IPS::kPresentSeconds);
    if (ms <= 0) {
        widget->move(widget->x(), to);
        if (done)
            done();
        return;
    }
    auto *animation = new QPropertyAnimation(widget, "pos", widget);
    animation->setDuration(ms);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(QPoint(widget->x(), from));
    animation->setEndValue(QPoint(widget->x(), to));
    QObject::connect(animation, &QPropertyAnimation::finished, widget, [done] {
        if (done)
            done();
    });
    widget->move(widget->x(), from);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

ECMImagePreviewVC::ECMImagePreviewVC(const QList<ECMContentMaterialItemMediaInfoModelPtr> &photos,
                                     qint64 currentIndex, const ECMContentMaterialListItemModelPtr &itemModel,
                                     qint64 cyclicQuestId, QWidget *parent)
    : QNBaseViewController(parent)
    , m_photos(photos)
    , m_currentIndex(photos.isEmpty() ? 0 : qBound<qint64>(0, currentIndex, photos.size() - 1))
    , m_currentModel(itemModel)
    , m_cyclicQuestId(cyclicQuestId)
{
    setObjectName(QStringLiteral("ECMImagePreviewVC"));
    viewModel()->cyclicQuestId = cyclicQuestId;
}

ECMImagePreviewVC::~ECMImagePreviewVC()
{
    QNLog(QStringLiteral("%1 dealloc").arg(QString::fromLatin1(metaObject()->className())));
    // Running saves end with the page; the poster requests run on and still fill the records.
    if (m_viewModel)
        m_viewModel->cancelAllRequest();
}

ECMImagePreviewViewModel *ECMImagePreviewVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMImagePreviewViewModel>(this);
    return m_viewModel.get();
}

QStringList ECMImagePreviewVC::videoSuffixList()
{
    return {QStringLiteral("mov"),   QStringLiteral("mp4"),   QStringLiteral("rmvb"),       QStringLiteral("rm"),
            QStringLiteral("flv"),   QStringLiteral("avi"),   QStringLiteral("3gp"),        QStringLiteral("wmv"),
            QStringLiteral("mpeg1"), QStringLiteral("mpeg2"), QStringLiteral("mpeg4(mp4)"), QStringLiteral("asf"),
            QStringLiteral("swf"),   QStringLiteral("vob"),   QStringLiteral("dat"),        QStringLiteral("m4v"),
            QStringLiteral("f4v"),   QStringLiteral("mkv"),   QStringLiteral("mts"),        QStringLiteral("ts")};
}

bool ECMImagePreviewVC::isVideoAddress(const QString &address)
{
    // The suffix belongs to the path: a signed address ("clip.mp4?sign=…") is still a video,
    // and a picture whose query mentions a video name is not one.
    const QString path = QUrl(address.trimmed()).path();
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    return videoSuffixList().contains(name.mid(dot + 1).toLower());
}

void ECMImagePreviewVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    m_videoSuffixs = videoSuffixList();
    configCollectionView();
    configCustomNaviBar();
    configBottomToolBar();
    toolBar()->cardContainer()->setVisible(m_currentModel && m_currentModel->isExistActivityOrGoods());
    toolBar()->dataFill(m_currentModel);
    setAttribute(Qt::WA_NoMousePropagation);
    viewDidLayoutSubviews();
}

void ECMImagePreviewVC::configCollectionView()
{
    setAutoFillBackground(true);
    IPS::setBackground(this, QColor(Qt::black));
    m_collectionView = new ECMImagePreviewPager(this);
    m_collectionView->numberOfItems = [this] { return int(m_photos.size()); };
    m_collectionView->cellForItem = [this](int index) { return cellForItem(index); };
    m_collectionView->willDisplayCell = [this](QWidget *cell, int index) { willDisplayCell(cell, index); };
    m_collectionView->didEndDisplayingCell = [this](QWidget *cell, int index) { didEndDisplayingCell(cell, index); };
    m_collectionView->didScroll = [this] { scrollViewDidScroll(); };
    m_collectionView->didEndDecelerating = [this] { scrollViewDidEndDecelerating(); };
}

void ECMImagePreviewVC::configCustomNaviBar()
{
    m_naviBar = new QWidget(this);
    m_naviBar->setObjectName(QStringLiteral("ECMImagePreviewNaviBar"));
    m_indexLabel = new QNMarkupLabel(m_naviBar);
    m_indexLabel->setObjectName(QStringLiteral("ECMImagePreviewIndexLabel"));
    m_indexLabel->setAlignment(Qt::AlignCenter);
    m_indexLabel->setFont(IPS::systemFont(IPS::kCounterFont, true));
    IPS::setTextColor(m_indexLabel, QColor(Qt::white));
    m_indexLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_backButton = new QPushButton(m_naviBar);
    m_backButton->setObjectName(QStringLiteral("ECMImagePreviewCloseButton"));
    m_backButton->setFlat(true);
    m_backButton->setCursor(Qt::PointingHandCursor);
    m_backButton->setStyleSheet(QStringLiteral("QPushButton#ECMImagePreviewCloseButton { border: none; background: transparent; color: white; }"));
    const QImage close = QNImageAsset::imageNamed(QStringLiteral("ec_cm_nav_close"));
    if (!close.isNull()) {
        m_backButton->setIcon(QIcon(QPixmap::fromImage(close)));
        m_backButton->setIconSize(QSize(24, 24));
    }
    connect(m_backButton, &QPushButton::clicked, this, &ECMImagePreviewVC::backButtonClick);
}

void ECMImagePreviewVC::setStore(const ECStoreContext &store)
{
    m_store = store;
    viewModel()->store = store;
    if (m_toolBar)
        m_toolBar->setCurrencySign(store.currencySign);
}

ECMImagePreviewBottomView *ECMImagePreviewVC::toolBar()
{
    if (!m_toolBar) {
        m_toolBar = ECMImagePreviewBottomView::bottomView(this);
        m_toolBar->setCurrencySign(m_store.currencySign);
    }
    return m_toolBar;
}

void ECMImagePreviewVC::configBottomToolBar()
{
    QPointer<ECMImagePreviewVC> self(this);
    toolBar()->onClickShareBtnBlock = [self] {
        if (self)
            self->handleClickShare();
    };
    toolBar()->onClickDownloadBtnBlock = [self] {
        if (self)
            self->handleClickDownload();
    };
    toolBar()->onClickActivityBlock = [self](const ECMContentMaterialListItemModelPtr &itemModel) {
        if (self)
            self->handleClickActivityLogicWithItemModel(itemModel);
    };
}

void ECMImagePreviewVC::resizeEvent(QResizeEvent *event)
{
    // A new size is the desktop's turn of the screen: keep the page that was on show.
    if (m_collectionView && m_collectionView->pageWidth() > 0 && !m_needsStartOffset)
        didChangeStatusBarOrientationNotification();
    QNBaseViewController::resizeEvent(event);
    if (isViewLoaded())
        viewDidLayoutSubviews();
}

void ECMImagePreviewVC::didChangeStatusBarOrientationNotification()
{
    if (m_collectionView && m_collectionView->pageWidth() > 0)
        m_offsetItemCount = m_collectionView->contentOffsetX() / m_collectionView->pageWidth();
}

void ECMImagePreviewVC::viewDidLayoutSubviews()
{
    const int w = width();
    const int h = height();
    const int s = statusBarHeight();
    const int t = s - IPS::kStatusBarHeight;
    m_naviBar->setGeometry(0, 0, w, s + IPS::kNavBarHeight);
    m_backButton->setGeometry(IPS::kCloseX, IPS::kCloseY + t, IPS::kCloseSize, IPS::kCloseSize);
    m_indexLabel->setGeometry((w - IPS::kCounterWidth) / 2, IPS::kCloseY + t, IPS::kCounterWidth, IPS::kCounterHeight);
    m_collectionView->setGeometry(-IPS::kPageGap, 0, w + 2 * IPS::kPageGap, h);
    if (m_offsetItemCount > 0)
        m_collectionView->setContentOffsetX(m_offsetItemCount * m_collectionView->pageWidth());
    const bool hasCard = m_currentModel && m_currentModel->isExistActivityOrGoods();
    const int b = (hasCard ? IPS::kBarHeightWithCard : IPS::kBarHeight) + (PZIphoneAdaptation::isIPhoneX() ? IPS::kHomeIndicator : 0);
    toolBar()->setGeometry(0, h - b, w, b);
    // The pages lie under both bars.
    m_naviBar->raise();
    toolBar()->raise();
}

void ECMImagePreviewVC::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    if (!m_needsStartOffset)
        return;
    m_needsStartOffset = false;
    viewDidLayoutSubviews();
    // The tapped picture at once, without a slide; only its page is made.
    if (m_currentIndex != 0)
        m_collectionView->setContentOffsetX(m_collectionView->pageWidth() * m_currentIndex);
    m_collectionView->reloadData();
    refreshNaviBar();
}

void ECMImagePreviewVC::refreshNaviBar()
{
    if (m_photos.size() == 1) {
        m_indexLabel->hide();
        return;
    }
    m_indexLabel->show();
    // The current number in the larger face, the slash and the total in the label's own.
    m_indexLabel->setText(QStringLiteral("<span style=\"font-size:%1px\">%2</span>/%3")
                              .arg(int(IPS::kCounterCurrentFont))
                              .arg(m_currentIndex + 1)
                              .arg(m_photos.size()));
}

bool ECMImagePreviewVC::awaitsPoster(const ECMContentMaterialItemMediaInfoModelPtr &media) const
{
    return media && m_currentModel && m_currentModel->relatedGoodsType == 2 && media->picType == 2
        && media->posterPicUrl.isEmpty();
}

QWidget *ECMImagePreviewVC::cellForItem(int index)
{
    const ECMContentMaterialItemMediaInfoModelPtr media = m_photos.value(index);
    const qint64 mediaType = m_currentModel ? m_currentModel->mediaType : 0;
    if (media && mediaType == 2 && isVideoAddress(media->url)) {
        auto *video = new ECMImagePreviewVideoCell;
        video->index = index;
        video->setVideoUrl(QUrl(media->url));
        return video;
    }
    auto *cell = new ECMImagePreviewPhotoCell;
    cell->index = index;
    if (!media || !m_currentModel)
        return cell;
    if (mediaType == 2) {
        // A video address without a video suffix is shown as a picture.
        cell->hideLoading();
        UIImageView_QNExtension::qn_setImageWithURL(cell->imageView(), QUrl(media->url));
    } else if (mediaType == 1 && m_currentModel->relatedGoodsType == 2) {
        if (media->picType == 2 && media->posterPicUrl.isEmpty()) {
            UIImageView_QNExtension::qn_setImageWithURL(cell->imageView(), QUrl(media->picUrl));
            QPointer<ECMImagePreviewVC> self(this);
            QPointer<ECMImagePreviewPhotoCell> asking(cell);
            loadMaterialPoster(media, m_currentModel, cell, [self, asking](const QString &poster) {
                if (self && asking)
                    self->loadingImageViewWithCell(asking, poster);
            });
        } else if (media->picType == 2) {
            QPointer<ECMImagePreviewPhotoCell> shown(cell);
            UIImageView_QNExtension::qn_setImageAlwaysOrientationUpWithURLString(
                cell->imageView(), media->posterPicUrl, QImage(), [shown] {
                    if (!shown)
                        return;
                    shown->hideLoading();
                    shown->recoverSubviews();
                });
        } else if (media->picType == 1) {
            cell->hideLoading();
            UIImageView_QNExtension::qn_setImageWithURL(cell->imageView(), QUrl(media->picUrl));
        }
    } else if (mediaType == 1) {
        cell->hideLoading();
        UIImageView_QNExtension::qn_setImageWithURL(cell->imageView(), QUrl(media->coverPicUrl));
    }
    return cell;
}

void ECMImagePreviewVC::willDisplayCell(QWidget *cell, int index)
{
    auto *photo = qobject_cast<ECMImagePreviewPhotoCell *>(cell);
    if (!photo)
        return;
    photo->recoverSubviews();
    if (m_isFirstShowLoading)
        return;
    m_isFirstShowLoading = true;
    // Only a poster still to come has a load to wait for; a plain material's picture shows at
    // once whatever its picture kind says.
    if (awaitsPoster(m_photos.value(index)))
        photo->showLoading();
}

void ECMImagePreviewVC::didEndDisplayingCell(QWidget *cell, int)
{
    if (auto *photo = qobject_cast<ECMImagePreviewPhotoCell *>(cell)) {
        photo->recoverSubviews();
        // The page goes with its indicator: the app-wide indicator flag must not stay set.
        if (photo->isLoadingShown())
            photo->hideLoading();
    } else if (auto *video = qobject_cast<ECMImagePreviewVideoCell *>(cell)) {
        video->pause();
    }
}

void ECMImagePreviewVC::scrollViewDidScroll()
{
    const double pageWidth = m_collectionView->pageWidth();
    if (pageWidth > 0) {
        const qint64 index = qint64(std::floor((m_collectionView->contentOffsetX() + pageWidth / 2) / pageWidth));
        if (index >= 0 && index < m_photos.size() && index != m_currentIndex) {
            m_currentIndex = index;
            refreshNaviBar();
        }
    }
    QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("photoPreviewCollectionViewDidScroll"));
}

void ECMImagePreviewVC::scrollViewDidEndDecelerating()
{
    if (m_collectionView->isTracking() || m_collectionView->isDragging() || m_collectionView->isDecelerating())
        return;
    auto *photo = qobject_cast<ECMImagePreviewPhotoCell *>(m_collectionView->cellForItemAt(int(m_currentIndex)));
    if (!photo)
        return;
    if (awaitsPoster(m_photos.value(m_currentIndex)))
        photo->showLoading();
    else if (photo->isLoadingShown())
        photo->hideLoading();
}

void ECMImagePreviewVC::loadMaterialPoster(const ECMContentMaterialItemMediaInfoModelPtr &media,
                                           const ECMContentMaterialListItemModelPtr &itemModel,
                                           ECMImagePreviewPhotoCell *, std::function<void(const QString &)> completionBlock)
{
    if (!media || !itemModel)
        return;
    auto info = std::make_shared<ECMContentMaterialMoreGoodsShareInfoModel>();
    info->waterMarkCode = itemModel->waterMarkCode;
    info->scene = itemModel->scene;
    info->bizId = media->id;
    info->posterModeType = QString::number(media->styleType);
    // The record is the list's own: the address stays in it, also when this page has gone.
    viewModel()->getWateMarkMoreGoodsWithShareInfo(info, [media, completionBlock](const QString &poster) {
        media->posterPicUrl = poster;
        if (completionBlock)
            completionBlock(poster);
    });
}

void ECMImagePreviewVC::loadingImageViewWithCell(ECMImagePreviewPhotoCell *cell, const QString &urlString)
{
    if (!cell)
        return;
    if (urlString.isEmpty()) {
        // No poster came: the placeholder stands instead of the plain picture, and nothing is
        // left to wait for.
        UIImageView_QNExtension::qn_setImageAlwaysOrientationUpWithURLString(cell->imageView(), urlString);
        cell->hideLoading();
        return;
    }
    QPointer<ECMImagePreviewPhotoCell> shown(cell);
    UIImageView_QNExtension::qn_setImageAlwaysOrientationUpWithURLString(cell->imageView(), urlString, QImage(), [shown] {
        if (!shown)
            return;
        shown->hideLoading();
        shown->recoverSubviews();
    });
}

void ECMImagePreviewVC::handleClickDownload()
{
    const ECMContentMaterialItemMediaInfoModelPtr media = m_photos.value(m_currentIndex);
    if (!media || !m_currentModel)
        return;
    QString address;
    if (m_currentModel->relatedGoodsType == 2)
        address = media->picType == 1 ? media->picUrl : media->posterPicUrl;
    else if (m_currentModel->mediaType == 2)
        address = media->url;
    else if (m_currentModel->mediaType == 1)
        address = media->coverPicUrl;
    if (address.isEmpty())
        return;
    const bool isVideo = isVideoAddress(address);
    QPointer<ECMImagePreviewVC> self(this);
    QNShareManager::sharedQNShareManager().isCanVisitPhotoLibrary([self, address, isVideo](bool allowed) {
        if (self && allowed)
            self->viewModel()->downloadResource(QUrl(address), isVideo);
    });
}

void ECMImagePreviewVC::handleClickShare()
{
    if (!m_currentModel)
        return;
    const ECMContentMaterialListItemModelPtr item = m_currentModel;
    QPointer<ECMImagePreviewVC> self(this);
    QNShareManager::sharedQNShareManager().isCanVisitPhotoLibrary([self, item](bool allowed) {
        if (self && allowed)
            ContentMaterial::Internal::openMaterialShare(self, self->viewModel(), item);
    });
}

void ECMImagePreviewVC::handleClickActivityLogicWithItemModel(const ECMContentMaterialListItemModelPtr &itemModel)
{
    const QString h5Url = itemModel && itemModel->linkDataVo ? itemModel->linkDataVo->h5Url : QString();
    if (QNString::isEmpty(h5Url)) {
        QNSVP::showSVPWithType(1, QStringLiteral("无可用链接"), 2, true, nullptr);
        return;
    }
    auto *web = new QNBaseWebViewController;
    web->setWebPath(h5Url);
    web->setWindowTitle(itemModel->relatedType == 1 ? QStringLiteral("商品详情") : QStringLiteral("查看活动"));
    auto *navigation = new QNNavigationViewController(web);
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(this, navigation, true, {}, true);
}

void ECMImagePreviewVC::presentFrom(QWidget *page)
{
    if (!page || m_navigation)
        return;
    auto *navigation = new QNNavigationViewController(this);
    navigation->setNavigationBarHidden(true);
    m_navigation = navigation;
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(page, navigation, false, {}, false);
    // The stack keeps covering the window when it changes its size.
    m_host = page->window();
    m_host->installEventFilter(this);
    // Presented from below, as a full-screen modal page comes.
    slide(navigation, navigation->height(), 0, {});
}

bool ECMImagePreviewVC::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize && m_navigation && !m_closing)
        m_navigation->setGeometry(m_host->rect());
    return QNBaseViewController::eventFilter(watched, event);
}

void ECMImagePreviewVC::backButtonClick()
{
    if (m_closing)
        return;
    QPointer<QNNavigationViewController> navigation = m_navigation;
    if (!navigation) {
        close();
        return;
    }
    m_closing = true;
    slide(navigation, navigation->y(), navigation->height(), [navigation] {
        if (navigation)
            navigation->pushDismiss();
    });
}

#include "moc_ECMImagePreviewVC.cpp"
