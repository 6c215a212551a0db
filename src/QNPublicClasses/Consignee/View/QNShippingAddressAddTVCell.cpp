#include "QNShippingAddressAddTVCell.h"
#include "QNLine.h"

#include "PZButton.h"
#include "PZImageView.h"
#include "PZSearchBar.h"
#include "QNConsigneeStyle.h"
#include "QNImageAsset.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {
namespace S = QNConsigneeStyle;

enum AddressRowKind : quint64 { kRecipientRow = 0, kPhoneRow = 1, kRegionRow = 2, kPostalRow = 5, kRecogniseRow = 6,
                                kDefaultRow = 7 };

QColor addressAddColor(const char *hex) { return UIColor_PZ::shex(QString::fromLatin1(hex)); }
} // namespace

QNShippingAddressAddTVCell::QNShippingAddressAddTVCell(CellStyle style, const QString &reuseIdentifier,
                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    UIView_PZ::setBackgroundColor(this, QBrush(addressAddColor(S::kRowBackground)));
    setShowsSeparator(false);

    m_titleL = new QLabel(content);
    m_titleL->setObjectName(QStringLiteral("titleL"));
    m_titleL->setFont(UIFont_PZ::barndFont(14));
    QPalette titlePalette = m_titleL->palette();
    titlePalette.setColor(QPalette::WindowText, addressAddColor(S::kText));
    m_titleL->setPalette(titlePalette);

    m_contentTextField = new PZSearchBar(QRectF(), QString(), content);
    m_contentTextField->setObjectName(QStringLiteral("contentTextField"));
    m_contentTextField->searchIcon()->hide();
    UIView_PZ::setBackgroundColor(m_contentTextField, QBrush(addressAddColor(S::kRowBackground)));
    QLineEdit *field = m_contentTextField->searchTextFiled();
    field->setFont(UIFont_PZ::barndFont(14));
    QPalette fieldPalette = field->palette();
    fieldPalette.setColor(QPalette::Text, addressAddColor(S::kText));
    fieldPalette.setColor(QPalette::PlaceholderText, addressAddColor(S::kPlaceholder));
    fieldPalette.setColor(QPalette::Base, addressAddColor(S::kRowBackground));
    field->setPalette(fieldPalette);
    QPointer<QNShippingAddressAddTVCell> self(this);
    m_contentTextField->setSearchActionBlock([self](const QString &text, PZSearchBarOption option) {
        if (self && self->m_cellModel && self->m_contentChangeBlock)
            self->m_contentChangeBlock(self->m_cellModel, text, option);
    });

    m_areaCodenBtn = PZButton::button(QString(), addressAddColor(S::kText), UIFont_PZ::barndFont(14));
    m_areaCodenBtn->setParent(content);
    m_areaCodenBtn->setObjectName(QStringLiteral("areaCodenBtn"));
    m_areaCodenBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("qn_icon_arrow_black_down")));
    m_areaCodenBtn->setLayout(ButtonLayout::imageRight, 2, 0);
    UIView_PZ::setBackgroundColor(m_areaCodenBtn, std::nullopt);

    m_locationBtn = PZButton::button(QStringLiteral("定位"), UIColor_PZ::brandColor(1), UIFont_PZ::barndFont(14));
    m_locationBtn->setParent(content);
    m_locationBtn->setObjectName(QStringLiteral("locationBtn"));
    m_locationBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("qn_icon_address_location")));
    m_locationBtn->setLayout(ButtonLayout::imageLeft, 4, 0);
    UIView_PZ::setBackgroundColor(m_locationBtn, std::nullopt);

    m_arrowBtn = new PZButton(QRectF(), content);
    m_arrowBtn->setObjectName(QStringLiteral("arrowBtn"));
    m_arrowBtn->setCheckable(true);
    UIView_PZ::setBackgroundColor(m_arrowBtn, std::nullopt);

    m_selectedIcon = new QLabel(content);
    m_selectedIcon->setObjectName(QStringLiteral("selectedIcon"));
    m_selectedIcon->setScaledContents(true);

    // Half a point high at the row's bottom.
    auto *bottomLine = new QNLineView(addressAddColor(S::kLine), content);
    bottomLine->setEdge(Qt::BottomEdge);
    m_bottomLine = bottomLine;
    m_bottomLine->setObjectName(QStringLiteral("bottomLine"));

    const auto forward = [self](RowButtonBlock QNShippingAddressAddTVCell::*block) {
        return [self, block](PZButton *button, int) {
            if (self && self->m_cellModel && (self.data()->*block))
                (self.data()->*block)(self->m_cellModel, button);
        };
    };
    m_areaCodenBtn->setActionBlock(forward(&QNShippingAddressAddTVCell::m_areaCodeBlock));
    m_arrowBtn->setActionBlock(forward(&QNShippingAddressAddTVCell::m_arrowBlock));
    m_locationBtn->setActionBlock(forward(&QNShippingAddressAddTVCell::m_locationBlock));
}

