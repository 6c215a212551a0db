#pragma once
// JSON helpers of the statistics pipeline and the upload form of event records. Stateless; any
// thread. Failures answer an invalid QVariant / empty optional and log when STLLog is on.

#include <QString>
#include <QVariant>
#include <optional>

class PZSOJSONUtil
{
public:
    // Pretty-printed JSON text of a map or list; none for anything else.
    static std::optional<QString> jsonString(const QVariant &object);
    // The parsed object or array; an invalid QVariant when the text is not JSON.
    static QVariant jsonObject(const QString &text);
    // Upload form: a map is flattened (_formatParamsValue), each map inside a list likewise;
    // anything else is returned unchanged.
    static QVariant formatParamsValue(const QVariant &value);
    static QVariantMap _formatParamsValue(const QVariantMap &map);
};
