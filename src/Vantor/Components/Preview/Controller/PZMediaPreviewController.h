#pragma once
// The container's full-screen media preview: one page per address, swiped sideways, under a
// black top bar with a back button and a counter ("3 / 7"). Videos (by their exact extension)
// play in a video page; everything else is a picture page. The page reports nothing back.
// Every scroll posts "photoPreviewCollectionViewDidScroll", which pauses a playing video.
// GUI thread.

#include "QNBaseViewController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class QLabel;
class QPushButton;
class QScrollArea;
class QVariantAnimation;

// What the preview reads of the photo picker it is handed.
struct PZMediaPreviewPicker
{
    double navigationBarHeight = 44;
    bool needShowStatusBar = true;
};

class PZMediaPreviewController : public QNBaseViewController
{
    Q_OBJECT
public:
    // `currentIndex` must lie below the number of photos.
    PZMediaPreviewController(const QStringList &photos, uint currentIndex, const PZMediaPreviewPicker &pickerController,
                             QWidget *parent = nullptr);
    ~PZMediaPreviewController() override;

    // Shows the preview over `from`'s window, as a presented stack of its own.
    void presentFrom(QWidget *from);
    void dismiss();
    void backButtonClick() { dismiss(); }

    QStringList photos() const { return m_photos; }
    int currentIndex() const { return m_currentIndex; }
    bool showmenu = false;
    QStringList videoSuffixs() const { return m_videoSuffixs; }

    QWidget *naviBar() const { return m_naviBar; }
    QPushButton *backButton() const { return m_backButton; }
    QLabel *indexLabel() const { return m_indexLabel; }
    QScrollArea *collectionView() const { return m_collectionView; }
    // The page widget of an item (made when first needed).
    QWidget *cellForItem(int item);
    void scrollViewDidScroll();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutPage();
    void loadVisibleCells();
    void snapToPage();

    QStringList m_photos;
    int m_currentIndex = 0;
    PZMediaPreviewPicker m_picker;
    QStringList m_videoSuffixs;
    QWidget *m_naviBar = nullptr;
    QPushButton *m_backButton = nullptr;
    QLabel *m_indexLabel = nullptr;
    QScrollArea *m_collectionView = nullptr;
    QWidget *m_content = nullptr;
    QList<QPointer<QWidget>> m_cells;
    QPointer<QVariantAnimation> m_snap;
    bool m_dragging = false;
    QPoint m_pressPos;
    int m_pressOffset = 0;
};
