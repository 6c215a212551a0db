/*
 * Runs the life of an overlay from creation by class name to its deletion. show() attaches it to
 * the key window, lets the subclass build its content once, records it in a shared list and fades
 * it in. dismiss() reuses the same animation in reverse, and its end hides the overlay, takes it
 * off the list, runs the completion and schedules deletion. The m_dismissing flag makes that path
 * one-way: once set, further dismissals are ignored and the overlay no longer counts as presented.
 */
#include "QNMWBPublicPopController.h"
#include "QNRoundedBox.h"

#include "PZAnimationClock.h"
#include "QNClassRegistry.h"
#include "QNCommonTool.h"
#include "QNMWBDataPopController.h"
#include "QNMWBHeaderPopController.h"
#include "QNScreen.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace {
// Holds guarded pointers, so a pop-up destroyed without going through dismiss leaves a null entry,
// which presentedPops skips, instead of a dangling one.
QList<QPointer<QNMWBPublicPopController>> &presented()
{
    static QList<QPointer<QNMWBPublicPopController>> list;
    return list;
}

void registerPopClasses()
{
    // The initialiser of a function-local static runs once, so repeated calls register nothing
    // twice. A new pop-up class needs its own entry here before popWithClassName can create it by
    // name.
    static const bool once = [] {
        auto &registry = QNClassRegistry::instance();
        registry.registerClass(QStringLiteral("QNMWBHeaderPopController"), &QNMWBHeaderPopController::staticMetaObject,
                               [] { return static_cast<QObject *>(new QNMWBHeaderPopController); });
        registry.registerClass(QStringLiteral("QNMWBDataPopController"), &QNMWBDataPopController::staticMetaObject,
                               [] { return static_cast<QObject *>(new QNMWBDataPopController); });
        return true;
    }();
    Q_UNUSED(once);
}
} // namespace

QNMWBPublicPopController::QNMWBPublicPopController(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_popContainer = new QWidget(this);
    m_popContainer->setObjectName(QStringLiteral("popContainer"));
    // The white card, its corners rounded 5 and its content (the rows of a menu) cut to them.
    QNRoundedBox::apply(m_popContainer, {.radius = 5, .fill = QColor(Qt::white), .clip = true});
}

QNMWBPublicPopController *QNMWBPublicPopController::popWithClassName(const QString &className)
{
    registerPopClasses();
    QObject *object = QNClassRegistry::instance().create(className);
    // An object of some other class fails the cast and is deleted here, since the caller only gets
    // null and could not free it.
    auto *pop = qobject_cast<QNMWBPublicPopController *>(object);
    if (!pop)
        delete object;
    return pop;
}

QList<QNMWBPublicPopController *> QNMWBPublicPopController::presentedPops()
{
    QList<QNMWBPublicPopController *> pops;
    for (const auto &pop : presented())
        if (pop && !pop->m_dismissing)
            pops.append(pop);
    return pops;
}

void QNMWBPublicPopController::show()
{
    QWidget *host = QNCommonTool::keyWindow();
    if (host && host != this) {
        // setParent hides a widget, so it has to come before QWidget::show below. The geometry is
        // set ahead of viewDidLoad, so subclasses lay out against the final size.
        setParent(host);
        setGeometry(host->rect());
        host->installEventFilter(this);
    } else {
        setWindowFlag(Qt::FramelessWindowHint);
        resize(QNScreen::mainScreenSize().toSize());
    }
    if (!m_loaded) {
        m_loaded = true;
        viewDidLoad();
    }
    presented().append(this);
    // Made transparent before it becomes visible; otherwise it could flash at full strength before
    // the fade begins.
    setOpacity(0);
    QWidget::show();
    raise();
    if (!m_fade) {
        m_fade = new QVariantAnimation(this);
        m_fade->setDuration(kFadeMs);
        m_fade->setEasingCurve(PZAnimationClock::easeInOut());
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setOpacity(v.toDouble()); });
    }
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->start();
}

void QNMWBPublicPopController::dismiss(std::function<void()> completion)
{
    // A second call is dropped together with its completion, so two quick taps on a menu row
    // report only once.
    if (m_dismissing)
        return;
    m_dismissing = true;
    if (!m_fade) {
        m_fade = new QVariantAnimation(this);
        m_fade->setDuration(kFadeMs);
        m_fade->setEasingCurve(PZAnimationClock::easeInOut());
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setOpacity(v.toDouble()); });
    }
    m_fade->stop();
    // Fading starts from the opacity reached so far: dismissed at 0.4 during the fade-in, it runs
    // from 0.4 to 0 without jumping to 1. A new animation has no current value and starts from 1.
    m_fade->setStartValue(m_fade->currentValue().isValid() ? m_fade->currentValue() : QVariant(1.0));
    m_fade->setEndValue(0.0);
    // Connected only here, after the stop, so the end of the fade-in cannot trigger the teardown.
    // The completion runs while the object still exists but is already off the list. deleteLater
    // is needed because the signal comes from m_fade, a child that an immediate delete would
    // destroy during its own emission.
    connect(m_fade, &QVariantAnimation::finished, this, [this, completion] {
        hide();
        presented().removeAll(this);
        if (completion)
            completion();
        deleteLater();
    });
    m_fade->start();
}

void QNMWBPublicPopController::setOpacity(double value)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(effect);
    }
    effect->setOpacity(value);
}

void QNMWBPublicPopController::mousePressEvent(QMouseEvent *event)
{
    if (!m_popContainer->geometry().contains(event->position().toPoint()))
        dismiss(nullptr);
    // Accepting the press keeps it from travelling on to the page underneath, whether or not it
    // closed the pop-up.
    event->accept();
}

bool QNMWBPublicPopController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void QNMWBPublicPopController::paintEvent(QPaintEvent *)
{
    if (m_backgroundColor.alpha() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
}

#include "moc_QNMWBPublicPopController.cpp"
