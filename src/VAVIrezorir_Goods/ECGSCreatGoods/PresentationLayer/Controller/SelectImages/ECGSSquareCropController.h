#pragma once
// The square crop page of a photo just taken: the photo fills a square frame across the whole
// width, centred on the screen (y = (height − width) / 2), over a dark backdrop; "完成" hands the
// square the frame shows back and closes the page, "取消" closes it without an answer. Covers the
// window of the page it is presented from and deletes itself when closed. GUI thread.

#include <QImage>
#include <QWidget>

#include <functional>

class QPushButton;

class ECGSSquareCropController : public QWidget
{
    Q_OBJECT
public:
    using CropBlock = std::function<void(const QImage &cropped)>;

    static ECGSSquareCropController *present(QWidget *from, const QImage &image, CropBlock done);
    // The page on show, if any (tests).
    static ECGSSquareCropController *presented();

    // The square of `image` an aspect-fill square frame shows: its centre square.
    static QImage squareCrop(const QImage &image);
    QRect cropFrame() const;
    QPushButton *doneButton() const { return m_done; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ECGSSquareCropController(QWidget *window, const QImage &image, CropBlock done);
    void finish(bool confirmed);

    QImage m_image;
    CropBlock m_doneBlock;
    QPushButton *m_done = nullptr;
    QPushButton *m_cancel = nullptr;
};
