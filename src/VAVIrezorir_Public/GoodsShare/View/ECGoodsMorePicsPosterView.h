#pragma once
// The on-screen preview of a multi-picture poster: goods title, share line, and a white card
// with the chosen pictures (one full width, then the rest in a row or a two-by-two grid) above
// the poster's bottom picture, in a vertical scroll view over a shadow. Only a preview: the
// shared image is the server's. Setting selectImages lays it out. GUI thread.

#include "ECGoodsMorePicModel.h"

#include <QList>
#include <QWidget>

class PZImageView;
class QLabel;
class QScrollArea;

class ECGoodsMorePicsPosterView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGoodsMorePicsPosterView(QWidget *parent = nullptr);

    void setShowImageMark(qint64 mark) { m_showImageMark = mark; }
    qint64 showImageMark() const { return m_showImageMark; }
    void setTitleName(const QString &text);
    void setShareName(const QString &text);
    QString titleName() const;
    QString shareName() const;
    void setSelectImages(const QList<ECGoodsMorePicModelPtr> &images);
    void setPosterBottomPicUrl(const QString &url);
    QString posterBottomPicUrl() const { return m_posterBottomPicUrl; }
    float scrollowWidth() const { return m_scrollowWidth; }

    QScrollArea *scrollowView() const { return m_scrollowView; }
    QWidget *imagesBGView() const { return m_imagesBGView; }
    QLabel *titleNameLabel() const { return m_titleNameLabel; }
    QLabel *shareNameLabel() const { return m_shareNameLabel; }
    PZImageView *bottomPosterImageView() const { return m_bottomPosterImageView; }
    PZImageView *shadowImagesBGView() const { return m_shadowImagesBGView; }
    // The picture views now in the card, in order.
    QList<PZImageView *> pictureViews() const { return m_pictureViews; }

    // The frames of n pictures in a card of width W (square when showImageMark is 1) and the
    // bottom of the last one.
    static QList<QRectF> pictureFrames(int n, double cardWidth, qint64 showImageMark, double *bottom);

private:
    qint64 m_showImageMark = 0;
    QString m_posterBottomPicUrl;
    float m_scrollowWidth = 0;
    QScrollArea *m_scrollowView = nullptr;
    QWidget *m_canvas = nullptr;
    PZImageView *m_shadowImagesBGView = nullptr;
    QLabel *m_titleNameLabel = nullptr;
    QLabel *m_shareNameLabel = nullptr;
    QWidget *m_imagesBGView = nullptr;
    PZImageView *m_bottomPosterImageView = nullptr;
    QList<PZImageView *> m_pictureViews;
};
