/*
 * Shows one figure with a title beneath it, the integer part larger than the decimals.
 * setUpNumStr() splits the text, builds the markup and measures both parts. The two widths then
 * decide at each layout whether the full markup fits or a shortened text is shown, and they also
 * tell clickAction() whether a tap has a cut figure to report.
 */
#include "QNMWBDataCVCell.h"

#include "QNCommonTool.h"
#include "QNMarkupLabel.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNStyleHelpers.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace S = QNMergeWorkBenchStyle;

namespace {
constexpr int kIntegerFontSize = 21;
constexpr int kDecimalFontSize = 17;
constexpr double kDecimalBaselineOffset = 0.5;
// From the top, the figure runs from 14 to 38 and the title from 44 to 58.
constexpr int kNumberTop = 14;
constexpr int kNumberHeight = 24;
constexpr int kDataTitleGap = 6;
constexpr int kTitleHeight = 14;

QFont figureFont(int pixelSize)
{
    return QNStyleHelpers::numberFont(pixelSize);
}

double measuredWidth(const QString &text, const QFont &font)
{
    if (text.isEmpty())
        return 0;
    // Rounded up, so a figure is never counted as narrower than it is: 40.2 becomes 41.
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text));
}
} // namespace

QNMWBDataCVCell::QNMWBDataCVCell(QWidget *parent)
    : QWidget(parent)
    , m_numberLabel(new QNMarkupLabel(QNMarkup::composedRules(), this))
    , m_titleLabel(new QLabel(this))
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // The figure's parts are drawn in the number face its widths are measured in; the parts
    // set only their sizes.
    m_numberLabel->setFont(figureFont(kIntegerFontSize));
    m_numberLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    // Titles appear as given; markup in them is not interpreted.
    m_titleLabel->setTextFormat(Qt::PlainText);
    // Display only: a text label would otherwise take the press (for links) and the card
    // would never see the tap on its entry.
    m_numberLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = m_titleLabel->font();
    font.setPixelSize(S::kEntryFontSize);
    m_titleLabel->setFont(font);
    m_titleLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QString::fromLatin1(S::kSecondaryText)));
}

// Splits at the first dot but takes the decimals after the last one, and drops trailing zeros from
// the decimals only. "12.50" gives "12" and ".5", "3.00" gives "3" and nothing, "100" stays whole,
// "1.2.3" gives "1" and ".3", and an empty text gives "0".
std::pair<QString, QString> QNMWBDataCVCell::splitNumber(const QString &number)
{
    const QString figure = number.isEmpty() ? QStringLiteral("0") : number;
    QString integer = figure;
    QString decimal;
    const qsizetype first = figure.indexOf(QLatin1Char('.'));
    if (first >= 0) {
        integer = figure.left(first);
        decimal = QLatin1Char('.') + figure.mid(figure.lastIndexOf(QLatin1Char('.')) + 1);
    }
    while (!decimal.isEmpty() && decimal.endsWith(QLatin1Char('0')))
        decimal.chop(1);
    if (decimal == QLatin1String("."))
        decimal.clear();
    return {integer, decimal};
}

void QNMWBDataCVCell::setUpNumStr(const QString &numStr, const QString &title)
{
    std::tie(m_integer, m_decimal) = splitNumber(numStr);
    const QString colour = QString::fromLatin1(S::kMainText);
    // Colour and figure go in through a single arg() call, so a percent sign followed by a digit
    // in the figure is not taken for a place marker.
    m_attributedText = QStringLiteral("<span style=\"font-size:%1px; font-weight:bold; color:#%2;\">%3</span>")
                           .arg(kIntegerFontSize)
                           .arg(colour, m_integer.toHtmlEscaped());
    if (!m_decimal.isEmpty())
        m_attributedText += QStringLiteral("<span style=\"font-size:%1px; font-weight:bold; color:#%2; "
                                           "vertical-align:baseline;\">%3</span>")
                                .arg(kDecimalFontSize)
                                .arg(colour, m_decimal.toHtmlEscaped());
    m_width1 = measuredWidth(m_integer, figureFont(kIntegerFontSize));
    m_width2 = measuredWidth(m_decimal, figureFont(kDecimalFontSize));
    m_titleLabel->setText(title);
    // New text does not change the widget's size, so no resize event would bring it in.
    layoutFigure();
}

// Made on first request. From then on it covers the cell and takes the clicks; until then they
// reach the cell itself and so the grid's entry tap.
QPushButton *QNMWBDataCVCell::button()
{
    if (!m_button) {
        m_button = new QPushButton(this);
        m_button->setFlat(true);
        m_button->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        m_button->setGeometry(rect());
        connect(m_button, &QPushButton::clicked, this, &QNMWBDataCVCell::clickAction);
        m_button->show();
    }
    return m_button;
}

bool QNMWBDataCVCell::isMoreThan() const
{
    // Must stay the exact opposite of the fit test in showNumber(), so that a tap reports just
    // those figures that are shown cut.
    return width() < m_width1 + m_width2;
}

void QNMWBDataCVCell::clickAction()
{
    QWidget *window = QNCommonTool::keyWindow();
    if (!isMoreThan() || !window)
        return;
    // mapTo() requires the window to be an ancestor of the label; the rectangle is in that
    // window's coordinates.
    const QPoint topLeft = m_numberLabel->mapTo(window, QPoint(0, 0));
    const QRectF rect(topLeft, QSizeF(m_numberLabel->size()));
    // Hands over the uncut markup and the width it needs, not the shortened text on screen.
    if (clickDataBlock)
        clickDataBlock(m_attributedText, rect, m_width1 + m_width2);
}

void QNMWBDataCVCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutFigure();
    if (m_button)
        m_button->setGeometry(rect());
}

void QNMWBDataCVCell::layoutFigure()
{
    m_numberLabel->setGeometry(0, kNumberTop, width(), kNumberHeight);
    m_titleLabel->setGeometry(0, kNumberTop + kNumberHeight + kDataTitleGap, width(), kTitleHeight);
    showNumber(width());
}

void QNMWBDataCVCell::showNumber(int available)
{
    // With parts of 60 and 25 the full figure shows from a width of 85; at 84 it is cut.
    if (available >= m_width1 + m_width2) {
        m_numberLabel->setText(m_attributedText);
        // The decimals sit half a point above the integer part's baseline.
        m_numberLabel->setRaisedRange(int(m_integer.size()), int(m_decimal.size()), kDecimalBaselineOffset);
        return;
    }
    // The raised range counts characters of the full figure, so it is cleared before the shorter
    // text goes in.
    m_numberLabel->setRaisedRange(0, 0, 0);
    // Too wide: cut in the middle, so the first and last digits stay readable.
    const QFont font = figureFont(kIntegerFontSize);
    // The shortened text carries no sizes or colours of its own, so the label's font and style
    // apply, and any decimals left appear at the integer size.
    m_numberLabel->setFont(font);
    m_numberLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QString::fromLatin1(S::kMainText)));
    m_numberLabel->setText(
        QNMarkup::escaped(QFontMetricsF(font).elidedText(m_integer + m_decimal, Qt::ElideMiddle, std::max(0, available))));
}

#include "moc_QNMWBDataCVCell.cpp"
