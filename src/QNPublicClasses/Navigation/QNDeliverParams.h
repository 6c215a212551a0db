#pragma once
// The delivered parameters every page and view may carry ("qnDeliverParams"): context set
// once at the top of a chain (customer, product instance, ...) that pages further down read.
// A page pushed or presented without parameters of its own gets an independent copy of those
// of the page it is opened from (the navigation stack and the presentation manager do this).
// Kept as a dynamic property of the object, so it lives as long as the object. GUI thread.

#include <QVariantMap>
#include <optional>

class QObject;

class QNDeliverParams
{
public:
    static constexpr const char *kPropertyName = "qnDeliverParams";

    // Absent when never set.
    static std::optional<QVariantMap> qnDeliverParams(const QObject *object);
    // Replaces the dictionary as a whole; std::nullopt removes it.
    static void setQnDeliverParams(QObject *object, const std::optional<QVariantMap> &params);
    // When `to` has no (or an empty) dictionary, it gets a copy of `from`'s; absent stays absent.
    static void handDown(const QObject *from, QObject *to);
};
