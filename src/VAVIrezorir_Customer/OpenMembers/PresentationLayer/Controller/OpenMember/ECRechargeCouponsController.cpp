#include "ECRechargeCouponsController.h"

#include "ECCurrencySetting.h"
#include "ECOpenMembersStyle.h"
#include "QNCommonTool.h"
#include "QNString.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace OMStyle = ECOpenMembersStyle;

namespace {
constexpr int kOmCouponsHeader = 50;

QLabel *omCouponsLabel(QWidget *parent, const QString &text, int size, const char *hexColour, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(OMStyle::systemFont(size, bold));
    OMStyle::setTextColor(label, OMStyle::hex(hexColour));
    return label;
}
} // namespace

ECRechargeCouponsController::ECRechargeCouponsController(QWidget *parent) : QWidget(parent)
{
    QWidget::hide();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0, 77));
    setPalette(pal);
    setAutoFillBackground(true);

    m_sheet = new QWidget(this);
    OMStyle::paint(m_sheet, OMStyle::hex("FFFFFF"));
    auto *title = omCouponsLabel(m_sheet, QStringLiteral("开卡赠送优惠券"), 16, OMStyle::kTextHex, true);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    m_close = new QPushButton(QStringLiteral("关闭"), m_sheet);
    m_close->setFlat(true);
    m_close->setFont(OMStyle::systemFont(14));
    connect(m_close, &QPushButton::clicked, this, &ECRechargeCouponsController::dismiss);
    auto *scroll = new QScrollArea(m_sheet);
    scroll->setObjectName(QStringLiteral("scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_rows = new QWidget;
    m_rowsLayout = new QVBoxLayout(m_rows);
    m_rowsLayout->setContentsMargins(OMStyle::kSide, 0, OMStyle::kSide, OMStyle::kSide);
    m_rowsLayout->setSpacing(10);
    scroll->setWidget(m_rows);
}

ECRechargeCouponsController::~ECRechargeCouponsController() = default;

QString ECRechargeCouponsController::valueText(const ECOpenMemberSingleCouponModel &coupon)
{
    if (coupon.type == 0)
        return ECCurrencySetting::sharedmanager().currencySign() + QNString::decimalNumberWithDouble(coupon.cashTicketAmt);
    return QNString::deleteUnnecessaryZero(QString::number(coupon.discount, 'f', 6)) + QStringLiteral("折");
}

void ECRechargeCouponsController::setCouponsList(const QList<ECOpenMemberSingleCouponModel> &coupons)
{
    m_coupons = coupons;
    rebuildRows();
}

void ECRechargeCouponsController::rebuildRows()
{
    while (QLayoutItem *item = m_rowsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // A card grants a handful of coupons: plain rows suffice.
    for (const ECOpenMemberSingleCouponModel &coupon : std::as_const(m_coupons)) {
        auto *row = new QWidget(m_rows);
        row->setObjectName(QStringLiteral("couponRow"));
        row->setFixedHeight(OMStyle::kCouponRowHeight);
        auto *value = omCouponsLabel(row, valueText(coupon), 18, "FF5050", true);
        value->setObjectName(QStringLiteral("value"));
        value->setGeometry(0, 10, 90, 28);
        auto *condition = omCouponsLabel(row, coupon.cashTicketConditionDesc(), 11, OMStyle::kFixedHex);
        condition->setGeometry(0, 40, 90, 20);
        auto *name = omCouponsLabel(row, coupon.coupon, 14, OMStyle::kTextHex, true);
        name->setObjectName(QStringLiteral("name"));
        name->setGeometry(100, 8, 240, 20);
        auto *scope = omCouponsLabel(row, coupon.storeAndGoodsType, 12, OMStyle::kFixedHex);
        scope->setGeometry(100, 28, 240, 18);
        auto *date = omCouponsLabel(row, coupon.applyDate, 12, OMStyle::kFixedHex);
        date->setGeometry(100, 46, 240, 18);
        m_rowsLayout->addWidget(row);
    }
    m_rowsLayout->addStretch(1);
}

int ECRechargeCouponsController::sheetHeight() const
{
    const int rows = qMin(int(m_coupons.size()), OMStyle::kCouponSheetMaxRows);
    return kOmCouponsHeader + rows * (OMStyle::kCouponRowHeight + 10) + OMStyle::kSide;
}

void ECRechargeCouponsController::show()
{
    if (m_coupons.isEmpty() || m_shown)
        return;
    QWidget *window = QNCommonTool::keyWindow();
    if (!window)
        return;
    if (parentWidget() != window)
        setParent(window);
    setGeometry(window->rect());
    m_shown = true;
    QWidget::show();
    raise();
    resizeEvent(nullptr);
}

void ECRechargeCouponsController::dismiss()
{
    if (!m_shown)
        return;
    m_shown = false;
    QWidget::hide();
}

void ECRechargeCouponsController::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap on the dimmed area above the sheet folds it away.
    if (event && !m_sheet->geometry().contains(event->position().toPoint()))
        dismiss();
}

void ECRechargeCouponsController::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    const int h = qMin(sheetHeight(), height());
    m_sheet->setGeometry(0, height() - h, width(), h);
    if (auto *title = m_sheet->findChild<QLabel *>(QStringLiteral("title")))
        title->setGeometry(0, 0, width(), kOmCouponsHeader);
    m_close->setGeometry(width() - 60, 10, 50, 30);
    if (auto *scroll = m_sheet->findChild<QScrollArea *>(QStringLiteral("scroll")))
        scroll->setGeometry(0, kOmCouponsHeader, width(), qMax(0, h - kOmCouponsHeader));
}
