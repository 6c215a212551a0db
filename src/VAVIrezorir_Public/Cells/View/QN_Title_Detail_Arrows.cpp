/*
 * Builds a table row out of four child widgets on the cell's content view and places them by hand,
 * without a Qt layout. The constructor creates the parts with the arrow and the line hidden, and
 * each setter stores its value and passes it to the widget at once. All geometry is computed in
 * layoutParts, which runs on a resize and again when the arrow is switched, because the arrow
 * changes the room left for the value.
 */
#include "QN_Title_Detail_Arrows.h"

#include "PZThemeManager.h"
#include "QNImageAsset.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

namespace {
constexpr int kArrowsRowTitleLeft = 15;
constexpr int kArrowsRowTitleWidth = 100;
constexpr int kArrowsRowArrowSide = 16;
constexpr int kArrowsRowArrowRight = 15;
constexpr int kArrowsRowFontPixels = 15;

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
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    content->setBackgroundRole(QPalette::Window);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content->setPalette(palette);

    QFont font = this->font();
    font.setPixelSize(kArrowsRowFontPixels);
    m_titleLabel = new QLabel(content);
    m_titleLabel->setFont(font);
    arrowsRowTextColor(m_titleLabel, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_two")));
    m_detailLabel = new QLabel(content);
    m_detailLabel->setFont(font);
    m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cellDetailColor = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three"));
    arrowsRowTextColor(m_detailLabel, m_cellDetailColor);
    m_arrow = new QLabel(content);
    m_arrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_cell_arrow_right")))
                           .scaled(kArrowsRowArrowSide, kArrowsRowArrowSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Starts hidden to agree with m_showArrows being false and with the margin of 15 that
    // m_detailRight begins with.
    m_arrow->hide();
    m_bottomLine = new QWidget(content);
    m_bottomLine->setAutoFillBackground(true);
    m_bottomLine->setBackgroundRole(QPalette::Window);
    QPalette linePalette = m_bottomLine->palette();
    linePalette.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven")));
    m_bottomLine->setPalette(linePalette);
    m_bottomLine->hide();
    setShowsSeparator(false);
}

QN_Title_Detail_Arrows *QN_Title_Detail_Arrows::cellFromTableView(QNTableView *tableView)
{
    // The base name must be spelled out: this class's own cellFromTableView hides the base
    // template, so an unqualified call would not find it.
    return QNBaseTableViewCell::cellFromTableView<QN_Title_Detail_Arrows>(tableView);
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
    m_arrow->setVisible(show);
    // The value's right margin depends on the arrow and no resize event follows this change, so
    // the layout is redone right here.
    m_detailRight = show ? kDetailRightWithArrow : kDetailRightWithoutArrow;
    layoutParts();
}

void QN_Title_Detail_Arrows::resizeEvent(QResizeEvent *event)
{
    // The base handles the resize first; layoutParts then reads the content view's size.
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void QN_Title_Detail_Arrows::layoutParts()
{
    const QWidget *content = contentView();
    const int w = content->width();
    const int h = content->height();
    m_titleLabel->setGeometry(kArrowsRowTitleLeft, 0, kArrowsRowTitleWidth, h);
    const int detailLeft = kArrowsRowTitleLeft + kArrowsRowTitleWidth + 10;
    // In a content view 375 wide the value starts at 125 and is 375 - 40 - 125 = 210 wide with the
    // arrow, or 235 without it. The arrow then covers 344 to 360, clear of the value's edge at
    // 335. A row too narrow gives width 0, not a negative one.
    m_detailLabel->setGeometry(detailLeft, 0, qMax(0, w - m_detailRight - detailLeft), h);
    m_arrow->setGeometry(w - kArrowsRowArrowRight - kArrowsRowArrowSide, (h - kArrowsRowArrowSide) / 2, kArrowsRowArrowSide, kArrowsRowArrowSide);
    m_bottomLine->setGeometry(kArrowsRowTitleLeft, h - 1, qMax(0, w - 2 * kArrowsRowTitleLeft), 1);
}
