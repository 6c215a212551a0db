/*
 * Completes tracking events and passes them to ASCollectionData. Page views and taps take the same
 * path: copy the caller's map, set the fixed fields, add the guide's id, then log and send through
 * ecDotSend. The workbench functions only choose the page name and reuse that path, while
 * dotECommerceCollectionDataDotParam goes to the facade directly.
 */
#include "ECCollectionDataViewModel.h"

#include "ASCollectionData.h"
#include "ECGlobalVariable.h"
#include "QNLog.h"
#include "QNString.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kECDotPagename = QStringLiteral("pagename");
const QString kECDotElementid = QStringLiteral("elementid");
const QString kECDotEventtype = QStringLiteral("eventtype");
const QString kECDotWorkbench = QStringLiteral("workbench");

QString ecDotText(const QVariantMap &event)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(event)).toJson(QJsonDocument::Compact));
}

// Runs after the caller's fields are in, so while the user is a guide this id replaces any
// "guiderwid" the caller sent.
void ecDotAddGuide(QVariantMap &event)
{
    const ECGlobalVariable &global = ECGlobalVariable::sharedECGlobalVariable();
    if (global.isGuide())
        event.insert(QStringLiteral("guiderwid"), global.guideWid());
}

// Takes the event by value because the facade is given a pointer to it; a change made through that
// pointer cannot reach the caller's map.
void ecDotSend(const QString &label, QVariantMap event)
{
    QNLog(QStringLiteral("导购2.0 %1 打点传参 %2").arg(label, ecDotText(event)));
    ASCollectionData::sharedASCollectionData()->collectionData(&event);
}
} // namespace

void ECCollectionDataViewModel::dotECommerceTypePvActionWithPagename(const QString &pagename, const Params &dotParam)
{
    if (!dotParam)
        return;
    QVariantMap event = *dotParam;
    // The page name and "pv" overwrite the caller's entries, whereas an event type of the caller's
    // survives unless it is empty.
    event.insert(kECDotPagename, pagename);
    event.insert(kECDotElementid, QStringLiteral("pv"));
    if (QNString::isEmpty(event.value(kECDotEventtype)))
        event.insert(kECDotEventtype, QStringLiteral("view"));
    ecDotAddGuide(event);
    ecDotSend(QStringLiteral("Pv"), std::move(event));
}

void ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(const QString &pagename,
                                                                      const QString &elementid,
                                                                      const Params &dotParam)
{
    if (!dotParam)
        return;
    QVariantMap event = *dotParam;
    event.insert(kECDotPagename, pagename);
    // Here the event type is the fixed field and the element id the open one, the reverse of a
    // page view.
    event.insert(kECDotEventtype, QStringLiteral("tap"));
    if (QNString::isEmpty(event.value(kECDotElementid)))
        event.insert(kECDotElementid, elementid);
    ecDotAddGuide(event);
    ecDotSend(QStringLiteral("Tap"), std::move(event));
}

void ECCollectionDataViewModel::dotWorkbenchTypePvActionWithdotParam(const Params &dotParam)
{
    if (dotParam)
        dotECommerceTypePvActionWithPagename(kECDotWorkbench, dotParam);
}

void ECCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(const Params &dotParam)
{
    if (dotParam)
        dotECommerceTypeTapActionWithPagename(kECDotWorkbench, QStringLiteral(""), dotParam);
}

void ECCollectionDataViewModel::dotSigninAndawakenAppAction(const QString &eventtype)
{
    // The map always fills the optional, so this event is sent on every call.
    dotECommerceTypePvActionWithPagename(kECDotWorkbench, QVariantMap{{kECDotEventtype, eventtype}});
}

void ECCollectionDataViewModel::dotECommerceCollectionDataDotParam(const Params &dotParam)
{
    // Logs before the check, so a call without parameters still leaves a "(null)" line though
    // nothing is sent.
    QNLog(QStringLiteral("导购2.0 Tap 打点传参 %1").arg(dotParam ? ecDotText(*dotParam) : QStringLiteral("(null)")));
    if (!dotParam)
        return;
    QVariantMap event = *dotParam;
    ASCollectionData::sharedASCollectionData()->collectionData(&event);
}
