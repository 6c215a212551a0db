/*
 * Lets the user pick pictures and videos from the album folder, or take one with the camera, in
 * overlays laid over the host's window. The chooser lists the folder, builds one cell per item and
 * has worker threads decode thumbnails; taps change the ordered choice, and finishing reads the
 * full pictures on a worker before the completion is called. Workers hold guarded pointers and
 * hand results back to the GUI thread, where alone widgets are touched. Both overlays follow the
 * host's size through an event filter and close through one guarded function, so a completion runs
 * at most once.
 */
#include "PZAlbumChooser.h"

#include "HeavyModules.h"
#include "MultimediaService.h"
#include "PZButton.h"
#include "PZToastPresenter.h"
#include "PhotoAlbum.h"
#include "QNImageAsset.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QThreadPool>
#include <QVBoxLayout>

namespace {
constexpr int kAlbumColumns = 4;
constexpr int kAlbumBarHeight = 44;
constexpr int kAlbumBottomHeight = 50;
// The grid makes one widget per item: the newest items only.
constexpr int kAlbumMaxItems = 300;
// The folder is walked on the GUI thread when the chooser opens: a bounded walk.
constexpr int kAlbumMaxEntries = 20000;

// A guarded pointer, so it turns null by itself once the chooser is deleted. The constructor
// overwrites it, which makes the latest chooser the one reported.
QPointer<PZAlbumChooser> &albumPresented()
{
    static QPointer<PZAlbumChooser> chooser;
    return chooser;
}

QPointer<PZCameraPanel> &cameraPresented()
{
    static QPointer<PZCameraPanel> panel;
    return panel;
}

// Compared with lower-cased suffixes, so entries here must be lower case. "gif" counts as a
// picture: it is listed when both pictures and gifs are allowed.
const QStringList &albumImageSuffixes()
{
    static const QStringList suffixes{"jpg", "jpeg", "png", "bmp", "gif", "webp"};
    return suffixes;
}

const QStringList &albumVideoSuffixes()
{
    static const QStringList suffixes{"mp4", "mov", "m4v"};
    return suffixes;
}

// The items of the album's folder, newest first. Links are not followed and every file must
// resolve inside the folder, so nothing from elsewhere is offered.
QList<PZAsset> albumListItems(const QString &folder, bool images, bool videos, bool gifs)
{
    QList<PZAsset> items;
    if (folder.isEmpty())
        return items;
    // The root is resolved first because each file's canonical path is compared with it below; an
    // album folder that is itself reached through a link would otherwise match nothing. A folder
    // that does not exist gives an empty path and no items.
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return items;
    QList<QFileInfo> files;
    QDirIterator it(root, QDir::Files | QDir::NoSymLinks | QDir::Readable, QDirIterator::Subdirectories);
    int entries = 0;
    // The walk stops at 1200 matching files (300 × 4) or after 20000 entries, whichever comes
    // first. The sort below therefore finds the newest of what the walk collected, not necessarily
    // of the whole folder. The entry counter stands last so that it grows only when the other
    // conditions hold.
    while (it.hasNext() && files.size() < kAlbumMaxItems * 4 && ++entries <= kAlbumMaxEntries) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString canonical = info.canonicalFilePath();
        // The slash matters: without it "/data/album2/a.jpg" would pass as lying inside
        // "/data/album".
        if (canonical.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')))
            continue;
        const QString suffix = info.suffix().toLower();
        if (!gifs && suffix == QLatin1String("gif"))
            continue;
        if ((images && albumImageSuffixes().contains(suffix)) || (videos && albumVideoSuffixes().contains(suffix)))
            files.append(info);
    }
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        // Equal times fall back to the file name, so items saved at the same moment keep a steady
        // order between openings.
        return a.lastModified() != b.lastModified() ? a.lastModified() > b.lastModified()
                                                    : a.fileName() < b.fileName();
    });
    for (const QFileInfo &info : files) {
        if (items.size() >= kAlbumMaxItems)
            break;
        items.append(PZAsset{info.canonicalFilePath(), albumVideoSuffixes().contains(info.suffix().toLower())});
    }
    return items;
}

