/*
 * Runs the photo picker: it scans the library folder, shows the pictures in a grid, keeps the
 * ordered choice and delivers the originals. The controller holds the choice and the original
 * flag; the pages pass taps on to it and are brought up to date through refreshPages. presentFrom
 * builds the grid page, so colours, limits and hooks must be set before it. Both pages call their
 * refresh and layout hooks last, which gives the hooks the final word. finish gathers the
 * pictures, dismisses the picker and then calls the handler, while dismiss alone calls none.
 */
#include "PZPPhotoPickerController.h"

#include "PZPImagePickerConfig.h"
#include "PZPImagePickerStyle.h"
#include "PhotoAlbum.h"
#include "QNNavigationViewController.h"
#include "QNImageAsset.h"
#include "QNStyleKit.h"

#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <memory>

namespace {

// Two separate caps for one scan: at most 5000 files are looked at, whatever their type, and of
// the pictures among them the newest 500 are kept.
constexpr int kPickerMaxItems = 500;
constexpr int kPickerMaxEntries = 5000;

QColor pickerColour(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }

QString pickerRgba(const QColor &colour)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alpha());
}

// The one picker on screen, or null. Being a QPointer it empties itself if the picker is destroyed
// without going through dismiss.
QPointer<PZPPhotoPickerController> &pickerPresented()
{
    static QPointer<PZPPhotoPickerController> picker;
    return picker;
}

// The pictures under `folder`, newest first; links are not followed and each file must lie,
// resolved, inside the album's folder `root`.
QList<PZAsset> pickerItemsIn(const QString &root, const QString &folder)
{
    // The caller must pass a root that is resolved and not empty: with an empty one the prefix
    // test below would compare against "/" alone and accept every absolute path.
    QList<PZAsset> items;
    static const QStringList suffixes{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("bmp"), QStringLiteral("webp"), QStringLiteral("gif")};
    QList<QFileInfo> files;
    QDirIterator it(folder, QDir::Files | QDir::NoSymLinks | QDir::Readable, QDirIterator::Subdirectories);
    int entries = 0;
    while (it.hasNext() && ++entries <= kPickerMaxEntries) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString canonical = info.canonicalFilePath();
        // The added slash keeps out neighbours whose names merely begin alike: for the root
        // /a/pics, /a/pics-old/x.png fails and /a/pics/x.png passes.
        if (canonical.startsWith(root + QLatin1Char('/')) && suffixes.contains(info.suffix().toLower()))
            files.append(info);
    }
    // Equal times fall back to the file name, so pictures saved in the same instant keep a stable
    // order between scans.
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() != b.lastModified() ? a.lastModified() > b.lastModified() : a.fileName() < b.fileName();
    });
    for (const QFileInfo &info : files.mid(0, kPickerMaxItems))
        items.append(PZAsset{info.canonicalFilePath(), false});
    return items;
}

// canonicalFilePath gives an empty text when the folder does not exist, and the callers take that
// as having no library.
QString pickerLibraryRoot() { return QFileInfo(platform::PhotoAlbum::instance().libraryFolder()).canonicalFilePath(); }

// Without a library this still returns a named album with no pictures, so the album list has at
// least one entry.
PZPAlbumModel pickerCameraRoll(const QString &root)
{
    PZPAlbumModel album;
    album.name = PZPPhotoPickerController::cameraRollName();
    if (!root.isEmpty())
        album.models = pickerItemsIn(root, root);
    album.count = album.models.size();
    return album;
}

QPushButton *pickerTextButton(const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: #%1; }")
                              .arg(QLatin1String(PZPImagePickerStyle::kPickerText)));
    return button;
}

// The bottom bar's parts, shared by both pages.
struct PickerToolParts
{
    QPushButton *original;
    QLabel *originalLabel;
    QPushButton *done;
    QLabel *badge;
    QLabel *number;
};

