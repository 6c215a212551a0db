/*
 * Switches between a strip of customers and an empty-state panel under a shared title, and opens
 * the page that belongs to a tap. The list setter chooses which body is visible and feeds the
 * strip only when there is something to show. Taps return through two callbacks: those from the
 * strip go through the routing method, while the empty panel's button navigates directly. Both
 * bodies are hidden at construction, so nothing but the title shows until a list is set.
 */
#include "ECWorkBenMyCustomerCell.h"

#include "CTMediator_VAVIrezorir.h"
#include "ECGuideWorkBenchStyle.h"
#include "ECWbMineCustomerFreeView.h"
#include "ECWorkBenMyCustomerView.h"
#include "QNCommonTool.h"
#include "QNScreen.h"

#include <QLabel>
#include <QPointer>

namespace {
constexpr int kMyCustomerTitleTop = 15;
constexpr int kMyCustomerTitleHeight = 15;
// The body starts at 15 + 15 + 15 = 45, leaving a gap of 15 under the title.
constexpr int kMyCustomerBodyTop = kMyCustomerTitleTop + kMyCustomerTitleHeight + 15;
constexpr int kMyCustomerFreeHeight = 130;
} // namespace

ECWorkBenMyCustomerCell::ECWorkBenMyCustomerCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECGuideWorkBenchStyle;
    QWidget *content = contentView();
    content->setObjectName(QStringLiteral("myCustomerCard"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("#myCustomerCard { background: %1; }").arg(css(kCardBackground)));
    m_titleLabel = new QLabel(QStringLiteral("我的客户"), content);
    m_titleLabel->setFont(semibold(15));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(css(theme("kMain_four"))));
    m_myCustomerView = new ECWorkBenMyCustomerView(content);
    m_myCustomerView->hide();
    m_freeView = new ECWbMineCustomerFreeView(content);
    m_freeView->hide();
    // Both callbacks capture this guarded pointer, so they do nothing once the cell is gone.
    QPointer<ECWorkBenMyCustomerCell> self(this);
    m_myCustomerView->setTouchCustomerActionBlock(
        [self](const std::optional<ECGuiWorkBenchCustomerBehaviorListModel> &customer, bool allCustomers) {
            if (self)
                self->touchCustomer(customer, allCustomers);
        });
    m_freeView->setCustomerFreeViewActionBlock([self] {
        if (self)
            CTMediator_VAVIrezorir::goToECCustomer_Maintenance_Group(QNCommonTool::getCurrentVC());
    });
    layoutCard();
}

ECPublicPageControl *ECWorkBenMyCustomerCell::pageControl() const
{
    return m_myCustomerView->pageControl();
}

QList<ECWorkBenMyCustomerBehaviorInfo *> ECWorkBenMyCustomerCell::customerViews() const
{
    return m_myCustomerView->customerViews();
}

void ECWorkBenMyCustomerCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutCard();
}

// The two bodies share the same origin, which works because at most one is visible at a time.
// Widths come from the screen and heights are constants, so the cell's own size has no influence
// here.
void ECWorkBenMyCustomerCell::layoutCard()
{
    const int screenWidth = int(QNScreen::mainScreenWidth());
    m_titleLabel->setGeometry(10, kMyCustomerTitleTop, screenWidth / 2, kMyCustomerTitleHeight);
    m_myCustomerView->setGeometry(0, kMyCustomerBodyTop, screenWidth, ECWorkBenMyCustomerView::kStripHeight);
    // The height of 130 equals that of the panel inside the free view, so the panel fills it from
    // top to bottom with an offset of 0.
    m_freeView->setGeometry(0, kMyCustomerBodyTop, screenWidth, kMyCustomerFreeHeight);
}

// With read false, an empty list hides both bodies and leaves the title alone.
void ECWorkBenMyCustomerCell::setCustomerInfoList(const QList<ECGuiWorkBenchCustomerBehaviorListModel> &list, bool read)
{
    m_customerInfoList = list;
    m_myCustomerView->setVisible(!list.isEmpty());
    // Its empty state only for a list the server sent empty, not for one never read.
    m_freeView->setVisible(list.isEmpty() && read);
    // An empty list is not passed on, so the hidden strip keeps the customers it was last given,
    // and customerViews() still reflects that strip.
    if (!list.isEmpty())
        m_myCustomerView->setCustomerInfoList(list);
}

// The all-customers flag takes precedence even when a customer is given too. With the flag false
// and no customer, nothing opens.
void ECWorkBenMyCustomerCell::touchCustomer(const std::optional<ECGuiWorkBenchCustomerBehaviorListModel> &customer,
                                            bool allCustomers)
{
    QWidget *from = QNCommonTool::getCurrentVC();
    if (allCustomers) {
        CTMediator_VAVIrezorir::goToECCustomer_CustomerClues(from);
        return;
    }
    // The detail page is given only the customer's customerWid value, not the whole model.
    if (customer)
        CTMediator_VAVIrezorir::goToECCustomer_CoustomerDetail(
            from, QVariantMap{{QStringLiteral("customerWid"), customer->customerWid}});
}

#include "moc_ECWorkBenMyCustomerCell.cpp"
