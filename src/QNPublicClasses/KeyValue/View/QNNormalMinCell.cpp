/*
 * Shows a small key with its value directly behind it and reports the height the pair needs.
 * setModel() fills the cell through setBaseModel() and dataFill(), then picks the top and bottom
 * insets from the row's place and underline. heightForWidth() and layoutViews() both use
 * valueWidth() and those insets, so the reported height and the actual placing agree.
 */
#include "QNNormalMinCell.h"
#include "QNLine.h"

#include "QNKeyValueCellSupport.h"
#include "QNKeyValueStyle.h"
#include "QNRichTextLabel.h"

#include <QLabel>

namespace {
using QNKeyValueStyle::kCellInset;
} // namespace

QNNormalMinCell::QNNormalMinCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    const QColor grey = QNKeyValueCellSupport::color(QStringLiteral("kMain_four"));
    // Half a point high at the row's bottom.
    auto *viewLine = new QNLineView(QNKeyValueCellSupport::color(QStringLiteral("kAssist_seven")), contentView());
    viewLine->setEdge(Qt::BottomEdge);
    m_viewLine = viewLine;
    m_viewLine->setObjectName(QStringLiteral("viewLine"));
    m_viewLine->hide();
    m_labTitle = new QLabel(contentView());
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_labTitle->setTextFormat(Qt::PlainText);
    m_labTitle->setFont(QNKeyValueStyle::systemFont(12));
    QNKeyValueCellSupport::setTextColor(m_labTitle, grey);
    m_labContent = new QNRichTextLabel(contentView());
    m_labContent->setObjectName(QStringLiteral("labContent"));
    m_labContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The value wraps under itself at character boundaries.
    m_labContent->setWrapAnywhere(true);
    m_labContent->setFont(QNKeyValueStyle::systemFont(12));
    QNKeyValueCellSupport::setTextColor(m_labContent, grey);
}

// The key's width changes with the font and sets where the value starts, so both are placed again.
void QNNormalMinCell::setFontSize(int size)
{
    m_fontSize = size;
    m_labTitle->setFont(QNKeyValueStyle::systemFont(size));
    m_labContent->setFont(QNKeyValueStyle::systemFont(size));
    layoutViews();
}

void QNNormalMinCell::setTextColor(const QColor &color)
{
    m_textColor = color;
    QNKeyValueCellSupport::setTextColor(m_labTitle, color);
    QNKeyValueCellSupport::setTextColor(m_labContent, color);
}

// Leaves the insets alone: a cell filled through here keeps those of its last setModel(), or 9 and
// 0 if there was none.
void QNNormalMinCell::setBaseModel(const QNCommonCellModelPtr &model)
{
    QNBaseTableViewCell::setBaseModel(nullptr); // counts the fill; the row is kept here
    dataFill(model);
}

void QNNormalMinCell::dataFill(const QNCommonCellModelPtr &model)
{
    m_model = model;
    m_viewLine->setVisible(model && model->showUnderLine);
    m_labTitle->setText(model ? model->key() : QString());
    m_labContent->setMarkupValue(model ? model->value : QString());
    layoutViews();
    updateGeometry();
}

// Three rows without underlines get top/bottom insets of 14/0, 9/0 and 9/15. A lone row matches
// both the first and last rule and ends with 9/15; an underlined first row that isn't also last
// gets 9/10.
void QNNormalMinCell::setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex)
{
    setBaseModel(model);
    // Later rules win for each edge; every application starts from top 9, bottom 0.
    m_top = 9;
    m_bottom = 0;
    if (currenttIndex == 0)
        m_top = 14;
    if (model && model->showUnderLine) {
        m_top = 9;
        m_bottom = 10;
    }
    if (currenttIndex == maxIndex - 1) {
        m_top = 9;
        m_bottom = 15;
    }
    // dataFill() has already laid the cell out, but with the previous insets, so placing and size
    // have to be refreshed.
    layoutViews();
    updateGeometry();
}

// The value gets what is left after the key's natural width and an inset on each side, at least 1
// so that wrapping always has a positive width.
double QNNormalMinCell::valueWidth(int cellWidth) const
{
    const double titleWidth = m_labTitle->sizeHint().width();
    return qMax(1.0, cellWidth - kCellInset - titleWidth - kCellInset);
}

// Rounded up so the last line isn't cut: 9 above, a value 28.4 high and 0 below give 37.4, so 38.
// The key's own height isn't counted.
int QNNormalMinCell::heightForWidth(int width) const
{
    return qCeil(m_top + m_labContent->optimumHeightForWidth(valueWidth(width)) + m_bottom);
}

QSize QNNormalMinCell::sizeHint() const
{
    // A cell with no width yet is measured against the screen width; layoutViews() makes the same
    // choice.
    const int width = this->width() > 0 ? this->width() : int(QNKeyValueStyle::mainScreenWidth());
    return QSize(width, heightForWidth(width));
}

void QNNormalMinCell::layoutViews()
{
    const int w = width() > 0 ? width() : int(QNKeyValueStyle::mainScreenWidth());
    const double titleWidth = m_labTitle->sizeHint().width();
    const double valueW = valueWidth(w);
    const double valueH = m_labContent->optimumHeightForWidth(valueW);
    m_labContent->setGeometry(QRectF(kCellInset + titleWidth, m_top, valueW, valueH).toRect());
    // The key sits one pixel lower than the value's top edge.
    m_labTitle->setGeometry(QRectF(kCellInset, m_top + 1, titleWidth, m_labTitle->sizeHint().height()).toRect());
    m_viewLine->setGeometry(kCellInset, height() - 1, qMax(0, w - 2 * kCellInset), 1);
}

// A new width can change the value's wrapping and a new height moves the bottom line, so
// everything is placed again.
void QNNormalMinCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

#include "moc_QNNormalMinCell.cpp"
