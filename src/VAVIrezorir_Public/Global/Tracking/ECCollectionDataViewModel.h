#pragma once
// The e-commerce workbenches' tracking vocabulary: a page names the event (page name, element
// id, event type) and adds its own fields; these functions complete it with the fixed fields of
// the e-commerce scheme (and the guide's user id while the user acts as a guide), write it to
// the debug log and hand it to the analytics facade. The caller's dictionary is copied, never
// changed; no parameters at all records nothing. No state; main thread.

#include <QString>
#include <QVariantMap>

#include <optional>

class ECCollectionDataViewModel
{
public:
    using Params = std::optional<QVariantMap>;

    // Page view: "elementid" is "pv"; "eventtype" the caller's, else "view".
    static void dotECommerceTypePvActionWithPagename(const QString &pagename, const Params &dotParam);
    // Tap: "eventtype" is "tap"; an "elementid" inside the parameters wins over the argument.
    static void dotECommerceTypeTapActionWithPagename(const QString &pagename, const QString &elementid,
                                                      const Params &dotParam);
    // The same on the page "workbench" (taps take their element id from the parameters).
    static void dotWorkbenchTypePvActionWithdotParam(const Params &dotParam);
    static void dotWorkbenchTypeTapActionWithdotParam(const Params &dotParam);
    // A workbench page view of the given event type ("signin", "awaken").
    static void dotSigninAndawakenAppAction(const QString &eventtype);
    // The parameters as they are, with no field added.
    static void dotECommerceCollectionDataDotParam(const Params &dotParam);
};
