/*
 * Builds one row of the pop-over card in two steps: rowViewIndex lays out the ring and the text
 * for a position in the card, then loadDataLineModel or loadTimedateTimeStr fills them, again for
 * a later selection if the row is reused. TextLabel paints its string itself so that one part can
 * have its own colour. The loaders hand it the whole string, the part to pick out and, through the
 * palette, the colour of the rest. Data rows with time type 1 pass their text through
 * dealWithAmount first.
 */
#include "QNWavePoperRowView.h"

#include "NSString_QNMoneyFormart.h"
#include "QNStyleKit.h"
#include "QNWalveColorHex.h"
#include "QNWaveStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>

namespace QNWavePoperRowViewInternal {

QColor styleColour(const char *hex) { return QNWalveColorHex::colorWithHexString(QLatin1String(hex)); }

QFont rowFont(double size)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded, QFont::Normal);
}

// The 8 by 8 ring in the line's colour, white inside.
class RingView : public QWidget
{
public:
    using QWidget::QWidget;
    void setBorderColour(const QColor &colour)
    {
        m_colour = colour;
        update();
    }
    QColor borderColour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double border = QNWaveStyle::kPoperRingBorder;
        // Without a valid colour nothing is drawn, so a row shows no ring until a line with a
        // colour is loaded.
        painter.setPen(m_colour.isValid() ? QPen(m_colour, border) : QPen(Qt::NoPen));
        painter.setBrush(Qt::NoBrush);
        // A pen stroke is centred on its outline, so the ellipse is pulled in by half the border
        // on each side; otherwise the widget's edge would cut off the outer half.
        painter.drawEllipse(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2));
    }

private:
    QColor m_colour;
};

} // namespace QNWavePoperRowViewInternal

QNWavePoperRowViewInternal::TextLabel::TextLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

// The part is only stored here and searched for when painting, so it may be set before or after
// the text.
void QNWavePoperRowViewInternal::TextLabel::setPickedPart(const QString &part, const QColor &colour)
{
    m_part = part;
    m_partColour = colour;
    update();
}

QColor QNWavePoperRowViewInternal::TextLabel::textColour() const { return palette().color(QPalette::WindowText); }

void QNWavePoperRowViewInternal::TextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const QString full = text();
    const qsizetype at = m_part.isEmpty() ? -1 : full.indexOf(m_part);
    // Three runs: before the picked part, the part, after it; one line, left aligned.
    const QFontMetricsF metrics(font());
    // drawText takes the baseline, not the top: the line is centred by its height, then moved down
    // by the ascent. With a height of 13, a font height of 11 and an ascent of 9 the baseline is
    // at 10.
    const double baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    double x = 0;
    // Draws one piece and moves x on by its advance, so the calls below must follow the order of
    // the text.
    const auto run = [&](const QString &piece, const QColor &colour) {
        if (piece.isEmpty())
            return;
        painter.setPen(colour);
        painter.drawText(QPointF(x, baseline), piece);
        x += metrics.horizontalAdvance(piece);
    };
    if (at < 0) {
        run(full, textColour());
        return;
    }
    run(full.left(at), textColour());
    run(m_part, m_partColour.isValid() ? m_partColour : textColour());
    run(full.mid(at + m_part.size()), textColour());
}

QNWavePoperRowView::QNWavePoperRowView(QWidget *parent, uint timeType, bool isTime)
    : QWidget(parent), m_timeType(timeType), m_isTime(isTime)
{
}

