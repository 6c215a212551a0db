#pragma once
// The container's photo picker: a grid page of the album's pictures (the folder the platform's
// photo album offers; links and files outside it are never listed) under a navigation bar, with
// a bottom tool bar (preview, original size, done, the selection count), and a full-screen
// preview page of the chosen pictures. Its users dress it through its settings and hooks: the
// set-up hook runs once when a page is built, the refresh hook after every change of the
// selection, the layout hook after every layout, the left bar button hook once with the bar's
// left button. The picker covers the window of the page it is presented from and deletes
// itself when dismissed. GUI thread.

#include "PZCameraAlbumService.h"
#include "PZPAlbumModel.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class PZPPhotoPickerController;

// One picture of the grid: its thumbnail and, when chosen, its place in the choice.
class PZPPhotoPickerCell : public QAbstractButton
{
    Q_OBJECT
public:
    PZPPhotoPickerCell(const PZAsset &asset, QWidget *parent);
    const PZAsset &asset() const { return m_asset; }
    void setThumbnail(const QImage &image);
    void setSelectionNumber(int number);
    int selectionNumber() const { return m_number; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PZAsset m_asset;
    QImage m_thumbnail;
    int m_number = 0;
};

// The parts the grid page hands to its hooks. It shows one album (the camera roll first) and
// can be switched to another by the album list.
class PZPPhotoPickerGridPage : public QWidget, public PZPAlbumGridPage
{
    Q_OBJECT
public:
    explicit PZPPhotoPickerGridPage(PZPPhotoPickerController *picker);

    PZPPhotoPickerController *picker() const { return m_picker; }
    const PZPAlbumModel &albumModel() const { return m_album; }
    int columnNumber() const { return m_columns; }
    void setColumnNumber(int columns) override;
    void setAlbumModel(const PZPAlbumModel &album) override;
    void reloadPhotoGrid() override;

    QScrollArea *collectionView() const { return m_collection; }
    QWidget *bottomToolBar() const { return m_toolBar; }
    QPushButton *previewButton() const { return m_preview; }
    QPushButton *originalPhotoButton() const { return m_original; }
    QLabel *originalPhotoLabel() const { return m_originalLabel; }
    QPushButton *doneButton() const { return m_done; }
    QLabel *numberImageView() const { return m_badge; }
    QLabel *numberLabel() const { return m_number; }
    QWidget *divideLine() const { return m_line; }
    QList<PZPPhotoPickerCell *> cells() const { return m_cells; }
    // The navigation bar's right item while this page is on top (the picker's cancel button);
    // null once removed.
    QPushButton *rightBarButtonItem() const { return m_cancel; }
    void removeRightBarButtonItem();

    void refreshState();
    void layoutParts();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class PZPPhotoPickerController;
    PZPPhotoPickerController *m_picker;
    PZPAlbumModel m_album;
    int m_columns = 4;
    QScrollArea *m_collection = nullptr;
    QWidget *m_grid = nullptr;
    QWidget *m_toolBar = nullptr;
    QPushButton *m_preview = nullptr;
    QPushButton *m_original = nullptr;
    QLabel *m_originalLabel = nullptr;
    QPushButton *m_done = nullptr;
    QLabel *m_badge = nullptr;
    QLabel *m_number = nullptr;
    QWidget *m_line = nullptr;
    QPointer<QPushButton> m_cancel;
    QList<PZPPhotoPickerCell *> m_cells;
};

// The parts the preview page hands to its hooks.
class PZPPhotoPreviewPage : public QWidget
{
    Q_OBJECT
public:
    explicit PZPPhotoPreviewPage(PZPPhotoPickerController *picker);

