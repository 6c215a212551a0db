/*
 * Builds a tile's parts once for a fixed size, then maps each record onto them in setInfoModel.
 * The record's edit, top line and selected flags together pick the grid lines, the mark's picture
 * and the face's opacity, and a space record blanks the tile. A click on the mark is first undone
 * on the button and then goes to actionClick, which decides by the record and calls the owner's
 * block. The record is shared, so later changes to it show only after setInfoModel is called
 * again.
 */
#include "ECGuideComAppCell.h"

#include "ECGuideSubPagesStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNString.h"
#include "UIButton_Block.h"
#include "UIImageView_ECExtension.h"

#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QLabel>

namespace {
constexpr int kGcaCellFaceHeight = 80;
constexpr int kGcaCellIcon = 35;
constexpr int kGcaCellMark = 15;

// Off and On follow the button's checked state, so setChecked alone swaps the picture.
QIcon gcaMarkIcon(const QString &normal, const QString &selected)
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(normal)), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(selected)), QIcon::Normal, QIcon::On);
    return icon;
}
} // namespace

ECGuideComAppCell::ECGuideComAppCell(const QSize &size, QWidget *parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("comAppTile"));
    setFlat(true);
    setStyleSheet(QStringLiteral("ECGuideComAppCell { background: transparent; border: none; }"));
    createUI(size);
}

void ECGuideComAppCell::createUI(const QSize &size)
{
    using namespace ECGuideSubPagesStyle;
    resize(size);
    const int w = size.width();
    m_contentBg = new QWidget(this);
    m_contentBg->setObjectName(QStringLiteral("comAppFace"));
    // Clicks on the face, icon and title fall through to the tile, which is the button the owner
    // listens to.
    m_contentBg->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A tile 110 high puts the face at y 15, one 80 high at y 0; a width of 74 leaves a face of
    // 68.
    m_contentBg->setGeometry(3, (size.height() - kGcaCellFaceHeight) / 2, w - 6, kGcaCellFaceHeight);
    m_contentOpacity = new QGraphicsOpacityEffect(m_contentBg);
    m_contentOpacity->setOpacity(1.0);
    m_contentBg->setGraphicsEffect(m_contentOpacity);

    m_selectedImg = new PZImageView(m_contentBg);
    m_selectedImg->setObjectName(QStringLiteral("comAppIcon"));
    m_selectedImg->setGeometry((m_contentBg->width() - kGcaCellIcon) / 2, 10, kGcaCellIcon, kGcaCellIcon);

    m_titleLabel = new QLabel(m_contentBg);
    m_titleLabel->setObjectName(QStringLiteral("comAppTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(semibold(12));
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(theme("kMain_three"))));
    // The title starts at 80 - 10 - 15 = 55, which is 10 below the icon's end at 45.
    m_titleLabel->setGeometry(0, kGcaCellFaceHeight - 10 - 15, m_contentBg->width(), 15);

    m_topLineView = new QWidget(this);
    m_topLineView->setAttribute(Qt::WA_StyledBackground);
    m_topLineView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_topLineView->setStyleSheet(QStringLiteral("background: %1;").arg(cssHex(kGridLine)));
    m_topLineView->setGeometry(0, 0, w, 1);
    m_topLineView->hide();

    m_rightLineView = new QWidget(this);
    m_rightLineView->setAttribute(Qt::WA_StyledBackground);
    m_rightLineView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rightLineView->setStyleSheet(QStringLiteral("background: %1;").arg(cssHex(kGridLine)));
    m_rightLineView->setGeometry(w - 1, 0, 1, size.height());
    m_rightLineView->hide();

    m_actionBtn = new QPushButton(this);
    m_actionBtn->setObjectName(QStringLiteral("comAppMark"));
    m_actionBtn->setFlat(true);
    m_actionBtn->setCheckable(true);
    m_actionBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    m_actionBtn->setGeometry(w - 5 - kGcaCellMark, 5, kGcaCellMark, kGcaCellMark);
    m_actionBtn->setIconSize(QSize(kGcaCellMark, kGcaCellMark));
    m_actionBtn->setChecked(true);
    m_actionBtn->hide();
    UIButton_Block::setEnlargeEdgeWithTop(m_actionBtn, 5, 5, 15, 15);
    updateMarkImage();
    // The tile decides the mark's state itself: a tap only reports.
    connect(m_actionBtn, &QPushButton::clicked, this, [this] {
        // A checkable button has already flipped itself when clicked arrives, so this flips it
        // back to what the record showed. setChecked does not emit clicked, so the handler is not
        // entered again.
        m_actionBtn->setChecked(!m_actionBtn->isChecked());
        actionClick();
    });
}

