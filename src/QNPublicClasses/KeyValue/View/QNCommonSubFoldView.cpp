/*
 * Shows one key and value side by side and works out the height the pair needs. setModel() fills
 * both labels, places them and announces the new size. heightForModel() repeats the width sums of
 * layoutViews() with the same font, so a parent can reserve space before a view exists; a change
 * to insets, font or default key width has to reach both.
 */
#include "QNCommonSubFoldView.h"

#include "QNKeyValueCellSupport.h"
#include "QNKeyValueStyle.h"
#include "QNRichTextLabel.h"

#include <QFontMetricsF>
#include <QLabel>

namespace {
using QNKeyValueStyle::kCellInset;
constexpr double kDefaultKeyWidth = 100; // until a row sets keyWidth
constexpr double kFontSize = 13;
} // namespace

QNCommonSubFoldView::QNCommonSubFoldView(QWidget *parent)
    : QWidget(parent)
{
    const QColor color = QNKeyValueCellSupport::color(QStringLiteral("kMain_three"));
    m_labTitle = new QLabel(this);
    m_labTitle->setTextFormat(Qt::PlainText);
    m_labTitle->setFont(QNKeyValueStyle::systemFont(kFontSize));
    m_labContent = new QNRichTextLabel(this);
    m_labContent->setFont(QNKeyValueStyle::systemFont(kFontSize));
    for (QWidget *label : {static_cast<QWidget *>(m_labTitle), static_cast<QWidget *>(m_labContent)}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
}

// A null model is allowed and empties both labels, which lets a reused view drop its former row.
void QNCommonSubFoldView::setModel(const QNCommonCellModelPtr &model)
{
    m_model = model;
    m_labTitle->setText(model ? model->key() : QString());
    m_labContent->setMarkupValue(model ? model->value : QString());
    layoutViews();
    // The height depends on the value text, so a parent layout has to ask for it again after each
    // fill.
    updateGeometry();
}

double QNCommonSubFoldView::keyWidth() const
{
    return m_model && m_model->keyWidth > 0 ? m_model->keyWidth : kDefaultKeyWidth;
}

int QNCommonSubFoldView::heightForWidth(int width) const
{
    return heightForModel(m_model, width);
}

// Only the value's lines count, not the key's. An empty value still takes one line, and the result
// is rounded up: three lines at a spacing of 15.6 give 46.8, so 47 pixels.
int QNCommonSubFoldView::heightForModel(const QNCommonCellModelPtr &model, int width)
{
    const double key = model && model->keyWidth > 0 ? model->keyWidth : kDefaultKeyWidth;
    // The floor of 1 keeps the wrapping width positive when the key column leaves no room.
    const double valueWidth = qMax(1.0, width - kCellInset - key - kCellInset);
    const QFont font = QNKeyValueStyle::systemFont(kFontSize);
    const int lines = qMax(1, QNRichTextLabel::lineCount(QNRichTextLabel::drawnTextOfMarkup(model ? model->value : QString()), font, valueWidth));
    return qCeil(lines * QFontMetricsF(font).lineSpacing());
}

void QNCommonSubFoldView::layoutViews()
{
    const double key = keyWidth();
    m_labTitle->setGeometry(QRectF(kCellInset, 0, key, height()).toRect());
    m_labContent->setGeometry(QRectF(kCellInset + key, 0, qMax(1.0, width() - kCellInset - key - kCellInset), height()).toRect());
}

void QNCommonSubFoldView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutViews();
}

#include "moc_QNCommonSubFoldView.cpp"
