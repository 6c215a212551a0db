/*
 * Draws one clue row and computes the height it needs. The table sizes the row from heightFor, and
 * layoutParts then places the parts inside it, so both must use the same margins and text width.
 * For the same reason the visible text and the measuring label are built by one function, with
 * equal font, spacing and markup rules.
 */
#include "ECCustomerCluesCell.h"

#include "ECCustomerCluesDataModel.h"
#include "ECCustomerStyle.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"
#include "QNString.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>

namespace {
constexpr int ccCellLeft = 65;
constexpr int ccCellRight = 15;
constexpr int ccCellTop = 15;
constexpr int ccCellTitle = 20;

// Inline tags only: what a behaviour line may style, never what loads or links.
QNMarkup::Rules ccBehaviorRules()
{
    QNMarkup::Rules rules = QNMarkup::simpleRules();
    for (const char *tag : {"i", "u", "em", "strong", "s"})
        rules.tags.insert(QString::fromLatin1(tag), {});
    return rules;
}

QNMarkupLabel *ccDetailLabel(QWidget *parent)
{
    auto *label = new QNMarkupLabel(ccBehaviorRules(), parent);
    label->setWordWrap(true);
    label->setLineSpacing(5);
    label->setFont(ECCustomerStyle::systemFont(14));
    ECCustomerStyle::setTextColor(label, ECCustomerStyle::hex(ECCustomerStyle::kCluesDetailHex));
    return label;
}

// The shared measuring label: rows are measured without making a cell.
QNMarkupLabel *ccMeasure()
{
    // Made on the first call rather than at program start, because a widget needs the application
    // object to exist. It has no parent and lives until the program ends. Each measurement
    // overwrites its text, so it belongs to the GUI thread alone.
    static QNMarkupLabel *label = ccDetailLabel(nullptr);
    return label;
}
} // namespace

ECCustomerCluesCell::ECCustomerCluesCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    ECCustomerStyle::paint(this, Qt::white);
    m_head = new QLabel(contentView());
    m_head->setScaledContents(true);
    m_title = new QLabel(contentView());
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(ECCustomerStyle::systemFont(15));
    ECCustomerStyle::setTextColor(m_title, ECCustomerStyle::hex(ECCustomerStyle::kCluesTitleHex));
    m_time = new QLabel(contentView());
    m_time->setTextFormat(Qt::PlainText);
    m_time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_time->setFont(ECCustomerStyle::systemFont(12));
    ECCustomerStyle::setTextColor(m_time, ECCustomerStyle::hex(ECCustomerStyle::kCluesTimeHex));
    m_detail = ccDetailLabel(contentView());
    m_line = new QWidget(contentView());
    ECCustomerStyle::paint(m_line, ECCustomerStyle::hex(ECCustomerStyle::kCluesLineHex));
}

void ECCustomerCluesCell::setHiddenLine(bool hidden)
{
    // Keeps the public flag and the line's real visibility in step; setting the field directly
    // would leave the line as it was.
    hiddenLine = hidden;
    m_line->setVisible(!hidden);
}

double ECCustomerCluesCell::heightFor(const QString &behavior, int width)
{
    QNMarkupLabel *label = ccMeasure();
    label->setText(behavior);
    // A width of 375 leaves 375 - 65 - 15 = 295 for the text. The lower limit of 1 keeps the width
    // positive when the row is narrower than its margins.
    const int textWidth = qMax(1, width - ccCellLeft - ccCellRight);
    // Top margin, title, gap, text and bottom margin: a text 40 high gives 15 + 20 + 6 + 40 + 15 =
    // 96. A changed gap must be changed in layoutParts too.
    return ccCellTop + ccCellTitle + 6 + label->heightForWidth(textWidth) + ccCellTop;
}

void ECCustomerCluesCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast does not check the type, so the table must pass this cell nothing but
    // ECCustomerCluesListModel records or null.
    auto clue = std::static_pointer_cast<ECCustomerCluesListModel>(model);
    m_detail->setText(QString());
    if (!clue)
        return;
    m_title->setText(clue->customerName);
    m_detail->setText(clue->behavior);
    // Only the time of day is shown here; the date stands in the section's header.
    m_time->setText(QNString::dateWithTimeInterval(clue->createTime, QStringLiteral("HH:mm")));
    UIImageView_QNExtension::qn_setImageWithURLString(m_head, clue->picUrl,
                                                      QNImageAsset::imageNamed(QStringLiteral("EC_customer_headerImage")));
    // A reused cell can get a new text without changing size, and then no resize event would fit
    // the detail label to it.
    layoutParts();
}

void ECCustomerCluesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECCustomerCluesCell::layoutParts()
{
    const int w = width();
    m_head->setGeometry(15, ccCellTop, 40, 40);
    m_time->setGeometry(w - ccCellRight - 60, ccCellTop, 60, ccCellTitle);
    // The title ends 5 before the time: in a cell 375 wide it covers 65 to 295, and the time
    // starts at 300. A very narrow cell gives it width 0.
    m_title->setGeometry(ccCellLeft, ccCellTop, qMax(0, w - ccCellLeft - ccCellRight - 65), ccCellTitle);
    const int textWidth = qMax(1, w - ccCellLeft - ccCellRight);
    m_detailHeight = m_detail->heightForWidth(textWidth);
    m_detail->setGeometry(ccCellLeft, ccCellTop + ccCellTitle + 6, textWidth, int(m_detailHeight));
    // The line takes the lowest pixel row of the cell and starts level with the text, not under
    // the avatar.
    m_line->setGeometry(ccCellLeft, height() - 1, textWidth, 1);
}

#include "moc_ECCustomerCluesCell.cpp"
