/*
 * Filters markup in one left-to-right pass: text between brackets is escaped, and each bracketed
 * piece is either rebuilt from checked parts or escaped whole. The tag builder and the style
 * builder report refusal as an empty string, which the main loop turns into visible text. Value
 * checks work on the form of a value only, so an unknown colour word still passes. A stack local
 * to each call pairs closing tags with the ones kept open. The plain-text reading runs the same
 * filter before it parses anything.
 */
#include "QNMarkup.h"

#include "QNSafeTextDocument.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Plain text with markup characters escaped; entities the text already has are kept.
QString qnmEscapeText(QStringView text)
{
    // Anchored at the start because it is tried on the rest of the text from each ampersand.
    // "&amp;" passes through unchanged, while "a & b" becomes "a &amp; b" and "&copy" without its
    // semicolon becomes "&amp;copy".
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
            out += entity.match(text.mid(i)).hasMatch() ? QStringLiteral("&") : QStringLiteral("&amp;");
        else
            out += c;
    }
    return out;
}

// A colour: #rgb, #rrggbb, #aarrggbb or a plain colour word.
bool qnmIsColour(const QString &value)
{
    static const QRegularExpression colour(
        QStringLiteral("^(#[0-9A-Fa-f]{3}|#[0-9A-Fa-f]{6}|#[0-9A-Fa-f]{8}|[A-Za-z]{3,20})$"));
    return colour.match(value).hasMatch();
}

// Serves both the "size" attribute and the "font-size" property, hence the optional sign and unit:
// "+1", "14px" and "10.5pt" pass, "1000px" and "2em" do not.
bool qnmIsSize(const QString &value)
{
    static const QRegularExpression size(QStringLiteral("^[+-]?[0-9]{1,3}(\\.[0-9]{1,2})?(px|pt)?$"));
    return size.match(value).hasMatch();
}

// A font family, optionally in single quotes; no characters that could end the attribute or
// start a function.
bool qnmIsFace(const QString &value)
{
    static const QRegularExpression face(QStringLiteral("^'?[A-Za-z0-9 ,_\\-]{1,60}'?$"));
    return face.match(value).hasMatch();
}

// A property needs a branch here as well as an entry in the rules' styleProperties; with only the
// entry it ends at the final false and the whole tag is refused.
bool qnmStyleValueOk(const QString &name, const QString &v)
{
    if (name == QLatin1String("color"))
        return qnmIsColour(v);
    if (name == QLatin1String("font-size"))
        return qnmIsSize(v);
    if (name == QLatin1String("font-weight")) {
        static const QRegularExpression weight(QStringLiteral("^(bold|normal|[1-9]00)$"));
        return weight.match(v).hasMatch();
    }
    if (name == QLatin1String("font-family"))
        return qnmIsFace(v);
    if (name == QLatin1String("white-space")) {
        static const QRegularExpression space(QStringLiteral("^(normal|pre|pre-wrap|nowrap)$"));
        return space.match(v).hasMatch();
    }
    if (name == QLatin1String("vertical-align")) {
        static const QRegularExpression align(QStringLiteral("^(baseline|middle|top|bottom|sub|super)$"));
        return align.match(v).hasMatch();
    }
    if (name == QLatin1String("line-height")) {
        static const QRegularExpression height(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{1,2})?(px|%)?$"));
        return height.match(v).hasMatch();
    }
    return false;
}

// "color:#f00; font-weight:bold" with only allowed properties and values, or empty when any
// part is not allowed (the whole tag is then shown as text).
QString qnmStyle(const QString &value, const QSet<QString> &allowed)
{
    QStringList kept;
    for (const QString &raw : value.split(QLatin1Char(';'))) {
        const QString part = raw.trimmed();
        // Empty pieces come from a trailing or doubled semicolon and are harmless. A value of
        // nothing but semicolons leaves the list empty, so the result is empty and the caller
        // refuses the tag.
        if (part.isEmpty())
            continue;
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return QString();
        const QString name = part.left(colon).trimmed().toLower();
        const QString v = part.mid(colon + 1).trimmed();
        if (!allowed.contains(name) || !qnmStyleValueOk(name, v))
            return QString();
        kept << QStringLiteral("%1:%2").arg(name, v);
    }
    return kept.join(QLatin1Char(';'));
}

// "style" is not handled here: qnmTag sends it to qnmStyle first.
bool qnmAttributeOk(const QString &key, const QString &value)
{
    if (key == QLatin1String("color"))
        return qnmIsColour(value);
    if (key == QLatin1String("size"))
        return qnmIsSize(value);
    if (key == QLatin1String("face"))
        return qnmIsFace(value);
    return false;
}

