/*
 * Lays a child widget over a host, fades it in and keeps a centred bezel in it that holds a
 * picture, a label or both. The show functions of PZPToast create the HUD, fill it, style it and
 * raise it, while the HUD's constructor has already started the fade. Changes of content, minimum
 * size or host size all end in place(), which measures the bezel again. Hiding goes through
 * hideAfterDelay(), which may fade first and then stops the ring and schedules the deletion.
 */
#include "PZPToast.h"

#include "PZPComponentsStyle.h"

#include "PZAnimationClock.h"
#include "QNImageAsset.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPixmap>
#include <QPointer>
#include <QTransform>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
constexpr int kToastBezelMin = 136;
constexpr int kToastImageSide = 40;
// The HUD's fade in and out.
constexpr double kToastFadeSeconds = 0.3;

// The app's window: the active one, else the first one on screen.
QWidget *pzpToastWindow()
{
    // No window is active while the app is in the background, so a visible top-level window is
    // taken then. Menus are passed over, since a toast inside one would vanish with it.
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->isWindow() && !window->inherits("QMenu"))
            return window;
    }
    // The show functions turn this null into a null HUD, so their callers must check the result.
    return nullptr;
}
} // namespace

PZPToastCustomImageView::PZPToastCustomImageView(const QImage &image, QWidget *parent)
    : QLabel(parent)
{
    setFixedSize(kToastImageSide, kToastImageSide);
    // The picture is stretched to the square without keeping its proportions: one of 80 × 40 is
    // squeezed to half its width.
    setScaledContents(true);
    setPixmap(QPixmap::fromImage(image));
}

// `over` must not be null. It becomes the parent, so a HUD still on screen is deleted together
// with its host.
PZPToastHud::PZPToastHud(QWidget *over, Mode mode)
    : QWidget(over), m_mode(mode)
{
    setObjectName(QStringLiteral("pzp_toastHud"));
    // A HUD over a page takes the taps meant for it, as a HUD does.
    setAttribute(Qt::WA_NoSystemBackground, true);
    m_bezel = new QWidget(this);
    m_bezel->setObjectName(QStringLiteral("pzp_toastBezel"));
    auto *layout = new QVBoxLayout(m_bezel);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(8);
    layout->setAlignment(Qt::AlignCenter);
    m_label = new QLabel(m_bezel);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    layout->addWidget(m_label, 0, Qt::AlignHCenter);
    // A hidden label takes no room in the layout, so a HUD with only a picture is measured by the
    // picture alone.
    m_label->setVisible(false);
    over->installEventFilter(this);
    setGeometry(over->rect());
    // The effect has to exist before fade() runs, because fade() reads its starting value from it.
    // Starting at 0 keeps the first paint invisible.
    m_opacity = new QGraphicsOpacityEffect(this);
    m_opacity->setOpacity(0.0);
    setGraphicsEffect(m_opacity);
    // Shown with a fade, as every HUD is.
    fade(1.0, {});
}

double PZPToastHud::opacity() const { return m_opacity->opacity(); }

void PZPToastHud::fade(double to, std::function<void()> done)
{
    // A new fade replaces the running one and starts at the opacity reached so far: hiding at 0.4
    // during the fade in runs from 0.4 to 0, without a jump.
    if (m_fade)
        m_fade->stop();
    delete m_fade;
    m_fade = new QVariantAnimation(this);
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(to);
    m_fade->setDuration(PZAnimationClock::milliseconds(kToastFadeSeconds));
    m_fade->setEasingCurve(PZAnimationClock::easeInOut());
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { m_opacity->setOpacity(value.toDouble()); });
    connect(m_fade, &QVariantAnimation::finished, this, [this, to, done] {
        m_opacity->setOpacity(to);
        if (done)
            done();
    });
    m_fade->start();
}

void PZPToastHud::setCustomView(QWidget *view)
{
    m_customView = view;
    view->setParent(m_bezel);
    // Index 0 puts the view above the label, and the bezel now owns it.
    static_cast<QVBoxLayout *>(m_bezel->layout())->insertWidget(0, view, 0, Qt::AlignHCenter);
    // Changing a widget's parent hides it, so it must be shown again before place() measures the
    // layout.
    view->show();
    place();
}

void PZPToastHud::setMinSize(const QSize &size)
{
    m_minSize = size;
    place();
}

void PZPToastHud::setLabelText(const QString &text)
{
    m_label->setText(text);
    // A text HUD keeps its label even when empty, as showTextHudAddedTo() starts without text and
    // the caller fills it in later.
    m_label->setVisible(!text.isEmpty() || m_mode == Mode::Text);
    place();
}

void PZPToastHud::place()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    // The 80 pixels are the bezel's two margins of 20 and at least 20 of free space on each side.
    // In a host 400 wide the label gets at most 320 and the bezel 360; longer text wraps.
    m_label->setMaximumWidth(qMax(0, width() - 80));
    QSize bezel = m_bezel->layout()->sizeHint();
    // A 40 pixel picture with its margins asks for 80, which the minimum raises to 136. In a 400 ×
    // 800 host that bezel lands at (132, 332).
    bezel = bezel.expandedTo(m_minSize);
    m_bezel->resize(bezel);
    m_bezel->move((width() - bezel.width()) / 2, (height() - bezel.height()) / 2);
}

