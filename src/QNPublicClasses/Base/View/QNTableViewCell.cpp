#include "QNTableViewCell.h"

#include "QNBaseStyle.h"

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
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_contentView);
}

QNTableViewCell::~QNTableViewCell() = default;

QLabel *QNTableViewCell::textLabel()
{
    if (!m_textLabel) {
        m_textLabel = new QLabel(m_contentView);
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
    m_separatorColor = color;
    update();
}

void QNTableViewCell::setShowsSeparator(bool on)
{
    m_showsSeparator = on;
    update();
}

void QNTableViewCell::paintEvent(QPaintEvent *)
{
    if (!m_showsSeparator)
        return;
    QPainter painter(this);
    painter.setPen(m_separatorColor);
    const int y = height() - 1;
    painter.drawLine(m_separatorInset.left(), y, width() - 1 - m_separatorInset.right(), y);
}

#include "moc_QNTableViewCell.cpp"
