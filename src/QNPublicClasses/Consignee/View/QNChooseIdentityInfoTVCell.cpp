#include "QNChooseIdentityInfoTVCell.h"
#include "QNLine.h"

#include "PZButton.h"
#include "QNConsigneeStyle.h"
#include "QNImageAsset.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
namespace S = QNConsigneeStyle;

QColor identityCellColor(const char *hex) { return UIColor_PZ::shex(QString::fromLatin1(hex)); }

void identityCellTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}
} // namespace

QNChooseIdentityInfoTVCell::QNChooseIdentityInfoTVCell(CellStyle style, const QString &reuseIdentifier,
                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    UIView_PZ::setBackgroundColor(this, QBrush(identityCellColor(S::kRowBackground)));
    setShowsSeparator(false);

    m_defoutTag = new QLabel(QStringLiteral("默认"), content);
    m_defoutTag->setObjectName(QStringLiteral("defoutTag"));
    m_defoutTag->setAlignment(Qt::AlignCenter);
    m_defoutTag->setFont(UIFont_PZ::barndFont(10));
    identityCellTextColor(m_defoutTag, UIColor_PZ::brandColor(1));
    UIView_PZ::setBackgroundColor(m_defoutTag, QBrush(UIColor_PZ::brandColor(0.1)));
    UIView_PZ::setCornerRadius(m_defoutTag, 2, UIRectCorner::allCorners);

    m_idCardName = new QLabel(content);
    m_idCardName->setObjectName(QStringLiteral("idCardName"));
    m_idCardName->setFont(UIFont_PZ::barndMediumFont(15));
    identityCellTextColor(m_idCardName, identityCellColor(S::kText));

    m_verifiedTag = PZButton::button(QStringLiteral("已认证"), identityCellColor(S::kVerified), UIFont_PZ::barndFont(10));
    m_verifiedTag->setParent(content);
    m_verifiedTag->setObjectName(QStringLiteral("verifiedTag"));
    m_verifiedTag->setImage(QNImageAsset::imageNamed(QStringLiteral("qn_icon_dentityInfo_verified")));
    m_verifiedTag->setLayout(ButtonLayout::imageLeft, 2, 0);
    m_verifiedTag->setAttribute(Qt::WA_TransparentForMouseEvents); // a tag, not a control
    UIView_PZ::setBackgroundColor(m_verifiedTag, QBrush(UIColor_PZ::shexA(QString::fromLatin1(S::kVerified), 0.1)));
    UIView_PZ::setCornerRadius(m_verifiedTag, 1, UIRectCorner::allCorners);

    m_idCardNumber = new QLabel(content);
    m_idCardNumber->setObjectName(QStringLiteral("idCardNumber"));
    m_idCardNumber->setFont(UIFont_PZ::barndFont(13));
    identityCellTextColor(m_idCardNumber, identityCellColor(S::kSecondaryText));

    m_selectedIcon = new QLabel(content);
    m_selectedIcon->setObjectName(QStringLiteral("selectedIcon"));
    m_selectedIcon->setScaledContents(true);

    // Half a point along the row's bottom edge.
    auto *line = new QNLineView(identityCellColor(S::kLine), content);
    line->setEdge(Qt::BottomEdge);
    m_bottomLine = line;
    m_bottomLine->setObjectName(QStringLiteral("bottomLine"));
}

void QNChooseIdentityInfoTVCell::updateWithIdentityInfoModel(const QNChooseIdentityInfoModel &model, bool isSeldcted)
{
    m_isDefault = model.isDefaultIdentity();
    m_selected = isSeldcted;
    m_defoutTag->setVisible(m_isDefault);
    m_idCardName->setText(model.idCardName);
    m_verifiedTag->setVisible(model.isAuthenticated());
    m_idCardNumber->setText(model.idCardNumber);
    m_selectedIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
        isSeldcted ? QStringLiteral("qn_public_icon_choose_circle_gary_selected")
                   : QStringLiteral("qn_public_icon_choose_circle_gary_normal"))));
    layoutViews();
}

void QNChooseIdentityInfoTVCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void QNChooseIdentityInfoTVCell::layoutViews()
{
    const int w = width();
    const int h = height();
    const int inset = int(S::kIdentityInset);
    const int nameTop = 20;
    const int nameHeight = 18;
    const int nameCentre = nameTop + nameHeight / 2;
    const QSize tag = m_isDefault ? QSize(int(S::kTagWidth), int(S::kTagHeight)) : QSize(0, 0);
    m_defoutTag->setGeometry(inset, nameCentre - tag.height() / 2, tag.width(), tag.height());
    const int nameLeft = inset + tag.width() + 4;
    const int markSide = int(S::kMarkSide);
    const int markLeft = w - inset - markSide;
    // The name takes its text's width (at least 10), short of the tag that may follow it.
    const int tagRoom = m_verifiedTag->isVisibleTo(this) ? 4 + 46 : 0;
    const int nameWidth = std::clamp(QFontMetrics(m_idCardName->font()).horizontalAdvance(m_idCardName->text()), 10,
                                     std::max(10, markLeft - 8 - tagRoom - nameLeft));
    m_idCardName->setGeometry(nameLeft, nameTop, nameWidth, nameHeight);
    m_verifiedTag->setFrame(QRectF(nameLeft + nameWidth + 4, nameCentre - 7, 46, 14));
    m_idCardNumber->setGeometry(inset, nameTop + nameHeight + 8, std::max(0, markLeft - inset - inset), 15);
    m_selectedIcon->setGeometry(markLeft, (h - markSide) / 2, markSide, markSide);
    m_bottomLine->setGeometry(int(inset), h - 1, int(w - 2 * inset), 1);
}

#include "moc_QNChooseIdentityInfoTVCell.cpp"
