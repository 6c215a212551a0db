/*
 * Shows one customer as a card with an avatar or mark, a name, a rate and painted lines. dataFill
 * takes the record, fills the child widgets and ends in layoutContent, which places them and runs
 * again on each resize. The layout reads m_row and m_percentageRight, so dataFill sets both before
 * calling it. keepRow is the cheap path for an equal record: it swaps m_row and leaves the
 * children as they are.
 */
#include "ECMyCustomerCell.h"

#include "QNElidedText.h"

#include "ECMyCustomerStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIImageView_QNExtension.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace MyCustomerCellStyle = ECMyCustomerStyle;

namespace {
// The six lines in two columns of three, each line's label in the label style and its value in
// the value style.
class MyCustomerCellLinesView : public QWidget
{
public:
    explicit MyCustomerCellLinesView(QWidget *parent)
        : QWidget(parent)
    {
        // Presses pass through to the widget below, so a click on the text still reaches the cell.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setLines(const QList<ECMyCustomerCellLine> &lines)
    {
        m_lines = lines;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QFont labelFont = MyCustomerCellStyle::pingFangFont(MyCustomerCellStyle::kLineFontSize);
        const QFont valueFont = MyCustomerCellStyle::pingFangFont(MyCustomerCellStyle::kLineFontSize, true);
        const QColor labelColor = MyCustomerCellStyle::theme(MyCustomerCellStyle::kAssistFourId);
        const QColor valueColor = MyCustomerCellStyle::theme(MyCustomerCellStyle::kMainThreeId);
        const double columnWidth = width() / 2.0;
        // The larger ascent serves both fonts, so label and value stand on one baseline.
        const double ascent = std::max(QFontMetricsF(labelFont).ascent(), QFontMetricsF(valueFont).ascent());
        for (int i = 0; i < m_lines.size(); ++i) {
            const ECMyCustomerCellLine &line = m_lines.at(i);
            // Lines run down the first column, then the second. In a view 240 wide, index 4 starts
            // at x = 120 in row 1, whose top is at 20; with an ascent of 12 its baseline is 20 +
            // (20 + 12) / 2 - 1 = 35.
            double x = (i / 3) * columnWidth;
            const double baseline = (i % 3) * MyCustomerCellStyle::kLineHeight + (MyCustomerCellStyle::kLineHeight + ascent) / 2 - 1;
            // x is captured by reference and moves on by the width of each drawn piece, so the
            // next piece starts where the last one ended.
            const auto draw = [&](const QString &piece, const QFont &font, const QColor &color) {
                if (piece.isEmpty())
                    return;
                painter.setFont(font);
                painter.setPen(color);
                painter.drawText(QPointF(x, baseline), piece);
                x += QFontMetricsF(font).horizontalAdvance(piece);
            };
            // The value's range cuts the line in three: "ab12cd" with location 2 and length 2
            // gives the label "ab", the value "12" and the label "cd".
            draw(line.text.left(line.valueLocation), labelFont, labelColor);
            draw(line.text.mid(line.valueLocation, line.valueLength), valueFont, valueColor);
            draw(line.text.mid(line.valueLocation + line.valueLength), labelFont, labelColor);
        }
    }

private:
    QList<ECMyCustomerCellLine> m_lines;
};

// The card behind the texts, with rounded corners.
class MyCustomerCellCard : public QWidget
{
public:
    explicit MyCustomerCellCard(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), MyCustomerCellStyle::kCardRadius, MyCustomerCellStyle::kCardRadius);
        painter.fillPath(path, MyCustomerCellStyle::theme(MyCustomerCellStyle::kWhiteId));
    }
};
} // namespace

