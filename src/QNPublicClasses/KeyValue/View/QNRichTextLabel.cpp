#include "QNRichTextLabel.h"

#include <QRegularExpression>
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
    return QStringLiteral("<font color='#%1'>%2</font>").arg(match.captured(1), QNMarkup::escaped(text));
}

void QNRichTextLabel::setPlainValue(const QString &text, const QColor &color)
{
    m_plain = text;
    m_color = color;
    refresh();
}

void QNRichTextLabel::setMaximumLines(int lines)
{
    m_maxLines = qMax(0, lines);
    refresh();
}

void QNRichTextLabel::refresh()
{
    m_coloured = m_color.isValid();
    QString body = m_coloured ? colouredMarkup(m_color.name(QColor::HexRgb), m_plain) : QNMarkup::escaped(m_plain);
    setText(body);
    if (m_maxLines > 0)
        setMaximumHeight(qCeil(m_maxLines * lineHeight()));
    else
        setMaximumHeight(QWIDGETSIZE_MAX);
}

double QNRichTextLabel::lineHeight() const
{
    return QFontMetricsF(font()).lineSpacing();
}

int QNRichTextLabel::lineCount(const QString &text, const QFont &font, double width)
{
    if (text.isEmpty())
        return 0;
    int count = 0;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(qMax(1.0, width));
            ++lines;
        }
        layout.endLayout();
        count += qMax(1, lines);
    }
    return count;
}

int QNRichTextLabel::lineCountForWidth(double width) const
{
    return lineCount(m_plain, font(), width);
}

double QNRichTextLabel::optimumHeightForWidth(double width) const
{
    return qCeil(lineCountForWidth(width) * lineHeight());
}

QString QNRichTextLabel::visibleText() const
{
    const double width = qMax(1, this->width());
    int fitting = int(height() / lineHeight() + 0.001);
    if (m_maxLines > 0)
        fitting = qMin(fitting, m_maxLines);
    QString out;
    const QStringList paragraphs = m_plain.split(QLatin1Char('\n'));
    for (int p = 0; p < paragraphs.size() && fitting > 0; ++p) {
        QTextLayout layout(paragraphs.at(p), font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QPair<int, int>> spans;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            spans.append({line.textStart(), line.textLength()});
        }
        layout.endLayout();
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
