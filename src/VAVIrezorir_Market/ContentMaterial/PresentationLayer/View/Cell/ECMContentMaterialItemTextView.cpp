#include "ECMContentMaterialItemTextView.h"

#include "ECCopyLabel.h"
#include "ECMContentMaterialCellStyle.h"
#include "QNScreen.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPushButton>
#include <QStringList>

#include <cmath>

namespace Style = ECMContentMaterialCellStyle;

namespace {
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

double textWidth()
{
    return QNScreen::mainScreenWidth() - 2 * Style::kSideMargin;
}

// The height the label draws `text` in at the text width: a plain-text label lays its text out
// with these flags.
double measuredHeight(const QString &text, const QFontMetricsF &metrics)
{
    if (text.isEmpty())
        return 0;
    const double width = std::max(1.0, textWidth());
    return metrics.boundingRect(QRectF(0, 0, width, 1e7), kTextFlags, text).height();
}

double measuredHeight(const QString &text, const QFont &font)
{
    return text.isEmpty() ? 0 : measuredHeight(text, QFontMetricsF(font));
}

// `lines` lines of one character each, as the label draws them.
double linesHeight(const QFont &font, qint64 lines)
{
    if (lines <= 0)
        return 0;
    QStringList sample;
    for (qint64 i = 0; i < lines; ++i)
        sample << QStringLiteral("字");
    return measuredHeight(sample.join(QLatin1Char('\n')), font);
}

// The distance from one line to the next as the label draws them, which is what a line of the
// font takes.
double lineHeightOf(const QFont &font)
{
    // Asked for every row measured: two layouts per font are done once, not per row.
    static QHash<QString, double> known;
    const QString key = font.key();
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    const double height = linesHeight(font, 2) - linesHeight(font, 1);
    known.insert(key, height);
    return height;
}

double foldHeightFor(const QFont &font, qint64 lines)
{
    return (lineHeightOf(font) + Style::kFoldLineExtra) * double(lines);
}

struct FoldPlan
{
    double labelHeight = 0;
    bool buttonShown = false;
};

// The detail font's metrics, made once: every row measured for the table asks for them, and
// making them per row costs a font look-up each time.
const QFont &detailFontOnce()
{
    static const QFont font = ECMContentMaterialItemTextView::detailFont();
    return font;
}

const QFontMetricsF &detailMetrics()
{
    static const QFontMetricsF metrics(detailFontOnce());
    return metrics;
}

FoldPlan foldPlan(const QString &text, bool isOpening, qint64 lines)
{
    const double full = measuredHeight(text, detailMetrics());
    const double fold = foldHeightFor(detailFontOnce(), lines);
    const bool needed = lines != 0 && full >= fold;
    if (needed && !isOpening)
        return {fold, true};
    return {full, false};
}

double partHeightFor(const FoldPlan &plan)
{
    return plan.labelHeight + (plan.buttonShown ? Style::kFoldButtonTop + Style::kFoldButtonHeight : 0)
           + Style::kTextBottom;
}
} // namespace

QFont ECMContentMaterialItemTextView::detailFont()
{
    // A named face and size, so the measurement does not depend on what the label inherits.
    return QNStyleKit::font(QNStyleKit::Family::Cjk, Style::kTextFontSize, QNStyleKit::Pixels::Rounded, QFont::Normal);
}

ECMContentMaterialItemTextView::ECMContentMaterialItemTextView(QWidget *parent)
    : QWidget(parent)
{
    foldLineCount = Style::kFoldLineCount;
    m_detailLabel = new ECCopyLabel(this);
    m_detailLabel->setTextFormat(Qt::PlainText);
    m_detailLabel->setWordWrap(true);
    m_detailLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_detailLabel->setMargin(0);
    m_detailLabel->setIndent(0);
    m_detailLabel->setFont(detailFont());
    Style::setTextColor(m_detailLabel, Style::detailText());

    m_foldBtn = new QPushButton(this);
    m_foldBtn->setFlat(true);
    m_foldBtn->setFocusPolicy(Qt::NoFocus);
    m_foldBtn->setCursor(Qt::PointingHandCursor);
    m_foldBtn->setFont(Style::systemFont(Style::kTextFontSize));
    Style::setTextColor(m_foldBtn, Style::theme(Style::foldButtonColour()));
    m_foldBtn->setText(QStringLiteral("全文"));
    m_foldBtn->hide();
    connect(m_foldBtn, &QPushButton::clicked, this, [this] { onClickFoldBtnAction(); });
}

