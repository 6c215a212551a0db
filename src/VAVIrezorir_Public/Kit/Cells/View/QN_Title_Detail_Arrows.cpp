/*
 * Lays out a title, a value and optional mark, arrow and bottom line by hand, and shrinks the font
 * of a plain value until it fits. Setters that change the space end in layoutParts(), which
 * recomputes the rectangles from the current content size and then calls fitDetailFont(), as the
 * value's width may have changed. A new value text is fitted directly. The plain and the markup
 * variant share all of this and differ in the value label chosen in build(), with font fitting and
 * the width limit left alone for markup.
 */
#include "QN_Title_Detail_Arrows.h"

#include "PZThemeManager.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"
#include "QNScreen.h"
#include "QNTextLabel.h"
#include "QNTextWidths.h"
#include "UIView_Copy.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

namespace {
constexpr int kArrowsRowTitleLeft = 15;
constexpr int kArrowsRowArrowSide = 16;
constexpr int kArrowsRowArrowRight = 15;
constexpr int kArrowsRowFontPixels = 15;
constexpr int kArrowsRowMinFontPixels = 10;

void arrowsRowTextColor(QLabel *label, const QColor &color)
{
    // Inside a table's viewport labels draw with the Text role, elsewhere with WindowText.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
}
} // namespace

QN_Title_Detail_Arrows::QN_Title_Detail_Arrows(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    build(false);
}

QN_Title_Detail_Arrows::QN_Title_Detail_Arrows(bool richDetail, CellStyle style, const QString &reuseIdentifier,
                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    build(richDetail);
}

// Shared by both constructors. It creates every label before any setter can run, since the setters
// use them without a null check.
void QN_Title_Detail_Arrows::build(bool richDetail)
{
    m_richDetail = richDetail;
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    content->setBackgroundRole(QPalette::Window);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content->setPalette(palette);

    QFont font = this->font();
    font.setPixelSize(kArrowsRowFontPixels);
    m_titleLabel = new QNTextLabel(content);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(font);
    m_cellTitleColor = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_two"));
    arrowsRowTextColor(m_titleLabel, m_cellTitleColor);
    m_mustLabel = new QNTextLabel(QStringLiteral("*"), content);
    m_mustLabel->setTextFormat(Qt::PlainText);
    m_mustLabel->setFont(font);
    arrowsRowTextColor(m_mustLabel, PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_one")));
    m_mustLabel->hide();
    // The rich variant keeps the simple colour markup of a server value and nothing else.
    m_detailLabel = richDetail ? static_cast<QLabel *>(new QNMarkupLabel(content)) : new QNTextLabel(content);
    m_detailLabel->setFont(font);
    m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!richDetail)
        m_detailLabel->setTextFormat(Qt::PlainText);
    m_cellDetailColor = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three"));
    arrowsRowTextColor(m_detailLabel, m_cellDetailColor);
    m_arrow = new QLabel(content);
    m_arrow->setTextFormat(Qt::PlainText);
    m_arrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(QStringLiteral("qn_cell_arrow_right"), QSize(kArrowsRowArrowSide, kArrowsRowArrowSide))));
    m_arrow->hide();
    m_bottomLine = new QWidget(content);
    m_bottomLine->setAutoFillBackground(true);
    m_bottomLine->setBackgroundRole(QPalette::Window);
    QPalette linePalette = m_bottomLine->palette();
    linePalette.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven")));
    m_bottomLine->setPalette(linePalette);
    m_bottomLine->hide();
    // Starting limit, equal to the one setShowArrows(true) gives: 375 - 135 = 240 and 375 - 95 -
    // 40 = 240. A plain row gets a new limit at each setShowArrows() call, so after
    // setShowArrows(false) it is 265.
    m_detailMaxWidth = int(QNScreen::mainScreenWidth()) - 135;
    setShowsSeparator(false);
}

QN_Title_Detail_Arrows *QN_Title_Detail_Arrows::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<QN_Title_Detail_Arrows>(tableView);
}

void QN_Title_Detail_Arrows::setBaseModel(const QNCommonCellModelPtr &model)
{
    if (!model)
        return;
    setCellTitle(model->key());
    setCellDetail(model->value);
    setShowBottomLine(model->showUnderLine);
    // Set for every row, not just for "copy" rows, so a reused cell loses the menu and the string
    // of its previous row.
    const bool copy = model->hasType(QStringLiteral("copy"));
    UIView_Copy::setIsShowCopy(m_detailLabel, copy);
    UIView_Copy::setCopyString(m_detailLabel, copy ? model->value : QString());
}

void QN_Title_Detail_Arrows::setCellTitle(const QString &title)
{
    m_cellTitle = title;
    m_titleLabel->setText(title);
}

void QN_Title_Detail_Arrows::setCellDetail(const QString &detail)
{
    m_cellDetail = detail;
    m_detailLabel->setText(detail);
    // The fitting font depends on the text, and no resize follows a mere change of value.
    fitDetailFont();
}

void QN_Title_Detail_Arrows::setCellTitleColor(const QColor &color)
{
    m_cellTitleColor = color;
    arrowsRowTextColor(m_titleLabel, color);
}

void QN_Title_Detail_Arrows::setCellDetailColor(const QColor &color)
{
    m_cellDetailColor = color;
    arrowsRowTextColor(m_detailLabel, color);
}

