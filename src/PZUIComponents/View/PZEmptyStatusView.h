#pragma once
// The empty-state panel: a picture, a one-line title, a one-line subtitle and at most two grey
// outline buttons, centred in fixed frames computed once at creation from the width and the
// placement (PZEmptyStatusLayout). It has no show, hide or action logic of its own. Content is
// attached on the next main-loop turn (with two buttons the left one at once). GUI thread.

#include "PZEmptyStatusLayout.h"
#include "PZLabel.h"

#include <QBrush>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <optional>

class PZButton;
class PZImageView;

class PZEmptyStatusView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double btnWitdh = PZEmptyStatusLayout::btnWitdh;

    // Blank: default fields, no subviews.
    explicit PZEmptyStatusView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    // A null image keeps the default picture "pzui_image_empty"; null texts leave the labels
    // empty; titles after the second button title are ignored.
    PZEmptyStatusView(const QRectF &frame, PZEmptyStatusToTop toTop, const QImage &image, const QString &title,
                      const QString &subTitle, const QStringList &buttonTitles, QWidget *parent = nullptr);
    PZEmptyStatusView(const QRectF &frame, PZEmptyStatusToTop toTop, const QImage &image, const QString &title,
                      const QString &subTitle, QWidget *parent = nullptr);
    PZEmptyStatusView(const QRectF &frame, PZEmptyStatusToTop toTop, const QImage &image, const QString &title,
                      QWidget *parent = nullptr);
    PZEmptyStatusView(const QRectF &frame, PZEmptyStatusToTop toTop, const QImage &image, QWidget *parent = nullptr);

    ~PZEmptyStatusView() override;

    // Sets the panel's colour and copies it onto the picture and the labels (not the buttons).
    void setBackgroundColor(const std::optional<QBrush> &color);
    std::optional<QBrush> backgroundColor() const;

    PZEmptyStatusToTop toTop() const { return m_toTop; }
    PZButton *leftBtn() const { return m_leftBtn; }
    PZButton *right() const { return m_right; }
    PZImageView *imageView() const { return m_imageView; }
    PZLabel *titleLabel() const { return m_titleLabel; }
    PZLabel *subTitleLabel() const { return m_subTitleLabel; }
    // The frames computed at creation (unrounded).
    const PZEmptyStatusLayout &layout() const { return m_layout; }
    QRectF frame() const { return m_frame; }

private:
    void setUp();

    QRectF m_frame;
    PZEmptyStatusToTop m_toTop = PZEmptyStatusToTop::top24;
    PZImageView *m_imageView = nullptr;
    PZLabel *m_titleLabel = nullptr;
    PZLabel *m_subTitleLabel = nullptr;
    PZButton *m_leftBtn = nullptr;
    PZButton *m_right = nullptr;
    PZEmptyStatusLayout m_layout;
    QList<QWidget *> m_pending; // made, not yet attached
};