// Returns a null image when the file cannot be decoded; callers take that as "broken". With
// `scaled` set, the decoder shrinks while reading and the result covers the asked box: 4000 × 3000
// for 180 × 180 becomes 240 × 180. The default QSize() is invalid and means full size.
QImage albumReadImage(const QString &path, const QSize &scaled = QSize())
{
    QImageReader reader(path);
    // Applies the orientation stored in the file, so photos taken with a turned camera come out
    // upright.
    reader.setAutoTransform(true);
    if (scaled.isValid() && reader.size().isValid())
        reader.setScaledSize(reader.size().scaled(scaled, Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

// The text doubles as the button's object name, so changing a caption also changes the name it can
// be found by.
PZButton *albumBarButton(const QString &text, QWidget *parent)
{
    PZButton *button = PZButton::button(text, QColor(Qt::white), UIFont_PZ::barndFont(15));
    button->setParent(parent);
    button->setObjectName(text);
    // Text on the dark bars: the bar's own colour shows through.
    UIView_PZ::setBackgroundColor(button, std::nullopt);
    return button;
}

QWidget *albumHost(QWidget *host)
{
    // The overlay is parented to the top-level window, not to the host itself, so it covers the
    // whole window. Without a host it becomes a window of its own.
    return host ? host->window() : nullptr;
}
} // namespace

PZAlbumCell::PZAlbumCell(const PZAsset &asset, QWidget *parent)
    : QAbstractButton(parent)
    , m_asset(asset)
{
    setCursor(Qt::PointingHandCursor);
    setText(QFileInfo(asset.filePath).fileName());
    // Videos get no thumbnail, so nothing would ever move them out of the loading state; they
    // start selectable.
    if (asset.video)
        m_state = State::ready;
}

void PZAlbumCell::setThumbnail(const QImage &thumbnail)
{
    m_thumbnail = thumbnail;
    m_state = State::ready;
    update();
}

void PZAlbumCell::setBroken()
{
    m_state = State::broken;
    // Dropping the picture makes paintEvent() take its text branch and show the "cannot read"
    // label.
    m_thumbnail = QImage();
    update();
}

void PZAlbumCell::setSelectionNumber(int number)
{
    m_number = number;
    update();
}

void PZAlbumCell::paintEvent(QPaintEvent *)
{
    const PZPickerConfiguration &config = PZPickerConfiguration::shared();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free on each side, which forms the gaps of the grid, since the layout's
    // own spacing is 0.
    const QRect box = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(box, UIColor_PZ::shex(PZUIComponentsStyle::kAlbumPlaceholderColor));
    if (!m_thumbnail.isNull()) {
        const QImage fitted = m_thumbnail.scaled(box.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        // Centre crop: the picture was scaled to cover the box and the overhang is cut evenly. A
        // 240 × 180 thumbnail in an 88 × 88 box is scaled to 117 × 88 and drawn from x = (117 -
        // 88) / 2 = 14.
        const QRect source((fitted.width() - box.width()) / 2, (fitted.height() - box.height()) / 2, box.width(),
                           box.height());
        painter.drawImage(box, fitted, source);
    } else {
        painter.setPen(Qt::white);
        painter.setFont(UIFont_PZ::barndFont(12));
        const QString label = m_asset.video            ? QStringLiteral("视频")
                              : m_state == State::broken ? QStringLiteral("无法读取")
                                                         : QString();
        painter.drawText(box, Qt::AlignCenter, label);
    }
    // The same corner shows the number of a chosen item or the unselected mark; a broken item gets
    // neither.
    const QRect badge(box.right() - 24, box.top() + 4, 20, 20);
    if (m_number > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(config.indexLabelBgColor);
        painter.drawEllipse(badge);
        painter.setPen(Qt::white);
        painter.setFont(UIFont_PZ::barndFont(12));
        painter.drawText(badge, Qt::AlignCenter, QString::number(m_number));
    } else if (m_state != State::broken) {
        const QImage unselected = QNImageAsset::imageNamed(config.unselectedImageName);
        if (!unselected.isNull())
            painter.drawImage(badge, unselected);
    }
}

PZAlbumChooser::PZAlbumChooser(QWidget *host, PZCameraAlbumService::AlbumCompletion completion)
    : QWidget(albumHost(host))
    , m_config(PZPickerConfiguration::shared())
    , m_completion(std::move(completion))
{
    setObjectName(QStringLiteral("PZAlbumChooser"));
    m_navBar = new QWidget(this);
    m_title = new QLabel(QStringLiteral("相册"), m_navBar);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(UIFont_PZ::barndMediumFont(16));
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(titlePalette);
    m_cancel = albumBarButton(QStringLiteral("取消"), m_navBar);
    // Cancelling closes without a report: the completion is not called.
    m_cancel->setActionBlock([this](PZButton *, int) { closeChooser(false); });

    m_bottomBar = new QWidget(this);
    m_done = albumBarButton(QStringLiteral("完成"), m_bottomBar);
    m_done->setActionBlock([this](PZButton *, int) { finish(); });

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area sizes the grid widget; the cells keep the fixed side that layoutBars() gives
    // them.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *grid = new QWidget;
    QPalette gridPalette = grid->palette();
    gridPalette.setColor(QPalette::Window, m_config.albumListBgColor);
    grid->setPalette(gridPalette);
    grid->setAutoFillBackground(true);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_scroll->setWidget(grid);

    const QString folder = platform::PhotoAlbum::instance().libraryFolder();
    const QList<PZAsset> items = albumListItems(folder, m_config.allowSelectImage, m_config.allowSelectVideo, m_config.allowSelectGif);
    for (const PZAsset &asset : items) {
        auto *cell = new PZAlbumCell(asset, grid);
        // The cell's index is the list size before it is appended: index 5 goes to row 5 / 4 = 1,
        // column 5 % 4 = 1.
        layout->addWidget(cell, int(m_cells.size()) / kAlbumColumns, int(m_cells.size()) % kAlbumColumns);
        connect(cell, &QAbstractButton::clicked, this, [this, cell] { toggle(cell); });
        m_cells.append(cell);
        if (asset.video)
            continue;
        // Thumbnails are decoded off the GUI thread; a file that cannot be decoded is marked.
        QPointer<PZAlbumCell> guard(cell);
        const QString path = asset.filePath;
        // The guarded pointer only travels through the worker and is tested on the GUI thread. The
        // call is posted to qApp because the cell may be gone by the time the image is ready, for
        // instance when the chooser was closed meanwhile.
        QThreadPool::globalInstance()->start([guard, path] {
            const QImage thumbnail = albumReadImage(path, QSize(180, 180));
            QMetaObject::invokeMethod(
                qApp,
                [guard, thumbnail] {
                    if (!guard)
                        return;
                    if (thumbnail.isNull())
                        guard->setBroken();
                    else
                        guard->setThumbnail(thumbnail);
                },
                Qt::QueuedConnection);
        });
    }
    m_empty = new QLabel(QStringLiteral("相册中没有可选择的内容"), this);
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setPalette(titlePalette);
    m_empty->setVisible(m_cells.isEmpty());

    if (parentWidget()) {
        // The filter keeps the overlay as large as the window later on; the present size has to be
        // taken here because no resize event has come yet.
        setGeometry(parentWidget()->rect());
        parentWidget()->installEventFilter(this);
    }
    // Needs the bars, the scroll area, the empty label and the cells to exist, so it comes after
    // all of them are built.
    layoutBars();
    // Nothing is chosen yet, so this first call disables the done button.
    renumber();
    albumPresented() = this;
    show();
    raise();
}

PZAlbumChooser *PZAlbumChooser::presented() { return albumPresented(); }

void PZAlbumChooser::layoutBars()
{
    m_navBar->setGeometry(0, 0, width(), kAlbumBarHeight);
    m_cancel->setGeometry(0, 0, 64, kAlbumBarHeight);
    m_title->setGeometry(64, 0, qMax(width() - 128, 0), kAlbumBarHeight);
    m_bottomBar->setGeometry(0, height() - kAlbumBottomHeight, width(), kAlbumBottomHeight);
    m_done->setGeometry(width() - 96, 8, 84, kAlbumBottomHeight - 16);
    // The grid gets what the bars leave: 812 high gives 812 - 44 - 50 = 718. The lower bound of 0
    // covers windows smaller than the two bars.
    m_scroll->setGeometry(0, kAlbumBarHeight, width(), qMax(height() - kAlbumBarHeight - kAlbumBottomHeight, 0));
    m_empty->setGeometry(m_scroll->geometry());
    // Whole pixels only: a width of 375 gives cells of 93 and leaves 3 pixels free at the right,
    // as the grid is left-aligned.
    const int side = qMax(width() / kAlbumColumns, 1);
    for (PZAlbumCell *cell : m_cells)
        cell->setFixedSize(side, side);
}

bool PZAlbumChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        layoutBars();
    }
    // The event is passed on, so the window still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// The bars are plain child widgets, so the colours painted here on the chooser show through them.
// A change of the bars' geometry or of the choice thus needs an update() of the chooser.
void PZAlbumChooser::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_config.albumListBgColor);
    painter.fillRect(m_navBar->geometry(), m_config.navBarColor);
    painter.fillRect(m_bottomBar->geometry(), m_config.bottomToolBarBgColor);
    painter.fillRect(QRect(0, kAlbumBarHeight - 1, width(), 1), m_config.separatorColor);
    // The done button's background: the brand colour, dimmed while nothing is chosen.
    QColor done = m_config.bottomBtnsNormalBgColor;
    if (m_chosen.isEmpty())
        done.setAlphaF(0.4f);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(done);
    // The button's geometry is relative to the bottom bar, hence the shift by the bar's position
    // into chooser coordinates.
    painter.drawRoundedRect(m_done->geometry().translated(m_bottomBar->pos()), 4, 4);
}

