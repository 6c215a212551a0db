/*
 * Paints a photo aspect-filled over a window and cuts out the part under a fixed rectangle.
 * presentOver builds the page and records it as the current one; both buttons end in close, which
 * acts once and calls the completion only for "完成". The window's resize events keep the page
 * covering it, and painting and cutting both work from the page's current size.
 */
#include "PZMiniAppCropPage.h"

#include "PZAlbumPhotoShaping.h"
#include "PZMiniAppSDKStyle.h"
#include "QNButton.h"
#include "QNCommonTool.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// The guarded pointer turns null by itself when the page is destroyed in another way than close,
// for example along with its window.
QPointer<PZMiniAppCropPage> &current()
{
    static QPointer<PZMiniAppCropPage> page;
    return page;
}
constexpr int kBarHeight = 60;
constexpr int kButtonWidth = 80;
} // namespace

// The window must not be null, as it is used unchecked below; presentOver makes sure of that.
PZMiniAppCropPage::PZMiniAppCropPage(QWidget *window, const QImage &photo, const QRectF &cropRect, Completion completion)
    : QWidget(window)
    , m_photo(photo)
    , m_crop(cropRect)
    , m_completion(std::move(completion))
{
    setObjectName(QStringLiteral("PZMiniAppCropPage"));
    // Qt no longer clears the background with this set, so paintEvent has to fill the whole
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const auto makeButton = [this](const QString &title, const char *name) {
        auto *button = new QNButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setTitle(title);
        button->setTitleColor(PZMiniAppSDKStyle::hudForeground());
        button->setFixedSize(kButtonWidth, kBarHeight);
        return button;
    };
    m_cancel = makeButton(QStringLiteral("取消"), "PZCropCancel");
    m_done = makeButton(QStringLiteral("完成"), "PZCropDone");
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { close(false); });
    connect(m_done, &QAbstractButton::clicked, this, [this] { close(true); });
    // A child widget does not follow its parent's size, so the window's resizes are watched in
    // eventFilter.
    window->installEventFilter(this);
    setGeometry(window->rect());
}

PZMiniAppCropPage *PZMiniAppCropPage::presentOver(QWidget *window, const QImage &photo, const QRectF &cropRect,
                                                  Completion completion)
{
    if (!window)
        window = QNCommonTool::keyWindow();
    if (!window)
        return nullptr;
    auto *page = new PZMiniAppCropPage(window, photo, cropRect, std::move(completion));
    current() = page;
    page->show();
    page->raise();
    return page;
}

PZMiniAppCropPage *PZMiniAppCropPage::presented() { return current(); }

void PZMiniAppCropPage::close(bool deliver)
{
    if (m_closed)
        return;
    m_closed = true;
    hide();
    deleteLater();
    // Cleared before the completion runs, and only when it is this page, so a page presented by
    // the completion or after this one keeps its entry.
    if (current() == this)
        current() = nullptr;
    // Deletion waits for the event loop, so the photo and the completion are still valid here.
    if (deliver && m_completion)
        m_completion(PZAlbumPhotoShaping::cropImage(m_photo, QSizeF(size()), m_crop));
}

bool PZMiniAppCropPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PZMiniAppCropPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_cancel->move(0, height() - kBarHeight);
    m_done->move(width() - kButtonWidth, height() - kBarHeight);
}

void PZMiniAppCropPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), PZMiniAppSDKStyle::cropBackground());
    if (!m_photo.isNull()) {
        // Aspect fill, centred: the same placement the crop is cut from.
        const double scale = std::max(width() / double(m_photo.width()), height() / double(m_photo.height()));
        // A 3000x4000 photo on a 400x800 page has scale max(0.133, 0.2) = 0.2 and is drawn 600x800
        // from x = -100, losing 100 pixels on each side.
        const QSizeF drawn(m_photo.width() * scale, m_photo.height() * scale);
        const QRectF target((width() - drawn.width()) / 2, (height() - drawn.height()) / 2, drawn.width(), drawn.height());
        painter.drawImage(target, m_photo);
    }
    QPainterPath outside;
    outside.addRect(rect());
    QPainterPath inside;
    inside.addRect(m_crop);
    // Only the area outside the crop rectangle is dimmed; the photo inside stays as painted.
    painter.fillPath(outside.subtracted(inside), PZMiniAppSDKStyle::cropMask());
    painter.setPen(QPen(PZMiniAppSDKStyle::hudForeground(), 1));
    painter.drawRect(m_crop);
}

#include "moc_PZMiniAppCropPage.cpp"
