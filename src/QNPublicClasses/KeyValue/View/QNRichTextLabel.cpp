/*
 * Shows a cell's value as markup or as escaped plain text and works out how many lines that text
 * takes. Both setters keep the drawn text in m_plain and end in refresh(), which rebuilds the
 * label text and the height limit from the fields. Measuring goes by m_plain through lineCount(),
 * whose results sit in one cache shared by all labels, while visibleText() lays the paragraphs out
 * itself with the same wrap mode.
 */
#include "QNRichTextLabel.h"

#include <QCache>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>

QNRichTextLabel::QNRichTextLabel(QWidget *parent)
    : QNMarkupLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString QNRichTextLabel::colouredMarkup(const QString &colorText, const QString &text)
{
    // Theme colour texts come without "#"; anything that is not a hex colour is left out.
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    const auto match = hex.match(colorText.trimmed());
    if (!match.hasMatch())
        return QNMarkup::escaped(text);
    // Both values go into one arg() call, which fills the markers in a single pass, so a text that
    // itself contains "%1" is left as it is. The capture excludes the "#", so "FF0000" and
    // "#FF0000" both give '#FF0000'.
    return QStringLiteral("<font color='#%1'>%2</font>").arg(match.captured(1), QNMarkup::escaped(text));
}

void QNRichTextLabel::setPlainValue(const QString &text, const QColor &color)
{
    m_isMarkup = false;
    m_markup.clear();
    m_plain = text;
    m_color = color;
    refresh();
}

namespace {
// Line breaks of a value are breaks of its markup too.
QString markupWithBreaks(const QString &markup)
{
    QString out = markup;
    // The pair goes first; with "\n" replaced first, "a\r\nb" would keep a stray "\r" before the
    // break.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("<br/>"));
    out.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return out;
}
} // namespace

void QNRichTextLabel::setMarkupValue(const QString &markup, const QColor &color)
{
    m_isMarkup = true;
    m_markup = markupWithBreaks(markup);
    m_plain = drawnTextOfMarkup(markup);
    m_color = color;
    refresh();
}

QString QNRichTextLabel::drawnTextOfMarkup(const QString &markup)
{
    // Tags dropped, entities read, breaks as line breaks.
    QString plain = QNMarkup::plainText(markupWithBreaks(markup));
    // lineCount() and visibleText() split paragraphs at "\n" only, so the Unicode line and
    // paragraph separators have to become "\n" here.
    plain.replace(QChar(0x2028), QLatin1Char('\n'));
    plain.replace(QChar(0x2029), QLatin1Char('\n'));
    plain.replace(QChar::Nbsp, QLatin1Char(' '));
    return plain;
}

void QNRichTextLabel::setMaximumLines(int lines)
{
    m_maxLines = qMax(0, lines);
    refresh();
}

void QNRichTextLabel::refresh()
{
    m_coloured = m_color.isValid();
    QString body;
    if (m_isMarkup)
        body = m_coloured ? QStringLiteral("<font color='%1'>%2</font>").arg(m_color.name(QColor::HexRgb), m_markup)
                          : m_markup;
    else
        body = m_coloured ? colouredMarkup(m_color.name(QColor::HexRgb), m_plain) : QNMarkup::escaped(m_plain);
    setText(body);
    // Rounded up so that the last line is not cut: 3 lines of 17.2 make 51.6, so the limit is 52.
    if (m_maxLines > 0)
        setMaximumHeight(qCeil(m_maxLines * lineHeight()));
    else
        setMaximumHeight(QWIDGETSIZE_MAX);
}

double QNRichTextLabel::lineHeight() const
{
    return QFontMetricsF(font()).lineSpacing();
}

namespace {
// What a line count depends on.
struct LineCountKey
{
    QString text;
    QFont font;
    double width = 0;
    // A layout of a font alone measures on the primary screen's resolution.
    qreal dpi = 0;
    bool anywhere = false;

    bool operator==(const LineCountKey &other) const
    {
        // Widths are compared exactly, so 100 and 100.5 are separate entries. A field added to the
        // key has to be compared here too, or lines counted under one setting would be returned
        // for another.
        return width == other.width && dpi == other.dpi && anywhere == other.anywhere && text == other.text
            && font == other.font;
    }
};

size_t qHash(const LineCountKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.width, key.dpi, key.anywhere);
}

// Shared by all cells, GUI thread only; bounded, least recently used first out. Rows built again
// on every answer (a page's tabs rebuilt) measure the same values at the same widths.
QCache<LineCountKey, int> &keptLineCounts()
{
    static QCache<LineCountKey, int> kept(2048);
    return kept;
}

// The wrapping the label draws with (QNMarkupLabel): words first, or any character.
QTextOption::WrapMode wrapModeOf(bool anywhere)
{
    return anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

int laidOutLineCount(const QString &text, const QFont &font, double width, bool anywhere)
{
    int count = 0;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(wrapModeOf(anywhere));
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the next createLine(), because it decides where the
            // following line starts. The floor of 1 covers a zero or negative width.
            line.setLineWidth(qMax(1.0, width));
            ++lines;
        }
        layout.endLayout();
        // An empty paragraph still takes a line: "a\n\nb" counts 3.
        count += qMax(1, lines);
    }
    return count;
}
} // namespace

int QNRichTextLabel::lineCount(const QString &text, const QFont &font, double width, bool anywhere)
{
    // Empty text has no lines, though "\n" alone counts 2.
    if (text.isEmpty())
        return 0;
    const QScreen *screen = QGuiApplication::primaryScreen();
    LineCountKey key{text, font, width, screen ? screen->logicalDotsPerInchY() : 0, anywhere};
    if (const int *hit = keptLineCounts().object(key))
        return *hit;
    const int count = laidOutLineCount(text, font, width, anywhere);
    // The cache owns the new int and may drop it, so the local count is what gets returned.
    keptLineCounts().insert(std::move(key), new int(count));
    return count;
}

void QNRichTextLabel::forgetKeptLineCounts() { keptLineCounts().clear(); }

int QNRichTextLabel::lineCountForWidth(double width) const
{
    return lineCount(m_plain, font(), width, wrapAnywhere());
}

double QNRichTextLabel::optimumHeightForWidth(double width) const
{
    return qCeil(lineCountForWidth(width) * lineHeight());
}

QString QNRichTextLabel::visibleText() const
{
    const double width = qMax(1, this->width());
    // The small addend keeps a quotient such as 2.9999999, left by floating-point division, from
    // losing a line; 59 over 20 still gives 2.
    int fitting = int(height() / lineHeight() + 0.001);
    if (m_maxLines > 0)
        fitting = qMin(fitting, m_maxLines);
    QString out;
    const QStringList paragraphs = m_plain.split(QLatin1Char('\n'));
    for (int p = 0; p < paragraphs.size() && fitting > 0; ++p) {
        QTextLayout layout(paragraphs.at(p), font());
        QTextOption option;
        option.setWrapMode(wrapModeOf(wrapAnywhere()));
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QPair<int, int>> spans;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            spans.append({line.textStart(), line.textLength()});
        }
        layout.endLayout();
        // Only paragraph breaks add a "\n"; lines made by wrapping are joined as they stood in the
        // text.
        if (p > 0)
            out += QLatin1Char('\n');
        if (spans.isEmpty()) {
            --fitting;
            continue;
        }
        for (const auto &span : spans) {
            if (fitting <= 0)
                break;
            out += paragraphs.at(p).mid(span.first, span.second);
            --fitting;
        }
    }
    return out;
}

#include "moc_QNRichTextLabel.cpp"
