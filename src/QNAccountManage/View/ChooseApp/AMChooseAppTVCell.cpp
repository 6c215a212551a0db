/*
 * Shows one solution on a white card and lays the card out by hand. The constructor makes the
 * children without places; setSolution fills them and resizeEvent positions them from the current
 * size. Because the tag follows the name and the corners follow the last-row flag, both setters
 * run the layout again themselves. They do so by calling resizeEvent with a null event, which
 * skips the base class.
 */
#include "AMChooseAppTVCell.h"

#include "AMChooseAppStyle.h"
#include "AMSolutionInfoModel.h"
#include "PZButton.h"
#include "PZTagLabel.h"
#include "UIImageView_QNExtension.h"
#include "UIImage_PZ.h"
#include "UIView_PZ.h"

#include <QLabel>

AMChooseAppTVCell::AMChooseAppTVCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    UIView_PZ::setBackgroundColor(this, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    m_card = new QWidget(contentView());
    m_card->setBackgroundRole(QPalette::Window); // not the table viewport's Base
    UIView_PZ::setBackgroundColor(m_card, QBrush(Qt::white));

    m_storeLogo = new QLabel(m_card);
    m_storeLogo->setScaledContents(true);
    UIView_PZ::setBackgroundColor(m_storeLogo, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kLogoPlaceholderHex)));
    // 16 is half of the logo's 32 side, which makes the square a circle.
    UIView_PZ::setBorder(m_storeLogo, 0, std::nullopt, 16);

    m_solutionNameLabel = new QLabel(m_card);
    m_solutionNameLabel->setFont(AMChooseAppStyle::brandFont(15, true));
    m_solutionNameLabel->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kTitleHex));

    m_tagLabel = PZTagLabel::tagLabel(QString(), Qt::white);
    m_tagLabel->setParent(m_card);
    m_tagLabel->setFont(AMChooseAppStyle::brandFont(10));
    m_tagLabel->hide();

    m_solutionDescription = new QLabel(m_card);
    m_solutionDescription->setFont(AMChooseAppStyle::brandFont(12));
    // An alpha of 204 out of 255 is 80% opacity.
    m_solutionDescription->setStyleSheet(QStringLiteral("color: rgba(33, 33, 33, 204); background: transparent;"));

    m_createAppBtn = PZButton::facetButton(PZButtonHeight::height24, QStringLiteral("立即创建"), PZButtonShowType::normal);
    m_createAppBtn->setParent(m_card);
    // createBlock is looked up at the moment of the click, so it may be set or replaced after
    // construction, and an empty one makes the button do nothing.
    m_createAppBtn->setActionBlock([this](PZButton *, int) {
        if (createBlock)
            createBlock();
    });
}

// Must cover the same kinds as tagColor: setSolution asks for a colour whenever this text is not
// empty. Kinds 1 and 3 share one look, 2 has its own, and any other number gives no tag.
QString AMChooseAppTVCell::tagText(qint64 tag)
{
    if (tag == 1 || tag == 3)
        return QStringLiteral("限时使用");
    if (tag == 2)
        return QStringLiteral("全新上线");
    return QString();
}

QString AMChooseAppTVCell::tagColor(qint64 tag)
{
    if (tag == 1 || tag == 3)
        return AMChooseAppStyle::kExpiredTagHex;
    if (tag == 2)
        return AMChooseAppStyle::kTrialTagHex;
    return QString();
}

// Safe to call again on a reused row: each label is overwritten, and the tag is explicitly hidden
// or shown so that nothing stays from the previous solution.
void AMChooseAppTVCell::setSolution(const AMSolutionInfoModel &solution)
{
    m_solutionNameLabel->setText(solution.solutionName);
    m_solutionDescription->setText(solution.solutionDescription);
    m_storeLogoUrl = solution.storeLogo;
    // Without an address the grey round placeholder stays.
    UIImageView_QNExtension::qn_setImageWithURLString(
        m_storeLogo, solution.storeLogo, UIImage_PZ::image(UIColor_PZ::shex(AMChooseAppStyle::kLogoPlaceholderHex), QSizeF(32, 32), 16).image);
    const QString text = tagText(solution.tag);
    if (text.isEmpty()) {
        m_tagLabel->hide();
    } else {
        m_tagLabel->update(text, QColor(Qt::white), AMChooseAppStyle::brandFont(10), UIColor_PZ::shex(tagColor(solution.tag)));
        m_tagLabel->show();
    }
    // The name's width decides where the tag goes, and a new text alone brings no resize event, so
    // the layout is run here.
    if (width() > 0)
        resizeEvent(nullptr);
}

void AMChooseAppTVCell::setIsLastRow(bool last)
{
    m_lastRow = last;
    if (width() > 0)
        resizeEvent(nullptr);
}

// A null event means a relayout asked for by the setters; the base class must not see it, as there
// was no real resize.
void AMChooseAppTVCell::resizeEvent(QResizeEvent *event)
{
    if (event)
        QNBaseTableViewCell::resizeEvent(event);
    m_card->setGeometry(0, 0, width(), height());
    const int w = m_card->width();
    const int h = m_card->height();
    m_storeLogo->setGeometry(14, (h - 32) / 2, 32, 32);
    m_createAppBtn->setGeometry(w - 14 - 60, (h - 24) / 2, 60, 24);
    // QRect::right() is x + width - 1, hence the + 1 here and below. The text column starts at 14
    // + 32 + 14 = 60.
    const int textX = m_storeLogo->geometry().right() + 1 + 14;
    const int nameWidth = std::max(15, m_solutionNameLabel->fontMetrics().horizontalAdvance(m_solutionNameLabel->text()));
    // The 58 keeps room for the 8 gap and the 50 wide tag. On a 335 wide card the button starts at
    // 261, so the name gets at most 261 - 60 - 58 = 143 and the tag then ends exactly at the
    // button. A shorter name takes its own text width, which pulls the tag in beside it.
    m_solutionNameLabel->setGeometry(textX, 17, std::min(nameWidth, std::max(15, m_createAppBtn->x() - textX - 58)), 15);
    m_tagLabel->setGeometry(m_solutionNameLabel->geometry().right() + 1 + 8, 17 + (15 - 14) / 2, 50, 14);
    m_solutionDescription->setGeometry(textX, 17 + 15 + 8, std::max(0, m_createAppBtn->x() - 14 - textX), 12);
    // Corner masks are made for the size at hand: apply again after every layout.
    UIView_PZ::setCornerRadius(m_card, m_lastRow ? 8 : 0, UIRectCorner::bottomLeft | UIRectCorner::bottomRight);
    UIView_PZ::setCornerRadius(m_tagLabel, 4, UIRectCorner::topLeft | UIRectCorner::bottomRight);
}

#include "moc_AMChooseAppTVCell.cpp"
