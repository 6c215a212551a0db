#pragma once
// The card that carries a code picture on the community store's poster page: one picture with
// rounded corners and a soft shadow below it. The page sets the picture from the chosen tab's
// code address. Owned by its page; GUI thread.

#include <QWidget>

class PZImageView;

class ECGroupBuyActivityShareView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupBuyActivityShareView(QWidget *parent = nullptr);
    // A styled card, ready to be placed.
    static ECGroupBuyActivityShareView *loadView();

    PZImageView *imageView() const { return m_imageView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_imageView = nullptr;
};
