/*
 * Rebuilds server text as a small subset of rich text. sanitizedMarkup cuts the input into plain
 * runs and bracketed tags, sends the runs through omtEscapeText and the tags through omtTag, and
 * joins the results in order. omtTag checks attributes with the small value tests and returns
 * empty for a refusal, in which case the tag is escaped and shown as text. No server tag is copied
 * through as it stands: what is kept is written anew.
 */
#include "ECOrderMarkupText.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Plain text with markup characters escaped; entities the server wrote are kept.
QString omtEscapeText(const QString &text)
{
    // Anchored, so only an entity that starts at the very ampersand being looked at counts, and it
    // needs its semicolon: "a & b &lt; c" becomes "a &amp; b &lt; c", while "&copy 1" becomes
    // "&amp;copy 1".
    static const QRegularExpression entity(QStringLiteral("^&(#[0-9]{1,7}|#x[0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            out += QStringLiteral("&gt;");
        else if (c == QLatin1Char('"'))
            out += QStringLiteral("&quot;");
        else if (c == QLatin1Char('&'))
            out += entity.match(QStringView(text).mid(i)).hasMatch() ? QStringLiteral("&") : QStringLiteral("&amp;");
        else
            out += c;
    }
    return out;
}

// A colour: #rgb, #rrggbb or a plain colour word.
bool omtIsColour(const QString &value)
{
    // Three or six hex digits, nothing between: "#ff00" fails. A word is judged by its letters and
    // length only, not by whether such a colour exists.
    static const QRegularExpression colour(QStringLiteral("^(#[0-9A-Fa-f]{3}|#[0-9A-Fa-f]{6}|[A-Za-z]{3,20})$"));
    return colour.match(value).hasMatch();
}

// Serves both font's size attribute and the font-size property: "+1" and "14px" pass, "1.5em" and
// "1000" do not.
bool omtIsSize(const QString &value)
{
    static const QRegularExpression size(QStringLiteral("^[+-]?[0-9]{1,3}(px|pt)?$"));
    return size.match(value).hasMatch();
}

// Names with other letters, such as Chinese font names, fail, and then the whole font tag shows as
// text.
bool omtIsFace(const QString &value)
{
    static const QRegularExpression face(QStringLiteral("^[A-Za-z0-9 ,\\-]{1,60}$"));
    return face.match(value).hasMatch();
}

// "color:#f00; font-weight:bold" with only the three harmless properties, or empty.
QString omtStyle(const QString &value)
{
    // One declaration that is not accepted empties the whole result: "color:red;position:fixed"
    // gives nothing, not "color:red".
    QStringList kept;
    for (const QString &part : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return QString();
        const QString name = part.left(colon).trimmed().toLower();
        const QString v = part.mid(colon + 1).trimmed();
        if (name == QLatin1String("color") && omtIsColour(v))
            kept << QStringLiteral("color:%1").arg(v);
        else if (name == QLatin1String("font-size") && omtIsSize(v))
            kept << QStringLiteral("font-size:%1").arg(v);
        else if (name == QLatin1String("font-weight") && (v == QLatin1String("bold") || v == QLatin1String("normal")))
            kept << QStringLiteral("font-weight:%1").arg(v);
        else
            return QString();
    }
    return kept.join(QLatin1Char(';'));
}

// The tag rebuilt from its allowed parts, or empty when it is not one we keep.
QString omtTag(const QString &tag)
{
    // Each attribute must have a value, and no value may hold an angle bracket, so "<font bold>",
    // "<h1>" and comments all fail here.
    static const QRegularExpression shape(
        QStringLiteral("^<\\s*(/?)\\s*([A-Za-z]+)((?:\\s+[A-Za-z-]+\\s*=\\s*(?:\"[^\"<>]*\"|'[^'<>]*'|[^\\s\"'<>=]+))*)\\s*(/?)\\s*>$"));
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z-]+)\\s*=\\s*(?:\"([^\"<>]*)\"|'([^'<>]*)'|([^\\s\"'<>=]+))"));
    const QRegularExpressionMatch m = shape.match(tag);
    if (!m.hasMatch())
        return QString();
    const bool closing = !m.captured(1).isEmpty();
    const QString name = m.captured(2).toLower();
    const QString attributes = m.captured(3);
    // Attributes on a br are dropped rather than refused: "<br clear=all>" becomes "<br/>".
    if (name == QLatin1String("br"))
        return closing ? QString() : QStringLiteral("<br/>");
    if (name != QLatin1String("font") && name != QLatin1String("b") && name != QLatin1String("span"))
        return QString();
    if (closing)
        return attributes.trimmed().isEmpty() ? QStringLiteral("</%1>").arg(name) : QString();
    QString rebuilt = QStringLiteral("<") + name;
    auto it = attribute.globalMatch(attributes);
    while (it.hasNext()) {
        const QRegularExpressionMatch a = it.next();
        const QString key = a.captured(1).toLower();
        // Just one of the three groups takes part in a match (double-quoted, single-quoted or
        // bare); the others are empty, so joining them yields the value.
        const QString value = a.captured(2) + a.captured(3) + a.captured(4);
        bool ok = false;
        QString kept = value;
        if (name == QLatin1String("font") && key == QLatin1String("color"))
            ok = omtIsColour(value);
        else if (name == QLatin1String("font") && key == QLatin1String("size"))
            ok = omtIsSize(value);
        else if (name == QLatin1String("font") && key == QLatin1String("face"))
            ok = omtIsFace(value);
        else if (name == QLatin1String("span") && key == QLatin1String("style"))
            ok = !(kept = omtStyle(value)).isEmpty();
        // A single refused attribute refuses the tag: "<b class=x>" is shown as text, while "<font
        // color='#F00'>" comes out as "<font color="#F00">".
        if (!ok)
            return QString();
        // None of the accepted value forms allows a double quote, so the value can't end its own
        // quoting. Keep that true when widening a test.
        rebuilt += QStringLiteral(" %1=\"%2\"").arg(key, kept);
    }
    return rebuilt + QStringLiteral(">");
}

} // namespace

QString ECOrderMarkupText::sanitizedMarkup(const QString &serverText)
{
    QString out;
    qsizetype i = 0;
    while (i < serverText.size()) {
        const qsizetype open = serverText.indexOf(QLatin1Char('<'), i);
        if (open < 0) {
            out += omtEscapeText(serverText.mid(i));
            break;
        }
        out += omtEscapeText(serverText.mid(i, open - i));
        const qsizetype close = serverText.indexOf(QLatin1Char('>'), open + 1);
        const qsizetype nextOpen = serverText.indexOf(QLatin1Char('<'), open + 1);
        // With "1<2<b>x" the first bracket is at 1, the next at 3 and the first close at 5, so the
        // one at 1 opens nothing. It is escaped and the scan resumes at 2, where "<b>" is then
        // found whole.
        if (close < 0 || (nextOpen >= 0 && nextOpen < close)) {
            // A bracket that opens no tag.
            out += QStringLiteral("&lt;");
            i = open + 1;
            continue;
        }
        const QString tag = serverText.mid(open, close - open + 1);
        const QString kept = omtTag(tag);
        out += kept.isEmpty() ? omtEscapeText(tag) : kept;
        i = close + 1;
    }
    return out;
}