// The bar owns the widgets made here; the struct only hands out pointers. The title colours are
// also stored as properties so that code setting a new style sheet later can read them back. The
// buttons are wired to clicked, which setChecked does not emit, so a refresh that sets the check
// mark cannot call back into the picker.
PickerToolParts pickerToolParts(QWidget *bar, PZPPhotoPickerController *picker)
{
    PickerToolParts parts{};
    parts.original = pickerTextButton(QStringLiteral("原图"), bar);
    parts.original->setCheckable(true);
    parts.original->setVisible(picker->allowPickingOriginalPhoto);
    parts.originalLabel = new QLabel(bar);
    parts.originalLabel->setVisible(picker->allowPickingOriginalPhoto);
    parts.done = new QPushButton(QStringLiteral("完成"), bar);
    parts.done->setCursor(Qt::PointingHandCursor);
    const QColor normal = picker->oKButtonTitleColorNormal.isValid() ? picker->oKButtonTitleColorNormal
                                                                     : pickerColour(PZPImagePickerStyle::kPickerBadge);
    const QColor disabled = picker->oKButtonTitleColorDisabled.isValid() ? picker->oKButtonTitleColorDisabled
                                                                         : pickerColour(PZPImagePickerStyle::kPickerLine);
    // The done button's title colours are the picker's; its fill stays for users to set.
    parts.done->setProperty("pzpTitleNormal", normal);
    parts.done->setProperty("pzpTitleDisabled", disabled);
    parts.done->setStyleSheet(QStringLiteral("QPushButton { border: none; color: %1; } QPushButton:disabled { color: %2; }")
                                  .arg(pickerRgba(normal), pickerRgba(disabled)));
    parts.badge = new QLabel(bar);
    parts.badge->setStyleSheet(QStringLiteral("background: #%1; border-radius: 12px;").arg(QLatin1String(PZPImagePickerStyle::kPickerBadge)));
    parts.number = new QLabel(QStringLiteral("0"), bar);
    parts.number->setAlignment(Qt::AlignCenter);
    parts.number->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(PZPImagePickerStyle::kWhite)));
    QObject::connect(parts.original, &QPushButton::clicked, picker, [picker](bool checked) { picker->setSelectOriginalPhoto(checked); });
    QObject::connect(parts.done, &QPushButton::clicked, picker, [picker] { picker->finish(); });
    return parts;
}

// The count is written even when the label is hidden, because the done button's dressing reads it
// from there. An empty choice disables the done button.
void pickerRefreshTools(PZPPhotoPickerController *picker, QPushButton *original, QLabel *originalLabel, QPushButton *done,
                        QLabel *badge, QLabel *number)
{
    const int count = int(picker->selectedAssets().size());
    number->setText(QString::number(count));
    badge->setVisible(count > 0);
    number->setVisible(count > 0);
    done->setEnabled(count > 0);
    original->setChecked(picker->isSelectOriginalPhoto());
    originalLabel->setText(QString());
}

// In a bar 375 wide the done button spans x 319 to 363 and the badge 291 to 315, with the number
// exactly on top of the badge. These places are set anew on each layout, so a page's layout hook
// must repeat its own changes.
void pickerLayoutTools(QWidget *bar, QPushButton *original, QLabel *originalLabel, QPushButton *done, QLabel *badge, QLabel *number)
{
    const int width = bar->width();
    original->setGeometry(64, 0, 72, PZPPhotoPickerController::kToolBarHeight);
    originalLabel->setGeometry(136, 0, 72, PZPPhotoPickerController::kToolBarHeight);
    done->setGeometry(width - 56, 10, 44, 30);
    badge->setGeometry(width - 84, 13, 24, 24);
    number->setGeometry(width - 84, 13, 24, 24);
}

} // namespace

PZPPhotoPickerCell::PZPPhotoPickerCell(const PZAsset &asset, QWidget *parent) : QAbstractButton(parent), m_asset(asset)
{
    setCursor(Qt::PointingHandCursor);
}

void PZPPhotoPickerCell::setThumbnail(const QImage &image)
{
    m_thumbnail = image;
    update();
}

// Zero means not chosen and draws an empty ring; from 1 on, the number is the picture's place in
// the choice.
void PZPPhotoPickerCell::setSelectionNumber(int number)
{
    m_number = number;
    update();
}

void PZPPhotoPickerCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), pickerColour(PZPImagePickerStyle::kPickerCell));
    if (!m_thumbnail.isNull())
        painter.drawImage(rect(), m_thumbnail);
    // The mark is 22 across and sits 4 from the top and right edges: in a cell 90 wide it runs
    // from x 64 to 86.
    const QRect mark(width() - 26, 4, 22, 22);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_number > 0) {
        painter.setBrush(pickerColour(PZPImagePickerStyle::kPickerBadge));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(mark);
        painter.setPen(pickerColour(PZPImagePickerStyle::kWhite));
        painter.drawText(mark, Qt::AlignCenter, QString::number(m_number));
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(pickerColour(PZPImagePickerStyle::kWhite), 1.5));
        painter.drawEllipse(mark);
    }
}

PZPPhotoPickerGridPage::PZPPhotoPickerGridPage(PZPPhotoPickerController *picker) : QWidget(picker), m_picker(picker)
{
    setAutoFillBackground(true);
    // A sideways swipe over the grid chooses pictures; it never means going back.
    QNNavigationViewController::setInteractivePopDisabled(this, true);
    m_collection = new QScrollArea(this);
    m_collection->setFrameShape(QFrame::NoFrame);
    m_collection->setWidgetResizable(true);
    m_collection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // At least one column, since reloadPhotoGrid divides by this number. It must be set before
    // that first call below.
    m_columns = qMax(1, picker->columnNumber);
    m_album = pickerCameraRoll(pickerLibraryRoot());
    // This runs before the tool bar exists. reloadPhotoGrid sees that the preview button is still
    // missing and leaves out its refresh, which would otherwise use null buttons; presentFrom does
    // the first refresh instead.
    reloadPhotoGrid();

    m_toolBar = new QWidget(this);
    m_toolBar->setAutoFillBackground(true);
    m_toolBar->setStyleSheet(QStringLiteral("background-color: #%1;").arg(QLatin1String(PZPImagePickerStyle::kPickerBar)));
    m_preview = pickerTextButton(QStringLiteral("预览"), m_toolBar);
    m_preview->setGeometry(10, 0, 44, PZPPhotoPickerController::kToolBarHeight);
    connect(m_preview, &QPushButton::clicked, picker, [picker] { picker->openPreview(); });
    const PickerToolParts parts = pickerToolParts(m_toolBar, picker);
    m_original = parts.original;
    m_originalLabel = parts.originalLabel;
    m_done = parts.done;
    m_badge = parts.badge;
    m_number = parts.number;
    m_line = new QWidget(m_toolBar);
    m_line->setStyleSheet(QStringLiteral("background-color: #%1;").arg(QLatin1String(PZPImagePickerStyle::kPickerLine)));

    // The cancel button belongs to the navigation bar and not to this page, so it does not go away
    // with the page. That is why removeRightBarButtonItem deletes it and layoutParts places it by
    // the picker's width.
    m_cancel = pickerTextButton(QStringLiteral("取消"), picker->navigationBar());
    connect(m_cancel, &QPushButton::clicked, picker, [picker] { picker->dismiss(); });
    // Every grid page carries the album title, which opens the album list.
    picker->setTitleView(PZPImagePickerConfig::titleView(this));
}

// Takes effect at the next reloadPhotoGrid; the cells already shown keep their places.
void PZPPhotoPickerGridPage::setColumnNumber(int columns) { m_columns = qMax(1, columns); }

// Stores the album only. Call reloadPhotoGrid afterwards to show it.
void PZPPhotoPickerGridPage::setAlbumModel(const PZPAlbumModel &album) { m_album = album; }