// Adds the cell's item to the end of the choice or takes it out again. Taps are ignored while the
// full pictures are being read, so the choice cannot drift from the snapshot finish() took.
void PZAlbumChooser::toggle(PZAlbumCell *cell)
{
    if (m_finishing || m_closed)
        return;
    const int at = int(m_chosen.indexOf(cell->asset()));
    if (at >= 0) {
        m_chosen.removeAt(at);
        renumber();
        return;
    }
    if (!cell->asset().video && cell->state() == PZAlbumCell::State::loading) {
        // Tapped before its thumbnail came: decide now.
        const QImage thumbnail = albumReadImage(cell->asset().filePath, QSize(180, 180));
        // Decoded on the GUI thread, so that a file that cannot be read is refused now. The
        // worker's own result may still arrive later and simply sets the state again.
        thumbnail.isNull() ? cell->setBroken() : cell->setThumbnail(thumbnail);
    }
    if (cell->state() == PZAlbumCell::State::broken) {
        PZToastPresenter::makeToastWithMessage(QStringLiteral("图片已损坏，无法选择"));
        return;
    }
    // A configured limit of 0 or less still lets one item be chosen. Deselecting returns earlier,
    // so it works at the limit too.
    if (m_chosen.size() >= qMax(m_config.maxSelectCount, 1)) {
        PZToastPresenter::makeToastWithMessage(QStringLiteral("最多只能选择%1项").arg(qMax(m_config.maxSelectCount, 1)));
        return;
    }
    m_chosen.append(cell->asset());
    renumber();
}

