#pragma once
// The container's toasts and loading indicator, all in one dark style: a text toast, an image
// toast (any picture drawn at 40 × 40) and a loading indicator with a turning ring, each a HUD
// over a page or over the app's window. Every call makes a new HUD; several may be on screen.
// A HUD fades in when shown, stays until hidden (showText's fades out after 1.5 seconds) and
// removes itself when hidden. GUI thread.

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QVariantAnimation;

// The image view of the image toast: always 40 × 40.
class PZPToastCustomImageView : public QLabel
{
    Q_OBJECT
public:
    explicit PZPToastCustomImageView(const QImage &image, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {40, 40}; }
    QSize minimumSizeHint() const override { return {40, 40}; }
};

class PZPToastHud : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { CustomView, Text };

    PZPToastHud(QWidget *over, Mode mode);

    QLabel *label() const { return m_label; }
    QWidget *bezel() const { return m_bezel; }
    QWidget *customView() const { return m_customView; }
    void setCustomView(QWidget *view);
    void setMinSize(const QSize &size);
    void setLabelText(const QString &text);
    // Hides (and so removes) the HUD after `seconds`, at once for 0; `animated` fades it out
    // first.
    void hideAfterDelay(double seconds, bool animated = false);
    bool isTurning() const;
    // The HUD's opacity as drawn: 0 → 1 while it fades in, 1 → 0 while it fades out.
    double opacity() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class PZPToast;
    void place();
    void fade(double to, std::function<void()> done);

    Mode m_mode;
    QWidget *m_bezel = nullptr;
    QLabel *m_label = nullptr;
    QWidget *m_customView = nullptr;
    QSize m_minSize;
    QVariantAnimation *m_turn = nullptr;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    QVariantAnimation *m_fade = nullptr;
};

class PZPToast
{
public:
    static PZPToastHud *showHudAddedTo(QWidget *view, const QImage &customImage);
    static PZPToastHud *showTextHudAddedTo(QWidget *view);
    static PZPToastHud *showLoadingHudAddedTo(QWidget *view);
    static PZPToastHud *showCustomImage(const QImage &image);
    static PZPToastHud *showText(const QString &text);
    static PZPToastHud *showLoading();
    static void configBlackStyleFor(PZPToastHud *hud);
};
