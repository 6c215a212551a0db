/*
 * Draws a table row: an optional grey touch background, a thin separator, and a content view that
 * covers the whole cell and holds the row's widgets. The setters only store state and ask for a
 * repaint, and paintEvent() turns that state into pixels. The grey needs both a highlight and a
 * style other than None, so either setter can switch it on or off. A colour set on the cell itself
 * outranks the one the table passes down.
 */
#include "QNTableViewCell.h"

#include "QNBaseStyle.h"
#include "QNHexColor.h"
#include "QNLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

QNTableViewCell::QNTableViewCell(CellStyle, const QString &reuseIdentifier, QWidget *parent)
    : QWidget(parent)
    , m_reuseIdentifier(reuseIdentifier)
    , m_contentView(new QWidget(this))
    , m_separatorColor(QNBaseStyle::color(QNBaseStyle::kSeparatorColorId))
{
    // Swipe actions and other cell additions find the content by this name.
    m_contentView->setObjectName(QStringLiteral("contentView"));
    // With no margins and no spacing the content view always has the cell's full size, so insets
    // belong in the layout inside it.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_contentView);
}

QNTableViewCell::~QNTableViewCell() = default;

QLabel *QNTableViewCell::textLabel()
{
    // An existing box layout on the content view is reused, so the label joins widgets already
    // placed there; otherwise a horizontal one is made with 15 pixels at each side.
    if (!m_textLabel) {
        m_textLabel = new QLabel(m_contentView);
        // Plain text keeps a name that contains markup characters from being rendered as rich
        // text.
        m_textLabel->setTextFormat(Qt::PlainText);
        m_textLabel->setObjectName(QStringLiteral("textLabel"));
        auto *layout = qobject_cast<QBoxLayout *>(m_contentView->layout());
        if (!layout) {
            layout = new QHBoxLayout(m_contentView);
            layout->setContentsMargins(15, 0, 15, 0);
        }
        layout->addWidget(m_textLabel);
    }
    return m_textLabel;
}

void QNTableViewCell::setSeparatorInset(const QMargins &inset)
{
    m_separatorInset = inset;
    update();
}

void QNTableViewCell::setSeparatorColor(const QColor &color)
{
    // This flag is never cleared, so from here on takeTableSeparatorColor() leaves the cell's
    // colour alone, even if both colours happen to be equal.
    m_ownSeparatorColor = true;
    m_separatorColor = color;
    update();
}

void QNTableViewCell::takeTableSeparatorColor(const QColor &color)
{
    if (m_ownSeparatorColor || m_separatorColor == color)
        return;
    m_separatorColor = color;
    update();
}

void QNTableViewCell::setShowsSeparator(bool on)
{
    m_showsSeparator = on;
    update();
}

QColor QNTableViewCell::highlightColor()
{
    return QNHexColor::colorWithHexString(QString::fromLatin1(QNBaseStyle::kSelectedRowHex), 1.0);
}

void QNTableViewCell::setSelectionStyle(SelectionStyle style)
{
    m_selectionStyle = style;
    showHighlight();
}

void QNTableViewCell::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    showHighlight();
}

void QNTableViewCell::showHighlight()
{
    // Grey is recomputed from both fields on each call, so repeated calls with the same values are
    // harmless. The saved palette doubles as the "already grey" mark: a second highlight does not
    // save the grey palette over the original one.
    const bool grey = m_highlighted && m_selectionStyle != SelectionStyle::None;
    // A content view that fills itself would cover the cell's grey: it turns grey itself.
    if (grey && !m_contentPalette && m_contentView->autoFillBackground()) {
        m_contentPalette = m_contentView->palette();
        QPalette palette = *m_contentPalette;
        palette.setColor(m_contentView->backgroundRole(), highlightColor());
        m_contentView->setPalette(palette);
    } else if (!grey && m_contentPalette) {
        m_contentView->setPalette(*m_contentPalette);
        m_contentPalette.reset();
    }
    update();
}

void QNTableViewCell::paintEvent(QPaintEvent *)
{
    // The grey goes down first so that the separator stays visible on top of it. A hidden or fully
    // transparent separator ends the painting there.
    QPainter painter(this);
    if (m_highlighted && m_selectionStyle != SelectionStyle::None)
        painter.fillRect(rect(), highlightColor());
    if (!m_showsSeparator || m_separatorColor.alpha() == 0)
        return;
    // The platform's single-line separator: the thinnest line the screen draws, at the bottom.
    const double line = QNLine::width(0.5, painter);
    QNLine::fill(painter,
                 QRectF(m_separatorInset.left(), height() - line, width() - m_separatorInset.left() - m_separatorInset.right(), 0.5),
                 m_separatorColor);
}

#include "moc_QNTableViewCell.cpp"
