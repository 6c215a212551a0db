/*
 * Lays out groups of key/value rows by hand in one table cell. New groups throw away the old child
 * widgets and build new ones; placing then walks the same rows, so both loops must keep to one
 * order. Row heights come from one helper, used for placing and for the height that heightFor
 * works out without a cell. Clicks go out through foldBlock and desBlock; the cell doesn't flip a
 * row itself, so a fold shows once changed groups are set.
 */
#include "ECGroupBuyActivityDetailInfoCell.h"

#include "QNImageAsset.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace Style = VAVIrezorir_GroupBuyStyle;

namespace {
constexpr int kInfoKeyLeft = 15;
constexpr int kInfoKeyWidth = 70;
constexpr int kInfoArrow = 32;
constexpr int kInfoGroupTop = 10;
constexpr int kInfoGroupBottom = 5;
constexpr int kInfoRowPadding = 8;
constexpr int kInfoFont = 14;

// Key margin, key width, gap, right margin and arrow take 132, so a cell 375 wide leaves 243 for
// the value, which ends just where the arrow begins.
int infoValueWidth(int width) { return std::max(1, width - (15 + 70 + 10 + 5 + 32)); }
// A style-1 value leaves room for its info button.
int infoDesValueWidth(int width) { return std::max(1, width - 137); }
// With the 2 between text and button, the widest value puts the button's right edge at 95 + (w -
// 137) + 2 + 22 = w - 18.
constexpr int kInfoDesButton = 22;

// The font a style-1 value shrinks to so its one line fits (not below 9 points).
QFont infoDesFont(const QString &text, int width)
{
    // Tries 14, 13.5 and so on down to 9.5. At 9 nothing is measured, so a very long text may
    // still be wider than its space, and place then caps the label's width.
    for (double size = kInfoFont; size > 9; size -= 0.5) {
        const QFont font = Style::font(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= infoDesValueWidth(width))
            return font;
    }
    return Style::font(9);
}

// The value's height: one line while a foldable row is folded, else every line it needs.
int infoValueHeight(const ECGroupBurActivityDetailCellModel &row, int width)
{
    // Heights are measured at the full 14 points even for a style-1 value that shrinks, so such a
    // row keeps its height whatever its text.
    const QFontMetrics metrics(Style::font(kInfoFont));
    if ((row.style == ECGroupBuyActivityDetailInfoCell::kFoldableStyle && !row.isSelect)
        || row.style == ECGroupBuyActivityDetailInfoCell::kDescriptionStyle)
        return metrics.height();
    // The tall rectangle leaves room for wrapping; a blank stands in for an empty value so there
    // is something to measure.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, infoValueWidth(width), 100000), Qt::TextWordWrap,
                                              row.value.isEmpty() ? QStringLiteral(" ") : row.value);
    return std::max(metrics.height(), bounds.height());
}

QString infoShown(const ECGroupBurActivityDetailCellModel &row, int width)
{
    if (row.style != ECGroupBuyActivityDetailInfoCell::kFoldableStyle || row.isSelect)
        return row.value;
    return QFontMetrics(Style::font(kInfoFont)).elidedText(row.value, Qt::ElideRight, infoValueWidth(width));
}
} // namespace

ECGroupBuyActivityDetailInfoCell::ECGroupBuyActivityDetailInfoCell(CellStyle style, const QString &reuse, QWidget *parent)
    : QNBaseTableViewCell(style, reuse, parent)
{
    setShowsSeparator(false);
    Style::paint(contentView(), Qt::white);
}

void ECGroupBuyActivityDetailInfoCell::setKeyValues(const Groups &groups)
{
    m_groups = groups;
    rebuild();
}

double ECGroupBuyActivityDetailInfoCell::heightFor(const Groups &groups, int width)
{
    double height = 0;
    for (const auto &group : groups) {
        height += kInfoGroupTop + kInfoGroupBottom;
        for (const ECGroupBurActivityDetailCellModel &row : group)
            height += infoValueHeight(row, width) + 2 * kInfoRowPadding;
    }
    return height;
}

