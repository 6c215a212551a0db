/*
 * Fills and lays out a group row, and works out the height a row needs without creating one.
 * dataFill looks for the search key in the name and hands name and range to a small painted view,
 * while number and description go to labels. heightFor repeats the vertical measures of
 * layoutContent and the font of the description label, so these have to change together. searchKey
 * is read only in dataFill, so a later change shows after the next fill.
 */
#include "ECCustomerGroupCell.h"

#include "ECMyCustomerStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int kGroupCellMargin = 15;
constexpr int kGroupCellNameHeight = 22;
constexpr int kGroupCellNumberWidth = 80;

// The group's name with one range in the key's colour.
class CustomerGroupNameView : public QWidget
{
public:
    explicit CustomerGroupNameView(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The range is in QString positions and has to lie within the name; a length of 0 means
    // nothing is picked out. update() is needed because the text is painted here, and a plain
    // widget does not notice that it changed.
    void setName(const QString &name, qsizetype keyLocation, qsizetype keyLength)
    {
        m_name = name;
        m_keyLocation = keyLocation;
        m_keyLength = keyLength;
        update();
    }
    QString name() const { return m_name; }
    qsizetype keyLocation() const { return m_keyLocation; }
    qsizetype keyLength() const { return m_keyLength; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QFont font = ECMyCustomerStyle::systemFont(16, true);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        // drawText takes the baseline, not the top edge. With height 22, ascent 15 and descent 4
        // the baseline is 16, so the text covers 1 to 20 and sits centred.
        const int baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
        int x = 0;
        // Each piece moves x on by its advance width, so the three calls below must stay in
        // reading order.
        const auto draw = [&](const QString &piece, const QColor &color) {
            painter.setPen(color);
            painter.drawText(x, baseline, piece);
            x += metrics.horizontalAdvance(piece);
        };
        const QColor plain = ECMyCustomerStyle::hex(ECMyCustomerStyle::kTitleHex);
        // For "VIP客户组" with location 3 and length 2 the pieces are "VIP", "客户" and "组". With
        // location and length 0 the first two are empty and the third is the whole name in the
        // plain colour.
        draw(m_name.left(m_keyLocation), plain);
        draw(m_name.mid(m_keyLocation, m_keyLength), ECMyCustomerStyle::hex(ECMyCustomerStyle::kGroupKeyHex));
        draw(m_name.mid(m_keyLocation + m_keyLength), plain);
    }

private:
    QString m_name;
    qsizetype m_keyLocation = 0;
    qsizetype m_keyLength = 0;
};
} // namespace

ECCustomerGroupCell::ECCustomerGroupCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    ECMyCustomerStyle::setBackground(content, ECMyCustomerStyle::theme(ECMyCustomerStyle::kWhiteId));
    // The member is declared as QWidget because this class is local to the file. The static_casts
    // in the accessors and in dataFill rely on this object being exactly that type.
    m_groupNameLabel = new CustomerGroupNameView(content);
    m_numberLabel = new QLabel(content);
    m_numberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_numberLabel->setFont(ECMyCustomerStyle::systemFont(14));
    ECMyCustomerStyle::setTextColor(m_numberLabel, ECMyCustomerStyle::theme(ECMyCustomerStyle::kMainOneId));
    m_descLabel = new QLabel(content);
    m_descLabel->setWordWrap(true);
    m_descLabel->setFont(ECMyCustomerStyle::systemFont(13));
    ECMyCustomerStyle::setTextColor(m_descLabel, ECMyCustomerStyle::theme(ECMyCustomerStyle::kMainFourId));
    for (QWidget *child : {static_cast<QWidget *>(m_numberLabel), static_cast<QWidget *>(m_descLabel)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString ECCustomerGroupCell::groupNameText() const
{
    return static_cast<CustomerGroupNameView *>(m_groupNameLabel)->name();
}

qsizetype ECCustomerGroupCell::keyLocation() const
{
    return static_cast<CustomerGroupNameView *>(m_groupNameLabel)->keyLocation();
}

qsizetype ECCustomerGroupCell::keyLength() const
{
    return static_cast<CustomerGroupNameView *>(m_groupNameLabel)->keyLength();
}

void ECCustomerGroupCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast does not check the type: this row must be given an ECCustomerGroupModel, and the
    // test below catches only a null pointer, which leaves the row unchanged.
    const auto group = std::static_pointer_cast<ECCustomerGroupModel>(model);
    if (!group)
        return;
    // These zeros stand when there is no key or no match, and they also clear the range of a
    // reused row. The search is case-sensitive, so "vip" does not match "VIP客户".
    qsizetype location = 0;
    qsizetype length = 0;
    if (!searchKey.isEmpty()) {
        // Only the first occurrence is picked out.
        const qsizetype at = group->crowdName.indexOf(searchKey);
        if (at >= 0) {
            location = at;
            length = searchKey.size();
        }
    }
    static_cast<CustomerGroupNameView *>(m_groupNameLabel)->setName(group->crowdName, location, length);
    m_numberLabel->setText(QString::number(group->coverNumber));
    m_descLabel->setText(group->desc);
    layoutContent();
}

// At width 375 the description wraps within 345 pixels. If it comes out 36 high, the row is 15 +
// 22 + 6 + 36 + 15 = 94; with an empty description the gap of 6 drops out as well, leaving 52. The
// 10000 is only a tall box that leaves the text room to wrap.
int ECCustomerGroupCell::heightFor(const ECCustomerGroupModel &group, int width)
{
    const QFontMetrics metrics(ECMyCustomerStyle::systemFont(13));
    const int textWidth = std::max(1, width - 2 * kGroupCellMargin);
    const int descHeight = group.desc.isEmpty()
                               ? 0
                               : metrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, group.desc).height();
    return kGroupCellMargin + kGroupCellNameHeight + (descHeight > 0 ? 6 + descHeight : 0) + kGroupCellMargin;
}

void ECCustomerGroupCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutContent();
}

void ECCustomerGroupCell::layoutContent()
{
    const int width = contentView()->width();
    m_groupNameLabel->setGeometry(kGroupCellMargin, kGroupCellMargin,
                                  std::max(0, width - 2 * kGroupCellMargin - kGroupCellNumberWidth), kGroupCellNameHeight);
    m_numberLabel->setGeometry(width - kGroupCellMargin - kGroupCellNumberWidth, kGroupCellMargin, kGroupCellNumberWidth,
                               kGroupCellNameHeight);
    // This is 15 + 22 + 6 = 43. In a content view 94 high the label gets 94 - 43 - 15 + 2 = 38
    // pixels, 2 more than the 36 measured for the text; at 52 the result is negative and is held
    // at 0.
    const int descTop = kGroupCellMargin + kGroupCellNameHeight + 6;
    m_descLabel->setGeometry(kGroupCellMargin, descTop, std::max(0, width - 2 * kGroupCellMargin),
                             std::max(0, contentView()->height() - descTop - kGroupCellMargin + 2));
}

#include "moc_ECCustomerGroupCell.cpp"
