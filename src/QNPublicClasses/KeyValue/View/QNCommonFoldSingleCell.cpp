/*
 * Shows a key in a fixed column beside a plain-text value that folds to kFoldedLines lines when it
 * is longer. dataFill counts the value's lines once, keeps the count in the shared row, and from
 * it decides on the arrow and the label's line limit; the height then follows from that limit. A
 * tap flips isFold in the row and calls tapAction, and the next fill applies it.
 */
#include "QNCommonFoldSingleCell.h"

#include "QNElidedText.h"
#include "QNKeyValueCellSupport.h"
#include "QNKeyValueStyle.h"
#include "QNRichTextLabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
using QNKeyValueStyle::kCellInset;
using QNKeyValueStyle::kFoldTop;
using QNKeyValueCellSupport::kArrowSize;
using QNKeyValueStyle::kFoldArrowGap;
constexpr double kKeyColumn = 90;

} // namespace

QNCommonFoldSingleCell::QNCommonFoldSingleCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNFoldCellBase(style, reuseIdentifier, parent)
{
    m_labContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void QNCommonFoldSingleCell::setBaseModel(const QNCommonCellModelPtr &model)
{
    QNBaseTableViewCell::setBaseModel(nullptr); // counts the fill; the row is kept here
    dataFill(model);
}

// Reads the row's lineCount, so dataFill must have set that before laying out. At width 375
// without the arrow: 375 - 15 - 90 - 15 = 255; a foldable row gives up the arrow and its gap as
// well.
double QNCommonFoldSingleCell::valueWidth(int width) const
{
    const bool arrow = m_model && m_model->lineCount > kFoldedLines;
    return qMax(1.0, width - kCellInset - kKeyColumn - (arrow ? kArrowSize + kFoldArrowGap : 0) - kCellInset);
}

void QNCommonFoldSingleCell::dataFill(const QNCommonCellModelPtr &model)
{
    m_model = model;
    // A server's key may be longer than its column: elided, never cut mid-glyph.
    QNElidedText::setText(m_labTitle, model ? model->key() : QString());
    m_labContent->setPlainValue(model ? model->value : QString());
    if (!model) {
        m_imgArrow->hide();
        return;
    }
    const int width = this->width() > 0 ? this->width() : int(QNKeyValueStyle::mainScreenWidth());
    if (model->lineCount < 0) {
        // Measured at the width the value has without the arrow, once per row.
        const double fullWidth = qMax(1.0, width - kCellInset - kKeyColumn - kCellInset);
        // Text 63 high with lines of 21 counts as 3 lines.
        model->lineCount = qint64(m_labContent->optimumHeightForWidth(fullWidth) / m_labContent->lineHeight());
    }
    const bool foldable = model->lineCount > kFoldedLines;
    m_imgArrow->setVisible(foldable);
    setArrowRotation(foldable && model->isFold ? 180 : 0);
    // A limit of 0 means unlimited, which is how shownLines reads it too.
    m_labContent->setMaximumLines(foldable && !model->isFold ? kFoldedLines : 0);
    // Folded to whole lines beside the arrow that unfolds it: the rest is a tap away, not cut.
    m_labContent->setProperty("qnFoldedText", foldable && !model->isFold);
    layoutViews();
    updateGeometry();
}

// Lines the label really takes up: 7 lines under a limit of 3 give 3, and an empty value still
// counts as 1, so the key keeps its line.
int QNCommonFoldSingleCell::shownLines(int width) const
{
    const int lines = qMax(1, m_labContent->lineCountForWidth(valueWidth(width)));
    return m_labContent->maximumLines() > 0 ? qMin(lines, m_labContent->maximumLines()) : lines;
}

int QNCommonFoldSingleCell::heightForWidth(int width) const
{
    return qCeil(kFoldTop + shownLines(width) * m_labContent->lineHeight() + kFoldTop);
}

QSize QNCommonFoldSingleCell::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : int(QNKeyValueStyle::mainScreenWidth());
    return QSize(width, heightForWidth(width));
}

void QNCommonFoldSingleCell::layoutViews()
{
    const int w = width() > 0 ? width() : int(QNKeyValueStyle::mainScreenWidth());
    const double lineHeight = m_labContent->lineHeight();
    m_labTitle->setGeometry(QRectF(kCellInset, kFoldTop, kKeyColumn, lineHeight).toRect());
    m_labContent->setGeometry(QRectF(kCellInset + kKeyColumn, kFoldTop, valueWidth(w), shownLines(w) * lineHeight).toRect());
    m_imgArrow->setGeometry(w - kCellInset - kArrowSize, kFoldTop + int((lineHeight - kArrowSize) / 2), kArrowSize, kArrowSize);
}

void QNCommonFoldSingleCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

// A value that fits, or one not measured yet (lineCount -1), ignores the tap. Otherwise the row
// changes but the label keeps its old line limit until dataFill runs again.
void QNCommonFoldSingleCell::tabEvent()
{
    if (!m_model || m_model->lineCount <= kFoldedLines)
        return;
    m_model->isFold = !m_model->isFold;
    if (tapAction)
        tapAction(this);
}


#include "moc_QNCommonFoldSingleCell.cpp"