void PZPToastHud::hideAfterDelay(double seconds, bool animated)
{
    // The host may delete the HUD while the delay runs, so the callbacks check this guarded
    // pointer before touching it.
    QPointer<PZPToastHud> self(this);
    auto hideNow = [self] {
        if (!self)
            return;
        if (self->m_turn)
            self->m_turn->stop();
        self->hide();
        // This can run inside the finished signal of the HUD's own fade, so the deletion waits for
        // the event loop.
        self->deleteLater();
    };
    auto hide = [self, animated, hideNow] {
        if (!self)
            return;
        if (animated)
            self->fade(0.0, hideNow);
        else
            hideNow();
    };
    if (seconds <= 0)
        hide();
    else
        PZAnimationClock::after(seconds, this, hide);
}

bool PZPToastHud::isTurning() const { return m_turn && m_turn->state() == QAbstractAnimation::Running; }

bool PZPToastHud::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void PZPToast::configBlackStyleFor(PZPToastHud *hud)
{
    if (!hud)
        return;
    hud->m_bezel->setAttribute(Qt::WA_StyledBackground, true);
    // The selector by object name keeps the background and the rounded corners off the label and
    // picture inside the bezel.
    hud->m_bezel->setStyleSheet(QStringLiteral("#pzp_toastBezel { background: #%1; border-radius: 10px; }").arg(QLatin1String(PZPComponentsStyle::kToastBezel)));
    QFont font = hud->m_label->font();
    font.setPixelSize(16);
    hud->m_label->setFont(font);
    hud->m_label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
}

PZPToastHud *PZPToast::showHudAddedTo(QWidget *view, const QImage &customImage)
{
    if (!view)
        return nullptr;
    auto *hud = new PZPToastHud(view, PZPToastHud::Mode::CustomView);
    hud->setCustomView(new PZPToastCustomImageView(customImage));
    hud->setMinSize({kToastBezelMin, kToastBezelMin});
    configBlackStyleFor(hud);
    hud->raise();
    hud->show();
    return hud;
}

PZPToastHud *PZPToast::showTextHudAddedTo(QWidget *view)
{
    if (!view)
        return nullptr;
    auto *hud = new PZPToastHud(view, PZPToastHud::Mode::Text);
    hud->setLabelText(QString());
    configBlackStyleFor(hud);
    hud->raise();
    hud->show();
    return hud;
}

PZPToastHud *PZPToast::showLoadingHudAddedTo(QWidget *view)
{
    if (!view)
        return nullptr;
    auto *hud = new PZPToastHud(view, PZPToastHud::Mode::CustomView);
    auto *ring = new QLabel();
    ring->setFixedSize(kToastImageSide, kToastImageSide);
    // The picture takes the content colour (white), as a template image does.
    const QPixmap still = QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("toast_loading_white"), ring->size()));
    ring->setPixmap(still);
    hud->setCustomView(ring);
    hud->setMinSize({kToastBezelMin, kToastBezelMin});
    // The HUD owns the animation, which loops without end until hideAfterDelay() stops it.
    hud->m_turn = new QVariantAnimation(hud);
    hud->m_turn->setStartValue(0.0);
    hud->m_turn->setEndValue(360.0);
    hud->m_turn->setDuration(1000);
    hud->m_turn->setLoopCount(-1);
    // A spinner turns at an even speed.
    hud->m_turn->setEasingCurve(QEasingCurve::Linear);
    QObject::connect(hud->m_turn, &QVariantAnimation::valueChanged, ring, [ring, still](const QVariant &angle) {
        // Each frame is turned from the untouched picture, not from the last frame, so smoothing
        // losses do not add up.
        const QPixmap turned = still.transformed(QTransform().rotate(angle.toDouble()), Qt::SmoothTransformation);
        // Turning enlarges the picture's bounding box: 40 × 40 becomes about 57 × 57 at 45°.
        // Cutting the middle out keeps the size constant and the centre in place.
        ring->setPixmap(turned.copy((turned.width() - still.width()) / 2, (turned.height() - still.height()) / 2, still.width(),
                                    still.height()));
    });
    hud->m_turn->start();
    configBlackStyleFor(hud);
    hud->raise();
    hud->show();
    return hud;
}

PZPToastHud *PZPToast::showCustomImage(const QImage &image) { return showHudAddedTo(pzpToastWindow(), image); }

PZPToastHud *PZPToast::showText(const QString &text)
{
    PZPToastHud *hud = showTextHudAddedTo(pzpToastWindow());
    if (!hud)
        return nullptr;
    // The text is set after the styling, so place() measures it in the 16 pixel font.
    hud->setLabelText(text);
    hud->hideAfterDelay(1.5, true);
    return hud;
}

// No delay is set here: the caller keeps the pointer and ends the HUD with hideAfterDelay().
PZPToastHud *PZPToast::showLoading() { return showLoadingHudAddedTo(pzpToastWindow()); }

#include "moc_PZPToast.cpp"
