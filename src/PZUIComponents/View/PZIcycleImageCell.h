#pragma once
// One page of the carousel: an image view filling the cell. Reused between pages, so a page
// that sets nothing keeps the image it had. GUI thread; owned by its collection.

#include <QWidget>

class PZImageView;

class PZIcycleImageCell : public QWidget
{
    Q_OBJECT
public:
    explicit PZIcycleImageCell(QWidget *parent = nullptr);

    PZImageView *imageView() const { return m_imageView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_imageView = nullptr;
};
