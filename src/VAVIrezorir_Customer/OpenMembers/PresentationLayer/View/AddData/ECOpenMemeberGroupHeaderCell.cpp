/*
 * Shows the heading row of one copy of a repeatable group, with a delete button and a number on
 * the later copies. setTitleStr stores and writes the plain name, then setIndex adds the number
 * and decides about the button and top line. They must be called in that order for each new
 * content: a later setTitleStr drops the number and shows the button again for any name that is
 * not empty. The constructor creates all children through their getters before the first layout.
 */
#include "ECOpenMemeberGroupHeaderCell.h"
#include "QNLine.h"

#include "ECOpenMembersAddDataStyle.h"
#include "QNString.h"
#include "UIButton_Block.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace Style = ECOpenMembersAddDataStyle;

ECOpenMemeberGroupHeaderCell::ECOpenMemeberGroupHeaderCell(CellStyle style, const QString &reuseIdentifier,
                                                           QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    contentView()->setAutoFillBackground(true);
    Style::setBackground(contentView(), Style::hex(Style::kWhiteHex));
    topLine();
    iConView();
    titleLabel();
    deleteBtn();
    // Last, because the layout dereferences all four children.
    layoutSubviews();
}

QLabel *ECOpenMemeberGroupHeaderCell::iConView()
{
    if (!m_iConView) {
        m_iConView = new QLabel(contentView());
        m_iConView->setScaledContents(true);
        m_iConView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(Style::kPictureSectionIcon)));
    }
    return m_iConView;
}

QLabel *ECOpenMemeberGroupHeaderCell::titleLabel()
{
    if (!m_titleLabel) {
        m_titleLabel = new QLabel(contentView());
        m_titleLabel->setFont(Style::systemFont(15, true));
        Style::setTextColor(m_titleLabel, Style::hex(Style::kTitleHex));
        m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return m_titleLabel;
}

QWidget *ECOpenMemeberGroupHeaderCell::topLine()
{
    if (!m_topLine) {
        // Half a point high at the top.
        m_topLine = new QNLineView(Style::hex(Style::kLineHex), contentView(), Style::kHairline);
    }
    return m_topLine;
}

QPushButton *ECOpenMemeberGroupHeaderCell::deleteBtn()
{
    if (!m_deleteBtn) {
        m_deleteBtn = new QPushButton(QStringLiteral("删除"), contentView());
        m_deleteBtn->setFlat(true);
        m_deleteBtn->setFont(Style::systemFont(15));
        Style::setTextColor(m_deleteBtn, Style::hex(Style::kDeleteHex));
        UIButton_Block::setEnlargeEdgeWithTop(m_deleteBtn, 5, 15, 5, 15);
        // The lambda reads m_index when clicked, not when connected, so a reused row reports the
        // index it was last given. Without a block the click does nothing.
        connect(m_deleteBtn, &QPushButton::clicked, this, [this] {
            if (deleteGroupInfoBlock)
                deleteGroupInfoBlock(m_index);
        });
    }
    return m_deleteBtn;
}

void ECOpenMemeberGroupHeaderCell::setTitleStr(const QString &titleStr)
{
    m_titleStr = titleStr;
    titleLabel()->setText(titleStr);
    const bool empty = QNString::isEmpty(titleStr);
    titleLabel()->setVisible(!empty);
    // Only a first decision: setIndex sets the button's visibility again from the index.
    deleteBtn()->setVisible(!empty);
}

// Index 0 is the original group, with no number, delete button or top line. Later copies count
// from 2: for the name "Contact", index 1 gives "Contact 2" and index 9 gives "Contact10", where
// the two digits leave no room for the space.
void ECOpenMemeberGroupHeaderCell::setIndex(qint64 index)
{
    m_index = index;
    const bool first = index == 0;
    deleteBtn()->setVisible(!first);
    topLine()->setVisible(!first);
    // The label is left as it is, so a row reused from a later copy loses its old number only
    // through the setTitleStr call that comes before.
    if (first)
        return;
    // "%@%2ld": the copy number takes at least two characters, so "2" follows a space.
    titleLabel()->setText(QNString::isEmpty(m_titleStr)
                              ? QString()
                              : m_titleStr + QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char(' ')));
}

void ECOpenMemeberGroupHeaderCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutSubviews();
}

void ECOpenMemeberGroupHeaderCell::layoutSubviews()
{
    // Falls back to the cell's own size while the content view has none.
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    const int h = contentView()->height() > 0 ? contentView()->height() : height();
    m_topLine->setGeometry(Style::kMargin, 0, qMax(0, w - 2 * Style::kMargin), 1);
    // All parts share the row's middle: at a height of 50 the icon starts at 14, the centre is 25,
    // and title and button both start at 15.
    const int iconTop = (h - Style::kIconSize) / 2;
    m_iConView->setGeometry(Style::kMargin, iconTop, Style::kIconSize, Style::kIconSize);
    const int centre = iconTop + Style::kIconSize / 2;
    const int titleLeft = Style::kMargin + Style::kIconSize + 5;
    // The title reaches to the right margin, so its area runs beneath the button.
    m_titleLabel->setGeometry(titleLeft, centre - Style::kTitleHeight / 2, qMax(0, w - Style::kMargin - titleLeft),
                              Style::kTitleHeight);
    m_deleteBtn->setGeometry(w - Style::kMargin - 35, centre - 10, 35, 20);
    // Keeps the button in front of the overlapping title, so that it is drawn whole and receives
    // the clicks.
    m_deleteBtn->raise();
}

#include "moc_ECOpenMemeberGroupHeaderCell.cpp"