    QLabel *collectionView() const { return m_image; }
    QWidget *naviBar() const { return m_naviBar; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *selectButton() const { return m_select; }
    QLabel *indexLabel() const { return m_index; }
    QWidget *toolBar() const { return m_toolBar; }
    QPushButton *originalPhotoButton() const { return m_original; }
    QLabel *originalPhotoLabel() const { return m_originalLabel; }
    QPushButton *doneButton() const { return m_done; }
    QLabel *numberImageView() const { return m_badge; }
    QLabel *numberLabel() const { return m_number; }
    // The picture shown, from the choice as it was when the page opened.
    int currentIndex() const { return m_current; }

    void refreshState();
    void layoutParts();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCurrent();

    PZPPhotoPickerController *m_picker;
    QList<PZAsset> m_items;
    int m_current = 0;
    QLabel *m_image = nullptr;
    QWidget *m_naviBar = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_select = nullptr;
    QLabel *m_index = nullptr;
    QWidget *m_toolBar = nullptr;
    QPushButton *m_original = nullptr;
    QLabel *m_originalLabel = nullptr;
    QPushButton *m_done = nullptr;
    QLabel *m_badge = nullptr;
    QLabel *m_number = nullptr;
};

class PZPPhotoPickerController : public QWidget
{
    Q_OBJECT
public:
    using FinishHandle = std::function<void(const QList<QImage> &photos, const QList<PZAsset> &assets, bool original)>;
    using GridHook = std::function<void(PZPPhotoPickerGridPage *page)>;
    using PreviewHook = std::function<void(PZPPhotoPreviewPage *page)>;
    using ButtonHook = std::function<void(QPushButton *button)>;

    static constexpr int kNaviBarHeight = 44;
    static constexpr int kToolBarHeight = 50;

    // The grid opens at once (no album list first).
    PZPPhotoPickerController(int maxImagesCount, int columnNumber);

    // Settings, read when the pages are built and at every change of the selection.
    int maxImagesCount = 9;
    int columnNumber = 4;
    bool allowPickingOriginalPhoto = true;
    bool showSelectBtn = false;
    // Off: with a single picture allowed, a tap on it chooses it and finishes at once.
    bool allowPreview = true;
    QColor naviBgColor;
    QColor naviTitleColor;
    QColor oKButtonTitleColorNormal;
    QColor oKButtonTitleColorDisabled;

    GridHook photoPickerPageUIConfigBlock;
    GridHook photoPickerPageDidRefreshStateBlock;
    GridHook photoPickerPageDidLayoutSubviewsBlock;
    PreviewHook photoPreviewPageUIConfigBlock;
    PreviewHook photoPreviewPageDidRefreshStateBlock;
    PreviewHook photoPreviewPageDidLayoutSubviewsBlock;
    ButtonHook navLeftBarButtonSettingBlock;
    // Runs once with the chosen pictures; the picker is dismissed first.
    FinishHandle didFinishPickingPhotosHandle;

    // The pages in navigation order: the grid page, then the preview page while it is open.
    QList<QWidget *> viewControllers() const;
    PZPPhotoPickerGridPage *gridPage() const { return m_grid; }
    PZPPhotoPreviewPage *previewPage() const { return m_previewPage; }
    QWidget *navigationBar() const { return m_naviBar; }
    QPushButton *leftBarButton() const { return m_left; }
    QLabel *titleLabel() const { return m_title; }
    // Takes the navigation bar's title place (the plain title hides); owned by the bar.
    void setTitleView(QWidget *view);
    QWidget *titleView() const { return m_titleView; }

    // The device's albums with their pictures: the camera roll (every picture) first, then one
    // per folder of the album's folder that holds pictures. Any thread.
    static QList<PZPAlbumModel> fetchAllAlbums();
    // The camera roll's name.
    static QString cameraRollName();

    QList<PZAsset> selectedAssets() const { return m_selected; }
    bool isSelectOriginalPhoto() const { return m_original; }
    void setSelectOriginalPhoto(bool original);
    void toggleAsset(const PZAsset &asset);

    // Builds the pages, runs the hooks and covers the page's window.
    void presentFrom(QWidget *page);
    void dismiss();
    void openPreview();
    void closePreview();
    void finish();

    static PZPPhotoPickerController *presented();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyBarLooks();
    void refreshPages();

    PZPPhotoPickerGridPage *m_grid = nullptr;
    PZPPhotoPreviewPage *m_previewPage = nullptr;
    QWidget *m_naviBar = nullptr;
    QPushButton *m_left = nullptr;
    QLabel *m_title = nullptr;
    QPointer<QWidget> m_titleView;
    QList<PZAsset> m_selected;
    bool m_original = false;
    bool m_finishing = false;
};
