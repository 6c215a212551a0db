/*
 * Builds a two-part settings row: an upper button carrying a title, a count and an arrow, and a
 * lower line with a caption and a switch. A fill writes the count, the switch's icon and its
 * "selected" property; a tap on the switch reads that property back to work out which state to ask
 * for. Taps only reach the callbacks and change nothing in the row. Both a fill and a resize end
 * in the same layout step.
 */
#include "ECGroupBuyActivityDetailSettingCell.h"

#include "QNImageAsset.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QLabel>
#include <QPushButton>

namespace Style = VAVIrezorir_GroupBuyStyle;

ECGroupBuyActivityDetailSettingCell::ECGroupBuyActivityDetailSettingCell(CellStyle style, const QString &reuse,
                                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuse, parent)
    , m_settingButton(new QPushButton(contentView()))
    , m_settingTitle(new QLabel(QStringLiteral("需用户填写"), m_settingButton))
    , m_settingLabel(new QLabel(m_settingButton))
    , m_switchTitle(new QLabel(QStringLiteral("接龙新增商品默认上架"), contentView()))
    , m_switchButton(new QPushButton(contentView()))
    , m_line(new QWidget(contentView()))
{
    setShowsSeparator(false);
    Style::paint(contentView(), Qt::white);
    Style::paint(m_line, Style::hex(QString::fromLatin1(Style::kLineColor)));
    m_settingButton->setFlat(true);
    m_settingButton->setCursor(Qt::PointingHandCursor);
    m_settingButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    for (QLabel *label : {m_settingTitle, m_settingLabel, m_switchTitle}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(Style::font(15));
        // The labels let the mouse through, so a press on the text lands on the button beneath it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Style::sheetColour(Style::kTitleColor)));
    }
    m_settingLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_settingArrow = new QLabel(m_settingButton);
    m_settingArrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("qn_cell_arrow_right"), QSize(16, 16))));
    m_settingArrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Has to follow the loop above, which gave this label the title colour.
    m_settingLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Style::sheetColour(Style::kGreyColor)));
    m_switchButton->setFlat(true);
    // The button never toggles itself, so a tap leaves the picture as the last fill set it.
    m_switchButton->setCheckable(false);
    m_switchButton->setCursor(Qt::PointingHandCursor);
    m_switchButton->setIconSize(QSize(40, 40));
    m_switchButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_settingButton, &QPushButton::clicked, this, [this] {
        if (tapSettingCallBack)
            tapSettingCallBack();
    });
    // Before the first fill the property is unset and reads as false, so a tap then asks for true.
    connect(m_switchButton, &QPushButton::clicked, this, [this] {
        if (tapCallback)
            tapCallback(!m_switchButton->property("selected").toBool());
    });
}

void ECGroupBuyActivityDetailSettingCell::dataFill(const QNBaseModelPtr &base)
{
    // The cast checks no type: the table must hand this cell an ECGroupBuyActivityDetailModel. A
    // null model leaves the row as it was.
    const auto model = std::static_pointer_cast<ECGroupBuyActivityDetailModel>(base);
    if (!model)
        return;
    m_settingLabel->setText(QStringLiteral("已设置%1项").arg(model->userWriteInfoNumber));
    // Property and icon change together, since the tap trusts the property while the user sees the
    // icon.
    m_switchButton->setProperty("selected", model->autoGoodStatus);
    m_switchButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(
        model->autoGoodStatus ? QN_PICTURE("EC_GroupBuyActivity_Open") : QN_PICTURE("EC_GroupBuyActivity_Close"), QSize(40, 40)))));
    place();
}

void ECGroupBuyActivityDetailSettingCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyActivityDetailSettingCell::place()
{
    // A cell that has no width yet is laid out for the screen's width.
    const int w = width() > 0 ? width() : int(Style::screenWidth());
    m_settingButton->setGeometry(0, 0, w, 48);
    m_settingTitle->setGeometry(15, 0, 120, 48);
    // At a width of 375 the arrow starts at 344 and the count spans 180 to 340, leaving 4 points
    // between them.
    m_settingArrow->setGeometry(w - 15 - 16, (48 - 16) / 2, 16, 16);
    m_settingLabel->setGeometry(w - 15 - 16 - 4 - 160, 0, 160, 48);
    m_line->setGeometry(15, 48, w - 30, 1);
    // 48 for the button, 1 for the line and 47 here add up to kRowHeight, 96; change them
    // together.
    m_switchTitle->setGeometry(15, 49, w - 30 - 60, 47);
    m_switchButton->setGeometry(w - 15 - 52, 49 + 3, 52, 40);
}

#include "moc_ECGroupBuyActivityDetailSettingCell.cpp"
