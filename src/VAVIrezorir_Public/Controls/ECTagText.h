#pragma once
// The text of a tag label: tags and title as one plain text with style runs over ranges (font
// size, colour, an optional rounded border around the tag's glyphs). Server texts stay plain
// text: nothing in them is read as markup. Built by ECTagText::build; shown by the tag views.
// A value type; any thread.

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QString>

#include <optional>

struct ECTagText
{
    struct Border
    {
        QColor color;
        double lineWidth = 1;
        QMarginsF insets; // top, left, bottom, right as the text kit's insets (negative: outside)
        double cornerRadius = 10;
    };
    struct Run
    {
        qsizetype location = 0;
        qsizetype length = 0;
        std::optional<double> fontSize;
        std::optional<QColor> color;
        std::optional<Border> border;
    };
    // One tag as the views read it.
    struct Tag
    {
        QString text;
        QString textColor;
        QString borderColor;
    };
    // What differs between the two views.
    struct Style
    {
        QString leadingSeparator;
        double tagFontSize = 10;
        QColor tagColor;
        double borderWidth = 0.5;
        QMarginsF borderInsets;
        double titleFontSize = 13;
        QColor titleColor;
        bool titleAtLastOccurrence = true;
        QString keyWord;
        QColor keyWordColor;
    };

    QString text;
    QList<Run> runs;
    double lineSpacing = 2;

    // The same text, runs and spacing, value for value (a label given an equal text keeps what
    // it laid out and drew).
    bool operator==(const ECTagText &other) const;

    // Runs apply in order; a later run wins where they overlap.
    std::optional<QColor> colorAt(qsizetype index) const;
    std::optional<double> fontSizeAt(qsizetype index) const;
    QList<Run> borders() const;

    static ECTagText build(const QList<Tag> &tags, const QString &title, const Style &style);
};
