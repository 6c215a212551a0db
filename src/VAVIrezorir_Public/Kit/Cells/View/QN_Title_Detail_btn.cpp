/*
 * Shows a title, a value and a rounded button at the right edge whose tap passes the value to a
 * callback. The setters keep a copy of what they put on screen, and the tap reads that copy rather
 * than the label. Positions are computed in layoutParts(), which runs on each resize and when the
 * button width changes, so the value always ends left of the button.
 */
#include "QN_Title_Detail_btn.h"

#include "PZThemeManager.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {
constexpr int kDetailBtnTitleLeft = 15;
constexpr int kDetailBtnTitleWidth = 100;
constexpr int kDetailBtnHeight = 24;
constexpr int kDetailBtnFontPixels = 15;

void detailBtnTextColor(QLabel *label, const QColor &color)
{
    // Both roles are set because labels inside a table's viewport draw with Text and elsewhere
    // with WindowText.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
}
} // namespace

QN_Title_Detail_btn::QN_Title_Detail_btn(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content->setPalette(palette);
    QFont font = this->font();
    font.setPixelSize(kDetailBtnFontPixels);
    m_titleLabel = new QLabel(content);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(font);
    m_cellTitleColor = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_two"));
    detailBtnTextColor(m_titleLabel, m_cellTitleColor);
    m_detailLabel = new QLabel(content);
    m_detailLabel->setFont(font);
    m_detailLabel->setTextFormat(Qt::PlainText);
    m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cellDetailColor = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three"));
    detailBtnTextColor(m_detailLabel, m_cellDetailColor);
    m_button = new QPushButton(QStringLiteral("复制"), content);
    // The style sheet below selects by this name, so renaming one without the other would drop the
    // border and colours.
    m_button->setObjectName(QStringLiteral("QNTitleDetailBtn"));
    QFont small = font;
    small.setPixelSize(12);
    m_button->setFont(small);
    const QString main = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name();
    // Both %1 places take the main colour. The radius is half the button height, 24 / 2 = 12,
    // which makes the ends half circles.
    m_button->setStyleSheet(QStringLiteral("#QNTitleDetailBtn { background: white; color: %1; border: 1px solid %1; "
                                           "border-radius: %2px; }")
                                .arg(main)
                                .arg(kDetailBtnHeight / 2));
    m_btnTitle = m_button->text();
    connect(m_button, &QPushButton::clicked, this, [this] { cellCopyAction(); });
    // Turns off the separator of the base class; this cell adds no line of its own.
    setShowsSeparator(false);
}

QN_Title_Detail_btn *QN_Title_Detail_btn::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<QN_Title_Detail_btn>(tableView);
}

void QN_Title_Detail_btn::setCellTitle(const QString &title)
{
    m_cellTitle = title;
    m_titleLabel->setText(title);
}

void QN_Title_Detail_btn::setCellDetail(const QString &detail)
{
    m_cellDetail = detail;
    m_detailLabel->setText(detail);
}

void QN_Title_Detail_btn::setCellTitleColor(const QColor &color)
{
    m_cellTitleColor = color;
    detailBtnTextColor(m_titleLabel, color);
}

void QN_Title_Detail_btn::setCellDetailColor(const QColor &color)
{
    m_cellDetailColor = color;
    detailBtnTextColor(m_detailLabel, color);
}

void QN_Title_Detail_btn::setBtnTitle(const QString &title)
{
    // The width does not follow the text; a longer title needs a matching setBtnWidth() call.
    m_btnTitle = title;
    m_button->setText(title);
}

void QN_Title_Detail_btn::setBtnWidth(double width)
{
    m_btnWidth = width;
    // The button sits 15 from the right edge and 5 more are kept free before it. A width of 50
    // gives 70: in a 375 wide row the value ends at 305 and the button spans 310 to 360.
    m_detailRight = int(std::lround(width)) + 20;
    layoutParts();
}

void QN_Title_Detail_btn::cellCopyAction()
{
    // Nothing is copied here: the callback receives the value and decides what to do with it.
    // Without a callback the tap has no effect.
    if (m_btnActionBlock)
        m_btnActionBlock(m_cellDetail);
}

void QN_Title_Detail_btn::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void QN_Title_Detail_btn::layoutParts()
{
    const QWidget *content = contentView();
    const int w = content->width();
    const int h = content->height();
    m_titleLabel->setGeometry(kDetailBtnTitleLeft, 0, kDetailBtnTitleWidth, h);
    const int detailLeft = kDetailBtnTitleLeft + kDetailBtnTitleWidth + 10;
    // With the 100 wide title the value starts at 125, so the same row leaves it 180. A row too
    // narrow for all parts gives width 0 instead of a negative one.
    m_detailLabel->setGeometry(detailLeft, 0, std::max(0, w - m_detailRight - detailLeft), h);
    // Rounded the same way as in setBtnWidth(), so the gap between value and button stays exactly
    // 5 for fractional widths too.
    const int bw = int(std::lround(m_btnWidth));
    m_button->setGeometry(w - 15 - bw, (h - kDetailBtnHeight) / 2, bw, kDetailBtnHeight);
}

#include "moc_QN_Title_Detail_btn.cpp"
