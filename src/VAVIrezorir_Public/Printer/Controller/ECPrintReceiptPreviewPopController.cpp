/*
 * Shows a receipt image in a scroll area whose panel is sized from the window. viewDidLoad builds
 * the scroll area and its label, and layoutPreview, run then and on each resize, computes both
 * sizes from the window and the image proportions.
 */
#include "ECPrintReceiptPreviewPopController.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

ECPrintReceiptPreviewPopController::ECPrintReceiptPreviewPopController(const QImage &image, QWidget *parent)
    : ECModalPresentationViewController(parent)
    , m_image(image)
{
    loadViewIfNeeded();
}

void ECPrintReceiptPreviewPopController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_scrollView = new QScrollArea(this);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setAutoFillBackground(true);
    QPalette white = m_scrollView->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    m_scrollView->setPalette(white);
    m_imageView = new QLabel();
    m_imageView->setScaledContents(true);
    m_scrollView->setWidget(m_imageView);
    // The label keeps the size layoutPreview gives it, so a receipt longer than the panel scrolls
    // instead of being squeezed to fit.
    m_scrollView->setWidgetResizable(false);
    layoutPreview();
}

void ECPrintReceiptPreviewPopController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutPreview();
}

void ECPrintReceiptPreviewPopController::layoutPreview()
{
    // A resize event can arrive before viewDidLoad has created the scroll area.
    if (!m_scrollView)
        return;
    // A receipt 280 points wide shows 600 points of its length; the panel keeps that shape at
    // any window width.
    const double screenWidth = width() > 0 ? width() : 375;
    const double screenHeight = height() > 0 ? height() : 812;
    const double margin = 48 * (screenWidth / 375);
    const double panelWidth = screenWidth - 2 * margin;
    const double panelHeight = 600 * panelWidth / 280;
    // At 375 by 812 the margin is 48, the panel 279 wide and about 597 high, and its top is at
    // 107.
    m_scrollView->setGeometry(int(margin), int((screenHeight - panelHeight) * 0.5), int(panelWidth), int(panelHeight));
    // An image 558 by 1200 in a panel 279 wide becomes 600 high. The width test avoids dividing by
    // zero for a null image.
    const double imageHeight = m_image.width() > 0 ? panelWidth * m_image.height() / m_image.width() : 0;
    m_imageView->setPixmap(QPixmap::fromImage(m_image));
    m_imageView->resize(int(panelWidth), int(imageHeight));
}

#include "moc_ECPrintReceiptPreviewPopController.cpp"
