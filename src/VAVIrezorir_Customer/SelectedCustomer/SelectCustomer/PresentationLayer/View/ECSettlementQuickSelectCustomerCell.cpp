/*
 * Shows a banner picture with a title on it as a table row. The views are made once in
 * addAllSubViewsToContentView, while resizeEvent places them and renders the picture anew for the
 * current width.
 */
#include "ECSettlementQuickSelectCustomerCell.h"

#include "ECSettlementSelectCustomerStyle.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace S = ECSettlementSelectCustomerStyle;

void ECSettlementQuickSelectCustomerCell::addAllSubViewsToContentView(QWidget *contentView)
{
    S::paint(this, S::theme(S::kAssistSexId));
    S::paint(contentView, S::theme(S::kAssistSexId));
    setShowsSeparator(false);
    m_banner = new QLabel(contentView);
    m_banner->setObjectName(QStringLiteral("quickScanBanner"));
    m_title = new QLabel(QStringLiteral("客户微信扫码，快捷获取身份"), m_banner);
    m_title->setFont(S::systemFont(S::kBannerFontSize, true));
    S::setTextColor(m_title, S::theme(S::kMainOneId));
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Both labels let the mouse through, so a tap reaches the row and the table can report it as a
    // selection.
    m_banner->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECSettlementQuickSelectCustomerCell::resizeEvent(QResizeEvent *event)
{
    ECBaseTableViewCell::resizeEvent(event);
    // A resize may come before the subviews are built.
    if (!m_banner)
        return;
    const int w = qMax(0, width() - 2 * S::kBannerSideInset);
    m_banner->setGeometry(S::kBannerSideInset, S::kBannerTop, w, S::kBannerHeight);
    // Filled without distortion: scaled to cover the frame, the overflow cropped.
    const QImage picture = QNImageAsset::imageNamed(S::kPictureQuickScanBg);
    if (!picture.isNull() && w > 0) {
        const qreal dpr = devicePixelRatioF();
        // Scaling is done in device pixels to stay sharp: a width of 300 at ratio 2 gives 600
        // pixels, and setDevicePixelRatio below brings it back to 300 on screen.
        const QSize target(int(w * dpr), int(S::kBannerHeight * dpr));
        const QImage scaled = picture.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        // Half of the overflow is cut from either side, which keeps the middle of the picture.
        QImage cropped = scaled.copy((scaled.width() - target.width()) / 2, (scaled.height() - target.height()) / 2,
                                     target.width(), target.height());
        cropped.setDevicePixelRatio(dpr);
        m_banner->setPixmap(QPixmap::fromImage(cropped));
    }
    // The offset is worked out from the full row width but applied inside the banner, the title's
    // parent.
    const int left = S::bannerTextLeft(width());
    m_title->setGeometry(left, 0, qMax(0, w - left), S::kBannerHeight);
}

#include "moc_ECSettlementQuickSelectCustomerCell.cpp"
