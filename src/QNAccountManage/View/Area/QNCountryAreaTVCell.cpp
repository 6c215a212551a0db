/*
 * Builds the row's label, divider and check mark in fixed places; afterwards updateTitle changes
 * just the text and the divider. All frames come from the screen width and the height given to the
 * constructor, with no resize handling, so a row of another height needs a new cell. The check
 * mark starts hidden and updateTitle leaves it alone, so whoever fills the row sets it through
 * selectedImage().
 */
#include "QNCountryAreaTVCell.h"

#include "PZImageView.h"
#include "PZLabel.h"
#include "QNImageAsset.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"
#include "AMAreaStyle.h"

QNCountryAreaTVCell::QNCountryAreaTVCell(double height, QWidget *parent)
    : QNTableViewCell(CellStyle::Default, reuseIdentifier(), parent)
{
    setShowsSeparator(false);
    const double width = UIScreen_PZ::width();
    m_nameLabel = PZLabel::label(QString(), UIColor_PZ::shex(AMAreaStyle::kAreaNameHex), UIFont_PZ::barndFont(14),
                                 QColor(Qt::white));
    m_nameLabel->setParent(contentView());
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_nameLabel->setGeometry(QRectF(14, 0, width - 28, height).toRect());

    m_bottomLine = new QWidget(contentView());
    m_bottomLine->setObjectName(QStringLiteral("bottomLine"));
    UIView_PZ::setBackgroundColor(m_bottomLine, QBrush(UIColor_PZ::shex(AMAreaStyle::kRowLineHex)));
    // Half a point rounds up to one device pixel.
    m_bottomLine->setGeometry(QRectF(14, height - 1, width - 28, 1).toRect());
    m_bottomLine->hide();

    m_selectedImage = new PZImageView(contentView());
    m_selectedImage->setObjectName(QStringLiteral("selectedImage"));
    m_selectedImage->setImage(QNImageAsset::imageNamed(QStringLiteral("am_icon_choose_circle_gary_selected")));
    // In a 375 wide, 44 high row the mark lands at x 345, y 14 and ends at 361, level with the
    // divider's right end.
    m_selectedImage->setGeometry(QRectF(width - 30, (height - 16) / 2, 16, 16).toRect());
    m_selectedImage->hide();
}

// isHidden refers to the divider, not to the row or its title.
void QNCountryAreaTVCell::updateTitle(const QString &title, bool isHidden)
{
    m_nameLabel->setText(title);
    m_bottomLine->setVisible(!isHidden);
}

#include "moc_QNCountryAreaTVCell.cpp"
