#include "ECWorkBenMyCustomerCell.h"

#include "CTMediator_VAVIrezorir.h"
#include "ECGuideWorkBenchStyle.h"
#include "ECPublicPageControl.h"
#include "ECWbMineCustomerFreeView.h"
#include "ECWorkBenMyCustomerBehaviorInfo.h"
#include "QNCommonTool.h"
#include "QNScreen.h"

#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int kMyCustomerTop = 40;
constexpr int kMyCustomerPageHeight = 295;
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
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(css(theme("kMain_four"))));
    m_pagesView = new QScrollArea(content);
    m_pagesView->setFrameShape(QFrame::NoFrame);
    m_pagesView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pagesView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pagesView->setWidgetResizable(false);
    m_pagesView->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_pages = new QWidget;
    m_pagesView->setWidget(m_pages);
    // The card's own colour behind the pages: an unpainted viewport shows stale pixels.
    QPalette cardPalette = m_pagesView->viewport()->palette();
    cardPalette.setColor(QPalette::Window, hex(kCardBackground));
    m_pagesView->viewport()->setPalette(cardPalette);
    m_pagesView->viewport()->setAutoFillBackground(true);
    m_pages->setPalette(cardPalette);
    m_pages->setAutoFillBackground(true);
    m_pagesView->installEventFilter(this);
    m_pagesView->viewport()->installEventFilter(this);
    m_pagesView->hide();
    connect(m_pagesView->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ECWorkBenMyCustomerCell::syncPage);
    m_pageControl = new ECPublicPageControl(QRect(0, 0, int(QNScreen::mainScreenWidth()), 10), content);
    m_pageControl->setCurrentColor(hex(kPageDotCurrent));
    m_pageControl->setOtherColor(hex(kPageDotOther));
    m_pageControl->hide();
    m_freeView = new ECWbMineCustomerFreeView(content);
    m_freeView->hide();
    QPointer<ECWorkBenMyCustomerCell> self(this);
    m_freeView->setCustomerFreeViewActionBlock([self] {
        if (self)
            CTMediator_VAVIrezorir::goToECCustomer_Maintenance_Group(QNCommonTool::getCurrentVC());
    });
    layoutCard();
}

QList<ECWorkBenMyCustomerBehaviorInfo *> ECWorkBenMyCustomerCell::customerViews() const
{
    return m_pages->findChildren<ECWorkBenMyCustomerBehaviorInfo *>(QString(), Qt::FindDirectChildrenOnly);
}

void ECWorkBenMyCustomerCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutCard();
}

void ECWorkBenMyCustomerCell::layoutCard()
{
    const int screenWidth = int(QNScreen::mainScreenWidth());
    m_titleLabel->setGeometry(10, 10, screenWidth / 2, 15);
    m_freeView->setGeometry(0, 10 + 15 + 15, screenWidth, 130);
    m_pagesView->setGeometry(0, kMyCustomerTop, screenWidth, kMyCustomerPageHeight);
    m_pageControl->move(0, kMyCustomerTop + kMyCustomerPageHeight + 10);
}

void ECWorkBenMyCustomerCell::setCustomerInfoList(const QList<ECGuiWorkBenchCustomerBehaviorListModel> &list)
{
    m_customerInfoList = list;
    m_freeView->setVisible(list.isEmpty());
    m_pagesView->setVisible(!list.isEmpty());
    m_pageControl->setVisible(list.size() > 1);
    for (ECWorkBenMyCustomerBehaviorInfo *old : customerViews())
        delete old;
    const int screenWidth = int(QNScreen::mainScreenWidth());
    for (int i = 0; i < list.size(); ++i) {
        auto *page = new ECWorkBenMyCustomerBehaviorInfo(
            QRect(i * screenWidth + 10, 0, screenWidth - 20, kMyCustomerPageHeight), m_pages);
        page->setCustomerInfo(list.at(i));
        page->show();
    }
    m_pages->resize(int(list.size()) * screenWidth, kMyCustomerPageHeight);
    m_pageControl->setNumberOfPages(list.size());
    m_pageControl->setCurrentPage(0);
}

bool ECWorkBenMyCustomerCell::eventFilter(QObject *watched, QEvent *event)
{
    // The pages turn sideways only: an up-or-down wheel goes on to the page's table.
    if ((watched == m_pagesView || watched == m_pagesView->viewport()) && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (qAbs(wheel->angleDelta().y()) > qAbs(wheel->angleDelta().x())) {
            wheel->ignore();
            return true;
        }
    }
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECWorkBenMyCustomerCell::syncPage()
{
    const int width = qMax(1, m_pagesView->width());
    const int page = (m_pagesView->horizontalScrollBar()->value() + width / 2) / width;
    if (page != m_pageControl->currentPage())
        m_pageControl->setCurrentPage(page);
}
