#pragma once
// The material media preview: the pictures or the video of one material, full screen, one
// page at a time, swiped sideways, under a close button and a counter ("n/m") and above a bar
// with the material's card, save and share. It works on the list's own media records: a poster
// it has generated on demand stays in the record for the next opening. Presented over the
// opener's window with presentFrom(); only its close button takes it away, and it is deleted
// with its navigation stack then. GUI thread.

#include "ECMContentMaterialItemMediaInfoModel.h"
#include "ECStoreContext.h"
#include "ECMContentMaterialListItemModel.h"
#include "QNBaseViewController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class ECMImagePreviewBottomView;
class ECMImagePreviewPager;
class ECMImagePreviewPhotoCell;
class ECMImagePreviewViewModel;
class QLabel;
class QPushButton;
class QNNavigationViewController;

class ECMImagePreviewVC : public QNBaseViewController
{
    Q_OBJECT
public:
    // `currentIndex` is the page shown first (kept within the pages); `cyclicQuestId` is the
    // list's guide task, carried by the share requests.
    ECMImagePreviewVC(const QList<ECMContentMaterialItemMediaInfoModelPtr> &photos, qint64 currentIndex,
                      const ECMContentMaterialListItemModelPtr &itemModel, qint64 cyclicQuestId,
                      QWidget *parent = nullptr);
    ~ECMImagePreviewVC() override;
    // The store the opener was handed: the goods card's currency, the posters' guide.
    void setStore(const ECStoreContext &store);

    // Slides the page up over `page`'s window in a navigation stack of its own.
    void presentFrom(QWidget *page);

    ECMImagePreviewPager *collectionView() const { return m_collectionView; }
    QWidget *naviBar() const { return m_naviBar; }
    QPushButton *backButton() const { return m_backButton; }
    QLabel *indexLabel() const { return m_indexLabel; }
    ECMImagePreviewBottomView *toolBar();
    ECMImagePreviewViewModel *viewModel();
    const QList<ECMContentMaterialItemMediaInfoModelPtr> &photos() const { return m_photos; }
    qint64 currentIndex() const { return m_currentIndex; }
    ECMContentMaterialListItemModelPtr currentModel() const { return m_currentModel; }
    double offsetItemCount() const { return m_offsetItemCount; }
    const QStringList &videoSuffixs() const { return m_videoSuffixs; }

    // Whether the address names a video: the suffix of its path (query and fragment aside),
    // compared without case, is one of the video suffixes.
    static bool isVideoAddress(const QString &address);
    // The video suffixes, in their order.
    static QStringList videoSuffixList();

    void refreshNaviBar();
    void handleClickDownload();
    void handleClickShare();
    void handleClickActivityLogicWithItemModel(const ECMContentMaterialListItemModelPtr &itemModel);
    void loadMaterialPoster(const ECMContentMaterialItemMediaInfoModelPtr &media,
                            const ECMContentMaterialListItemModelPtr &itemModel, ECMImagePreviewPhotoCell *cell,
                            std::function<void(const QString &poster)> completionBlock);
    void loadingImageViewWithCell(ECMImagePreviewPhotoCell *cell, const QString &urlString);
    void backButtonClick();
    // Remembers the page on show before the screen turns (the window changes its size).
    void didChangeStatusBarOrientationNotification();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ECStoreContext m_store;
    void configCollectionView();
    void configCustomNaviBar();
    void configBottomToolBar();
    void viewDidLayoutSubviews();
    QWidget *cellForItem(int index);
    void willDisplayCell(QWidget *cell, int index);
    void didEndDisplayingCell(QWidget *cell, int index);
    void scrollViewDidScroll();
    void scrollViewDidEndDecelerating();
    // The record's poster is still to come (a poster page of a material on several goods).
    bool awaitsPoster(const ECMContentMaterialItemMediaInfoModelPtr &media) const;

    ECMImagePreviewPager *m_collectionView = nullptr;
    double m_offsetItemCount = 0;
    bool m_isFirstShowLoading = false;
    QList<ECMContentMaterialItemMediaInfoModelPtr> m_photos;
    qint64 m_currentIndex = 0;
    QStringList m_videoSuffixs;
    QWidget *m_naviBar = nullptr;
    QPushButton *m_backButton = nullptr;
    QLabel *m_indexLabel = nullptr;
    ECMImagePreviewBottomView *m_toolBar = nullptr;
    std::unique_ptr<ECMImagePreviewViewModel> m_viewModel;
    ECMContentMaterialListItemModelPtr m_currentModel;
    qint64 m_cyclicQuestId = 0;
    bool m_needsStartOffset = true;
    bool m_closing = false;
    QPointer<QNNavigationViewController> m_navigation;
    QPointer<QWidget> m_host;
};
