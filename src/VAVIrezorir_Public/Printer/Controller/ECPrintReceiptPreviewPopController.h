#pragma once
// The receipt preview pop-up: one sample receipt picture at the width of a phone's receipt in a
// white scrolling panel, centred over the dimmed page; a tap beside it closes it. Lifetime and
// thread as its base (deleted after it closes).

#include "ECModalPresentationViewController.h"

#include <QImage>

class QLabel;
class QScrollArea;

class ECPrintReceiptPreviewPopController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    explicit ECPrintReceiptPreviewPopController(const QImage &image, QWidget *parent = nullptr);

    QScrollArea *scrollView() const { return m_scrollView; }
    QLabel *imageView() const { return m_imageView; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPreview();

    QImage m_image;
    QScrollArea *m_scrollView = nullptr;
    QLabel *m_imageView = nullptr;
};
