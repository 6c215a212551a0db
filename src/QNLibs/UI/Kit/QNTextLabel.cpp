#include "QNTextLabel.h"

#include "QNKeptDrawing.h"

#include <QPaintEvent>
#include <QPalette>

QNTextLabel::QNTextLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QNTextLabel::QNTextLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void QNTextLabel::paintEvent(QPaintEvent *event)
{
    // A text label (setting a pixmap clears the text) drawn by the style in one pass, as QLabel
    // does for plain text that neither wraps nor can be selected (links mean nothing to it).
    const bool kept = !text().isEmpty() && textFormat() == Qt::PlainText && !wordWrap()
        && !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        && frameShape() == QFrame::NoFrame && indent() <= 0
        && !buddy() && !testAttribute(Qt::WA_StyleSheet);
    // The text's colour in each state the style may paint it in (the label enabled or not, its
    // window active or not).
    const QPalette colours = palette();
    const QBrush active = colours.brush(QPalette::Active, foregroundRole());
    const QBrush inactive = colours.brush(QPalette::Inactive, foregroundRole());
    const QBrush disabled = colours.brush(QPalette::Disabled, foregroundRole());
    if (!kept || active.style() != Qt::SolidPattern || inactive.style() != Qt::SolidPattern
        || disabled.style() != Qt::SolidPattern) {
        QLabel::paintEvent(event);
        return;
    }
    const QMargins contents = contentsMargins();
    const QNKeptDrawing::Key key{text(),
                                 font(),
                                 {qint64(alignment()), margin(), indent(), contents.left(), contents.top(),
                                  contents.right(), contents.bottom(), qint64(layoutDirection()), isEnabled() ? 1 : 0,
                                  isActiveWindow() ? 1 : 0, qint64(active.color().rgba64()),
                                  qint64(inactive.color().rgba64()), qint64(disabled.color().rgba64()),
                                  qint64(foregroundRole()), qint64(textInteractionFlags()),
                                  qint64(reinterpret_cast<quintptr>(style()))}};
    QNKeptDrawing::paint(this, event, key, [this, event] { QLabel::paintEvent(event); });
}

#include "moc_QNTextLabel.cpp"
