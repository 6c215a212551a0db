#pragma once
// The app's plain button: a title and an image per control state, a background image per state,
// and title/image edge insets that move the two parts the way the layout helpers expect.
// Content is centred: image left of title, both centred vertically; an inset rectangle is the
// part's natural frame grown or shrunk by its insets (top, left, bottom, right), and the part is
// drawn centred in it. With a corner radius everything the button draws is cut to the rounded
// bounds, and a border (QNLine widths: 0.5 is one device pixel) follows them. GUI thread; a plain
// widget owned by its parent.

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>

struct QNEdgeInsets
{
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    friend bool operator==(const QNEdgeInsets &, const QNEdgeInsets &) = default;
};

enum class QNControlState : int { Normal = 0, Highlighted = 1, Disabled = 2, Selected = 4 };

class QNButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit QNButton(QWidget *parent = nullptr);

    // Unset states fall back to the normal state's value.
    void setTitle(const QString &title, QNControlState state = QNControlState::Normal);
    QString titleForState(QNControlState state) const;
    QString currentTitle() const { return titleForState(currentState()); }
    void setTitleColor(const QColor &color, QNControlState state = QNControlState::Normal);
    QColor titleColorForState(QNControlState state) const;
    void setImage(const QImage &image, QNControlState state = QNControlState::Normal);
    QImage imageForState(QNControlState state) const;
    QImage currentImage() const { return imageForState(currentState()); }
    void setBackgroundImage(const QImage &image, QNControlState state = QNControlState::Normal);
    QImage backgroundImageForState(QNControlState state) const;
    QImage currentBackgroundImage() const { return backgroundImageForState(currentState()); }
    bool hasOwnBackgroundImage(QNControlState state) const;

    void setTitleFont(const QFont &font);
    QFont titleFont() const { return m_titleFont; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QNControlState currentState() const;

    // Where the image and title stand across the button: centred (the default), or against its
    // left or right edge (Qt::AlignLeft, Qt::AlignRight).
    Qt::Alignment contentHorizontalAlignment() const { return m_contentAlignment; }
    void setContentHorizontalAlignment(Qt::Alignment alignment);

    QNEdgeInsets titleEdgeInsets() const { return m_titleInsets; }
    void setTitleEdgeInsets(const QNEdgeInsets &insets);
    QNEdgeInsets imageEdgeInsets() const { return m_imageInsets; }
    void setImageEdgeInsets(const QNEdgeInsets &insets);

    // Natural (intrinsic) sizes of the current image and title.
    QSizeF imageNaturalSize() const;
    QSizeF titleNaturalSize() const;
    // Frames without insets (the platform's layout) and with them.
    QRectF naturalImageFrame() const;
    QRectF naturalTitleFrame() const;
    QRectF imageFrame() const;
    QRectF titleFrame() const;

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    void setBorder(double points, const QColor &color);
    double borderWidth() const { return m_borderWidth; }
    QColor borderColor() const { return m_borderColor; }

    QSize intrinsicContentSize() const;
    void sizeToFit();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QHash<int, QString> m_titles;
    QHash<int, QColor> m_titleColors;
    QHash<int, QImage> m_images;
    QHash<int, QImage> m_backgrounds;
    QFont m_titleFont;
    QNEdgeInsets m_titleInsets;
    QNEdgeInsets m_imageInsets;
    bool m_selected = false;
    Qt::Alignment m_contentAlignment = Qt::AlignHCenter;
    double m_cornerRadius = 0;
    double m_borderWidth = 0;
    QColor m_borderColor;
    double contentStart() const;
};
