#pragma once
// The library's push button: reports taps through one closure (the button and an index),
// starts with the standard look (brand font 14, black title, white background, a faint pressed
// tint), arranges its image and title with insets, spins a loading animation in its image
// view, and comes with the styled factories and the ready-made top and bottom bars.
// The frame is kept unrounded (frame()); the widget geometry is its rounding. GUI thread;
// factories return parentless widgets the caller adopts.

#include "PZButtonMetrics.h"
#include "UIImage_PZ.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class PZImageView;

enum class UIControlState { normal, highlighted, disabled, selected };
inline size_t qHash(UIControlState state, size_t seed = 0) { return ::qHash(int(state), seed); }

class PZButton : public QAbstractButton
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(PZButton *button, int index)>;

    // The standard look; with a frame of positive width and height, pressed and disabled
    // background images of that size.
    explicit PZButton(const QRectF &frame = QRectF(), QWidget *parent = nullptr);

    virtual ActionBlock actionBlock() const { return m_actionBlock; }
    virtual void setActionBlock(ActionBlock block) { m_actionBlock = std::move(block); }

    // A null text means no title; absent colour or font fall back to the defaults.
    static PZButton *button(const QString &text);
    static PZButton *button(const QString &text, const std::optional<QColor> &textColor);
    static PZButton *button(const QString &text, const std::optional<QColor> &textColor,
                            const std::optional<QFont> &font);
    // Same title and colour for the normal, highlighted and selected states, then the font.
    using QAbstractButton::update;
    virtual void update(const QString &text, const std::optional<QColor> &textColor, const std::optional<QFont> &font);
    // Arranges image and title on a later main-loop turn with what the button has then.
    using QAbstractButton::setLayout;
    virtual void setLayout(ButtonLayout layout, double spacing, double padding = 0);
    // The tap handler: the action with (this, 0).
    virtual void pz_btnAction();
    virtual void showLoading(const QList<QImage> &images);
    void showLoading();
    void hideLoading();

    bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    // Disabled buttons ignore taps and show at alpha 0.5.
    void setUserInteractionEnabled(bool enabled);
    double alpha() const { return m_alpha; }

    // Styled factories (see PZButtonMetrics for heights and sizes).
    static PZButton *facetButton(PZButtonHeight height, const QString &text, PZButtonShowType type);
    static PZButton *linearlyButton(PZButtonHeight height, const QString &text, PZButtonShowType type);
    static PZButton *textButton(PZButtonHeight height, const QString &text);
    // Bottom panels with one primary button, or two buttons (left 0, right 1).
    static QWidget *bottomButtonView(const QString &text, ActionBlock actoionBlock);
    static QWidget *bottomTooBarView(const QString &leftText, const QString &rightText, ActionBlock actoionBlock);
    // Uses the first two titles; with fewer than two the missing ones are empty titles.
    static QWidget *bottomTooBarView(const QStringList &texts, ActionBlock actoionBlock);
    static QWidget *bottomTooBarContainerView();
    static QWidget *topTooBarContainerView();
    // The unrounded frame given to a panel or button by the factories.
    static QRectF frameOf(const QWidget *view);

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame);

    QString title(UIControlState state = UIControlState::normal) const;
    void setTitle(const QString &title, UIControlState state);
    std::optional<QColor> titleColor(UIControlState state) const;
    void setTitleColor(const std::optional<QColor> &color, UIControlState state);
    PZImage backgroundImage(UIControlState state) const { return m_backgroundImages.value(state); }
    void setBackgroundImage(const PZImage &image, UIControlState state);
    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    QFont titleFont() const;
    // The title's text size (width of one line, line height).
    QSizeF titleSize() const;

    QLabel *titleLabel() const { return m_titleLabel; }
    PZImageView *imageView() const { return m_imageView; }
    PZEdgeInsets contentEdgeInsets() const { return m_contentInsets; }
    PZEdgeInsets titleEdgeInsets() const { return m_titleInsets; }
    PZEdgeInsets imageEdgeInsets() const { return m_imageInsets; }
    void setContentEdgeInsets(const PZEdgeInsets &insets);
    void setTitleEdgeInsets(const PZEdgeInsets &insets);
    void setImageEdgeInsets(const PZEdgeInsets &insets);
    // Where title and image sit now, unrounded (tests and painting).
    QRectF titleRect() const;
    QRectF imageRect() const;

    UIControlState currentState() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshTitle();
    void layoutContent();

    ActionBlock m_actionBlock;
    QRectF m_frame;
    bool m_userInteractionEnabled = true;
    double m_alpha = 1.0;
    QHash<UIControlState, QString> m_titles;
    QHash<UIControlState, QColor> m_titleColors;
    QHash<UIControlState, PZImage> m_backgroundImages;
    QImage m_image;
    QLabel *m_titleLabel = nullptr;
    PZImageView *m_imageView = nullptr;
    PZEdgeInsets m_contentInsets;
    PZEdgeInsets m_titleInsets;
    PZEdgeInsets m_imageInsets;
};
