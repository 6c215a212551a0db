#include "ECActivitySubjectCell.h"

#include "ECMaterialCardView.h"
#include "ECMaterialGeneralizeStyle.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"

#include <QBoxLayout>
#include <QLabel>

namespace ECActivitySubjectCellInternal {
QLabel *makeLine(QWidget *parent, double size, bool bold, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ECMaterialGeneralizeStyle::systemFont(size, bold));
    ECMaterialGeneralizeStyle::setTextColor(label, colour);
    return label;
}
} // namespace ECActivitySubjectCellInternal

ECActivitySubjectCell::ECActivitySubjectCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECMaterialGeneralizeStyle;
    using ECActivitySubjectCellInternal::makeLine;
    QWidget *content = contentView();
    ECMaterialGeneralizeStyle::setBackground(content, PZThemeManager::tm_colorWithID(QString::fromLatin1(listGroundTheme())));
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(kCardMarginH, kCardMarginV, kCardMarginH, kCardMarginV);
    m_bgView = new ECMaterialCardView(content);
    outer->addWidget(m_bgView);

    auto *row = new QHBoxLayout(m_bgView);
    row->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    row->setSpacing(kCardPadding);
    m_icon = new PZImageView(m_bgView);
    m_icon->setFixedSize(kCoverSide, kCoverSide);
    row->addWidget(m_icon, 0, Qt::AlignTop);

    m_bootomView = new QWidget(m_bgView);
    auto *texts = new QVBoxLayout(m_bootomView);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(6);
    m_title = makeLine(m_bootomView, kTitleFontSize, true, titleText());
    m_subTitle = makeLine(m_bootomView, kLineFontSize, false, lineText());
    m_timeLabel = makeLine(m_bootomView, kLineFontSize, false, lineText());
    texts->addWidget(m_title);
    texts->addWidget(m_subTitle);
    texts->addWidget(m_timeLabel);
    texts->addStretch(1);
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
    return std::static_pointer_cast<ECMaterialGeneralizeSubModel>(baseModel());
}

void ECActivitySubjectCell::updateShareButtonPlacement()
{
    // Without a stretch above, the button sits at the top; with stretches on both sides in the
    // middle of the texts.
    while (m_shareColumn->count() > 0)
        delete m_shareColumn->takeAt(0);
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
    if (!material)
        return;
    UIImageView_ECExtension::ec_setThumbnailWithURLString(m_icon, material->imgUrl,
                                                          QSizeF(kActivityCoverThumb, kActivityCoverThumb), kThumbQuality);
    m_title->setText(material->title());
    QString second;
    QString time;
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
    m_subTitle->setVisible(!second.isEmpty());
    m_timeLabel->setText(time);
    m_timeLabel->setVisible(!time.isEmpty());
    m_shareButton->setVisible(!material->isDeleted);
}

void ECActivitySubjectCell::shareEvent()
{
    if (shareBlock)
        shareBlock(item());
}
