/*
 * Joins tags and title into one plain text and records their styles as runs over it. build()
 * finishes the string first and then searches it for each part to get the part's range. The order
 * of appending matters: tag runs come first, then the title, then the keyword, and colorAt() and
 * fontSizeAt() let the last matching run win. A label can compare two results with operator==,
 * which looks at every field of every run.
 */
#include "ECTagText.h"

#include "QNHexColor.h"
#include "QNString.h"

namespace {
// A server colour text, or none when it is empty or no colour.
std::optional<QColor> tagTextColour(const QString &hex)
{
    // Tested here so that an empty text gives no colour, and build() falls back to the style's tag
    // colour through value_or().
    if (hex.trimmed().isEmpty())
        return std::nullopt;
    return QNHexColor::colorWithHexString(hex);
}
} // namespace

namespace {
// Exactly equal (QMarginsF's own comparison is fuzzy).
bool tagTextSameInsets(const QMarginsF &a, const QMarginsF &b)
{
    return a.left() == b.left() && a.top() == b.top() && a.right() == b.right() && a.bottom() == b.bottom();
}

bool tagTextSameBorder(const std::optional<ECTagText::Border> &a, const std::optional<ECTagText::Border> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Past the first test both borders are present or both absent, so an absent a means equal and
    // b can be read whenever a can.
    return !a
        || (a->color == b->color && a->lineWidth == b->lineWidth && tagTextSameInsets(a->insets, b->insets)
            && a->cornerRadius == b->cornerRadius);
}
} // namespace

bool ECTagText::operator==(const ECTagText &other) const
{
    // The run counts are compared before the loop, which indexes both lists by the same i.
    if (text != other.text || lineSpacing != other.lineSpacing || runs.size() != other.runs.size())
        return false;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const Run &a = runs.at(i);
        const Run &b = other.runs.at(i);
        if (a.location != b.location || a.length != b.length || a.fontSize != b.fontSize || a.color != b.color
            || !tagTextSameBorder(a.border, b.border))
            return false;
    }
    return true;
}

std::optional<QColor> ECTagText::colorAt(qsizetype index) const
{
    std::optional<QColor> found;
    for (const Run &run : runs) {
        // The range is half open: location 0 with length 3 covers 0, 1 and 2. A run without a
        // colour leaves the earlier find in place.
        if (run.color && index >= run.location && index < run.location + run.length)
            found = run.color;
    }
    return found;
}

std::optional<double> ECTagText::fontSizeAt(qsizetype index) const
{
    std::optional<double> found;
    for (const Run &run : runs) {
        // The keyword run carries no font size, so its characters keep the size of the title run
        // beneath.
        if (run.fontSize && index >= run.location && index < run.location + run.length)
            found = run.fontSize;
    }
    return found;
}

QList<ECTagText::Run> ECTagText::borders() const
{
    QList<Run> list;
    for (const Run &run : runs) {
        if (run.border)
            list.append(run);
    }
    return list;
}

ECTagText ECTagText::build(const QList<Tag> &tags, const QString &rawTitle, const Style &style)
{
    ECTagText result;
    const QString title = QNString::isEmpty(rawTitle) ? QString() : rawTitle;
    if (tags.isEmpty()) {
        result.text = title;
        if (!title.isEmpty())
            result.runs.append({0, title.size(), style.titleFontSize, style.titleColor, std::nullopt});
    } else {
        QString text;
        // Tags are laid out last to first: for tags A, B and title T the text is the leading
        // separator, B, four spaces, A, three spaces, T. The leading separator thus stands before
        // the last tag.
        for (qsizetype i = tags.size() - 1; i >= 0; --i) {
            text += (i == tags.size() - 1 ? style.leadingSeparator : QStringLiteral("    "));
            text += tags.at(i).text;
        }
        text += QStringLiteral("   ") + title;
        result.text = text;
        for (const Tag &tag : tags) {
            // An empty tag has no range to style.
            if (tag.text.isEmpty())
                continue;
            const qsizetype at = text.indexOf(tag.text);
            if (at < 0)
                continue;
            Border border;
            border.color = tagTextColour(tag.borderColor).value_or(style.tagColor);
            border.lineWidth = style.borderWidth;
            border.insets = style.borderInsets;
            border.cornerRadius = 10;
            result.runs.append({at, tag.text.size(), style.tagFontSize, tagTextColour(tag.textColor).value_or(style.tagColor),
                                border});
        }
        if (!title.isEmpty()) {
            // The title was appended above, so the search finds it. When a tag has the same text
            // as the title, the last occurrence is the title itself and the first is the tag.
            const qsizetype at = style.titleAtLastOccurrence ? text.lastIndexOf(title) : text.indexOf(title);
            result.runs.append({at, title.size(), style.titleFontSize, style.titleColor, std::nullopt});
        }
    }
    if (!style.keyWord.isEmpty() && !title.isEmpty() && title.contains(style.keyWord)) {
        // The title stands at the end of the text: its last occurrence, so a tag that repeats
        // the title never takes the highlight.
        const qsizetype titleAt = result.text.lastIndexOf(title);
        // Only the first occurrence inside the title is marked, and case counts. With the title
        // "red tea" at 10 and the keyword "tea", the run starts at 10 + 4 = 14 and has length 3.
        const qsizetype keyAt = title.indexOf(style.keyWord);
        result.runs.append({titleAt + keyAt, style.keyWord.size(), std::nullopt, style.keyWordColor, std::nullopt});
    }
    return result;
}