// The row and its children belong to `parent`, and without one the caller owns the row. It is
// returned without being shown, and it keeps this geometry: another index, width or height needs a
// new row.
QNWavePoperRowView *QNWavePoperRowView::rowViewIndex(int index, double maxWidth, bool isTime, double rowHeight,
                                                     uint timeType, QWidget *parent)
{
    using namespace QNWavePoperRowViewInternal;
    if (rowHeight == 0)
        rowHeight = QNWaveStyle::kPoperRowHeight;
    auto *row = new QNWavePoperRowView(parent, timeType, isTime);
    row->setAttribute(Qt::WA_NoSystemBackground);
    row->setGeometry(QRectF(0, QNWaveStyle::kPoperRowTop + index * (rowHeight + QNWaveStyle::kPoperRowSpacing), maxWidth,
                            rowHeight)
                         .toRect());
    double inset = timeType == 1 ? QNWaveStyle::kPoperMoneyInset : QNWaveStyle::kPoperInset;
    if (!isTime) {
        const double ring = QNWaveStyle::kPoperRingSize;
        row->m_cirleView = new RingView(row);
        row->m_cirleView->setGeometry(QRectF(inset, (rowHeight - ring) / 2, ring, ring).toRect());
        // Measured from the ring's left edge, not its right, so the gap has to include the ring's
        // own width. A time row skips this and its text starts at the plain inset.
        inset += QNWaveStyle::kPoperRingGap;
    }
    row->m_titleLabel = new QNWavePoperRowViewInternal::TextLabel(row);
    row->m_titleLabel->setGeometry(QRectF(inset, 2, maxWidth - inset, rowHeight - 4).toRect());
    row->m_titleLabel->setFont(rowFont(isTime ? QNWaveStyle::kPoperTimeFontSize : QNWaveStyle::kPoperValueFontSize));
    if (isTime) {
        QPalette palette = row->m_titleLabel->palette();
        palette.setColor(QPalette::WindowText, styleColour(QNWaveStyle::kTimeTextColour));
        row->m_titleLabel->setPalette(palette);
    }
    return row;
}

// A null line leaves the row as it was. A line without a selected point still shows its title and
// unit, with an empty value between them.
void QNWavePoperRowView::loadDataLineModel(const QNWaveLineModelPtr &line)
{
    using namespace QNWavePoperRowViewInternal;
    if (!line || !m_titleLabel)
        return;
    if (m_cirleView)
        m_cirleView->setBorderColour(line->pathColor());
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, styleColour(QNWaveStyle::kValueRowTextColour));
    m_titleLabel->setPalette(palette);
    const QString titlePart = line->lineTitle().isEmpty() ? QString() : line->lineTitle() + u':';
    const QNWavePointModelPtr point = line->selectPointModel();
    QString valuePart = point ? point->disPlayStr() : QString();
    if (!line->unitStr().isEmpty())
        valuePart += line->unitStr();
    QString text = titlePart + valuePart;
    // Formatting can change the amount, so the part to pick out is cut again from the finished
    // text; the old one might no longer be found in it. Without a colon lastIndexOf gives -1, the
    // cut starts at 0 and the whole text is picked.
    if (m_timeType == 1) {
        text = dealWithAmount(text);
        valuePart = text.mid(text.lastIndexOf(u':') + 1);
    }
    m_titleLabel->setText(text);
    m_titleLabel->setPickedPart(valuePart, styleColour(QNWaveStyle::kFilledTextColour));
}

void QNWavePoperRowView::loadTimedateTimeStr(const QString &text)
{
    if (!m_titleLabel)
        return;
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, QNWavePoperRowViewInternal::styleColour(QNWaveStyle::kFilledTextColour));
    m_titleLabel->setPalette(palette);
    m_titleLabel->setText(text);
    // Clears the picked part so that the whole time text is painted in the palette colour set
    // above.
    m_titleLabel->setPickedPart(QString(), QColor());
}

QString QNWavePoperRowView::dealWithAmount(const QString &text)
{
    // An untitled row has no "title:" to keep: its text is the amount alone.
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon < 0)
        return NSString_QNMoneyFormart::qn_stringWithNumberString(text);
    const QString first = text.left(text.indexOf(u':'));
    // Both values go into one arg call, so a "%2" inside the title stays as text instead of being
    // replaced by the amount.
    return QStringLiteral("%1:%2").arg(first, NSString_QNMoneyFormart::qn_stringWithNumberString(text.mid(colon + 1)));
}

// Defined here because RingView is only forward declared in the header, and turning it into a
// QWidget pointer needs the full class.
QWidget *QNWavePoperRowView::cirleView() const { return m_cirleView; }

QColor QNWavePoperRowView::cirleColour() const { return m_cirleView ? m_cirleView->borderColour() : QColor(); }

#include "moc_QNWavePoperRowView.cpp"