// Builds a complete new grid from the stored album and then swaps it for the old one in the scroll
// area. The choice lives in the picker, so it survives the change of album, and the closing
// refresh puts the numbers back on the cells that are shown.
void PZPPhotoPickerGridPage::reloadPhotoGrid()
{
    const QString root = pickerLibraryRoot();
    // Only pictures still inside the album's folder are shown, whoever handed the album in.
    QList<PZAsset> items;
    for (const PZAsset &asset : std::as_const(m_album.models)) {
        // A file deleted since the scan resolves to an empty path and drops out. The root is
        // tested for being empty first, because the prefix would then be just "/" and fit every
        // absolute path.
        const QString canonical = QFileInfo(asset.filePath).canonicalFilePath();
        if (!root.isEmpty() && canonical.startsWith(root + QLatin1Char('/')))
            items.append(asset);
    }
    m_cells.clear();
    auto *grid = new QWidget(m_collection);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    PZPPhotoPickerController *picker = m_picker;
    for (int index = 0; index < items.size(); ++index) {
        auto *cell = new PZPPhotoPickerCell(items.at(index), grid);
        cell->setMinimumHeight(88);
        cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Fills row by row: with 3 columns, index 6 goes to row 2, column 0.
        layout->addWidget(cell, index / m_columns, index % m_columns);
        m_cells.append(cell);
        // The picture may arrive after another album has replaced this cell, and the weak pointer
        // then lets it be dropped.
        QPointer<PZPPhotoPickerCell> weak(cell);
        PZCameraAlbumService::getCoverImageWithAsset(items.at(index), QSize(176, 176), [weak](const QImage &image, const QVariantMap &) {
            if (weak)
                weak->setThumbnail(image);
        });
        // With a limit of one and no preview, a tap that chooses the picture finishes at once. The
        // contains test is needed because the same tap may instead have taken the picture out, or
        // been ignored while another one is chosen.
        connect(cell, &QAbstractButton::clicked, picker, [picker, asset = items.at(index)] {
            picker->toggleAsset(asset);
            if (!picker->allowPreview && picker->maxImagesCount == 1 && picker->selectedAssets().contains(asset))
                picker->finish();
        });
    }
    for (int column = 0; column < m_columns; ++column)
        layout->setColumnStretch(column, 1);
    // An empty row past the last filled one takes up the spare height, so a few pictures stay at
    // the top: 7 pictures in 3 columns fill rows 0 to 2 and row 3 stretches.
    layout->setRowStretch(int(items.size()) / m_columns + 1, 1);
    // The old grid goes with its cells.
    delete m_collection->takeWidget();
    m_grid = grid;
    m_collection->setWidget(m_grid);
    if (m_preview)
        refreshState();
}

// The pointer is cleared at once although the deletion is deferred, so later layouts skip the
// button and a second call does nothing.
void PZPPhotoPickerGridPage::removeRightBarButtonItem()
{
    if (m_cancel)
        m_cancel->deleteLater();
    m_cancel.clear();
}

void PZPPhotoPickerGridPage::refreshState()
{
    const QList<PZAsset> chosen = m_picker->selectedAssets();
    // indexOf gives -1 for a picture that is not chosen, which becomes 0, the empty mark. The
    // first chosen one gets 1, and taking it out moves the others down by one.
    for (PZPPhotoPickerCell *cell : std::as_const(m_cells))
        cell->setSelectionNumber(int(chosen.indexOf(cell->asset())) + 1);
    m_preview->setEnabled(!chosen.isEmpty());
    pickerRefreshTools(m_picker, m_original, m_originalLabel, m_done, m_badge, m_number);
    if (m_picker->photoPickerPageDidRefreshStateBlock)
        m_picker->photoPickerPageDidRefreshStateBlock(this);
}

// The hook comes last because pickerLayoutTools has just put the shared buttons back at their
// default places; a hook called earlier would lose its changes.
void PZPPhotoPickerGridPage::layoutParts()
{
    const int bar = PZPPhotoPickerController::kToolBarHeight;
    m_collection->setGeometry(0, 0, width(), qMax(0, height() - bar));
    m_toolBar->setGeometry(0, height() - bar, width(), bar);
    m_line->setGeometry(0, 0, width(), 1);
    pickerLayoutTools(m_toolBar, m_original, m_originalLabel, m_done, m_badge, m_number);
    if (m_cancel)
        m_cancel->setGeometry(m_picker->width() - 60, 0, 56, PZPPhotoPickerController::kNaviBarHeight);
    if (m_picker->photoPickerPageDidLayoutSubviewsBlock)
        m_picker->photoPickerPageDidLayoutSubviewsBlock(this);
}

void PZPPhotoPickerGridPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

