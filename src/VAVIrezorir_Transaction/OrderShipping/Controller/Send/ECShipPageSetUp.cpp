/*
 * Holds the set-up steps shared by shipping pages: loading the detail and the notice, building and
 * placing the bottom bar, and following the form's height. The functions keep no state of their
 * own and work on the page, bar or form handed to them. Their callbacks hold pages through
 * QPointer, so a late answer does nothing after the page has closed.
 */
#include "ECShipPageSetUp.h"

#include "ECOrderAlertNoticeView.h"
#include "ECOrderAlertNoticeViewModel.h"
#include "ECOrderLogisticsController.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECShipPageStyle.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "QNBaseGeneralTableController.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNSVP.h"

#include <QPalette>
#include <QPointer>

void ECShipPageSetUp::toast(const QString &message)
{
    QNSVP::showSVPWithType(ECShipPageStyle::kToastType, message, ECShipPageStyle::kToastSeconds, true, {});
}

void ECShipPageSetUp::loadDeliveryDetail(QNBaseGeneralTableController *page, ECQueryDeliveryDetailViewModel *detail,
                                         const QString &orderNo, std::function<void()> loaded)
{
    detail->orderNo = orderNo;
    page->showLoading();
    QPointer<QNBaseGeneralTableController> self(page);
    detail->loadDeliveryDetailSuccess(
        [self, loaded] {
            if (!self)
                return;
            // The loading sign goes before the caller's step runs, so that step is free to show
            // its own.
            self->hideLoading();
            if (loaded)
                loaded();
        },
        [self](const QString &message) {
            if (!self)
                return;
            // A failure shows the message and never calls loaded, so the page keeps the content it
            // had before the request.
            toast(message);
            self->hideLoading();
        });
}

void ECShipPageSetUp::loadNoticeFooter(QNBaseGeneralTableController *page, const QString &orderNo)
{
    QPointer<QNBaseGeneralTableController> self(page);
    ECOrderAlertNoticeViewModel::viewAlertNoticeWidthOrderNo(orderNo, [self](const QString &notice) {
        // An empty notice adds no footer, so the table does not end in a blank strip.
        if (!self || notice.isEmpty())
            return;
        auto *footer = ECOrderAlertNoticeView::xibView();
        footer->setNotice(notice);
        self->tableView()->setTableFooterView(footer);
    });
}

QWidget *ECShipPageSetUp::newBottomBar(QWidget *page, const QString &objectName)
{
    auto *bar = new QWidget(page);
    bar->setObjectName(objectName);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QString::fromLatin1(ECShipPageStyle::kWhite)));
    bar->setPalette(palette);
    return bar;
}

QNCommonCircularAffirmButton *ECShipPageSetUp::newBarButton(QWidget *bar, const QString &title,
                                                           std::function<void()> tapped)
{
    const auto color = [](const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); };
    // The width of 100 is only a starting value; layoutBottomBar sets the real geometry. The
    // button is a child of the bar and is deleted with it.
    return new QNCommonCircularAffirmButton(
        QRect(0, 0, 100, ECShipPageStyle::kButtonHeight), title, title, color(ECShipPageStyle::kAccent),
        color(ECShipPageStyle::kDisabled), color(ECShipPageStyle::kWhite), color(ECShipPageStyle::kWhite),
        [tapped](QAbstractButton *) {
            if (tapped)
                tapped();
        },
        bar);
}

int ECShipPageSetUp::layoutBottomBar(QNBaseGeneralTableController *page, QWidget *bar, QWidget *button)
{
    const int height =
        ECShipPageStyle::kBarHeight + (PZIphoneAdaptation::isIPhoneX() ? ECShipPageStyle::kBarSafeAreaExtra : 0);
    // Fixes the bar to the bottom edge. On a page 800 high with a bar of 60, the bar starts at 740
    // and the table gets the 740 above it, so the last rows are not covered.
    bar->setGeometry(0, page->height() - height, page->width(), height);
    // The button's width is the page's less the inset on both sides, held at 0 or more because a
    // page can be narrower than that before its first layout.
    if (button)
        button->setGeometry(ECShipPageStyle::kButtonInset, ECShipPageStyle::kButtonTop,
                            qMax(0, page->width() - 2 * ECShipPageStyle::kButtonInset), ECShipPageStyle::kButtonHeight);
    // A table handed to another parent is laid out there.
    if (page->tableView()->parentWidget() == page)
        page->tableView()->setGeometry(0, 0, page->width(), qMax(0, page->height() - height));
    // Keeps the bar above sibling widgets that were added to the page later.
    bar->raise();
    return height;
}

void ECShipPageSetUp::followFormHeight(ECOrderLogisticsController *form, QWidget *page,
                                       std::function<void(double height)> heightChanged)
{
    QPointer<QWidget> self(page);
    // The form holds a single callback, so a second call replaces the first follower. The form may
    // outlive the page, hence the test before each report.
    form->heightChangeBlock = [self, heightChanged](double height) {
        if (self && heightChanged)
            heightChanged(height);
    };
}