void QN_Title_Detail_Arrows::setShowBottomLine(bool show)
{
    m_showBottomLine = show;
    m_bottomLine->setVisible(show);
}

void QN_Title_Detail_Arrows::setShowArrows(bool show)
{
    m_showArrows = show;
    // The picture needs both flags, while the value's right margin follows `show` alone: with the
    // picture hidden through setHiddenArrowsImage(), the 40 point margin stays and values line up
    // with rows that do show it.
    m_arrow->setVisible(show && !m_hiddenArrowsImage);
    m_detailRight = show ? kDetailRightWithArrow : kDetailRightWithoutArrow;
    if (!m_richDetail)
        m_detailMaxWidth = int(QNScreen::mainScreenWidth()) - 95 - m_detailRight;
    layoutParts();
}

void QN_Title_Detail_Arrows::setHiddenArrowsImage(bool hidden)
{
    m_hiddenArrowsImage = hidden;
    m_arrow->setVisible(m_showArrows && !hidden);
}

void QN_Title_Detail_Arrows::setIsFirst(bool first)
{
    m_isFirst = first;
    // layoutParts() moves the texts by half the difference of the two spacings. A first row that
    // is not the last has 26 and 16, so they go down by 5; a last row goes up by 5; a row that is
    // both stays centred.
    m_topCon = first ? kSpacingEdge : kSpacingInner;
    layoutParts();
}

void QN_Title_Detail_Arrows::setIsLast(bool last)
{
    m_isLast = last;
    m_bottomCon = last ? kSpacingEdge : kSpacingInner;
    layoutParts();
}

void QN_Title_Detail_Arrows::setIsMust(bool must)
{
    m_isMust = must;
    m_mustLabel->setVisible(must);
}

void QN_Title_Detail_Arrows::setTitleWidth(double width)
{
    m_titleWidth = width;
    // A wider title takes its room from the value: in a 375 wide row without arrow, going from 100
    // to 140 cuts the value from 235 to 195 and may shrink its font.
    layoutParts();
}

void QN_Title_Detail_Arrows::fitDetailFont()
{
    if (m_richDetail)
        return;
    // Shrinks to fit its width rather than cutting the value.
    QFont font = m_detailLabel->font();
    // Starts again from the full size each time, so a shorter value or a wider row gets its larger
    // font back.
    font.setPixelSize(kArrowsRowFontPixels);
    // Before the label has a width, the limit stands in for it; afterwards the smaller of the two
    // counts. If a value measures 230 at size 15, 214 at 14 and 199 at 13, and 200 is available,
    // the loop stops at 13. It never goes below 10, even if the text is still too wide.
    const int available = m_detailLabel->width() > 0 ? std::min(m_detailLabel->width(), m_detailMaxWidth) : m_detailMaxWidth;
    // Measured through the shared measures: the row is laid out at each of its resizes, and
    // rows built again show the same values.
    while (font.pixelSize() > kArrowsRowMinFontPixels && QNTextWidths::advance(font, m_cellDetail) > available)
        font.setPixelSize(font.pixelSize() - 1);
    m_detailLabel->setFont(font);
}

void QN_Title_Detail_Arrows::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void QN_Title_Detail_Arrows::layoutParts()
{
    const QWidget *content = contentView();
    const int w = content->width();
    const int h = content->height();
    // The texts sit between the top and bottom spacing, centred in the row they are given.
    const int shift = (m_topCon - m_bottomCon) / 2;
    const int titleWidth = int(std::lround(m_titleWidth));
    m_titleLabel->setGeometry(kArrowsRowTitleLeft, shift, titleWidth, h);
    // The mark is 8 wide from x 6, so it ends 1 point before the title and showing it moves
    // nothing.
    m_mustLabel->setGeometry(kArrowsRowTitleLeft - 9, shift, 8, h);
    const int detailLeft = kArrowsRowTitleLeft + titleWidth + 10;
    // In a 375 wide row with title width 100 the value starts at 125 and gets 210 with the arrow
    // margin, 235 without. The lower bound of 0 covers rows narrower than the title and margins.
    m_detailLabel->setGeometry(detailLeft, shift, std::max(0, w - m_detailRight - detailLeft), h);
    m_arrow->setGeometry(w - kArrowsRowArrowRight - kArrowsRowArrowSide, (h - kArrowsRowArrowSide) / 2 + shift,
                         kArrowsRowArrowSide, kArrowsRowArrowSide);
    // Stays at the bottom edge; the shift applies to the texts and the arrow only.
    m_bottomLine->setGeometry(kArrowsRowTitleLeft, h - 1, std::max(0, w - 2 * kArrowsRowTitleLeft), 1);
    fitDetailFont();
}

// Passing true selects the markup label, the one thing this subclass changes.
QN_Title_H5Detail_Arrows::QN_Title_H5Detail_Arrows(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QN_Title_Detail_Arrows(true, style, reuseIdentifier, parent)
{
}

// Hides the base class function of the same name; without it a call through this class would hand
// out plain rows.
QN_Title_H5Detail_Arrows *QN_Title_H5Detail_Arrows::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<QN_Title_H5Detail_Arrows>(tableView);
}

#include "moc_QN_Title_Detail_Arrows.cpp"