// The pictures are the choice as it stood when the preview opened. Taking one out here leaves it
// in the sequence, so the total stays the same and it can be chosen again.
PZPPhotoPreviewPage::PZPPhotoPreviewPage(PZPPhotoPickerController *picker)
    : QWidget(picker), m_picker(picker), m_items(picker->selectedAssets())
{
    // The picture on black, over the grid it came from: the page paints its own background
    // (a widget subclass paints a style sheet's background only when asked to).
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("PZPPhotoPreviewPage { background-color: #%1; }").arg(QLatin1String(PZPImagePickerStyle::kBar)));
    m_image = new QLabel(this);
    m_image->setAlignment(Qt::AlignCenter);
    // A QLabel has no clicked signal, so its mouse releases are caught in eventFilter.
    m_image->installEventFilter(this);
    m_naviBar = new QWidget(this);
    m_naviBar->setAutoFillBackground(true);
    m_naviBar->setStyleSheet(QStringLiteral("background-color: #%1;").arg(QLatin1String(PZPImagePickerStyle::kPickerBar)));
    m_back = pickerTextButton(QString(), m_naviBar);
    m_back->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("pzp_navi_back"), QSize(24, 24))));
    connect(m_back, &QPushButton::clicked, picker, [picker] { picker->closePreview(); });
    m_select = pickerTextButton(QString(), m_naviBar);
    m_select->setCheckable(true);
    m_select->setVisible(picker->showSelectBtn || picker->maxImagesCount > 1);
    // The button flips its own check mark on a click. toggleAsset then refreshes this page, which
    // sets the mark from the real choice, so it goes back to unchecked if the limit kept the
    // picture out.
    connect(m_select, &QPushButton::clicked, this, [this] {
        if (m_current < m_items.size())
            m_picker->toggleAsset(m_items.at(m_current));
    });
    m_index = new QLabel(m_naviBar);
    m_index->setAlignment(Qt::AlignCenter);
    m_toolBar = new QWidget(this);
    m_toolBar->setAutoFillBackground(true);
    m_toolBar->setStyleSheet(QStringLiteral("background-color: #%1;").arg(QLatin1String(PZPImagePickerStyle::kPickerBar)));
    const PickerToolParts parts = pickerToolParts(m_toolBar, picker);
    m_original = parts.original;
    m_originalLabel = parts.originalLabel;
    m_done = parts.done;
    m_badge = parts.badge;
    m_number = parts.number;
    showCurrent();
}