void ECGroupBuyActivityDetailInfoCell::rebuild()
{
    // The widgets are deleted at once while the lists still hold their old pointers, so the lists
    // are cleared before anything is added.
    qDeleteAll(m_keys);
    qDeleteAll(m_values);
    qDeleteAll(m_arrows);
    qDeleteAll(m_desButtons);
    qDeleteAll(m_lines);
    qDeleteAll(m_foldLines);
    m_keys.clear();
    m_values.clear();
    m_arrows.clear();
    m_desButtons.clear();
    m_lines.clear();
    m_foldLines.clear();
    for (int g = 0; g < m_groups.size(); ++g) {
        for (int r = 0; r < m_groups.at(g).size(); ++r) {
            const ECGroupBurActivityDetailCellModel &row = m_groups.at(g).at(r);
            auto *key = new QLabel(row.key(), contentView());
            auto *value = new QLabel(contentView());
            for (QLabel *label : {key, value}) {
                label->setTextFormat(Qt::PlainText);
                label->setFont(Style::font(kInfoFont));
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                label->setAttribute(Qt::WA_TransparentForMouseEvents);
                label->show();
            }
            key->setStyleSheet(QStringLiteral("color: %1;").arg(Style::sheetColour(Style::kGreyColor)));
            value->setStyleSheet(QStringLiteral("color: %1;").arg(Style::sheetColour(Style::kValueColor)));
            // A folded row must not wrap, as it has the height of one line and a text cut to fit
            // it.
            value->setWordWrap(row.style != kFoldableStyle || row.isSelect);
            m_keys << key;
            m_values << value;
            if (row.style == kDescriptionStyle) {
                value->setWordWrap(false);
                auto *info = new QPushButton(contentView());
                info->setFlat(true);
                info->setCursor(Qt::PointingHandCursor);
                info->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("qn_public_desc"), QSize(14, 14)))));
                info->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
                // desBlock is looked up at the click, so it may be set after the rows are built,
                // and an unset one makes the click do nothing.
                connect(info, &QPushButton::clicked, this, [this, info] {
                    if (desBlock)
                        desBlock(info);
                });
                info->show();
                m_desButtons << info;
                // Its separator line, shown only when the row asks for one.
                auto *line = new QWidget(contentView());
                Style::paint(line, Style::hex(QLatin1String(Style::kLineColor)));
                line->setVisible(row.showUnderLine);
                m_lines << line;
            }
            if (row.style == kFoldableStyle) {
                auto *arrow = new QPushButton(contentView());
                arrow->setFlat(true);
                arrow->setCursor(Qt::PointingHandCursor);
                arrow->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(
                    row.isSelect ? QN_PICTURE("ec_groupbuy_fold_up") : QN_PICTURE("ec_groupbuy_fold_down"), QSize(16, 16)))));
                arrow->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
                arrow->setProperty("group", g);
                arrow->setProperty("row", r);
                // The indexes are captured by value and stay right because setting new groups also
                // makes new buttons.
                connect(arrow, &QPushButton::clicked, this, [this, g, r] {
                    if (foldBlock)
                        foldBlock(g, r);
                });
                arrow->show();
                m_arrows << arrow;
                // The foldable row's separator, as the style-1 row's: only where the row asks.
                auto *line = new QWidget(contentView());
                Style::paint(line, Style::hex(QLatin1String(Style::kLineColor)));
                line->setVisible(row.showUnderLine);
                m_foldLines << line;
            }
        }
    }
    place();
}

void ECGroupBuyActivityDetailInfoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyActivityDetailInfoCell::place()
{
    const int w = width() > 0 ? width() : int(Style::screenWidth());
    int y = 0;
    // Rows are counted by index, foldable rows by arrow and style-1 rows by des, since only those
    // two kinds own a button and a line.
    int index = 0;
    int arrow = 0;
    int des = 0;
    for (const auto &group : m_groups) {
        y += kInfoGroupTop;
        for (const ECGroupBurActivityDetailCellModel &row : group) {
            const int valueHeight = infoValueHeight(row, w);
            if (index < m_keys.size()) {
                m_keys.at(index)->setGeometry(kInfoKeyLeft, y + kInfoRowPadding, kInfoKeyWidth, QFontMetrics(Style::font(kInfoFont)).height());
                // Set here and not in rebuild, because the shortened text of a folded row depends
                // on the current width.
                m_values.at(index)->setText(infoShown(row, w));
                if (row.style == kDescriptionStyle) {
                    const QFont font = infoDesFont(row.value, w);
                    m_values.at(index)->setFont(font);
                    const int textW = std::min(infoDesValueWidth(w), QFontMetrics(font).horizontalAdvance(row.value) + 2);
                    m_values.at(index)->setGeometry(kInfoKeyLeft + kInfoKeyWidth + 10, y + kInfoRowPadding, textW, valueHeight);
                    if (des < m_desButtons.size()) {
                        m_desButtons.at(des)->setGeometry(kInfoKeyLeft + kInfoKeyWidth + 10 + textW + 2,
                                                          y + kInfoRowPadding + (valueHeight - kInfoDesButton) / 2, kInfoDesButton,
                                                          kInfoDesButton);
                        // The line takes the last pixel of the row's full height, paddings
                        // included.
                        m_lines.at(des)->setGeometry(kInfoKeyLeft, y + valueHeight + 2 * kInfoRowPadding - 1, w - 2 * kInfoKeyLeft, 1);
                        ++des;
                    }
                } else {
                    m_values.at(index)->setGeometry(kInfoKeyLeft + kInfoKeyWidth + 10, y + kInfoRowPadding, infoValueWidth(w),
                                                    valueHeight);
                }
            }
            if (row.style == kFoldableStyle && arrow < m_arrows.size()) {
                m_foldLines.at(arrow)->setGeometry(kInfoKeyLeft, y + valueHeight + 2 * kInfoRowPadding - 1, w - 2 * kInfoKeyLeft, 1);
                // The counter moves on only here, after the line is placed, because both lists
                // share it.
                m_arrows.at(arrow++)->setGeometry(w - 5 - kInfoArrow, y + kInfoRowPadding - 6, kInfoArrow, kInfoArrow);
            }
            y += valueHeight + 2 * kInfoRowPadding;
            ++index;
        }
        y += kInfoGroupBottom;
    }
}

#include "moc_ECGroupBuyActivityDetailInfoCell.cpp"
