/*
 * Shows one key/value row and caches its measured height in the row model itself. setModel()
 * resets what a reused cell may still carry, fills both labels, measures the value if the model
 * has no height yet, and then lets layoutSubviews() place the parts. A resize runs the same layout
 * again from the stored model, without measuring.
 */
#include "ECNewCommonCell.h"

#include "PZThemeManager.h"
#include "QNLine.h"
#include "QNRichTextLabel.h"
#include "QNScreen.h"
#include "UIView_Copy.h"

#include <QLabel>
#include <QPalette>

namespace {
void ecNewCommonTextColor(QWidget *label, const QColor &color)
{
    // Inside a table's viewport labels draw with the Text role, elsewhere with WindowText.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
}

QColor ecNewCommonTheme(const char *id)
{
    return PZThemeManager::tm_colorWithID(QString::fromLatin1(id));
}
} // namespace

ECNewCommonCell::ECNewCommonCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNTableViewCell(style, reuseIdentifier, parent)
{
    QFont font = this->font();
    font.setPixelSize(kFontPixels);
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(font);
    m_contentLabel = new QNRichTextLabel(contentView());
    m_contentLabel->setFont(font);
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Half a point along the cell's bottom: one device pixel on a retina screen.
    auto *line = new QNLineView(ecNewCommonTheme("kAssist_seven"), contentView(), 0.5);
    line->setEdge(Qt::BottomEdge);
    m_sepLine = line;
    m_sepLine->hide();
    // The cell draws its own line, so the base class separator is turned off.
    setShowsSeparator(false);
    setIsGray(false);
}

void ECNewCommonCell::setIsGray(bool gray)
{
    m_isGray = gray;
    ecNewCommonTextColor(m_titleLabel, gray ? ecNewCommonTheme("kMain_four") : QColor(Qt::black));
    ecNewCommonTextColor(m_contentLabel, gray ? ecNewCommonTheme("kMain_four") : ecNewCommonTheme("kMain_three"));
}

void ECNewCommonCell::setIsShowSepLine(bool show)
{
    m_isShowSepLine = show;
    m_sepLine->setVisible(show);
}

QString ECNewCommonCell::visibleText() const
{
    return m_contentLabel->visibleText();
}

void ECNewCommonCell::setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex)
{
    m_model = model;
    // A reused row offers the copy menu only when the new row asks for it.
    UIView_Copy::setIsShowCopy(m_contentLabel, false);
    UIView_Copy::setCopyString(m_contentLabel, QString());
    // An empty row must still wipe the texts and the line, or a reused cell would keep showing its
    // previous row.
    if (!model) {
        m_titleLabel->clear();
        m_contentLabel->setPlainValue(QString());
        setIsShowSepLine(false);
        return;
    }
    QNCommonCellModel &row = *model;
    row.isTop = currenttIndex == 0;
    // maxIndex is the number of rows, not the last index: with 3 rows, index 2 is the bottom one.
    row.isBottom = currenttIndex == maxIndex - 1;
    setIsShowSepLine(row.showUnderLine);
    m_titleLabel->setText(row.key());
    const QString type = row.type();
    if (type == QLatin1String("tel")) {
        m_contentLabel->setPlainValue(row.value, ecNewCommonTheme("kMain_one"));
    } else {
        m_contentLabel->setPlainValue(row.value);
        if (type == QLatin1String("copy")) {
            UIView_Copy::setIsShowCopy(m_contentLabel, true);
            UIView_Copy::setCopyString(m_contentLabel, row.value);
        }
    }
    // Zero means not measured yet. The height outlives this cell because it sits in the model, so
    // whoever changes the value, its font or keyWidth has to set textHeight back to 0 to get a new
    // measure.
    if (row.textHeight == 0) {
        // Must equal the width used in layoutSubviews(), or the text would wrap differently from
        // what was measured. On a 375 wide screen with keyWidth 80 it is 250: the value runs from
        // 105 to 355, leaving 20 at the right.
        const double width = QNScreen::mainScreenWidth() - row.keyWidth - 45;
        row.textHeight = std::max<double>(m_contentLabel->optimumHeightForWidth(width), kMinValueHeight);
    }
    m_titleLabel->setGeometry(QRectF(15, kRowTop, row.keyWidth + 20, kMinValueHeight).toRect());
    layoutSubviews();
}

void ECNewCommonCell::layoutSubviews()
{
    // Resizes can arrive before a row is set or after a null one; the value then keeps its place
    // and only the line is moved.
    if (m_model) {
        const double keyWidth = m_model->keyWidth;
        m_contentLabel->setGeometry(
            QRectF(keyWidth + 25, kRowTop, QNScreen::mainScreenWidth() - keyWidth - 45, m_model->textHeight).toRect());
    }
    m_sepLine->setGeometry(15, height() - 1, std::max(0, width() - 30), 1);
    // Keeps the line above the labels, whose rectangles may reach the bottom of the cell.
    m_sepLine->raise();
}

void ECNewCommonCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    layoutSubviews();
}

#include "moc_ECNewCommonCell.cpp"
