/*
 * Shows one page with a title bar and, beneath it, either an embedded file dialog or the camera
 * widget from the media service. The owner fills in the public fields and callbacks first, because
 * the first show event builds the page from them, once. Files pass through infoForFile and camera
 * results are wrapped directly; both end in finishWithInfo, which calls the owner back. The page
 * does not hide or delete itself after a result or a cancel: that is left to the callbacks.
 */
#include "WBImagePickerController.h"

#include "HeavyModules.h"
#include "MultimediaService.h"
#include "QNHexColor.h"
#include "WBPhoto.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeDatabase>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

WBImagePickerController::WBImagePickerController(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QWidget(this);
    bar->setFixedHeight(44);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(15, 0, 15, 0);
    m_title = new QLabel(bar);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("font-size:18px;font-weight:bold;color:%1;")
                               .arg(colorWithHexString(QStringLiteral("8A8A8F")).name()));
    auto *cancelButton = new QPushButton(tr("取消"), bar);
    cancelButton->setObjectName(QStringLiteral("pickerCancelButton"));
    cancelButton->setFlat(true);
    connect(cancelButton, &QPushButton::clicked, this, &WBImagePickerController::cancel);
    barLayout->addWidget(m_title, 1);
    barLayout->addWidget(cancelButton);
    m_layout->addWidget(bar);
}

WBImagePickerController::~WBImagePickerController() = default;

// Movies take precedence when both kinds are listed: the folder, the name filter and the camera
// mode all follow this answer.
bool WBImagePickerController::wantsMovies() const { return mediaTypes.contains(WBPickerInfo::kMovieType); }

void WBImagePickerController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    prepare();
}

void WBImagePickerController::prepare()
{
    // Show events repeat each time the page is shown again, and a second build would add another
    // dialog or camera to the layout. Changes to sourceType or mediaTypes after this point do not
    // rebuild the page.
    if (m_prepared)
        return;
    m_prepared = true;
    if (sourceType == SourceTypeCamera)
        buildCamera();
    else
        buildLibrary();
}

void WBImagePickerController::buildLibrary()
{
    m_title->setText(tr("照片"));
    m_fileDialog = new QFileDialog(this);
    // A native dialog is a window of the system and cannot sit in a layout, so Qt's own widget
    // dialog is required here.
    m_fileDialog->setOption(QFileDialog::DontUseNativeDialog);
    // Turns the dialog from a top-level window into an ordinary child, which lets the layout below
    // place it.
    m_fileDialog->setWindowFlags(Qt::Widget);
    m_fileDialog->setFileMode(QFileDialog::ExistingFile);
    m_fileDialog->setDirectory(QStandardPaths::writableLocation(wantsMovies() ? QStandardPaths::MoviesLocation
                                                                              : QStandardPaths::PicturesLocation));
    m_fileDialog->setNameFilter(wantsMovies() ? tr("视频 (*.mp4 *.mov *.m4v *.avi *.mkv *.webm)")
                                              : tr("图片 (*.png *.jpg *.jpeg *.webp *.bmp *.gif *.heic)"));
    connect(m_fileDialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        // An empty map means the file is of an unwanted kind or cannot be read; the owner then
        // gets no callback.
        const QVariantMap info = infoForFile(path);
        if (!info.isEmpty())
            finishWithInfo(info);
    });
    connect(m_fileDialog, &QFileDialog::rejected, this, &WBImagePickerController::cancel);
    m_layout->addWidget(m_fileDialog, 1);
    m_fileDialog->show();
}

