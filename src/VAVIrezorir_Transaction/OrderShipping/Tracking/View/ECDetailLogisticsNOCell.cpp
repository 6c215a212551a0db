/*
 * Shows a waybill number as one wrapping label with a copy button at its right. The parts are
 * placed by hand, without a layout: dataFill sets the text and the bottom space, then layoutParts
 * positions everything, and a resize positions it again. heightForWidth repeats the same
 * text-width sum, so the two must change together or the text will not fit the height the row was
 * given.
 */
#include "ECDetailLogisticsNOCell.h"

#include "ECLogisticsStyle.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <cmath>

namespace Style = ECLogisticsStyle;

ECDetailLogisticsNOCell::ECDetailLogisticsNOCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false); // the cell draws its own separator view
    QWidget *content = contentView();
    m_titleLabel = new QLabel(content);
    // QLabel would otherwise guess the format and could render a value that looks like markup.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(Style::font(Style::kRowFontSize));
    QPalette text = m_titleLabel->palette();
    text.setColor(QPalette::WindowText, Style::theme(Style::kRowText));
    m_titleLabel->setPalette(text);

    m_copyButton = new QPushButton(QStringLiteral("复制"), content);
    m_copyButton->setFlat(true);
    m_copyButton->setFont(Style::font(Style::kCopyFontSize));
    QPalette button = m_copyButton->palette();
    button.setColor(QPalette::ButtonText, Style::theme(Style::kCopyTitle));
    m_copyButton->setPalette(button);
    connect(m_copyButton, &QPushButton::clicked, this, [this] { copyAction(m_copyButton); });

    m_sepLine = new QWidget(content);
    m_sepLine->setAutoFillBackground(true);
    QPalette line = m_sepLine->palette();
    line.setColor(QPalette::Window, Style::theme(Style::kSeparator));
    m_sepLine->setPalette(line);
    m_sepLine->hide();
}

ECDetailLogisticsNOCell *ECDetailLogisticsNOCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECDetailLogisticsNOCell>(tableView);
}

QNCommonCellModelPtr ECDetailLogisticsNOCell::withColon(const QNCommonCellModelPtr &row)
{
    if (!row)
        return row;
    const QString key = row->key();
    if (key.isEmpty() || key.endsWith(QChar(0xFF1A)) || key.endsWith(QLatin1Char(':')))
        return row;
    // The row is shared with its owner, so the colon goes onto a copy. 0xFF1A is the full-width
    // colon; a key ending in either kind is returned as it is, so a second call adds nothing.
    auto shown = std::make_shared<QNCommonCellModel>(*row);
    shown->setKey(key + QChar(0xFF1A));
    return shown;
}

// A null row empties the label, hides the line and uses the smaller bottom space, which leaves
// nothing from the cell's previous row. No colon is added here; a caller that wants one passes the
// row through withColon first.
void ECDetailLogisticsNOCell::dataFill(const QNCommonCellModelPtr &row)
{
    // The key as sent, directly followed by the value.
    const QString text = row ? row->key() + row->value : QString();
    m_titleLabel->setText(text);
    const bool line = row && row->showUnderLine;
    m_sepLine->setVisible(line);
    m_cellkeyBottomCon = line ? Style::kNumberBottomWithLine : Style::kNumberBottomWithoutLine;
    layoutParts();
}

void ECDetailLogisticsNOCell::copyAction(QPushButton *)
{
    // Calling an empty std::function throws, so a tap does nothing until a host has set the block.
    if (copyBlock)
        copyBlock();
}

int ECDetailLogisticsNOCell::heightForWidth(int width) const
{
    // At width 375 the text gets 375 - 30 - 44 - 10 = 291. Widths of 84 or less would leave
    // nothing, hence the minimum of 1.
    const int textWidth = qMax(1, width - 2 * Style::kNumberInset - Style::kCopyButtonWidth - Style::kCopyButtonGap);
    const int text = m_titleLabel->heightForWidth(textWidth);
    const int textHeight = text > 0 ? text : m_titleLabel->sizeHint().height();
    // The button's 24 is the least the middle part can be: a text 17 high gives 12 + 24 + 3 = 39
    // without a separator, and one 34 high gives 12 + 34 + 10 = 56 with it.
    return Style::kNumberTop + qMax(textHeight, Style::kCopyButtonHeight) + m_cellkeyBottomCon;
}

void ECDetailLogisticsNOCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

// Runs after a fill as well as after a resize, since a reused cell can get a longer text while its
// size stays the same.
void ECDetailLogisticsNOCell::layoutParts()
{
    const int w = width();
    const int textWidth = qMax(1, w - 2 * Style::kNumberInset - Style::kCopyButtonWidth - Style::kCopyButtonGap);
    const int text = m_titleLabel->heightForWidth(textWidth);
    m_titleLabel->setGeometry(Style::kNumberInset, Style::kNumberTop, textWidth,
                              text > 0 ? text : m_titleLabel->sizeHint().height());
    // At width 375 the button starts at 316, which is 10 past the text's right edge at 306.
    m_copyButton->setGeometry(w - Style::kNumberInset - Style::kCopyButtonWidth, Style::kNumberTop - 2,
                              Style::kCopyButtonWidth, Style::kCopyButtonHeight);
    m_sepLine->setGeometry(Style::kNumberInset, height() - 1, qMax(0, w - 2 * Style::kNumberInset), 1);
}

#include "moc_ECDetailLogisticsNOCell.cpp"
