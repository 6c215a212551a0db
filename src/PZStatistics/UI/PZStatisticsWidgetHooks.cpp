/*
 * Watches the application's events through one filter and turns page shows, page hides and button
 * releases into calls on the analytics objects. A show stamps the time on the page itself, and the
 * hide that follows reads and clears that stamp to get the seconds spent there. A release on a
 * button is reported with the page it belongs to, once to the collection tables and once to the
 * tracking SDK if there is one. Events are only observed and go on to their receivers.
 */
#include "PZStatisticsWidgetHooks.h"

#include "ASCollectionData.h"
#include "ASCommonTool.h"
#include "PZAutoTrackAnalyticsSDK.h"
#include "QNClock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {
constexpr char kShownAtProperty[] = "_pzStatisticsShownAt";

QVariantMap screenProperties(QWidget *page)
{
    const QString name = QString::fromLatin1(page->metaObject()->className());
    return {{QStringLiteral("$screen_name"), name}, {QStringLiteral("$title"), page->windowTitle()}, {QStringLiteral("$url"), name}};
}
} // namespace

void PZStatisticsWidgetHooks::install()
{
    static bool installed = false;
    // qApp is null until the application object exists. The flag is set only after this test, so a
    // call made too early can be repeated later.
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new PZStatisticsWidgetHooks(qApp));
}

bool PZStatisticsWidgetHooks::isPage(const QObject *object)
{
    // Climbs the superclasses and compares names, so pages derived at any depth match without
    // including the page class here.
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), "QNBaseViewController") == 0)
            return true;
    }
    return false;
}

bool PZStatisticsWidgetHooks::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The filter sees every event, so the cheap type test comes before the climb through the class
    // names.
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() && isPage(watched)) {
        auto *page = static_cast<QWidget *>(watched);
        PZAutoTrackAnalyticsSDK *sdk = PZAutoTrackAnalyticsSDK::sharedInstance();
        const QString className = QString::fromLatin1(page->metaObject()->className());
        if (type == QEvent::Show) {
            page->setProperty(kShownAtProperty, QNClock::nowMs());
            ASCollectionData::sharedASCollectionData()->pageWillAppear(className, page->property("tag").toLongLong());
            if (sdk)
                sdk->trackViewScreen(className, page->windowTitle(), className);
        } else if (sdk && page->property(kShownAtProperty).isValid()) {
            // Milliseconds to seconds: shown at 10000 and hidden at 12500 gives 2.5.
            const double seconds = double(QNClock::nowMs() - page->property(kShownAtProperty).toLongLong()) / 1000.0;
            // An invalid QVariant removes the property, so a second hide without a show in between
            // reports nothing.
            page->setProperty(kShownAtProperty, QVariant());
            sdk->trackPageLeave(screenProperties(page), seconds);
        }
    } else if (type == QEvent::MouseButtonRelease) {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A press dragged off the button and released outside its rectangle is not reported. The
        // filter runs before the button handles the release, so the enabled state and the page are
        // those from before the click takes effect.
        if (button && button->isEnabled() && button->rect().contains(mouse->position().toPoint())) {
            // The table is keyed by the page on screen; a button outside the window's page
            // stack (a dialog, a detached view) falls back to the page that holds it.
            QWidget *page = ASCommonTool::getCurrentVC();
            if (!page || !isPage(page))
                page = ASCommonTool::viewController(button);
            const QString pageName = page ? QString::fromLatin1(page->metaObject()->className()) : QString();
            QString action = button->property("action").toString();
            if (action.isEmpty())
                action = button->objectName();
            ASCollectionData::sharedASCollectionData()->buttonDidSendAction(pageName, action,
                                                                            button->property("tag").toLongLong());
            if (PZAutoTrackAnalyticsSDK *sdk = PZAutoTrackAnalyticsSDK::sharedInstance()) {
                QVariantMap properties{{QStringLiteral("$element_id"), button->objectName()},
                                       {QStringLiteral("$element_type"), QString::fromLatin1(button->metaObject()->className())},
                                       {QStringLiteral("$element_content"), button->text()}};
                if (page)
                    properties.insert(screenProperties(page));
                // screenProperties() also brings "$url"; a click is sent with the page's name and
                // title only.
                properties.remove(QStringLiteral("$url"));
                sdk->trackClick(properties);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_PZStatisticsWidgetHooks.cpp"