void QNShippingAddressAddTVCell::updateShippingAddressAddTVCell(QNShippingAddressAddTVCellModelPtr row)
{
    m_cellModel = row;
    if (!row)
        return;
    const quint64 kind = row->type;
    m_titleL->setText(row->title);
    QLineEdit *field = m_contentTextField->searchTextFiled();
    // Only a different text is written: rewriting the same one would move an editing caret.
    if (field->text() != row->content)
        field->setText(row->content);
    field->setPlaceholderText(row->placeholder);
    const bool hasInput = kind != kRecogniseRow && kind != kDefaultRow;
    m_contentTextField->setVisible(hasInput);
    // The region is chosen, not typed: a tap on its text selects the row.
    m_contentTextField->setAttribute(Qt::WA_TransparentForMouseEvents, kind == kRegionRow);
    field->setReadOnly(kind == kRegionRow);
    field->setFocusPolicy(kind == kRegionRow ? Qt::NoFocus : Qt::StrongFocus);
    field->setInputMethodHints(kind == kPhoneRow || kind == kPostalRow ? Qt::ImhDialableCharactersOnly : Qt::ImhNone);

    m_areaCodenBtn->setVisible(kind == kPhoneRow);
    if (kind == kPhoneRow)
        m_areaCodenBtn->update(row->subTitle, addressAddColor(S::kText), UIFont_PZ::barndFont(14));
    m_locationBtn->setVisible(kind == kRegionRow);
    m_arrowBtn->setVisible(kind == kRecogniseRow);
    setArrowSelected(m_arrowBtn->isChecked());
    m_selectedIcon->setVisible(kind == kDefaultRow);
    if (kind == kDefaultRow) {
        const bool on = row->value == QStringLiteral("1");
        m_selectedIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
            on ? QStringLiteral("qn_public_icon_choose_circle_gary_selected")
               : QStringLiteral("qn_public_icon_choose_circle_gary_normal"))));
    }
    m_bottomLine->setVisible(!row->hidenBottomLine);
    layoutViews();
}

void QNShippingAddressAddTVCell::setArrowSelected(bool selected)
{
    m_arrowBtn->setChecked(selected);
    m_arrowBtn->setImage(QNImageAsset::imageNamed(selected ? QStringLiteral("qn_icon_arrow_gary_up")
                                                           : QStringLiteral("qn_icon_arrow_gary_down")));
}

void QNShippingAddressAddTVCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void QNShippingAddressAddTVCell::layoutViews()
{
    const int w = width();
    const int h = height();
    const quint64 kind = m_cellModel ? m_cellModel->type : kRecipientRow;
    const int titleWidth = std::max(56, QFontMetrics(m_titleL->font()).horizontalAdvance(m_titleL->text()) + 1);
    m_titleL->setGeometry(14, 18, titleWidth, 17); // 18.5 in design points
    const int areaLeft = 14 + titleWidth + 28;
    const int areaWidth = kind == kPhoneRow ? 56 : 0;
    m_areaCodenBtn->setFrame(QRectF(areaLeft, 0, areaWidth, h));
    const int right = kind == kRegionRow ? 70 : kind == kRecogniseRow ? 40 : 14;
    const int inputLeft = areaLeft + areaWidth;
    m_contentTextField->setFrame(QRectF(inputLeft, 0, std::max(0, w - right - inputLeft), h));
    m_locationBtn->setFrame(QRectF(w - 14 - 46, 0, 46, h));
    m_arrowBtn->setFrame(QRectF(w - 32, 0, 32, h));
    m_selectedIcon->setGeometry(w - 14 - int(S::kMarkSide), (h - int(S::kMarkSide)) / 2, int(S::kMarkSide),
                                int(S::kMarkSide));
    m_bottomLine->setGeometry(14, h - 1, std::max(0, w - 28), 1);
}

#include "moc_QNShippingAddressAddTVCell.cpp"
