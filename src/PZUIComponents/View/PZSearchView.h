#pragma once
// A white bar, always 54 points high, holding a search bar between an optional icon button on
// the left and up to two icon buttons on the right. Taps on the buttons reach btnActionBlock
// with their place: 0 left, 1 first right, 2 second right. The images are read when the
// buttons are made and stay fixed. GUI thread; the parts are owned by the view.

#include "PZSearchLayout.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class PZButton;
class PZSearchBar;

class PZSearchView : public QWidget
{
    Q_OBJECT
public:
    using BtnActionBlock = std::function<void(PZButton *button, int index)>;

    // Blank: default values and no parts.
    explicit PZSearchView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    // The frame's height is ignored. A null left image hides the left button; absent or too
    // few right images hide the right buttons.
    PZSearchView(const QRectF &frame, const QString &placeholder, const QImage &leftImage,
                 const std::optional<QList<QImage>> &rightImages, QWidget *parent = nullptr);

    double btnWidth() const { return m_btnWidth; }
    virtual QString placeholder() const { return m_placeholder; }
    virtual void setPlaceholder(const QString &placeholder) { m_placeholder = placeholder; }
    virtual QImage leftImage() const { return m_leftImage; }
    virtual void setLeftImage(const QImage &image) { m_leftImage = image; }
    virtual std::optional<QList<QImage>> rightImages() const { return m_rightImages; }
    virtual void setRightImages(const std::optional<QList<QImage>> &images) { m_rightImages = images; }
    virtual BtnActionBlock btnActionBlock() const { return m_btnActionBlock; }
    virtual void setBtnActionBlock(BtnActionBlock block) { m_btnActionBlock = std::move(block); }
    virtual PZSearchBar *searchBar();
    virtual void setSearchBar(PZSearchBar *searchBar);
    virtual PZButton *leftBtn();
    virtual PZButton *rightBtn1();
    virtual PZButton *rightBtn2();

    virtual void updateSubViewFrame(const QRectF &superViewBounds);
    const PZSearchViewFrames &subViewFrames() const { return m_frames; }

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZButton *makeButton(const QImage &image, int index);

    double m_btnWidth = PZSearchLayout::defaultBtnWidth;
    QString m_placeholder = QStringLiteral("");
    QImage m_leftImage;
    std::optional<QList<QImage>> m_rightImages;
    BtnActionBlock m_btnActionBlock;
    QPointer<PZSearchBar> m_searchBar;
    QPointer<PZButton> m_leftBtn;
    QPointer<PZButton> m_rightBtn1;
    QPointer<PZButton> m_rightBtn2;
    QRectF m_frame;
    PZSearchViewFrames m_frames;
};