void PZPPhotoPreviewPage::showCurrent()
{
    if (m_current >= m_items.size()) {
        m_image->clear();
        return;
    }
    // The page can be closed before the picture arrives; the weak label then ends the matter. The
    // scaling uses the label's size at the moment of arrival.
    QPointer<QLabel> label(m_image);
    PZCameraAlbumService::getCoverImageWithAsset(m_items.at(m_current), QSize(), [label](const QImage &image, const QVariantMap &) {
        if (label && !image.isNull())
            label->setPixmap(QPixmap::fromImage(image.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
}

bool PZPPhotoPreviewPage::eventFilter(QObject *watched, QEvent *event)
{
    // A tap on the picture shows the next one.
    if (watched == m_image && event->type() == QEvent::MouseButtonRelease && !m_items.isEmpty()) {
        // Wraps around: with three pictures the index goes 0, 1, 2 and back to 0. With one picture
        // it stays at 0.
        m_current = (m_current + 1) % int(m_items.size());
        showCurrent();
        refreshState();
    }
    return QWidget::eventFilter(watched, event);
}

void PZPPhotoPreviewPage::refreshState()
{
    const QList<PZAsset> chosen = m_picker->selectedAssets();
    // The index counts from 0 and the text from 1, so index 1 of three pictures reads "2/3".
    m_index->setText(m_items.isEmpty() ? QString() : QStringLiteral("%1/%2").arg(m_current + 1).arg(m_items.size()));
    m_select->setChecked(m_current < m_items.size() && chosen.contains(m_items.at(m_current)));
    pickerRefreshTools(m_picker, m_original, m_originalLabel, m_done, m_badge, m_number);
    if (m_picker->photoPreviewPageDidRefreshStateBlock)
        m_picker->photoPreviewPageDidRefreshStateBlock(this);
}

// The picture gets the height left between the two bars, or 0 if the page is lower than both
// together. The hook runs last, after the default places are set.
void PZPPhotoPreviewPage::layoutParts()
{
    const int navi = PZPPhotoPickerController::kNaviBarHeight;
    const int bar = PZPPhotoPickerController::kToolBarHeight;
    m_naviBar->setGeometry(0, 0, width(), navi);
    m_back->setGeometry(4, 0, 44, navi);
    m_index->setGeometry(width() / 2 - 40, 0, 80, navi);
    m_select->setGeometry(width() - 48, 0, 44, navi);
    m_image->setGeometry(0, navi, width(), qMax(0, height() - navi - bar));
    m_toolBar->setGeometry(0, height() - bar, width(), bar);
    pickerLayoutTools(m_toolBar, m_original, m_originalLabel, m_done, m_badge, m_number);
    if (m_picker->photoPreviewPageDidLayoutSubviewsBlock)
        m_picker->photoPreviewPageDidLayoutSubviewsBlock(this);
}

void PZPPhotoPreviewPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

// No page is built yet: the grid waits for presentFrom, which leaves the caller time to set
// colours and hooks. The bar's object name is what applyBarLooks selects it by, so the two texts
// must stay the same.
PZPPhotoPickerController::PZPPhotoPickerController(int maxImagesCount, int columnNumber)
    : maxImagesCount(maxImagesCount), columnNumber(columnNumber)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    m_naviBar = new QWidget(this);
    m_naviBar->setObjectName(QStringLiteral("pzp_pickerNaviBar"));
    m_naviBar->setAttribute(Qt::WA_StyledBackground);
    m_naviBar->setAutoFillBackground(true);
    m_left = pickerTextButton(QString(), m_naviBar);
    m_left->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("pzp_navi_back"), QSize(24, 24))));
    connect(m_left, &QPushButton::clicked, this, [this] { dismiss(); });
    m_title = new QLabel(cameraRollName(), m_naviBar);
    m_title->setAlignment(Qt::AlignCenter);
}

QString PZPPhotoPickerController::cameraRollName() { return QStringLiteral("相机胶卷"); }

// The camera roll comes first, even when empty, followed by the direct subfolders in name order.
// Subfolders without pictures are left out: with A holding 3 pictures and B none, the result is
// the camera roll and A. The title's fetch calls this from a pool thread, so it must not touch
// widgets.
QList<PZPAlbumModel> PZPPhotoPickerController::fetchAllAlbums()
{
    const QString root = pickerLibraryRoot();
    QList<PZPAlbumModel> albums{pickerCameraRoll(root)};
    if (root.isEmpty())
        return albums;
    const QFileInfoList folders = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &folder : folders) {
        PZPAlbumModel album;
        album.name = folder.fileName();
        album.models = pickerItemsIn(root, folder.canonicalFilePath());
        album.count = album.models.size();
        if (album.count > 0)
            albums.append(album);
    }
    return albums;
}

// The bar takes over the view and the previous one is deleted; null brings back the plain title.
// The grid page calls this from its constructor, before m_grid is assigned, so the layout at the
// end has to cope without a grid.
void PZPPhotoPickerController::setTitleView(QWidget *view)
{
    if (m_titleView && m_titleView != view)
        m_titleView->deleteLater();
    m_titleView = view;
    m_title->setVisible(!view);
    if (view) {
        // setParent hides a widget, hence the show() below. The event filter reports the view's
        // size changes so that it can be centred again.
        view->setParent(m_naviBar);
        view->installEventFilter(this);
        view->show();
    }
    resizeEvent(nullptr);
}

// From bottom to top: the grid page, then the preview if it is open.
QList<QWidget *> PZPPhotoPickerController::viewControllers() const
{
    QList<QWidget *> pages;
    if (m_grid)
        pages.append(m_grid);
    if (m_previewPage)
        pages.append(m_previewPage);
    return pages;
}

