/*
 * Works in two stages: string gathers the style as plain values, and applyTo later translates them
 * into Qt's block and character formats. The first stage touches no document, so one result can be
 * applied to several documents, each time replacing what the document held.
 */
#include "NSAttributedString_PZ.h"

#include <QFontMetricsF>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

PZAttributedString NSAttributedString_PZ::string(const QString &string, const std::optional<QColor> &textColor,
                                                 PZFontSize fontType, double lineSpacing, double space,
                                                 Qt::Alignment alignment)
{
    PZAttributedString out;
    out.string = string;
    out.font = UIFont_PZ::barndFont(fontType);
    out.foregroundColor = textColor.value_or(QColor(Qt::black));
    out.backgroundColor = QColor(Qt::transparent);
    const QFontMetricsF metrics(out.font);
    out.paragraphStyle.lineSpacing = lineSpacing;
    out.paragraphStyle.headIndent = space;
    out.paragraphStyle.firstLineHeadIndent = space;
    // Kept negative here and negated back in applyTo: a space of 12 is stored as -12 and becomes a
    // right margin of 12.
    out.paragraphStyle.tailIndent = -space;
    // The line height without the font's leading keeps the spacing exactly as asked.
    out.paragraphStyle.maximumLineHeight = metrics.lineSpacing() - metrics.leading();
    out.paragraphStyle.alignment = alignment;
    return out;
}

void PZAttributedString::applyTo(QTextDocument *document) const
{
    if (!document)
        return;
    document->clear();
    // A text document has a margin of its own by default, which would add to the insets on every
    // side.
    document->setDocumentMargin(0);
    QTextCursor cursor(document);
    QTextBlockFormat block;
    block.setLeftMargin(paragraphStyle.headIndent);
    // Qt counts the text indent from the left margin, whereas firstLineHeadIndent counts from the
    // edge. With both indents at 12 the difference is 0 and the first line starts flush with the
    // rest.
    block.setTextIndent(paragraphStyle.firstLineHeadIndent - paragraphStyle.headIndent);
    block.setRightMargin(-paragraphStyle.tailIndent);
    block.setAlignment(paragraphStyle.alignment);
    block.setLineHeight(paragraphStyle.lineSpacing, QTextBlockFormat::LineDistanceHeight);
    cursor.setBlockFormat(block);
    QTextCharFormat chars;
    chars.setFont(font);
    chars.setForeground(foregroundColor);
    chars.setBackground(backgroundColor);
    cursor.insertText(string, chars);
    // Every paragraph of the string gets the same style.
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(block);
}
