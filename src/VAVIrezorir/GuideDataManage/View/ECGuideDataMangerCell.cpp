/*
 * Shows a figure's name beside a mark button and reports taps on the mark through a block. The
 * edit flag, fixed at construction, picks the icons and decides how setInfoModel() sets the
 * button's checked state and the title's look. That checked state doubles as the "already
 * followed" flag which actionClick() reads, so a tap must not be allowed to change it.
 */
#include "ECGuideDataMangerCell.h"

#include "ECGuideSubPagesStyle.h"
#include "QNImageAsset.h"
#include "UIButton_Block.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

ECGuideDataMangerCell::ECGuideDataMangerCell(bool isEdit, const QSize &size, QWidget *parent)
    : QWidget(parent), m_isEdit(isEdit)
{
    using namespace ECGuideSubPagesStyle;
    setObjectName(QStringLiteral("guideDataTile"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#guideDataTile { background: white; border-radius: 5px; }"));
    resize(size);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    // The title gets what is left after its inset of 10, the mark's 15, the mark's right margin of
    // 7 and a gap of 4. A tile 110 wide gives a title of 74, ending at 84, with the mark at 88.
    m_titleLabel->setGeometry(10, (size.height() - 15) / 2, size.width() - 10 - 7 - 15 - 4, 15);
    m_actionBtn = new QPushButton(this);
    m_actionBtn->setObjectName(QStringLiteral("guideDataMark"));
    m_actionBtn->setFlat(true);
    m_actionBtn->setCheckable(true);
    m_actionBtn->setChecked(true);
    m_actionBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    m_actionBtn->setGeometry(size.width() - 7 - 15, (size.height() - 15) / 2, 15, 15);
    m_actionBtn->setIconSize(QSize(15, 15));
    UIButton_Block::setEnlargeEdgeWithTop(m_actionBtn, 10, 10, 10, 10);
    QIcon icon;
    if (isEdit) {
        const QPixmap close = QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECGuide_WB_DM_Close_Icon")));
        // An edit tile's button stays checked, so the close picture is registered for both states.
        icon.addPixmap(close, QIcon::Normal, QIcon::Off);
        icon.addPixmap(close, QIcon::Normal, QIcon::On);
    } else {
        icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECGuide_WB_DM_Add_Icon"))), QIcon::Normal, QIcon::Off);
        icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECGuide_WB_DM_Selected_Icon"))), QIcon::Normal,
                       QIcon::On);
    }
    m_actionBtn->setIcon(icon);
    // A checkable button has already toggled itself when clicked arrives, so the handler toggles
    // it back before actionClick() reads it. setChecked() doesn't emit clicked, so this can't call
    // itself again.
    connect(m_actionBtn, &QPushButton::clicked, this, [this] {
        // The mark's state follows the figure, not the tap.
        m_actionBtn->setChecked(!m_actionBtn->isChecked());
        actionClick();
    });
}

void ECGuideDataMangerCell::setInfoModel(const ECGuideWorkBenchDMItemPtr &item)
{
    using namespace ECGuideSubPagesStyle;
    m_infoModel = item;
    m_titleLabel->setText(item ? item->name : QString());
    if (m_isEdit) {
        m_actionBtn->setChecked(true);
        m_titleOpacity = 1.0;
        m_titleLabel->setFont(bold(12));
    } else {
        // A null item gives an unchecked mark, an empty title at full opacity and, through the
        // check in actionClick(), a mark that reports nothing.
        m_actionBtn->setChecked(item && item->isSelected);
        m_titleOpacity = item && item->isSelected ? 0.4 : 1.0;
        m_titleLabel->setFont(regular(12));
    }
    QColor colour = theme("kMain_black");
    colour.setAlphaF(m_titleOpacity);
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(colour)));
}

void ECGuideDataMangerCell::actionClick()
{
    // The edit test is needed because edit tiles are checked too; without it their close mark
    // would never report.
    if (m_actionBtn->isChecked() && !m_isEdit)
        return;
    if (m_itemBtnActionBlock && m_infoModel)
        m_itemBtnActionBlock(m_infoModel);
}

#include "moc_ECGuideDataMangerCell.cpp"