void ECGuideComAppCell::updateMarkImage()
{
    if (m_closeMark) {
        // The same picture serves both states, so the checked state does not show on a close mark.
        const QString close = QN_PICTURE("ECGuide_WB_DM_Close_Icon");
        m_actionBtn->setIcon(gcaMarkIcon(close, close));
    } else {
        m_actionBtn->setIcon(gcaMarkIcon(QN_PICTURE("ECGuide_WB_DM_Add_Icon"), QN_PICTURE("ECGuide_WB_DM_Selected_Icon")));
    }
}

double ECGuideComAppCell::contentOpacity() const
{
    return m_contentOpacity->opacity();
}

void ECGuideComAppCell::setInfoModel(const ECGuideCommonAppInfoPtr &record)
{
    // A null record is kept too: the tile goes on showing what it had, but its mark reports
    // nothing.
    m_infoModel = record;
    if (!record)
        return;
    const ECGuideCommonAppInfoModel &r = *record;
    m_rightLineView->setVisible(r.isEdit && !r.hiddenRightLine);
    m_topLineView->setVisible(r.isEdit && !r.hiddenTopLine);
    m_actionBtn->setChecked(r.isSelected);
    // In edit mode a hidden top line means a close mark and a visible one an add or selected mark.
    // Outside edit mode the choice does not show, as the mark is hidden below.
    m_closeMark = !r.isEdit || r.hiddenTopLine;
    updateMarkImage();
    // The top line stays as set above, so in edit mode the grid's horizontal line runs on over
    // blank tiles.
    if (r.isSpace) {
        m_contentBg->hide();
        m_rightLineView->hide();
        m_actionBtn->hide();
        return;
    }
    m_actionBtn->setVisible(r.isEdit);
    m_contentBg->show();
    m_titleLabel->setText(r.appName);
    // The bundled picture is used only when there is a name and no URL, as for the trailing tiles
    // the view model makes itself; with both empty the URL path is taken.
    if (QNString::isEmpty(r.iconUrl) && !QNString::isEmpty(r.iconName))
        m_selectedImg->setImage(QNImageAsset::imageNamed(r.iconName));
    else
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_selectedImg, r.iconUrl);
    // Dims only an app that is already selected and carries the add or selected mark; with a close
    // mark the face stays at 1.0 even when the record is selected.
    m_contentOpacity->setOpacity(r.isEdit && r.isSelected && !r.hiddenTopLine ? 0.5 : 1.0);
    using namespace ECGuideSubPagesStyle;
    m_titleLabel->setFont(r.isTitleNOBold ? regular(12) : semibold(12));
}

void ECGuideComAppCell::actionClick()
{
    if (!m_infoModel || !m_actionBtnClickBlock)
        return;
    // Goes by the record, not by the button. When adding, the mark shows as selected before the
    // owner is asked, while the record's own flag is left for others to change.
    if (m_infoModel->isSelected) {
        m_actionBtnClickBlock(m_infoModel, false);
    } else {
        m_actionBtn->setChecked(true);
        m_actionBtnClickBlock(m_infoModel, true);
    }
}

#include "moc_ECGuideComAppCell.cpp"
