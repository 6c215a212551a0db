#include "ECScrollImageBaseView.h"

#include "ECImageManager.h"
#include "PZLoadingView.h"
#include "QNSVP.h"
#include "QNString.h"
#include "UIScreen_PZ.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
// A scroll view whose scrolling can be switched off while its content stays larger.
class ECPosterScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    bool scrollEnabled = false;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (scrollEnabled)
            QScrollArea::wheelEvent(event);
        else
            event->accept();
    }
    void scrollContentsBy(int dx, int dy) override
    {
        if (!scrollEnabled && verticalScrollBar()->value() != 0) {
            verticalScrollBar()->setValue(0);
            return;
        }
        QScrollArea::scrollContentsBy(dx, dy);
    }
};
} // namespace

ECScrollImageBaseView::ECScrollImageBaseView(QWidget *parent) : QWidget(parent)
{
    auto *scroll = new ECPosterScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(false);
    m_scroll = scroll;
    m_content = new QWidget;
    m_imageView = new QLabel(m_content);
    m_imageView->setTextFormat(Qt::PlainText);
    m_imageView->setScaledContents(true);
    m_scroll->setWidget(m_content);
}

QScrollArea *ECScrollImageBaseView::bgScrollView() const { return m_scroll; }

bool ECScrollImageBaseView::isScrollEnabled() const { return static_cast<ECPosterScrollArea *>(m_scroll)->scrollEnabled; }

void ECScrollImageBaseView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_scroll->setGeometry(rect());
}

void ECScrollImageBaseView::setScrollImage(const QImage &image)
{
    if (image.isNull())
        return;
    m_image = image;
    m_imageView->setPixmap(QPixmap::fromImage(image));
    layoutImage();
}

void ECScrollImageBaseView::layoutImage()
{
    const double w = m_customWidth != 0 ? m_customWidth : UIScreen_PZ::width() - 50;
    const double top = m_customTop != 0 ? m_customTop : 30;
    const double h = m_image.width() > 0 ? w * m_image.height() / m_image.width() : 0;
    const double s = m_scroll->height();
    const double l = h > s ? h : s;
    m_contentSize = QSizeF(w, l + top + 10);
    m_content->resize(m_contentSize.toSize());
    static_cast<ECPosterScrollArea *>(m_scroll)->scrollEnabled = h > s;
    m_imageView->setGeometry(QRectF(0, top, w, h).toRect());
}

void ECScrollImageBaseView::setImageWithUrl(const QString &url)
{
    if (QNString::isEmpty(url))
        return;
    PZLoadingView::showLoading(this);
    QPointer<ECScrollImageBaseView> self(this);
    // Only the latest address is shown: an earlier poster arriving late must not replace it.
    const QNLatestRequest::Ticket generation = m_loadRequests.next();
    ECImageManager::sharedECImageManager().requestImageWithURL(url, false, [self, generation](const QImage &image, uint) {
        if (!self || !generation.isLatest())
            return;
        PZLoadingView::hideLoading(self);
        if (image.isNull()) {
            QNSVP::showSVPWithType(2, QStringLiteral("加载失败"), 2, true, nullptr);
            return;
        }
        self->setScrollImage(image);
    });
}

#include "moc_ECScrollImageBaseView.cpp"
