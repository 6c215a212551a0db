/*
 * Shows one picture scaled to the screen's width inside a vertical scroll area. viewDidLoad joins
 * the two lazily built widgets, and the label's height comes from the picture's proportions, so
 * its size is settled before it enters the scroll area.
 */
#include "ECNewManualViewController.h"
#include "QNPageOpen.h"

#include "QNImageAsset.h"
#include "QNScreen.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

ECNewManualViewController *ECNewManualViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECNewManualViewController>(from, args, animated);
}

ECNewManualViewController::ECNewManualViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

double ECNewManualViewController::contentHeightForImageSize(const QSizeF &imageSize, double screenWidth)
{
    // A missing picture (or one without width) gives an empty page instead of a NaN or
    // infinite content height.
    if (imageSize.width() <= 0 || imageSize.height() <= 0 || screenWidth <= 0)
        return 0;
    // Keeps the proportions: a picture of 750 by 3000 on a screen 375 wide gives 3000 * (375 /
    // 750) = 1500.
    return imageSize.height() * (screenWidth / imageSize.width());
}

double ECNewManualViewController::imgContentHeight() const
{
    const QImage image = QNImageAsset::imageNamed(QString::fromLatin1(kManualImage));
    // The device-independent size divides out the pixel ratio, so 750 pixels at ratio 2 count as
    // 375. The default QSizeF of a missing picture is invalid (-1 by -1) and yields 0.
    return contentHeightForImageSize(image.isNull() ? QSizeF() : image.deviceIndependentSize(),
                                     QNScreen::mainScreenWidth());
}

QScrollArea *ECNewManualViewController::scrollView()
{
    if (!m_scrollView) {
        m_scrollView = new QScrollArea(this);
        m_scrollView->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), int(QNScreen::mainScreenHeight()));
        m_scrollView->setFrameShape(QFrame::NoFrame);
        m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The label keeps its own fixed size; resizing it to the viewport would squeeze the tall
        // picture and leave nothing to scroll.
        m_scrollView->setWidgetResizable(false);
    }
    return m_scrollView;
}

QLabel *ECNewManualViewController::imageView()
{
    if (!m_imageView) {
        // Created without a parent; setWidget in viewDidLoad hands it to the scroll area, which
        // then owns it.
        m_imageView = new QLabel();
        const int width = int(QNScreen::mainScreenWidth());
        const int height = int(imgContentHeight());
        m_imageView->setFixedSize(width, height);
        // The pixmap is stretched to the fixed size, which already has the picture's proportions
        // apart from the fraction cut off by int().
        m_imageView->setScaledContents(true);
        const QImage image = QNImageAsset::imageNamed(QString::fromLatin1(kManualImage));
        if (!image.isNull())
            m_imageView->setPixmap(QPixmap::fromImage(image));
    }
    return m_imageView;
}

void ECNewManualViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("工作台帮助操作指南"));
    scrollView()->setWidget(imageView());
    scrollView()->show();
}

#include "moc_ECNewManualViewController.cpp"
