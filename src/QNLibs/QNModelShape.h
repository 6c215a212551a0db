#pragma once
// Whether a server answer can be read as a model at all, by the mapper's own keys and kinds.
// The mapper is lenient: a field of the wrong kind keeps its default. That is right for a stray
// field, but an answer whose record is a text or whose list is a number then maps to an empty
// model, and a page shows nothing without saying why. A page asks here first and reports such an
// answer as a failure.
//
// An answer fits when it is absent or null (nothing to show: the empty state), or an object in
// which every field the model declares is absent, null or of a kind the field takes: a record
// field an object that fits its own model, a list field a list (a non-empty one with at least
// one element of the element's kind, every record element fitting), a text, number or switch
// field a text, number or switch (their leniency stays the mapper's). Keys the model does not
// declare are not looked at. Stateless and thread-safe.

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaObject>

namespace QNModelShape {
bool fits(const QJsonObject &json, const QMetaObject &mo);

template<class T>
bool fits(const QJsonValue &answer)
{
    if (answer.isUndefined() || answer.isNull())
        return true;
    return answer.isObject() && fits(answer.toObject(), T::staticMetaObject);
}
} // namespace QNModelShape
