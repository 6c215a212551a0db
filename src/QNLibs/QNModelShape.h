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

//
// A page's load asks `readable` instead: its answer must hold a record (no "data" is nothing the
// page can show), fit the model, and carry what the page cannot show without (`Needs`). An
// answer that is not readable is told with the page's "…数据有误" message and shown as nothing:
// no default figure, no empty form, no empty state.

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaObject>
#include <QStringList>

namespace QNModelShape {
bool fits(const QJsonObject &json, const QMetaObject &mo);

// What a page reads beyond the model's kinds. A path names answer keys: "a.b" walks into a
// record, and a path through a list applies to each of its record elements ("pageList.orderNo").
// A path through a list or record that is absent or null reaches nothing and is met (no rows, no
// record: the model's default); name the list or record itself ("pageList") where the page
// cannot show without it. So a page's needs name only what it cannot show without: a field its
// model maps with a default (an empty text, a 0, a missing optional list or record) is no need.
struct Needs
{
    QStringList present; // there and not null
    QStringList numbers; // where there, a number or the text of a plain decimal ("12", "-9.90")
    QStringList plain; // where there, a text with no markup in it (a form's values, saved back as they are)
};
bool meets(const QJsonObject &json, const Needs &needs);

template<class T>
bool readable(const QJsonValue &answer, const Needs &needs = {})
{
    return answer.isObject() && fits(answer.toObject(), T::staticMetaObject) && meets(answer.toObject(), needs);
}

template<class T>
bool fits(const QJsonValue &answer)
{
    if (answer.isUndefined() || answer.isNull())
        return true;
    return answer.isObject() && fits(answer.toObject(), T::staticMetaObject);
}

// The same for a page of rows under `rowsKey` whose record has no model of its own: the rows a
// list, each an object that fits `Row`.
bool rowsFit(const QJsonValue &rows, const QMetaObject &mo);
template<class Row>
bool readableRows(const QJsonValue &answer, const QString &rowsKey, const Needs &needs = {})
{
    return answer.isObject() && rowsFit(answer.toObject().value(rowsKey), Row::staticMetaObject)
           && meets(answer.toObject(), needs);
}

// An optional list of rows of `mo`: absent or null (no rows, the mapper's default), or rows that
// fit as rowsFit says.
bool optionalRowsFit(const QJsonValue &rows, const QMetaObject &mo);
// A looser optional list: absent or null, or a list whose record elements each fit `mo` and meet
// `needs`; elements that are no record are passed over, as the mapper passes them over.
bool optionalRecordsFit(const QJsonValue &rows, const QMetaObject &mo, const Needs &needs = {});
template<class Row>
bool optionalRecordsFit(const QJsonValue &rows, const Needs &needs = {})
{
    return optionalRecordsFit(rows, Row::staticMetaObject, needs);
}

// The same for an answer that is itself the list of rows, `needs` read on each row.
bool rowsMeet(const QJsonValue &rows, const Needs &needs);
template<class Row>
bool readableList(const QJsonValue &answer, const Needs &needs = {})
{
    return rowsFit(answer, Row::staticMetaObject) && rowsMeet(answer, needs);
}
} // namespace QNModelShape