void PZAlbumChooser::renumber()
{
    for (PZAlbumCell *cell : m_cells)
        cell->setSelectionNumber(int(m_chosen.indexOf(cell->asset())) + 1);
    m_done->setTitle(m_chosen.isEmpty() ? QStringLiteral("完成")
                                        : QStringLiteral("完成(%1)").arg(m_chosen.size()),
                     UIControlState::normal);
    m_done->setEnabled(!m_chosen.isEmpty());
    update();
}

void PZAlbumChooser::finish()
{
    // The done button is disabled without a choice; the flags also stop a second press while
    // pictures are read and a press after closing.
    if (m_chosen.isEmpty() || m_finishing || m_closed)
        return;
    m_finishing = true;
    // Full pictures are read off the GUI thread; the chooser answers once all are in.
    const QList<PZAsset> chosen = m_chosen;
    QPointer<PZAlbumChooser> guard(this);
    QThreadPool::globalInstance()->start([guard, chosen] {
        QList<QImage> images;
        QList<PZAsset> broken;
        for (const PZAsset &asset : chosen) {
            const QImage image = asset.video ? QImage() : albumReadImage(asset.filePath);
            if (!asset.video && image.isNull())
                broken.append(asset);
            // A video adds a null image, so images.at(i) belongs to chosen.at(i) for the receiver.
            images.append(image);
        }
        QMetaObject::invokeMethod(
            qApp,
            [guard, images, broken] {
                if (!guard)
                    return;
                // Released before the result is judged, so after a refusal the user can change the
                // choice and press done again.
                guard->m_finishing = false;
                if (!broken.isEmpty()) {
                    // Changed or damaged since it was listed: refuse it and keep the rest.
                    for (const PZAsset &asset : broken)
                        guard->m_chosen.removeAll(asset);
                    for (PZAlbumCell *cell : guard->m_cells)
                        if (broken.contains(cell->asset()))
                            cell->setBroken();
                    guard->renumber();
                    PZToastPresenter::makeToastWithMessage(QStringLiteral("图片已损坏，无法选择"));
                    return;
                }
                guard->closeChooser(true, images);
            },
            Qt::QueuedConnection);
    });
}

