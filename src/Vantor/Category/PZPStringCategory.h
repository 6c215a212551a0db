#pragma once
// The container's text conversions between bridge calls and answers: a call's JSON text read
// into values, an answer turned into the text the page receives, and that text made into a
// literal of the answering script. Pure functions; any thread.

#include <QString>
#include <QVariant>

namespace PZPStringCategory {

// The object or list that `text` (UTF-8 JSON) holds, as a QVariantMap or QVariantList with every
// null inside replaced by the empty text; anything else (no JSON, a plain value) gives the
// empty text.
QVariant pzp_jsonObject(const QString &text);

// An answer as text: a number as its decimal text (true and false as 1 and 0), a text
// unchanged, a map or list as its compact JSON text; anything else (also none) the empty text.
QString pzp_converStringFromResponse(const QVariant &response);

// The answer text as a script literal: a text that is JSON (an object, a list, a number, a
// quoted text, true, false, null) goes in as that JSON, written anew, so that nothing but data
// reaches the script; any other text goes in as a quoted text; the empty text as undefined.
QString scriptLiteralOf(const QString &answer);

} // namespace PZPStringCategory
