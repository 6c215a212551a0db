/*
 * Builds the search button and, on request, the filter button into one container widget and puts
 * that on the page's navigation bar as a single item. Each call makes a complete new set and
 * retires the previous item, so the caller must keep the returned struct and pass its item to the
 * next call. The button items become children of the container item and go with it.
 */
#include "ECManageBarButtons.h"

#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPointer>

namespace {
constexpr const char *kManageBarFilterOnImage = "ECOrderMagageFilter_height";
constexpr const char *kManageBarSearchImage = "ECSearch_Big";

// The page's action, dropped once the page has gone.
UIBarButtonItem_Extension::ActionBlock manageBarAction(QWidget *page, std::function<void()> action)
{
    QPointer<QWidget> guard(page);
    return [guard, action = std::move(action)](QAbstractButton *) {
        if (guard && action)
            action();
    };
}
} // namespace

ECManageBarButtons ECManageBarButtons::install(QWidget *page, QNBarButtonItem *previous, bool withFilter,
                                               const QString &filterImage, std::function<void()> showFilter,
                                               std::function<void()> showSearch)
{
    ECManageBarButtons bar;
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (withFilter) {
        bar.filter = UIBarButtonItem_Extension::itemWithImageName(filterImage, QString::fromLatin1(kManageBarFilterOnImage),
                                                                  manageBarAction(page, std::move(showFilter)));
        layout->addWidget(bar.filter->customView());
    }
    bar.search = UIBarButtonItem_Extension::itemWithImageName(QString::fromLatin1(kManageBarSearchImage),
                                                              QString::fromLatin1(kManageBarSearchImage),
                                                              manageBarAction(page, std::move(showSearch)));
    // The search button outermost, the filter button beside it.
    layout->addWidget(bar.search->customView());
    container->adjustSize();
    bar.item = new QNBarButtonItem(container, page);
    // Without this parent the button items would outlive the bar item when it is replaced.
    bar.search->setParent(bar.item);
    if (bar.filter)
        bar.filter->setParent(bar.item);
    QNNavigationViewController::setRightBarButtonItem(page, bar.item);
    // The new item is on the bar before the old one is given up. Deferred deletion also lets a
    // filter button's own action call install() without destroying the button during its click.
    if (previous && previous != bar.item)
        previous->deleteLater();
    return bar;
}

QAbstractButton *ECManageBarButtons::buttonOf(const QNBarButtonItem *item)
{
    // The cast gives null for a custom view that is not a button, such as the container behind the
    // struct's item.
    return item ? qobject_cast<QAbstractButton *>(item->customView()) : nullptr;
}
