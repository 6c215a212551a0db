/*
 * Builds the row from stored state: the saved zone gives the button its title and the row its zone
 * string, and the saved phone fills the field. A tap on the button runs chooseArea, which hands a
 * callback to the area sheet or to a replacement chooser; the callback ends in applyZone. Parts
 * are placed from fixed left offsets, so only the field's width follows the row's width.
 */
#include "AMPhoneNumberView.h"

#include "AMInputSearchBar.h"
#include "AMLoginStyle.h"
#include "PZButton.h"
#include "QNImageAsset.h"
#include "QNLine.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include "AMSelectedAreaCodeView.h"

#include <QLineEdit>
#include <QPointer>

namespace {
constexpr double kButtonLeft = 8;
constexpr double kButtonGap = 18.5;
constexpr double kLineLeft = 79.5;
using AMLoginStyle::kDividerWidth;
using AMLoginStyle::kDividerHeight;
constexpr double kPhoneFieldGap = 16;
constexpr double kFieldTrailing = 13;
constexpr double kArrowSpacing = 8.5;

// One chooser shared by all rows, created on first use. While it is empty, chooseArea opens the
// sheet.
AMPhoneNumberView::AreaChooser &chooserOverride()
{
    static AMPhoneNumberView::AreaChooser chooser;
    return chooser;
}
} // namespace

void AMPhoneNumberView::setAreaChooserForTesting(AreaChooser chooser) { chooserOverride() = std::move(chooser); }

AMPhoneNumberView::AMPhoneNumberView(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame.toRect());
    const AMZoneInfoModel stored = AMZoneInfoModel::zoneInfo();
    m_zone = stored.zone;

    m_areaCodeBtn = PZButton::button(stored.displayName, AMLoginStyle::titleColor(),
                                     UIFont_PZ::barndFont(15));
    m_areaCodeBtn->setParent(this);
    UIView_PZ::setBackgroundColor(m_areaCodeBtn, std::nullopt);
    m_areaCodeBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_down_black")));
    m_areaCodeBtn->setLayout(ButtonLayout::imageRight, kArrowSpacing);
    QPointer<AMPhoneNumberView> self(this);
    m_areaCodeBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->chooseArea();
    });

    // Half a point along the right edge of a one-pixel column: the screen's thinnest line.
    auto *line = new QNLineView(AMLoginStyle::dividerColor(), this, kDividerWidth);
    line->setEdge(Qt::RightEdge);
    m_phoneLineV = line;

    m_phoneTextFiled = new AMInputSearchBar(QRectF(96, 0, 105, 48), QStringLiteral("请输入手机号码"), this);
    QLineEdit *field = m_phoneTextFiled->searchTextFiled();
    field->setText(QNUserDefaults::strForKey(QString::fromLatin1(AMUserPhoneKey)).value_or(QString()));
    // text() returns a copy, so the field keeps its spaces while the search title loses them: "12
    // 34" stays in the field and the title becomes "1234".
    m_phoneTextFiled->setSearchTitle(field->text().remove(QLatin1Char(' ')));
    field->setInputMethodHints(Qt::ImhDigitsOnly);

    layoutSubviews();
}

void AMPhoneNumberView::applyZone(const AMZoneInfoModel &model)
{
    m_zone = model.zone;
    m_areaCodeBtn->update(model.displayName, AMLoginStyle::titleColor(), UIFont_PZ::barndFont(15));
    m_areaCodeBtn->setLayout(ButtonLayout::imageRight, kArrowSpacing);
}

void AMPhoneNumberView::chooseArea()
{
    QPointer<AMPhoneNumberView> self(this);
    // The answer can arrive after the row has been destroyed; the guarded pointer then drops it.
    auto finish = [self](const AMZoneInfoModel &model) {
        if (self)
            self->applyZone(model);
    };
    if (chooserOverride()) {
        chooserOverride()(this, finish);
        return;
    }
    AMSelectedAreaCodeView::sheetSelectedAreaCodeViewFinish(finish);
}

void AMPhoneNumberView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

// Example for a 320-wide row: the button runs from 8 to 61, the divider's right edge is at 80, and
// the field starts at 79.5 + 0.5 + 16 = 96 with width 320 - 13 - 96 = 211.
void AMPhoneNumberView::layoutSubviews()
{
    const double w = width();
    const double h = height();
    m_areaCodeBtn->setFrame(QRectF(kButtonLeft, 0, kLineLeft - kButtonGap - kButtonLeft, h));
    m_phoneLineV->setGeometry(AMLoginStyle::hairlineColumn(kLineLeft + kDividerWidth, (h - kDividerHeight) / 2, kDividerHeight));
    const double fieldLeft = kLineLeft + kDividerWidth + kPhoneFieldGap;
    const QRectF field(fieldLeft, 0, std::max(0.0, w - kFieldTrailing - fieldLeft), h);
    m_phoneTextFiled->setFrame(field);
    // Places the inner field at once, without waiting for the resize event that a hidden bar
    // receives only when shown.
    m_phoneTextFiled->updateSubViewFrame(QRectF(QPointF(), field.size()));
}

#include "moc_AMPhoneNumberView.cpp"