ECMyCustomerCell::ECMyCustomerCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    MyCustomerCellStyle::setBackground(content, MyCustomerCellStyle::theme(MyCustomerCellStyle::kAssistSexId));
    // The card is the parent of all the other children, so their geometry is in card coordinates
    // and Qt deletes them with it.
    m_bgView = new MyCustomerCellCard(content);
    m_avatarImgView = new PZImageView(m_bgView);
    m_titleLabel = new QLabel(m_bgView);
    m_titleLabel->setFont(MyCustomerCellStyle::systemFont(15, true));
    MyCustomerCellStyle::setTextColor(m_titleLabel, MyCustomerCellStyle::hex(MyCustomerCellStyle::kTitleHex));
    m_percentageLabel = new QLabel(m_bgView);
    m_percentageLabel->setFont(MyCustomerCellStyle::systemFont(13, true));
    m_percentageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MyCustomerCellStyle::setTextColor(m_percentageLabel, MyCustomerCellStyle::theme(MyCustomerCellStyle::kMainOneId));
    m_arrowImage = new PZImageView(QNImageAsset::imageNamed(QN_PICTURE("ECMyCustomer_cell_arrow")), m_bgView);
    // Held as a plain QWidget because its class is local to this source; dataFill casts it back.
    m_linesView = new MyCustomerCellLinesView(m_bgView);
    for (QWidget *child : {static_cast<QWidget *>(m_avatarImgView), static_cast<QWidget *>(m_titleLabel),
                           static_cast<QWidget *>(m_percentageLabel), static_cast<QWidget *>(m_arrowImage)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECMyCustomerCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the caller must pass this record type. A null model returns before
    // any child widget is touched.
    m_row = std::static_pointer_cast<ECMyCustomerPageListModel>(model);
    if (!m_row)
        return;
    const ECMyCustomerPageListModel &row = *m_row;
    // Some answers carry the name only under "nickName".
    QNElidedText::setText(m_titleLabel, row.nickname.isEmpty() ? row.nickName : row.nickname);
    m_percentageLabel->setText(row.dealRate);
    m_lines = ECMyCustomerCellLines::linesOfRow(row);
    static_cast<MyCustomerCellLinesView *>(m_linesView)->setLines(m_lines);
    const quint64 state = row.selectBtnStatus;
    if (state == ECMyCustomerPageListModel::SelectNone) {
        m_avatarImageName.clear();
        // The same picture is not asked for again when the row is drawn once more.
        if (m_avatarUrl != row.headUrl || m_avatarImgView->image().isNull()) {
            // Remembered so that a refill with the same URL, while a picture is there, starts no
            // new load.
            m_avatarUrl = row.headUrl;
            UIImageView_QNExtension::qn_setImageWithURLString(m_avatarImgView, row.headUrl,
                                                              QNImageAsset::imageNamed(QN_PICTURE("EC_customer_headerImage")));
        }
    } else {
        // A load still under way could otherwise put the customer's picture over the mark.
        UIImageView_QNExtension::cancelImageLoad(m_avatarImgView);
        // With the URL forgotten, a later fill in state SelectNone sees a non-empty headUrl as new
        // and loads it in place of the mark.
        m_avatarUrl.clear();
        m_avatarImageName = state == ECMyCustomerPageListModel::SelectChosen ? QN_PICTURE("ECSendCoupons_select_HL")
                                                                              : QN_PICTURE("ECSendCoupons_select_NL");
        m_avatarImgView->setImage(QNImageAsset::imageNamed(m_avatarImageName));
    }
    m_arrowImage->setVisible(state == ECMyCustomerPageListModel::SelectNone);
    // Without the arrow the rate may move further right. This must be set before layoutContent,
    // which places the rate and sizes the name from it.
    m_percentageRight = state == ECMyCustomerPageListModel::SelectNone ? MyCustomerCellStyle::kDealRateRight : MyCustomerCellStyle::kDealRateRightBatch;
    layoutContent();
}

bool ECMyCustomerCell::keepRow(const QNBaseModelPtr &model)
{
    // The pointer test is needed because a record changed in place always equals itself, and its
    // new values would never be drawn.
    const auto row = std::static_pointer_cast<ECMyCustomerPageListModel>(model);
    if (!m_row || !row || row == m_row || !(*row == *m_row))
        return false;
    // dataFill asks for a plain row's picture again while it has none.
    if (row->selectBtnStatus == ECMyCustomerPageListModel::SelectNone && m_avatarImgView->image().isNull())
        return false;
    // The fields are equal, so the widgets already show the right content; just the record held
    // here and in the base class changes.
    m_row = row;
    keepBaseModel(model);
    return true;
}

void ECMyCustomerCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutContent();
}

// Places everything from the card's current width. It can run before the first dataFill, when a
// null m_row counts as not being in batch mode.
void ECMyCustomerCell::layoutContent()
{
    const QRect content = contentView()->rect();
    // Half the margin above and below leaves 5 in each row, so two neighbouring cards stand 10
    // apart.
    m_bgView->setGeometry(content.adjusted(MyCustomerCellStyle::kCardMargin, MyCustomerCellStyle::kCardMargin / 2, -MyCustomerCellStyle::kCardMargin, -MyCustomerCellStyle::kCardMargin / 2));
    const int width = m_bgView->width();
    const bool batch = m_row && m_row->selectBtnStatus != ECMyCustomerPageListModel::SelectNone;
    // A mark sits centred in the avatar's place; a picture fills it.
    const int avatar = batch ? 22 : MyCustomerCellStyle::kAvatarSize;
    // A 22 wide mark starts at 12 + (40 - 22) / 2 = 21, a 40 wide picture at 12; both have their
    // centre at 32.
    const int avatarX = 12 + (MyCustomerCellStyle::kAvatarSize - avatar) / 2;
    m_avatarImgView->setGeometry(avatarX, 12 + (MyCustomerCellStyle::kAvatarSize - avatar) / 2, avatar, avatar);
    // A picture is cut to its rounded corners; a mark is not.
    m_avatarImgView->setCornerRadius(batch ? 0 : MyCustomerCellStyle::kAvatarRadius);
    const int textX = 12 + MyCustomerCellStyle::kAvatarSize + 10;
    const int rateWidth = 90;
    // On a card 355 wide in state SelectNone the rate starts at 355 - 35 - 90 = 230. The name
    // starts at 62 and gets 355 - 62 - 35 - 90 - 6 = 162, so it ends 6 before the rate. The clamp
    // keeps the width from going negative while the cell is still narrow.
    m_percentageLabel->setGeometry(width - m_percentageRight - rateWidth, 12, rateWidth, 22);
    m_titleLabel->setGeometry(textX, 12, std::max(0, width - textX - m_percentageRight - rateWidth - 6), 22);
    m_arrowImage->setGeometry(width - 12 - MyCustomerCellStyle::kArrowSize, 15, MyCustomerCellStyle::kArrowSize, MyCustomerCellStyle::kArrowSize);
    m_linesView->setGeometry(textX, 12 + 26, std::max(0, width - textX - 12), 3 * MyCustomerCellStyle::kLineHeight);
}

#include "moc_ECMyCustomerCell.cpp"
