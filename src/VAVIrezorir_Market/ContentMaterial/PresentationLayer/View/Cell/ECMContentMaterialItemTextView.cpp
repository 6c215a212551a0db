#include "ECMContentMaterialItemTextView.h"

#include "ECCopyLabel.h"
#include "ECMContentMaterialCellStyle.h"
#include "QNScreen.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPushButton>
#include <QStringList>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace Style = ECMContentMaterialCellStyle;

namespace {
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

double textWidth()
{
    return QNScreen::mainScreenWidth() - 2 * Style::kSideMargin;
}

// The detail font and its metrics, made once: every row measured for the table asks for them,
// and making them per row costs a font look-up each time.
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

// The label's way of laying a plain text out with the word-wrap flags: carriage returns and tabs
// as spaces, line feeds as line breaks, left to right, lines at whole pixels one leading apart.
// Stops as soon as the height reaches `stopAt`, so a text that folds is laid out only to its
// fold. The height is then the height so far.
struct TextRun
{
    double height = 0;
    bool reached = false;
};

TextRun layOutLines(const QString &shown, const QFont &font, double leading, double stopAt)
{
    QTextLayout layout(shown, font);
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const double width = std::max(0.0, textWidth());
    TextRun run;
    run.height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        run.height = std::ceil(run.height + leading);
        line.setPosition(QPointF(0, run.height));
        run.height += line.ascent() + line.descent();
        if (run.height >= stopAt) {
            run.reached = true;
            break;
        }
    }
    layout.endLayout();
    return run;
}

// `prefix` characters are laid out first when the text is longer: a start of the text that
// reaches `stopAt` shows the whole text does (its lines can only end earlier), so a long text
// that folds is shaped only up to its fold. A start that does not reach it proves nothing, and
// the whole text is laid out.
TextRun layOutText(const QString &text, const QFont &font, const QFontMetricsF &metrics,
                   double stopAt = std::numeric_limits<double>::infinity(), qsizetype prefix = -1)
{
    if (text.isEmpty())
        return {};
    QString shown = text;
    for (QChar &c : shown) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == QChar(0x9c)) // a text with length variants: only the label's own measure knows them
            return {metrics.boundingRect(QRectF(0, 0, std::max(1.0, textWidth()), 1e7), kTextFlags, text).height(),
                    false};
    }
    // The detail font's leading is asked for every row: looked up once.
    static const double detailLeading = QFontMetricsF(ECMContentMaterialItemTextView::detailFont()).leading();
    const double leading = &metrics == &detailMetrics() ? detailLeading : metrics.leading();
    if (prefix > 0 && prefix < shown.size()) {
        if (shown.at(prefix - 1).isHighSurrogate())
            ++prefix;
        const TextRun start = layOutLines(shown.left(prefix), font, leading, stopAt);
        if (start.reached)
            return start;
    }
    return layOutLines(shown, font, leading, stopAt);
}

// How much of `text` likely fills `lines` lines of `width` and starts the next: wide characters
// at one em, narrow ones at a quarter, a line feed ending its line, and a few characters more
// for the line-break rules that look ahead. A guess: a short one costs a second layout, never
// a wrong height.
qsizetype foldPrefix(const QString &text, qint64 lines, double em, double width)
{
    if (width <= 0 || em <= 0)
        return -1;
    const double budget = double(lines) * width + em;
    double used = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n')
            used = (std::floor(used / width) + 1) * width;
        else if (!c.isLowSurrogate())
            used += c.unicode() < 0x1100 ? em / 4 : em;
        if (used >= budget)
            return i + 1 + 4;
    }
    return -1;
}

