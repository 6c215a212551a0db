/*
 * Turns a mini program's request into a tab switch on the host, followed by the closing of the
 * mini programs. A request is tested for its event name, then its caller, then its tab, and the
 * first test that fails ends it. A tab name is translated in two steps, name to type and type to
 * bar index, through two tables filled on first use. Switching and closing run later, from the
 * application's event queue.
 */
#include "QNMWBVantorGoAppWorkbenchApi.h"

#include "QNMiniAppCallerPolicy.h"
#include "QNMWBVantorPort.h"
#include "QNTabBarViewController.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {
QNTabBarViewController *enclosingTabBar(QWidget *page)
{
    for (QWidget *w = page; w; w = w->parentWidget())
        if (auto *bar = qobject_cast<QNTabBarViewController *>(w))
            return bar;
    return nullptr;
}
} // namespace

QNMWBVantorGoAppWorkbenchApi::QNMWBVantorGoAppWorkbenchApi(QObject *parent)
    : QObject(parent)
{
}

QNMWBVantorGoAppWorkbenchApi::~QNMWBVantorGoAppWorkbenchApi() = default;

const QHash<QString, int> &QNMWBVantorGoAppWorkbenchApi::tabString2TypeMap()
{
    if (m_tabString2TypeMap.isEmpty())
        m_tabString2TypeMap = {{QStringLiteral("workbench"), 1},
                               {QStringLiteral("apps"), 2},
                               {QStringLiteral("customer"), 3},
                               {QStringLiteral("mine"), 4}};
    return m_tabString2TypeMap;
}

const QHash<int, int> &QNMWBVantorGoAppWorkbenchApi::tabType2BarIndexMap()
{
    if (m_tabType2BarIndexMap.isEmpty())
        m_tabType2BarIndexMap = {{1, 0}, {2, 1}, {3, 2}, {4, 3}};
    return m_tabType2BarIndexMap;
}

void QNMWBVantorGoAppWorkbenchApi::extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    if (params.value(QStringLiteral("event")).toString() != QLatin1String("goAppWorkbench"))
        return;
    // Closing every mini program and switching the host's tabs is for in-house mini programs only.
    if (!QNMiniAppCallerPolicy::isInHouseCaller(params)) {
        if (completionHandler)
            completionHandler(QVariant(), QNMiniAppCallerPolicy::refusal());
        return;
    }
    const QVariant tab = params.value(QStringLiteral("vueParams")).toMap().value(QStringLiteral("tab"));
    // A tab given as a number counts as missing, just like an empty text: both lead to closing
    // alone.
    if (tab.typeId() != QMetaType::QString || tab.toString().isEmpty()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [completionHandler] {
                QNMWBVantorPort::shared().closeAll();
                if (completionHandler)
                    completionHandler(1, QVariant());
            },
            Qt::QueuedConnection);
        return;
    }
    // "customer" gives type 3 and then index 2. An unknown name gives type 0, which is no key of
    // the second table, so the index becomes -1 and the test below ends the call.
    const int type = tabString2TypeMap().value(tab.toString(), 0);
    const int index = tabType2BarIndexMap().value(type, -1);
    QNTabBarViewController *bar = enclosingTabBar(qobject_cast<QWidget *>(params.value(QStringLiteral("controller")).value<QObject *>()));
    if (index < 0 || !bar || index >= bar->viewControllers().size())
        return;
    QPointer<QNTabBarViewController> weakBar(bar);
    // The bar is held weakly, as it may be destroyed before the queued call runs; the mini
    // programs are then still closed and 1 is still answered. This object is not captured, so it
    // need not outlive the call.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weakBar, index, completionHandler] {
            if (weakBar)
                weakBar->setSelectedIndex(index);
            QNMWBVantorPort::shared().closeAll();
            if (completionHandler)
                completionHandler(1, QVariant());
        },
        Qt::QueuedConnection);
}

#include "moc_QNMWBVantorGoAppWorkbenchApi.cpp"