// An invalid colour means that the caller set none, and the picker's default is used. presentFrom
// calls this once, so colours changed later do not show.
void PZPPhotoPickerController::applyBarLooks()
{
    const QColor bar = naviBgColor.isValid() ? naviBgColor : pickerColour(PZPImagePickerStyle::kPickerBar);
    // Only the bar itself: its children (the album title among them) keep their own looks.
    m_naviBar->setStyleSheet(QStringLiteral("#pzp_pickerNaviBar { background-color: %1; }").arg(pickerRgba(bar)));
    const QColor title = naviTitleColor.isValid() ? naviTitleColor : pickerColour(PZPImagePickerStyle::kPickerText);
    m_title->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(pickerRgba(title)));
    setStyleSheet(QStringLiteral("PZPPhotoPickerController { background-color: #%1; }").arg(QLatin1String(PZPImagePickerStyle::kPickerBackground)));
}

void PZPPhotoPickerController::presentFrom(QWidget *page)
{
    QWidget *host = page ? page->window() : nullptr;
    if (!host)
        return;
    // Only one picker is on screen at a time. The earlier one goes without its handler being
    // called, unless its finish has already done so.
    if (PZPPhotoPickerController *earlier = presented(); earlier && earlier != this)
        earlier->dismiss();
    // The window now owns the picker. setParent also hides it, so it stays out of sight until
    // show() below, after the hooks have run.
    setParent(host);
    applyBarLooks();
    m_grid = new PZPPhotoPickerGridPage(this);
    // Has to follow the creation of the grid page: the hook may look for it among viewControllers
    // to remove its cancel button.
    if (navLeftBarButtonSettingBlock)
        navLeftBarButtonSettingBlock(m_left);
    if (photoPickerPageUIConfigBlock)
        photoPickerPageUIConfigBlock(m_grid);
    // The window's contents rect, as the stacks presented over it: a developer build's window
    // keeps a strip above its pages for the floating tools, which would cover the bar's buttons.
    setGeometry(host->contentsRect());
    host->installEventFilter(this);
    pickerPresented() = this;
    show();
    raise();
    m_grid->show();
    // Gives the grid page its geometry even if the picker's own size did not change. The refresh
    // comes after it, so the refresh hook sees the buttons in their places.
    resizeEvent(nullptr);
    m_grid->refreshState();
}

void PZPPhotoPickerController::resizeEvent(QResizeEvent *event)
{
    // Other methods call this with null just to lay the parts out again; only a real event may go
    // to the base class.
    if (event)
        QWidget::resizeEvent(event);
    m_naviBar->setGeometry(0, 0, width(), kNaviBarHeight);
    m_left->setGeometry(4, 0, 44, kNaviBarHeight);
    // Leaves 60 free on each side for the buttons: 255 wide in a picker 375 wide, and never below
    // 0.
    m_title->setGeometry(60, 0, qMax(0, width() - 120), kNaviBarHeight);
    if (m_titleView)
        m_titleView->move((width() - m_titleView->width()) / 2, (kNaviBarHeight - m_titleView->height()) / 2);
    if (m_grid)
        m_grid->setGeometry(0, kNaviBarHeight, width(), qMax(0, height() - kNaviBarHeight));
    if (m_previewPage)
        m_previewPage->setGeometry(rect());
}

bool PZPPhotoPickerController::eventFilter(QObject *watched, QEvent *event)
{
    // Follows the window's size. setGeometry leads to resizeEvent, which places the bar and the
    // pages.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->contentsRect());
    // The title view sizes itself to its title; it stays centred.
    if (watched == m_titleView && event->type() == QEvent::Resize)
        resizeEvent(nullptr);
    // The events are only watched and still reach their widgets. Placing the title view moves it
    // without resizing it, so the branch above does not trigger itself.
    return QWidget::eventFilter(watched, event);
}

void PZPPhotoPickerController::setSelectOriginalPhoto(bool original)
{
    m_original = original;
    refreshPages();
}

// The order of choosing is kept and gives the numbers on the cells. Once the limit is reached a
// new picture is ignored and does not push out an old one: with a limit of 1 and A chosen, tapping
// B changes nothing until A is taken out. The pages are refreshed even then, which corrects a
// button that has flipped itself.
void PZPPhotoPickerController::toggleAsset(const PZAsset &asset)
{
    if (m_selected.contains(asset))
        m_selected.removeAll(asset);
    else if (m_selected.size() < maxImagesCount)
        m_selected.append(asset);
    refreshPages();
}

