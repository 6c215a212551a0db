/*
 * Draws a category title with a check picture at the right and a line at the bottom. Colours are
 * fixed once in the constructor, since selection changes only the visibility of the check and not
 * the row's look. `setCategory` sets the text and both visibilities on every call, which a reused
 * cell needs.
 */
#include "ECGSCategoryChildrenCategoryTreeCell.h"

#include "ECGSCreatGoodsStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"

#include <QLabel>

ECGSCategoryChildrenCategoryTreeCell::ECGSCategoryChildrenCategoryTreeCell(CellStyle style,
                                                                           const QString &reuseIdentifier,
                                                                           QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    ECGSCreatGoodsStyle::paint(contentView(), ECGSCreatGoodsStyle::theme("kMain_white"));
    m_title = new QLabel(contentView());
    m_title->setFont(ECGSCreatGoodsStyle::font(14));
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, ECGSCreatGoodsStyle::theme("kMain_two"));
    m_title->setPalette(palette);
    m_check = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("ECGS_category_check")), contentView());
    m_sepLine = new QWidget(contentView());
    ECGSCreatGoodsStyle::paint(m_sepLine, ECGSCreatGoodsStyle::theme("kAssist_seven"));
    // Taps go to the row.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_check->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_sepLine->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The line divides neighbouring rows, so the last row hides it. A null category leaves the title
// empty.
void ECGSCategoryChildrenCategoryTreeCell::setCategory(const ECGSCategoryModelPtr &category, bool isSelct, bool isLast)
{
    m_isSelct = isSelct;
    m_isLast = isLast;
    m_title->setText(category ? category->title : QString());
    m_check->setVisible(isSelct);
    m_sepLine->setVisible(!isLast);
}

void ECGSCategoryChildrenCategoryTreeCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The 60 taken off is 15 at the left plus 45 at the right for the check. In a row 265 wide the
    // title ends at 220 and the check spans 230 to 250. `qMax` keeps the width from going negative
    // in a very narrow row.
    m_title->setGeometry(15, 0, qMax(0, width() - 60), height());
    m_check->setGeometry(width() - 35, height() / 2 - 10, 20, 20);
    m_sepLine->setGeometry(15, height() - 1, qMax(0, width() - 15), 1);
}

#include "moc_ECGSCategoryChildrenCategoryTreeCell.cpp"
