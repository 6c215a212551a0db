#include "ECOrderListCustomView.h"

#include "ECVerificationOrderStyle.h"

#include <QFontMetrics>
#include <QLabel>

ECOrderListCustomView::ECOrderListCustomView(const QString &title, QWidget *parent) : QWidget(parent)
{
    namespace S = ECVerificationOrderStyle;
    m_titleLabel = new QLabel(title, this);
    m_contentLabel = new QLabel(this);
    for (QLabel *label : {m_titleLabel, m_contentLabel}) {
        label->setTextFormat(Qt::PlainText); // server texts, never markup
        label->setFont(S::systemFont(12));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    S::setTextColor(m_titleLabel, S::hex(S::kRowTitleHex));
    S::setTextColor(m_contentLabel, S::hex(S::kTextHex));
}

void ECOrderListCustomView::setContent(const QString &content)
{
    m_content = content;
    showContent();
}

void ECOrderListCustomView::setMaximumLines(int lines)
{
    m_maxLines = qBound(1, lines, 2);
    m_contentLabel->setAlignment(Qt::AlignLeft | (m_maxLines > 1 ? Qt::AlignTop : Qt::AlignVCenter));
    showContent();
}

void ECOrderListCustomView::setSecondLineExtra(int extra)
{
    m_secondLineExtra = qMax(0, extra);
}

int ECOrderListCustomView::contentRoom(int rowWidth) const
{
    namespace S = ECVerificationOrderStyle;
    return qMax(0, rowWidth - int(S::kRowTitleWidth) - int(S::kRowContentLess));
}

int ECOrderListCustomView::linesFor(int rowWidth) const
{
    if (m_maxLines < 2 || m_content.isEmpty())
        return 1;
    return m_contentLabel->fontMetrics().horizontalAdvance(m_content) <= contentRoom(rowWidth) ? 1 : 2;
}

namespace {
// `text` in two lines of at most `room`: broken after the last separator ("-", "至", "~", a
// space) that still fits, else where the room ends; the second line ends in an ellipsis when
// even it is too long.
QString olcTwoLines(const QString &text, const QFontMetrics &metrics, int room, int secondRoom)
{
    // The longest start that fits: a start's width only grows with its length, so it is
    // found by halving (each width asked shapes the start again).
    qsizetype fit = 0;
    qsizetype tooLong = text.size() + 1;
    while (tooLong - fit > 1) {
        const qsizetype mid = fit + (tooLong - fit) / 2;
        if (metrics.horizontalAdvance(text.left(mid)) <= room)
            fit = mid;
        else
            tooLong = mid;
    }
    qsizetype cut = fit;
    for (qsizetype i = fit; i > fit / 2; --i) {
        const QChar c = text.at(i - 1);
        if (c == QLatin1Char('-') || c == QLatin1Char('~') || c == QLatin1Char(' ') || c == QChar(0x81F3)) {
            cut = i;
            break;
        }
    }
    if (cut <= 0)
        return metrics.elidedText(text, Qt::ElideRight, room);
    const QString rest = text.mid(cut).trimmed();
    return text.left(cut).trimmed() + QLatin1Char('\n') + metrics.elidedText(rest, Qt::ElideRight, secondRoom);
}
} // namespace

void ECOrderListCustomView::showContent()
{
    // A text longer than the row ends in an ellipsis instead of being cut off mid-glyph; a row
    // of two lines breaks first.
    const int firstWidth = width() - m_secondLineExtra;
    const int room = contentRoom(firstWidth);
    if (room <= 0 || m_contentLabel->width() <= 0) {
        m_contentLabel->setText(m_content);
        return;
    }
    const QFontMetrics metrics = m_contentLabel->fontMetrics();
    if (linesFor(firstWidth) > 1)
        m_contentLabel->setText(olcTwoLines(m_content, metrics, room, m_contentLabel->width()));
    else
        m_contentLabel->setText(metrics.elidedText(m_content, Qt::ElideRight, room));
}

void ECOrderListCustomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    namespace S = ECVerificationOrderStyle;
    const int titleWidth = int(S::kRowTitleWidth);
    // Two lines: the title stands beside the first.
    const int firstWidth = width() - m_secondLineExtra;
    const bool two = linesFor(firstWidth) > 1;
    const int extra = two ? m_contentLabel->fontMetrics().lineSpacing() : 0;
    m_titleLabel->setGeometry(0, 0, titleWidth, height() - extra);
    m_contentLabel->setGeometry(titleWidth + int(S::kRowContentGap), 0,
                                contentRoom(firstWidth) + (two ? m_secondLineExtra : 0), height());
    showContent();
}

#include "moc_ECOrderListCustomView.cpp"
