/*
 * Turns incoming pictures into at most one reported text per scan. onFrame() keeps each picture
 * for painting and, if no other is being read, sends it to a pool thread; the text comes back
 * through the event loop to onDecoded(), which stops the source and calls scanResultWithText().
 * m_scanning and m_decoding steer this and are touched on the GUI thread only, so they need no
 * lock. Showing the page starts the source and hiding it stops it.
 */
#include "QNScanPage.h"

#include "QNCodeReader.h"
#include "QNScanFrameSource.h"
#include "QNShellStyle.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>

QNScanPage::QNScanPage(QWidget *parent)
    : QNBaseViewController(parent)
    , m_hint(tr("将二维码/条码放入框内，即可自动扫描"))
{
}

QNScanPage::~QNScanPage() = default;

void QNScanPage::setFrameSource(QNScanFrameSource *source)
{
    // Setting the same source again must end here, or the code below would delete the source it is
    // about to keep.
    if (m_source == source)
        return;
    if (m_source) {
        m_source->stop();
        m_source->deleteLater();
    }
    m_source = source;
    if (m_source) {
        m_source->setParent(this);
        connect(m_source, &QNScanFrameSource::frameReady, this, &QNScanPage::onFrame);
    }
}

void QNScanPage::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    m_hintLabel = new QLabel(m_hint, this);
    m_hintLabel->setObjectName(QStringLiteral("scanHintLabel"));
    m_hintLabel->setAlignment(Qt::AlignCenter);
    m_hintLabel->setWordWrap(true);
    m_hintLabel->setStyleSheet(QStringLiteral("color:white;font-size:13px;"));
    // A page already at its size gets no further resize: place the hint under the frame now,
    // or it sits at the top-left corner over the back button.
    placeHintLabel();
}

void QNScanPage::placeHintLabel()
{
    if (!m_hintLabel)
        return;
    const QRect frame = scanFrameRect();
    m_hintLabel->setGeometry(20, frame.bottom() + 16, width() - 40, 40);
}

void QNScanPage::startScan()
{
    if (!m_source)
        setFrameSource(new QNCameraFrameSource(this));
    m_scanning = true;
    m_source->start();
    if (m_hintLabel) {
        // The reason is asked for after the start, because a missing camera is only found out by
        // starting.
        const QString reason = m_source->unavailableReason();
        m_hintLabel->setText(reason.isEmpty() ? m_hint : reason);
    }
}

void QNScanPage::stopScan()
{
    m_scanning = false;
    if (m_source)
        m_source->stop();
}

void QNScanPage::setScanHint(const QString &hint)
{
    m_hint = hint;
    if (m_hintLabel && (!m_source || m_source->unavailableReason().isEmpty()))
        m_hintLabel->setText(hint);
}

QString QNScanPage::unavailableMessage() const { return m_source ? m_source->unavailableReason() : QString(); }

void QNScanPage::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    startScan();
}

void QNScanPage::hideEvent(QHideEvent *event)
{
    stopScan();
    QNBaseViewController::hideEvent(event);
}

void QNScanPage::onFrame(const QImage &frame)
{
    m_lastFrame = frame;
    update();
    if (!m_scanning || m_decoding || frame.isNull())
        return;
    m_decoding = true;
    QPointer<QNScanPage> guard(this);
    const QImage picture = frame;
    QThreadPool::globalInstance()->start([guard, picture] {
        const QString text = QNCodeReader::decode(picture);
        // The application is the receiver because the page may be deleted while its picture is
        // being read; the guard is tested on the GUI thread, where the page lives.
        QMetaObject::invokeMethod(qApp, [guard, text] {
            if (guard)
                guard->onDecoded(text);
        }, Qt::QueuedConnection);
    });
}

void QNScanPage::onDecoded(const QString &text)
{
    // Cleared before the tests, since an empty text must still let the next picture through.
    m_decoding = false;
    if (!m_scanning || text.isEmpty())
        return;
    // Stopping comes first, so that a handler which calls startScan() to read on is not stopped
    // again afterwards.
    stopScan();
    scanResultWithText(text);
}

void QNScanPage::scanResultWithText(const QString &text)
{
    if (m_delegate)
        m_delegate(text);
}

QRect QNScanPage::scanFrameRect() const
{
    // A 400 by 800 page gives a side of 280 and a frame at 60, 220: centred, then raised by 40.
    // The hint then starts at y 515.
    const int side = width() * 7 / 10;
    return QRect((width() - side) / 2, (height() - side) / 2 - 40, side, side);
}

void QNScanPage::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    placeHintLabel();
}

void QNScanPage::paintEvent(QPaintEvent *event)
{
    QNBaseViewController::paintEvent(event);
    QPainter painter(this);
    if (!m_lastFrame.isNull()) {
        // The picture covers the whole page and the excess is cut off evenly: 1280 by 720 on a 400
        // by 800 page grows to 1422 by 800 and is drawn from x -511.
        const QImage shown = m_lastFrame.scaled(size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown);
    }
    // Dim everything but the scanning frame, then mark its corners.
    const QRect frame = scanFrameRect();
    QPainterPath outside;
    outside.addRect(rect());
    QPainterPath inside;
    inside.addRect(frame);
    painter.fillPath(outside.subtracted(inside), QNShellStyle::kScanOutsideDimColor);
    painter.setPen(QPen(QNShellStyle::kScanFrameColor, 3));
    const int c = 18;
    for (const QPoint &corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
        // The arms point into the frame: the top right corner gets dx -18 and dy 18.
        const int dx = corner.x() == frame.left() ? c : -c;
        const int dy = corner.y() == frame.top() ? c : -c;
        painter.drawLine(corner, corner + QPoint(dx, 0));
        painter.drawLine(corner, corner + QPoint(0, dy));
    }
}

#include "moc_QNScanPage.cpp"
