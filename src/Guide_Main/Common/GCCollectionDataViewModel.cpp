/*
 * Builds analytics events as variant maps and passes them to the shared collection object. The
 * page-view and tap entry points copy the caller's map, fill in their keys, then run the copy
 * through gcCollectionAddGuider and gcCollectionReport; the workbench and sign-in calls only
 * delegate to them. dotECommerceCollectionDataDotParam goes straight to the report step, so its
 * map gets no keys added here.
 */
#include "GCCollectionDataViewModel.h"

#include "ASCollectionData.h"
#include "Guide_CommonGlobalVariable.h"
#include "QNLog.h"
#include "QNString.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
GCCollectionDataViewModel::Observer &gcCollectionObserver()
{
    static GCCollectionDataViewModel::Observer observer;
    return observer;
}

void gcCollectionReport(QVariantMap event)
{
    QNLog(QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(event)).toJson(QJsonDocument::Compact)));
    if (gcCollectionObserver())
        gcCollectionObserver()(event);
    // The pointer is to this function's own by-value copy, so a change made through it can't reach
    // the caller's map, the log line or what the observer saw.
    ASCollectionData::sharedASCollectionData()->collectionData(&event);
}

void gcCollectionAddGuider(QVariantMap &event)
{
    const auto &global = Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable();
    // Replaces a guiderwid the caller supplied, but only while isGuide is set.
    if (global.isGuide)
        event.insert(QStringLiteral("guiderwid"), global.guideWid);
}
} // namespace

void GCCollectionDataViewModel::dotECommerceTypePvActionWithPagename(const QString &pagename,
                                                                     const std::optional<QVariantMap> &dotParam)
{
    if (!dotParam)
        return;
    QVariantMap event = *dotParam;
    event.insert(QStringLiteral("pagename"), pagename);
    event.insert(QStringLiteral("elementid"), QStringLiteral("pv"));
    // Unlike pagename and elementid, which overwrite the caller's, a non-empty eventtype stays.
    // dotSigninAndawakenAppAction depends on this to send its own type with elementid "pv".
    if (QNString::isEmpty(event.value(QStringLiteral("eventtype"))))
        event.insert(QStringLiteral("eventtype"), QStringLiteral("view"));
    gcCollectionAddGuider(event);
    gcCollectionReport(event);
}

void GCCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(const QString &pagename,
                                                                      const QString &elementid,
                                                                      const std::optional<QVariantMap> &dotParam)
{
    if (!dotParam)
        return;
    QVariantMap event = *dotParam;
    event.insert(QStringLiteral("pagename"), pagename);
    event.insert(QStringLiteral("eventtype"), QStringLiteral("tap"));
    // The reverse of a page view: eventtype is forced to "tap" above, and the argument only fills
    // an empty elementid.
    if (QNString::isEmpty(event.value(QStringLiteral("elementid"))))
        event.insert(QStringLiteral("elementid"), elementid);
    gcCollectionAddGuider(event);
    gcCollectionReport(event);
}

void GCCollectionDataViewModel::dotSigninAndawakenAppAction(const std::optional<QString> &eventType)
{
    if (!eventType)
        return;
    dotWorkbenchTypePvActionWithdotParam(QVariantMap{{QStringLiteral("eventtype"), *eventType}});
}

void GCCollectionDataViewModel::dotWorkbenchTypePvActionWithdotParam(const std::optional<QVariantMap> &dotParam)
{
    dotECommerceTypePvActionWithPagename(QStringLiteral("workbench"), dotParam);
}

void GCCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(const std::optional<QVariantMap> &dotParam)
{
    // The empty id is only the fallback, so a map without elementid is reported with an empty one.
    dotECommerceTypeTapActionWithPagename(QStringLiteral("workbench"), QString(QLatin1String("")), dotParam);
}

void GCCollectionDataViewModel::dotECommerceCollectionDataDotParam(const std::optional<QVariantMap> &dotParam)
{
    if (!dotParam)
        return;
    gcCollectionReport(*dotParam);
}

void GCCollectionDataViewModel::setObserverForTesting(Observer observer)
{
    gcCollectionObserver() = std::move(observer);
}
