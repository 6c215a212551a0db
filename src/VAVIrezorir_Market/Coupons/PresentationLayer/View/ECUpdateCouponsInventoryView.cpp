/*
 * Builds two rows for whole numbers and lets ECUpdateCouponsInputRule judge an edit before the
 * field takes it. The counts are read back from the fields, not from paramsModel, which only keeps
 * the record last filled in. Edit mode changes colours and locking through applyLook and leaves
 * the numbers alone.
 */
#include "ECUpdateCouponsInventoryView.h"

#include "ECEditGateTextField.h"
#include "ECUpdateCouponsInputRule.h"
#include "ECUpdateCouponsStyle.h"
#include "NSString_QNExtension.h"
#include "QNImageAsset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// The input hint only suggests a digit keyboard; the shouldChange gate does the checking, on the
// text as it stands before the edit. The field holds the lambda itself, so the captured pointer
// does not outlive it.
void ucfCouponGateCount(ECEditGateTextField *field, ECUpdateCouponsInputRule::Field kind)
{
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    field->shouldChange = [field, kind](qsizetype location, qsizetype length, const QString &replacement) {
        return ECUpdateCouponsInputRule::acceptsChange(kind, field->text(), location, length, replacement);
    };
}

qint64 ucfCouponCountOf(const QLineEdit *field)
{
    // toLongLong gives 0 for text it cannot read as a number, so an empty field and a typed 0 read
    // the same.
    return NSString_QNExtension::trimBothEndsSpaceAndNewline(field->text()).toLongLong();
}
} // namespace

ECUpdateCouponsInventoryView::ECUpdateCouponsInventoryView(QWidget *parent) : QNBaseXIbMoldView(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ECUpdateCouponsStyle::kMargin, 0, ECUpdateCouponsStyle::kMargin, 0);
    column->setSpacing(0);
    m_inventoryImageView = new QLabel(this);
    m_inventoryImageView->setFixedSize(18, 18);
    m_inventoryImageView->setScaledContents(true);
    m_inventoryTF = new ECEditGateTextField(this);
    m_inventoryTF->setObjectName(QStringLiteral("inventoryTF"));
    m_limitGetTF = new ECEditGateTextField(this);
    m_limitGetTF->setObjectName(QStringLiteral("limitGetTF"));
    // Builds one row and adds its caption and unit labels to labelArray; applyLook colours just
    // the labels in that list, so a label left out would keep its colour in edit mode.
    const auto row = [this, column](QWidget *icon, const QString &caption, ECEditGateTextField *field,
                                    const QString &unit) {
        auto *line = new QHBoxLayout;
        line->setSpacing(6);
        if (icon)
            line->addWidget(icon);
        auto *title = new QLabel(caption, this);
        // The icon takes 18 and the spacing after it 6, so the caption gives up 24 and the fields
        // of both rows start at the same place.
        title->setFixedWidth(ECUpdateCouponsStyle::kLabelWidth - (icon ? 24 : 0));
        labelArray.append(title);
        line->addWidget(title);
        field->setFrame(false);
        field->setFixedHeight(ECUpdateCouponsStyle::kRowHeight);
        line->addWidget(field, 1);
        auto *unitLabel = new QLabel(unit, this);
        labelArray.append(unitLabel);
        line->addWidget(unitLabel);
        column->addLayout(line);
    };
    row(m_inventoryImageView, QStringLiteral("发放数量"), m_inventoryTF, QStringLiteral("张"));
    m_lineView = new QWidget(this);
    m_lineView->setFixedHeight(1);
    m_lineView->setAutoFillBackground(true);
    column->addWidget(m_lineView);
    row(nullptr, QStringLiteral("每人限领"), m_limitGetTF, QStringLiteral("张"));
    ucfCouponGateCount(m_inventoryTF, ECUpdateCouponsInputRule::Field::Stock);
    ucfCouponGateCount(m_limitGetTF, ECUpdateCouponsInputRule::Field::Limit);
    QPalette linePalette = m_lineView->palette();
    linePalette.setColor(QPalette::Window, ECUpdateCouponsStyle::line());
    m_lineView->setPalette(linePalette);
}

// Empties both fields, so a record has to be filled in after this has run, or its numbers are
// lost.
void ECUpdateCouponsInventoryView::loadData()
{
    ECUpdateCouponsStyle::setPlaceholder(m_inventoryTF, QStringLiteral("输入数量"));
    ECUpdateCouponsStyle::setPlaceholder(m_limitGetTF, QStringLiteral("输入数量"));
    m_inventoryTF->clear();
    m_limitGetTF->clear();
    applyLook();
}

void ECUpdateCouponsInventoryView::setEditCoupons(bool editCoupons)
{
    m_editCoupons = editCoupons;
    applyLook();
}

void ECUpdateCouponsInventoryView::applyLook()
{
    using namespace ECUpdateCouponsStyle;
    m_inventoryImageView->setPixmap(QPixmap::fromImage(
        m_editCoupons ? QNImageAsset::imageNamed(QStringLiteral("ec_coupons_uc_inventory_white"))
                      : QNImageAsset::imageNamed(QStringLiteral("ec_coupons_uc_inventory"))));
    // A pixmap does not carry its asset name, so the name is kept beside it as a property; both
    // must follow the same condition.
    m_inventoryImageView->setProperty("imageName", m_editCoupons ? QStringLiteral("ec_coupons_uc_inventory_white")
                                                                 : QStringLiteral("ec_coupons_uc_inventory"));
    for (ECEditGateTextField *field : {m_inventoryTF.data(), m_limitGetTF.data()}) {
        ECUpdateCouponsStyle::setTextColor(field, m_editCoupons ? lockedText() : brightText());
        // A disabled field takes no typing, but setText still works on it, so dataFill can fill a
        // locked form.
        field->setEnabled(!m_editCoupons);
    }
    for (QLabel *label : std::as_const(labelArray))
        ECUpdateCouponsStyle::setTextColor(label, m_editCoupons ? lockedText() : editableText());
}

qint64 ECUpdateCouponsInventoryView::stock() const { return ucfCouponCountOf(m_inventoryTF); }

qint64 ECUpdateCouponsInventoryView::userTakeLimit() const { return ucfCouponCountOf(m_limitGetTF); }

// Shows the record's two counts as plain digits: a stock of 500 becomes "500", and stock() then
// reads 500 again. Edit mode is not touched here.
void ECUpdateCouponsInventoryView::dataFill(const ECCouponsManagePageListModel &record)
{
    paramsModel = record;
    m_inventoryTF->setText(QString::number(record.stock));
    m_limitGetTF->setText(QString::number(record.userTakeLimit));
}

#include "moc_ECUpdateCouponsInventoryView.cpp"
