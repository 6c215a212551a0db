#pragma once
// The one gate for markup a label shows. Text from a server is plain text unless a page shows
// it as markup; then it passes through sanitized(), which keeps only the tags and attributes of
// the page's allow-list, rebuilt in a quoted form with checked values (colours, sizes, faces,
// and inside "style" only the named properties, never a url()). Every other tag, attribute,
// comment or stray bracket is escaped and shows as text, so nothing can name a picture, a
// background, a style sheet or a link. Entities the text already has stay as they are.
// Markup the app composes itself escapes every outside value with escaped() first.
// Stateless; any thread.

#include <QHash>
#include <QSet>
#include <QString>

class QTextDocument;

class QNMarkup
{
public:
    // What a page lets through. Attribute names are the tag's allowed attributes; only "color",
    // "size", "face" and "style" have value checks, any other name is never kept.
    struct Rules
    {
        QHash<QString, QSet<QString>> tags;  // tag → allowed attributes
        QSet<QString> styleProperties;       // allowed inside style="…"
    };

    // font (color, size, face), b, span (style: color, font-size, font-weight), br: the simple
    // colour-and-weight markup of record rows and explanations.
    static Rules simpleRules();
    // simpleRules() plus span styles of family, line breaking and vertical alignment, used by
    // the texts the app composes (coloured figures, highlighted search words).
    static Rules composedRules();

    static QString sanitized(const QString &markup, const Rules &rules = simpleRules());

    // `plain` as markup that shows it literally; line breaks become <br/>.
    static QString escaped(const QString &plain);

    // The visible text of sanitised markup (entities resolved, tags dropped).
    static QString plainText(const QString &markup, const Rules &rules = simpleRules());
};