// The tag rebuilt from its allowed parts, or empty when it is not one the rules keep.
QString qnmTag(const QString &tag, const QNMarkup::Rules &rules)
{
    // Captures the closing slash, the name, the attribute text and a trailing slash. Names are
    // letters only and every attribute needs a value, so a comment, "<h1>" or "<font color>" fails
    // to match.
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
    const auto allowed = rules.tags.constFind(name);
    if (allowed == rules.tags.cend())
        return QString();
    // Attributes on a line break are dropped rather than checked, so "<br clear=all>" becomes
    // "<br/>".
    if (name == QLatin1String("br"))
        return closing ? QString() : QStringLiteral("<br/>");
    if (closing)
        return attributes.trimmed().isEmpty() ? QStringLiteral("</%1>").arg(name) : QString();
    QString rebuilt = QStringLiteral("<") + name;
    auto it = attribute.globalMatch(attributes);
    while (it.hasNext()) {
        const QRegularExpressionMatch a = it.next();
        const QString key = a.captured(1).toLower();
        // Just one of the three quoting forms matches, and the other two captures are empty, so
        // joining them gives the value.
        const QString value = a.captured(2) + a.captured(3) + a.captured(4);
        // One attribute outside the list refuses the whole tag; it is not dropped on its own.
        if (!allowed->contains(key))
            return QString();
        QString kept = value;
        if (key == QLatin1String("style")) {
            kept = qnmStyle(value, rules.styleProperties);
            if (kept.isEmpty())
                return QString();
        } else if (!qnmAttributeOk(key, value)) {
            return QString();
        }
        // The value checks let no double quote through, so the value cannot end the attribute
        // early; single quotes around a font family stay inside it.
        rebuilt += QStringLiteral(" %1=\"%2\"").arg(key, kept);
    }
    return rebuilt + QStringLiteral(">");
}

} // namespace

QNMarkup::Rules QNMarkup::simpleRules()
{
    Rules rules;
    rules.tags.insert(QStringLiteral("font"), {QStringLiteral("color"), QStringLiteral("size"), QStringLiteral("face")});
    // An empty set admits the bare tag only: "<b>" is kept, "<b style=...>" is refused.
    rules.tags.insert(QStringLiteral("b"), {});
    rules.tags.insert(QStringLiteral("span"), {QStringLiteral("style")});
    rules.tags.insert(QStringLiteral("br"), {});
    rules.styleProperties = {QStringLiteral("color"), QStringLiteral("font-size"), QStringLiteral("font-weight")};
    return rules;
}

QNMarkup::Rules QNMarkup::composedRules()
{
    Rules rules = simpleRules();
    rules.tags.insert(QStringLiteral("div"), {QStringLiteral("style")});
    // Style properties are shared by all tags that take "style", so these apply to span as well as
    // div.
    rules.styleProperties += {QStringLiteral("font-family"), QStringLiteral("white-space"),
                              QStringLiteral("vertical-align"), QStringLiteral("line-height")};
    return rules;
}

QString QNMarkup::sanitized(const QString &markup, const Rules &rules)
{
    QString out;
    QStringList openTags;
    qsizetype i = 0;
    while (i < markup.size()) {
        const qsizetype open = markup.indexOf(QLatin1Char('<'), i);
        if (open < 0) {
            out += qnmEscapeText(QStringView(markup).mid(i));
            break;
        }
        out += qnmEscapeText(QStringView(markup).mid(i, open - i));
        const qsizetype close = markup.indexOf(QLatin1Char('>'), open + 1);
        const qsizetype nextOpen = markup.indexOf(QLatin1Char('<'), open + 1);
        // Only the bracket itself is consumed, so a later tag gets its own turn: in "1 < 2
        // <b>x</b>" the first bracket is escaped and "<b>" is still kept.
        if (close < 0 || (nextOpen >= 0 && nextOpen < close)) {
            // A bracket that opens no tag.
            out += QStringLiteral("&lt;");
            i = open + 1;
            continue;
        }
        const QString tag = markup.mid(open, close - open + 1);
        QString kept = qnmTag(tag, rules);
        if (kept.startsWith(QStringLiteral("</"))) {
            // A closing tag counts only for the tag kept open last; one whose opening tag was
            // shown as text is shown as text too.
            const QString name = kept.mid(2, kept.size() - 3);
            if (!openTags.isEmpty() && openTags.last() == name)
                openTags.removeLast();
            else
                kept.clear();
        } else if (!kept.isEmpty() && !kept.startsWith(QStringLiteral("<br"))) {
            // The name is cut from the rebuilt tag, already in lower case, so "<B>" pairs with
            // "</b>". Line breaks stay off the stack because they have no closing tag; the "<br"
            // test would also skip any other allowed tag whose name starts with "br".
            openTags << QStringView(kept).mid(1).split(QLatin1Char(' ')).first().toString().remove(QLatin1Char('>'));
        }
        out += kept.isEmpty() ? qnmEscapeText(tag) : kept;
        i = close + 1;
    }
    return out;
}

QString QNMarkup::escaped(const QString &plain)
{
    // Every ampersand is escaped here, unlike in sanitized(), so a literal "&lt;" still reads as
    // "&lt;" on screen. Line breaks are replaced afterwards, or their own brackets would be
    // escaped too.
    QString html = plain.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return html;
}

QString QNMarkup::plainText(const QString &markup, const Rules &rules)
{
    QNSafeTextDocument document;
    // Refused tags were escaped, so they come back as visible characters: with the simple rules
    // "<i>a</i>" returns unchanged. The result can hold real brackets and must be escaped before
    // it is used as markup again.
    document.setHtml(sanitized(markup, rules));
    return document.toPlainText();
}