void ECMContentMaterialItemTextView::dataFill(const ECMContentMaterialListItemModelPtr &item)
{
    m_dataModel = item;
    m_detailLabel->setText(item ? item->shareContent : QString());
    changeFoldBtnStyle();
}

double ECMContentMaterialItemTextView::getActualHeight() const
{
    return measuredHeight(m_detailLabel->text(), m_detailLabel->font());
}

double ECMContentMaterialItemTextView::getFoldHeight() const
{
    return foldHeightFor(m_detailLabel->font(), foldLineCount);
}

bool ECMContentMaterialItemTextView::isShowFoldBtn() const
{
    return foldLineCount != 0 && getActualHeight() >= getFoldHeight();
}

void ECMContentMaterialItemTextView::changeFoldBtnStyle(
    const std::function<void(const ECMContentMaterialListItemModelPtr &)> &afterAction)
{
    const bool opening = m_dataModel && m_dataModel->isOpening;
    if (isShowFoldBtn()) {
        if (!opening) {
            m_foldTop = Style::kFoldButtonTop;
            m_foldBtnHeight = Style::kFoldButtonHeight;
            m_foldBtn->setText(QStringLiteral("全文"));
            m_foldBtn->show();
            setDetailLabelHeight(getFoldHeight());
        } else {
            setDetailLabelHeight(getActualHeight());
            m_foldTop = 0;
            m_foldBtnHeight = 0;
            m_foldBtn->hide();
        }
        if (afterAction)
            afterAction(m_dataModel);
    } else {
        m_foldTop = 0;
        m_foldBtnHeight = 0;
        m_foldBtn->hide();
        setDetailLabelHeight(getActualHeight());
    }
    place();
}

void ECMContentMaterialItemTextView::setDetailLabelHeight(double height)
{
    m_labelHeight = height;
}

double ECMContentMaterialItemTextView::partHeight() const
{
    return m_labelHeight + m_foldTop + m_foldBtnHeight + Style::kTextBottom;
}

double ECMContentMaterialItemTextView::heightForItem(const ECMContentMaterialListItemModelPtr &item)
{
    if (!item)
        return Style::kTextBottom;
    return partHeightFor(foldPlan(item->shareContent, item->isOpening, Style::kFoldLineCount));
}

void ECMContentMaterialItemTextView::onClickFoldBtnAction()
{
    changeFoldBtnStyle([](const ECMContentMaterialListItemModelPtr &item) {
        if (item) {
            item->isOpening = !item->isOpening;
            item->cellHeight = -1; // the row grows: its measured height is stale
        }
    });
    if (onClickFoldBtnBlock)
        onClickFoldBtnBlock();
}

void ECMContentMaterialItemTextView::place()
{
    const int left = int(Style::kSideMargin);
    const int width = int(textWidth());
    // Folded, the label shows whole lines only: the fold height leaves half a point a line
    // more than the lines take, which must not show the top of the next line.
    const bool folded = m_foldBtnHeight > 0;
    const double shown = folded ? std::min(m_labelHeight, linesHeight(m_detailLabel->font(), foldLineCount)) : m_labelHeight;
    m_detailLabel->setGeometry(left, 0, width, int(std::ceil(shown)));
    // Folded to whole lines under its "全文" button: the rest is a tap away, not cut.
    m_detailLabel->setProperty("qnFoldedText", folded);
    m_foldBtn->setGeometry(left, int(std::ceil(m_labelHeight + m_foldTop)), int(Style::kFoldButtonWidth),
                           int(m_foldBtnHeight));
}

void ECMContentMaterialItemTextView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}
