/*
 * Adds an icon button to the key/value row and keeps it just past the drawn title text. The base
 * class fills and lays out the labels, and placePrompt then measures the title, so it has to run
 * after the base call in both setModel and resizeEvent. A click passes through showGoodsDes to the
 * callback the page has set.
 */
#include "ECTitlePromptCell.h"

#include "QNImageAsset.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

ECTitlePromptCell::ECTitlePromptCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNCommonCell(style, reuseIdentifier, parent)
{
    m_promptBtn = new QPushButton(contentView());
    m_promptBtn->setObjectName(QStringLiteral("promptBtn"));
    m_promptBtn->setFlat(true);
    m_promptBtn->setFocusPolicy(Qt::NoFocus);
    m_promptBtn->setFixedSize(kPromptSize, kPromptSize);
    m_promptBtn->setIconSize(QSize(kPromptSize, kPromptSize));
    m_promptBtn->setIcon(QIcon(QPixmap::fromImage(
        QNImageAsset::imageNamed(QStringLiteral("ECStatistics_Des"), QSize(kPromptSize, kPromptSize)))));
    m_promptBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_promptBtn, &QPushButton::clicked, this, [this] { showGoodsDes(); });
}

void ECTitlePromptCell::setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex)
{
    QNCommonCell::setModel(model, currenttIndex, maxIndex);
    placePrompt();
}

void ECTitlePromptCell::showGoodsDes()
{
    // Calling an empty std::function throws, so a click before a callback is set does nothing.
    if (callback)
        callback(m_promptBtn);
}

void ECTitlePromptCell::resizeEvent(QResizeEvent *event)
{
    QNCommonCell::resizeEvent(event);
    placePrompt();
}

void ECTitlePromptCell::placePrompt()
{
    // Right after the title's text, which may be narrower than its label.
    const QLabel *title = titleLabel();
    int right = title ? title->geometry().left() : 0;
    if (title) {
        const int textWidth = QFontMetrics(title->font()).horizontalAdvance(title->text());
        // The drawn text can be shorter than its label or cut off by it, so the smaller width
        // counts. A label at 15, 100 wide, with 60 of text gives 75.
        right += qMin(title->geometry().width(), textWidth);
    }
    // Keeps the button inside the content. With right at 75 it goes to 85, but in a content 100
    // wide it stops at 75; below a width of 25 it stays at 0.
    const int x = qMin(right + kPromptGap, qMax(0, contentView()->width() - kPromptSize));
    m_promptBtn->move(x, (contentView()->height() - kPromptSize) / 2);
    // The button may lie over the unused part of the title label, so it must be on top to be seen
    // and clicked.
    m_promptBtn->raise();
    m_promptBtn->show();
}

#include "moc_ECTitlePromptCell.cpp"
