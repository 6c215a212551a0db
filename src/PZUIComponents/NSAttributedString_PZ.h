#pragma once
// Styled text of the component library: the brand font of a design size with line spacing,
// equal side insets and an alignment, over the whole string. The result is plain data that a
// text document (or a rich label) applies. Values only; GUI thread (fonts).

#include "UIFont_PZ.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QTextDocument;

struct PZParagraphStyle
{
    double lineSpacing = 0;
    double headIndent = 0;
    double firstLineHeadIndent = 0;
    // Negative: measured from the trailing edge inwards.
    double tailIndent = 0;
    double maximumLineHeight = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct PZAttributedString
{
    QString string;
    QFont font;
    QColor foregroundColor;
    QColor backgroundColor; // transparent
    PZParagraphStyle paragraphStyle;

    // Replaces the document's content with the string in these attributes: the indents become
    // the block's left and right margins, the line spacing is added below each line.
    void applyTo(QTextDocument *document) const;
};

class NSAttributedString_PZ
{
public:
    // An absent colour is black.
    static PZAttributedString string(const QString &string, const std::optional<QColor> &textColor,
                                     PZFontSize fontType, double lineSpacing, double space, Qt::Alignment alignment);
};
