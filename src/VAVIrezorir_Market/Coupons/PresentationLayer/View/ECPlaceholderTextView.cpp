/*
 * Shows the placeholder as a child label of the viewport, built within a paint. Setting a
 * placeholder only stores it and asks for a repaint, and that paint gives the label its text,
 * alignment and place. Once the label exists, text changes switch its visibility directly.
 */
#include "ECPlaceholderTextView.h"

#include "UIView_PZ.h"

#include <QLabel>
#include <QTimer>

namespace {
constexpr int kECPlaceholderLabelInset = 8;
} // namespace

ECPlaceholderTextView::ECPlaceholderTextView(QWidget *parent)
    : QNPlaceholderTextView(parent)
    , m_placeholderColor(Qt::lightGray)
{
    connect(this, &QPlainTextEdit::textChanged, this, &ECPlaceholderTextView::textChanged);
}

void ECPlaceholderTextView::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    viewport()->update();
}

void ECPlaceholderTextView::setText(const QString &text)
{
    setPlainText(text);
    // setPlainText's signal already leads to textChanged; the direct call keeps the label right
    // even while signals are blocked.
    textChanged();
}

void ECPlaceholderTextView::textChanged()
{
    if (m_placeholder.isEmpty() || !m_placeholderLabel)
        return;
    m_placeholderLabel->setVisible(toPlainText().isEmpty());
}

void ECPlaceholderTextView::paintEvent(QPaintEvent *event)
{
    QNPlaceholderTextView::paintEvent(event);
    if (m_placeholder.isEmpty())
        return;
    if (!m_placeholderLabel) {
        auto *label = new QLabel(viewport());
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFont(font());
        label->setAutoFillBackground(false);
        // Clicks on the label go through to the field beneath, which takes the focus.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, m_placeholderColor);
        label->setPalette(pal);
        label->hide();
        UIView_PZ::setTag(label, kPlaceholderLabelTag);
        m_placeholderLabel = label;
    }
    // This has to be compared before setText below, or the change would no longer be seen.
    const bool placeholderChanged = m_placeholderLabel->text() != m_placeholder;
    m_placeholderLabel->setAlignment(document()->defaultTextOption().alignment() | Qt::AlignTop);
    m_placeholderLabel->setText(m_placeholder);
    layoutPlaceholderLabel();
    m_placeholderLabel->lower();
    const bool shouldShow = toPlainText().isEmpty();
    // Showing a child while the viewport paints would paint again from within this paint.
    if (shouldShow != m_placeholderLabel->isVisible() || placeholderChanged) {
        // The label may be gone and the text changed by the time the timer fires, so the pointer
        // is guarded and both conditions are read again then.
        QPointer<QLabel> label = m_placeholderLabel;
        QTimer::singleShot(0, this, [this, label] {
            if (label)
                label->setVisible(!m_placeholder.isEmpty() && toPlainText().isEmpty());
        });
    }
}

void ECPlaceholderTextView::resizeEvent(QResizeEvent *event)
{
    QNPlaceholderTextView::resizeEvent(event);
    layoutPlaceholderLabel();
}

void ECPlaceholderTextView::layoutPlaceholderLabel()
{
    if (!m_placeholderLabel)
        return;
    // A viewport 300 wide gives a label 284 wide, 8 free on each side; a very narrow one gives 0,
    // never a negative width.
    const int width = qMax(0, viewport()->width() - 2 * kECPlaceholderLabelInset);
    m_placeholderLabel->setFixedWidth(width);
    m_placeholderLabel->setFixedHeight(m_placeholderLabel->heightForWidth(width) > 0
                                           ? m_placeholderLabel->heightForWidth(width)
                                           : m_placeholderLabel->sizeHint().height());
    m_placeholderLabel->move(kECPlaceholderLabelInset, kECPlaceholderLabelInset);
}

#include "moc_ECPlaceholderTextView.cpp"