void PZPPhotoPickerController::refreshPages()
{
    if (m_grid)
        m_grid->refreshState();
    if (m_previewPage)
        m_previewPage->refreshState();
}

// Does nothing while a preview is open or nothing is chosen. The preview's own parts are laid out
// before the refresh, so the refresh hook can then fit the done button to its counted title.
void PZPPhotoPickerController::openPreview()
{
    if (m_previewPage || m_selected.isEmpty())
        return;
    m_previewPage = new PZPPhotoPreviewPage(this);
    if (photoPreviewPageUIConfigBlock)
        photoPreviewPageUIConfigBlock(m_previewPage);
    m_previewPage->setGeometry(rect());
    m_previewPage->show();
    m_previewPage->raise();
    m_previewPage->layoutParts();
    m_previewPage->refreshState();
}

void PZPPhotoPickerController::closePreview()
{
    if (!m_previewPage)
        return;
    m_previewPage->hide();
    // Deferred because the call comes from the back button inside this page, which must outlive
    // its own click. The pointer is cleared right away so that later refreshes and layouts pass
    // the page by.
    m_previewPage->deleteLater();
    m_previewPage = nullptr;
}

void PZPPhotoPickerController::finish()
{
    if (m_finishing || m_selected.isEmpty())
        return;
    // Never set back, since the picker is dismissed at the end; further taps on the done button
    // while the pictures load do nothing.
    m_finishing = true;
    // The originals are read off the GUI thread; the answer goes once all of them arrived.
    struct Gathering
    {
        QList<QImage> images;
        int waiting = 0;
    };
    auto gathering = std::make_shared<Gathering>();
    // The choice and the original flag are copied here, so taps made while the pictures load do
    // not alter the answer.
    const QList<PZAsset> assets = m_selected;
    gathering->images.resize(assets.size());
    // The full number is set before the first request. Counting up inside the loop would let an
    // answer that comes immediately bring it to 0 too early.
    gathering->waiting = int(assets.size());
    const bool original = m_original;
    QPointer<PZPPhotoPickerController> self(this);
    for (int index = 0; index < assets.size(); ++index) {
        PZCameraAlbumService::getOriginalImageWithAsset(assets.at(index), [self, gathering, index, assets, original](const QImage &image, const QVariantMap &) {
            // Each picture goes to its own index, so the order of the choice holds whichever
            // arrives first. Neither the list nor the counter is locked, so the callbacks must
            // come on one thread, and on the GUI thread, because the last one dismisses the
            // picker.
            gathering->images[index] = image;
            if (--gathering->waiting > 0 || !self)
                return;
            QList<QImage> photos;
            QList<PZAsset> kept;
            // A picture that could not be read is left out of both lists, so they stay in step: if
            // the second of three fails, photos and kept both hold the first and third. If all
            // fail, the handler still runs, with empty lists.
            for (int at = 0; at < assets.size(); ++at) {
                if (!gathering->images.at(at).isNull()) {
                    photos.append(gathering->images.at(at));
                    kept.append(assets.at(at));
                }
            }
            // Copied first so that the call does not depend on the picker, and called after
            // dismiss, when presented() no longer returns this picker.
            FinishHandle handle = self->didFinishPickingPhotosHandle;
            self->dismiss();
            if (handle)
                handle(photos, kept, original);
        });
    }
}

// Hides at once but deletes later, because the call often comes from a click on one of the
// picker's own buttons. The shared pointer is cleared only if it still names this picker, so a
// newer one keeps its place. Calling it again before the deletion does no harm.
void PZPPhotoPickerController::dismiss()
{
    if (pickerPresented() == this)
        pickerPresented().clear();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    hide();
    deleteLater();
}

// Null when no picker is on screen; the caller does not own the result.
PZPPhotoPickerController *PZPPhotoPickerController::presented() { return pickerPresented().data(); }

#include "moc_PZPPhotoPickerController.cpp"
