/*
 * Builds a material row from a cover, a column of three text lines and a column for the share
 * button, and fills it from the model. type must be set before the model arrives, because dataFill
 * chooses the second line and the time line by it. Changed placement flags show only after
 * updateShareButtonPlacement has run. A tap on the button passes the row's current item to
 * shareBlock.
 */
#include "ECActivitySubjectCell.h"

#include "ECMaterialCardView.h"
#include "ECMaterialGeneralizeStyle.h"
#include "PZImageView.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"

#include <QBoxLayout>
#include <QLabel>

ECActivitySubjectCell::ECActivitySubjectCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECMaterialGeneralizeStyle;
    using ECMaterialCardInternal::textLine;
    QWidget *content = contentView();
    m_bgView = new ECMaterialCardView(content);
    QHBoxLayout *row = ECMaterialCardInternal::cardRow(content, m_bgView);
    m_icon = new PZImageView(m_bgView);
    m_icon->setFixedSize(kCoverSide, kCoverSide);
    row->addWidget(m_icon, 0, Qt::AlignTop);

    m_bootomView = new QWidget(m_bgView);
    auto *texts = new QVBoxLayout(m_bootomView);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(6);
    m_title = textLine(m_bootomView, kTitleFontSize, true, titleText(), true);
    m_subTitle = textLine(m_bootomView, kLineFontSize, false, lineText(), true);
    // Replaces the font textLine has just set; the time line keeps the one from textLine.
    m_title->setFont(cardTitleFont());
    m_subTitle->setFont(cardLineFont());
    m_timeLabel = textLine(m_bootomView, kLineFontSize, false, lineText(), true);
    texts->addWidget(m_title);
    texts->addWidget(m_subTitle);
    texts->addWidget(m_timeLabel);
    // Takes up the spare height, so the lines stay together at the top.
    texts->addStretch(1);
    // The text column gets all the spare width, since the cover and the button have fixed sizes.
    row->addWidget(m_bootomView, 1);

    m_shareButton = new QNButton(m_bgView);
    m_shareButton->setFixedSize(kShareButtonSide, kShareButtonSide);
    m_shareButton->setImage(QNImageAsset::imageNamed(QStringLiteral("EC_Goods_Share_gray")));
    m_shareButton->setAccessibleName(QStringLiteral("分享"));
    connect(m_shareButton, &QAbstractButton::clicked, this, &ECActivitySubjectCell::shareEvent);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_shareButton);
    m_shareColumn = column;
    row->addLayout(column);
    updateShareButtonPlacement();
    // The card lies behind its texts.
    m_bgView->lower();
}

ECMaterialGeneralizeSubModelPtr ECActivitySubjectCell::item() const
{
    // The cast is unchecked, so the row must only be given models of this type; a null model stays
    // null.
    return std::static_pointer_cast<ECMaterialGeneralizeSubModel>(baseModel());
}

void ECActivitySubjectCell::updateShareButtonPlacement()
{
    // Without a stretch above, the button sits at the top; with stretches on both sides in the
    // middle of the texts.
    while (m_shareColumn->count() > 0)
        delete m_shareColumn->takeAt(0);
    // The top placement wins when both flags are set, and also when neither is. In the middle
    // placement the two equal stretches share the spare height: 60 spare points put 30 above the
    // button and 30 below.
    const bool middle = shareBtnMiddleConstraint.active && !shareBtnTopConstraint.active;
    if (middle)
        m_shareColumn->addStretch(1);
    m_shareColumn->addWidget(m_shareButton);
    m_shareColumn->addStretch(1);
}

void ECActivitySubjectCell::dataFill(const QNBaseModelPtr &model)
{
    using namespace ECMaterialGeneralizeStyle;
    const ECMaterialGeneralizeSubModelPtr material = std::static_pointer_cast<ECMaterialGeneralizeSubModel>(model);
    // A null model leaves the row showing what it showed before.
    if (!material)
        return;
    UIImageView_ECExtension::ec_setThumbnailWithURLString(m_icon, material->imgUrl,
                                                          QSizeF(kActivityCoverThumb, kActivityCoverThumb), kThumbQuality);
    m_title->setText(material->title());
    QString second;
    QString time;
    // These two types show the description and the activity period; every other type shows the
    // group and the time of adding. A start of "5-1" and an end of "5-7" give "活动时间:5-1~5-7".
    if (type == int(ECMaterialGeneralizeType::ActivitySubject) || type == int(ECMaterialGeneralizeType::InteractiveMarketing)) {
        second = material->descriptionString();
        // A missing time is left out; with neither time the line stays empty.
        if (!material->startTime.isEmpty() && !material->endTime.isEmpty())
            time = QStringLiteral("活动时间:%1%2").arg(material->startTime, QStringLiteral("~%1").arg(material->endTime));
        else if (!material->startTime.isEmpty())
            time = QStringLiteral("活动时间:%1").arg(material->startTime);
        else if (!material->endTime.isEmpty())
            time = QStringLiteral("活动时间:%1").arg(material->endTime);
    } else {
        second = material->group;
        if (!material->createTime.isEmpty())
            time = QStringLiteral("添加时间:%1").arg(material->createTime);
    }
    m_subTitle->setText(second);
    // A hidden label takes no room in the layout, so the time line moves up. Visibility is set on
    // every fill because a reused row may have hidden the line for its last item.
    m_subTitle->setVisible(!second.isEmpty());
    m_timeLabel->setText(time);
    m_timeLabel->setVisible(!time.isEmpty());
    // A deleted material cannot be shared from its row.
    m_shareButton->setVisible(!material->isDeleted);
}

void ECActivitySubjectCell::shareEvent()
{
    // The item is read at the tap, so a reused row shares what it shows now.
    if (shareBlock)
        shareBlock(item());
}

#include "moc_ECActivitySubjectCell.cpp"
