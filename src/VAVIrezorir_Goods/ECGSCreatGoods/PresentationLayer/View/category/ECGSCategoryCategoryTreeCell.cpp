/*
 * Draws a category title whose row colour, text colour and edge mark all follow one highlight
 * flag. `setCategory` sets each of them on every call, so a reused cell keeps nothing from its
 * previous row; `resizeEvent` places the parts.
 */
#include "ECGSCategoryCategoryTreeCell.h"

#include "ECGSCreatGoodsStyle.h"

#include <QLabel>

ECGSCategoryCategoryTreeCell::ECGSCategoryCategoryTreeCell(CellStyle style, const QString &reuseIdentifier,
                                                           QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_title = new QLabel(contentView());
    m_title->setFont(ECGSCreatGoodsStyle::font(14));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_mark = new QWidget(contentView());
    ECGSCreatGoodsStyle::paint(m_mark, ECGSCreatGoodsStyle::theme("kMain_one"));
    // Taps go to the row.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_mark->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// A null category gives an empty title but still takes the highlight state.
void ECGSCategoryCategoryTreeCell::setCategory(const ECGSCategoryModelPtr &category, bool isSelct)
{
    m_isSelct = isSelct;
    m_title->setText(category ? category->title : QString());
    ECGSCreatGoodsStyle::paint(contentView(), ECGSCreatGoodsStyle::theme(isSelct ? "kMain_white" : "kAssist_sex"));
    // Starts from the label's current palette, so only the text colour changes.
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, ECGSCreatGoodsStyle::theme(isSelct ? "kMain_two" : "kMain_three"));
    m_title->setPalette(palette);
    m_mark->setVisible(isSelct);
}

void ECGSCategoryCategoryTreeCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The inset of 8 on each side keeps the text clear of the 3-wide mark; a row 110 wide leaves
    // 94 for it.
    m_title->setGeometry(8, 0, qMax(0, width() - 16), height());
    // Centres the 16-high mark: in a row 50 high it runs from 17 to 33.
    m_mark->setGeometry(0, height() / 2 - 8, 3, 16);
}

#include "moc_ECGSCategoryCategoryTreeCell.cpp"
