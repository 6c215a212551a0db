/*
 * Turns a left-button release over a pressed, enabled button into one click record for
 * PZAutoTrack. A single filter on the application object sees the events of the widgets, so they
 * need no code of their own. For a tap it walks up the parents for the selector and the page
 * class, then lets the event go on.
 */
#include "PZAutoTrackClicks.h"

#include "PZAnalyticsSDK.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>

namespace {
// Uses the class name where no object name is set: a button named ok in an unnamed QWidget in
// window Main gives Main/QWidget/ok.
QString atcSelector(const QWidget *widget)
{
    QStringList parts;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        parts.prepend(name);
        if (w->isWindow())
            break;
    }
    return parts.join(QLatin1Char('/'));
}

// Empty when neither the widget nor an ancestor is a QNBaseViewController; the property is then
// left out.
QString atcScreenName(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->inherits("QNBaseViewController"))
            return QString::fromLatin1(w->metaObject()->className());
    }
    return {};
}

class AtcWatch : public QObject
{
public:
    using QObject::QObject;
    // Runs before the button handles the release, so isDown() still tells whether it was pressed.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease || !watched->isWidgetType())
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A tap: the button was pressed and is let go over itself.
        if (!button || !button->isEnabled() || !button->isDown() || mouse->button() != Qt::LeftButton
            || !button->rect().contains(mouse->position().toPoint()))
            return false;
        QVariantMap properties{{QStringLiteral("element_type"), QString::fromLatin1(button->metaObject()->className())},
                               {QStringLiteral("element_selector"), atcSelector(button)}};
        if (!button->text().isEmpty())
            properties.insert(QStringLiteral("element_content"), button->text());
        const QString screen = atcScreenName(button);
        if (!screen.isEmpty())
            properties.insert(QStringLiteral("screen_name"), screen);
        PZAutoTrack::trackClick(properties);
        // Not consumed, or the button would never emit its click.
        return false;
    }
};
} // namespace

void PZAutoTrackClicks::install()
{
    // The initializer runs once, so later calls add no second filter; the application object must
    // already exist.
    static AtcWatch *watch = [] {
        auto *made = new AtcWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    Q_UNUSED(watch);
}
