/*
 * Shows one option as an icon, a title and a bottom line. dataFill changes only the content,
 * setHideSeparatedLine only the line, and resizeEvent places all three from the content view's
 * size.
 */
#include "ECGuidePayMethodPopCell.h"

#include "ECGuideSettlementAccountModel.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "ECGuideRewardStyle.h"

#include <QLabel>

ECGuidePayMethodPopCell::ECGuidePayMethodPopCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECGuideRewardStyle;
    // The row draws its own line; the table's separators stay off.
    setShowsSeparator(false);
    S::setBackground(contentView(), S::hex(S::kCardColour));
    m_icon = new PZImageView(contentView());
    m_icon->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
    m_titleLabel = S::label(contentView(), S::systemFont(15, true), S::hex(S::kPromptText));
    m_separatedLine = new S::HalfLine(contentView(), S::hex(S::kRowLine));
}

void ECGuidePayMethodPopCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked: the caller must pass an ECGuidePayMethodPopModel. With a null model
    // the row keeps the icon and title it has.
    const auto option = std::static_pointer_cast<ECGuidePayMethodPopModel>(model);
    if (!option)
        return;
    m_titleLabel->setText(option->title);
    // Aspect fill of the 40 × 40 place: the picture's middle, what overflows cut evenly.
    m_icon->setImage(QNImageAsset::imageNamed(option->icon));
}

void ECGuidePayMethodPopCell::setHideSeparatedLine(bool hide)
{
    m_hideSeparatedLine = hide;
    m_separatedLine->setVisible(!hide);
}

void ECGuidePayMethodPopCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_icon->setGeometry(15, (h - 40) / 2, 40, 40);
    // The title takes what is left between the icon and the right margin: in a row 375 wide it
    // starts at 65 and is 295 wide. qMax keeps the width from going negative in a very narrow row.
    const int titleLeft = 15 + 40 + 10;
    m_titleLabel->setGeometry(titleLeft, (h - 20) / 2, qMax(0, w - 15 - titleLeft), 20);
    // The line's length comes from kScreenWidth, not from the row's own width.
    ECGuideRewardStyle::HalfLine::placeAtBottom(m_separatedLine, w, h, qMax(0.0, ECGuideRewardStyle::kScreenWidth - 30));
}

#include "moc_ECGuidePayMethodPopCell.cpp"