double measuredHeight(const QString &text, const QFont &font)
{
    return text.isEmpty() ? 0 : layOutText(text, font, QFontMetricsF(font)).height;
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

// `lines` whole lines of the font: asked at every fill, laid out once per font.
double wholeLinesHeight(const QFont &font, qint64 lines)
{
    static QHash<QString, double> known;
    const QString key = font.key() + QLatin1Char('/') + QString::number(lines);
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    const double height = linesHeight(font, lines);
    known.insert(key, height);
    return height;
}

// The distance from one line to the next as the label draws them, which is what a line of the
// font takes.
double lineHeightOf(const QFont &font)
{
    return wholeLinesHeight(font, 2) - wholeLinesHeight(font, 1);
}

double foldHeightFor(const QFont &font, qint64 lines)
{
    return (lineHeightOf(font) + Style::kFoldLineExtra) * double(lines);
}

struct FoldPlan
{
    double labelHeight = 0;
    bool foldable = false; // the text reaches its fold
    bool buttonShown = false; // foldable and folded: the label is cut to the fold
};

// One layout of the text decides both: a folded text is laid out only until it reaches its fold
// (its shown height is then the fold's), any other text to its end.
FoldPlan foldPlan(const QString &text, bool isOpening, qint64 lines, const QFont &font, const QFontMetricsF &metrics,
                  double fold)
{
    if (lines == 0)
        return {layOutText(text, font, metrics).height, false, false};
    if (isOpening) {
        const double full = layOutText(text, font, metrics).height;
        return {full, full >= fold, false};
    }
    const qsizetype prefix = foldPrefix(text, lines, font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(),
                                        textWidth());
    const TextRun run = layOutText(text, font, metrics, fold, prefix);
    return run.reached ? FoldPlan{fold, true, true} : FoldPlan{run.height, false, false};
}

// The item's plan in the detail font, laid out at most once for its text, width and fold state.
FoldPlan itemPlan(ECMContentMaterialListItemModel &item, qint64 lines)
{
    ECMContentMaterialListItemModel::ShareTextMeasure &known = item.shareTextMeasure;
    const double width = textWidth();
    if (known.width == width && known.lines == lines && known.opening == item.isOpening
        && known.text == item.shareContent)
        return {known.labelHeight, known.foldable, known.buttonShown};
    // A line of the detail font, found once: looking the font up per row costs more than a
    // short text's layout.
    static const double detailLine = lineHeightOf(detailFontOnce());
    const double fold = (detailLine + Style::kFoldLineExtra) * double(lines);
    const FoldPlan plan = foldPlan(item.shareContent, item.isOpening, lines, detailFontOnce(), detailMetrics(), fold);
    known = {item.shareContent, width, lines, item.isOpening, plan.labelHeight, plan.foldable, plan.buttonShown};
    return plan;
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
    // Shaped as every other text: share texts carry emoji sequences and Latin words, which
    // must draw as written.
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
    // Drawn as the plain text the card measures (a label that takes focus by a click is drawn
    // through a text document instead, laid out again at every fill); the copy menu's long
    // press still gives it the focus.
    m_detailLabel->setFocusPolicy(Qt::NoFocus);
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
    return currentPlan().foldable;
}

ECMContentMaterialItemTextView::FoldPlanView ECMContentMaterialItemTextView::currentPlan() const
{
    const QFont font = m_detailLabel->font();
    FoldPlan plan;
    if (m_dataModel && m_detailLabel->text() == m_dataModel->shareContent && font == detailFontOnce())
        plan = itemPlan(*m_dataModel, foldLineCount);
    else
        plan = foldPlan(m_detailLabel->text(), m_dataModel && m_dataModel->isOpening, foldLineCount, font,
                        QFontMetricsF(font), foldHeightFor(font, foldLineCount));
    return {plan.labelHeight, plan.foldable};
}

void ECMContentMaterialItemTextView::changeFoldBtnStyle(
    const std::function<void(const ECMContentMaterialListItemModelPtr &)> &afterAction)
{
    const bool opening = m_dataModel && m_dataModel->isOpening;
    const FoldPlanView plan = currentPlan();
    if (plan.foldable) {
        if (!opening) {
            m_foldTop = Style::kFoldButtonTop;
            m_foldBtnHeight = Style::kFoldButtonHeight;
            m_foldBtn->setText(QStringLiteral("全文"));
            m_foldBtn->show();
            setDetailLabelHeight(getFoldHeight());
        } else {
            setDetailLabelHeight(plan.labelHeight);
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
        setDetailLabelHeight(plan.labelHeight);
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
    return partHeightFor(itemPlan(*item, Style::kFoldLineCount));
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
    const double shown = folded ? std::min(m_labelHeight, wholeLinesHeight(m_detailLabel->font(), foldLineCount)) : m_labelHeight;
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

#include "moc_ECMContentMaterialItemTextView.cpp"