void WBImagePickerController::buildCamera()
{
    m_title->setText(wantsMovies() ? tr("录像") : tr("拍照"));
    platform::MultimediaService *media = platform::HeavyModules::multimedia();
    // Without the media service the page shows a message instead. The title bar is already built,
    // so the cancel button still works.
    if (!media) {
        auto *status = new QLabel(tr("无法使用相机，请检查相机是否连接并已允许访问"), this);
        status->setTextFormat(Qt::PlainText);
        status->setObjectName(QStringLiteral("pickerCameraStatus"));
        status->setAlignment(Qt::AlignCenter);
        status->setWordWrap(true);
        m_layout->addWidget(status, 1);
        return;
    }
    platform::CameraCaptureRequest request;
    request.movies = wantsMovies();
    request.maximumDuration = videoMaximumDuration;
    // The capture callbacks hold the page weakly, because a photo or movie may arrive after the
    // page is gone; it is then dropped.
    QPointer<WBImagePickerController> self(this);
    request.captured = [self](const QImage &image) {
        if (self)
            self->finishWithInfo({{WBPickerInfo::kMediaType, WBPickerInfo::kImageType}, {WBPickerInfo::kOriginalImage, image}});
    };
    request.recorded = [self](const QUrl &movie) {
        if (self)
            self->finishWithInfo({{WBPickerInfo::kMediaType, WBPickerInfo::kMovieType}, {WBPickerInfo::kMediaURL, movie}});
    };
    m_layout->addWidget(media->createCameraCapture(this, std::move(request)), 1);
}

QVariantMap WBImagePickerController::infoForFile(const QString &path) const
{
    // The kind comes from the MIME type Qt detects for the file, so the dialog's name filter alone
    // does not decide what is accepted.
    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    const QString reference = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
    if (mime.startsWith(QLatin1String("video/")) && wantsMovies())
        return {{WBPickerInfo::kMediaType, WBPickerInfo::kMovieType},
                {WBPickerInfo::kMediaURL, QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())},
                {WBPickerInfo::kReferenceURL, reference}};
    // A video reaches this test when movies are not wanted and is refused here, as is an image
    // when only movies are wanted.
    if (!mime.startsWith(QLatin1String("image/")) || !mediaTypes.contains(WBPickerInfo::kImageType))
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(false); // the record turns it upright itself
    const QImage image = reader.read();
    // A file can have an image type and still fail to decode, for example when it is damaged or no
    // plugin reads its format.
    if (image.isNull())
        return {};
    // The pixels are left as stored, so the orientation has to travel with them; a camera image is
    // handed on without this key.
    return {{WBPickerInfo::kMediaType, WBPickerInfo::kImageType},
            {WBPickerInfo::kOriginalImage, image},
            {WBPickerInfo::kImageOrientation, int(WBPhoto::orientationOfFile(path))},
            {WBPickerInfo::kReferenceURL, reference}};
}

void WBImagePickerController::finishWithInfo(const QVariantMap &info)
{
    if (didFinishPickingMedia)
        didFinishPickingMedia(this, info);
}

void WBImagePickerController::cancel()
{
    if (didCancel)
        didCancel(this);
}

QImage WBImagePickerController::imageWithColor(const QColor &color, const QSizeF &size)
{
    if (!color.isValid() || size.width() <= 0 || size.height() <= 0)
        return {};
    // Fractional sizes round up, so 10.2 by 5 becomes 11 by 5 pixels and a tiny positive size
    // still gives at least one pixel.
    QImage image(qCeil(size.width()), qCeil(size.height()), QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QColor WBImagePickerController::colorWithHexString(const QString &text)
{
    QString hex = text;
    hex.remove(QLatin1Char('#'));
    // Short form doubles each digit: "abc" becomes "aabbcc", and the next step adds "ff" for full
    // opacity, giving "aabbccff".
    if (hex.size() == 3)
        hex = QString(hex[0]) + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
    if (hex.size() == 6)
        hex += QStringLiteral("ff");
    // Read as a 32-bit number from the leading hexadecimal digits, as the scanner did.
    quint32 value = 0;
    // Each digit shifts the earlier ones up by four bits, so beyond eight digits the leading ones
    // fall out of the 32 bits. Reading stops at the first character that is not hexadecimal, and
    // the digits read so far stay in the low bits.
    for (const QChar c : hex) {
        const int digit = QNHexColor::hexDigitValue(c);
        if (digit < 0)
            break;
        value = (value << 4) | quint32(digit);
    }
    // The bytes are red, green, blue, alpha from the top: "8A8A8F" is read as 8A8A8FFF, which is
    // 138, 138, 143 and alpha 255.
    return QColor::fromRgbF(((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f,
                            ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f);
}

#include "moc_WBImagePickerController.cpp"