// The closed flag lets one caller through: a cancel during reading wins, and the late result finds
// the flag set or the chooser gone. The overlay is hidden before the completion runs, so whatever
// the completion opens is not covered by it. Deletion is deferred because the call may come from
// one of its own buttons.
void PZAlbumChooser::closeChooser(bool report, const QList<QImage> &images)
{
    if (m_closed)
        return;
    m_closed = true;
    hide();
    const QList<PZAsset> chosen = m_chosen;
    auto completion = m_completion;
    if (report && completion)
        completion(images, chosen, false);
    deleteLater();
}

PZCameraPanel::PZCameraPanel(QWidget *host, PZCameraAlbumService::CameraCompletion completion)
    : QWidget(albumHost(host))
    , m_config(PZPickerConfiguration::shared())
    , m_completion(std::move(completion))
{
    setObjectName(QStringLiteral("PZCameraPanel"));
    // The capture's own texts are drawn on the dark panel.
    QPalette panelPalette = palette();
    // Set on the panel, so child widgets that have no palette of their own inherit the white text.
    panelPalette.setColor(QPalette::WindowText, Qt::white);
    setPalette(panelPalette);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QWidget(this);
    bar->setFixedHeight(kAlbumBarHeight);
    m_cancel = albumBarButton(QStringLiteral("取消"), bar);
    m_cancel->setGeometry(0, 0, 64, kAlbumBarHeight);
    // Empty results with report = false: the completion is not called on cancel.
    m_cancel->setActionBlock([this](PZButton *, int) { closePanel({}, {}, false); });
    layout->addWidget(bar);

    platform::MultimediaService *media = platform::HeavyModules::multimedia();
    // Recording is requested only when photos are not allowed; with both allowed the capture takes
    // photos.
    const bool movies = !m_config.allowTakePhoto && m_config.allowRecordVideo;
    // The status line replaces the camera when no media service is available or when the settings
    // allow neither photos nor videos. The cancel button is already there, so the panel can be
    // left in both cases.
    if (!media || (!m_config.allowTakePhoto && !m_config.allowRecordVideo)) {
        m_status = new QLabel(QStringLiteral("无法使用相机，请检查相机是否连接并已允许访问"), this);
        m_status->setTextFormat(Qt::PlainText);
        m_status->setAlignment(Qt::AlignCenter);
        m_status->setWordWrap(true);
        QPalette palette = m_status->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        m_status->setPalette(palette);
        layout->addWidget(m_status, 1);
    } else {
        platform::CameraCaptureRequest request;
        request.movies = movies;
        // The callbacks may outlive the panel; the guarded pointer is tested after the switch to
        // the GUI thread.
        QPointer<PZCameraPanel> self(this);
        // The capture may answer from the media back end's thread: results are moved to the GUI thread.
        request.captured = [self](const QImage &image) {
            QMetaObject::invokeMethod(
                qApp, [self, image] { if (self) self->closePanel(image, {}, true); }, Qt::QueuedConnection);
        };
        request.recorded = [self](const QUrl &movie) {
            QMetaObject::invokeMethod(
                qApp, [self, movie] { if (self) self->closePanel({}, movie, true); }, Qt::QueuedConnection);
        };
        layout->addWidget(media->createCameraCapture(this, std::move(request)), 1);
    }
    if (parentWidget()) {
        setGeometry(parentWidget()->rect());
        parentWidget()->installEventFilter(this);
    }
    cameraPresented() = this;
    show();
    raise();
}

PZCameraPanel *PZCameraPanel::presented() { return cameraPresented(); }

bool PZCameraPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PZCameraPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_config.albumListBgColor);
    painter.fillRect(QRect(0, 0, width(), kAlbumBarHeight), m_config.navBarColor);
}

// Ends the panel once: a second capture or a cancel that follows finds m_closed set. A photo comes
// with an empty URL and a movie with a null image, which is how the receiver can tell them apart.
void PZCameraPanel::closePanel(const QImage &image, const QUrl &video, bool report)
{
    if (m_closed)
        return;
    m_closed = true;
    hide();
    auto completion = m_completion;
    if (report && completion)
        completion(image, video);
    deleteLater();
}

#include "moc_PZAlbumChooser.cpp"
