#include "PZ_MemoryDetectionManage.h"

#include "PZAnimationClock.h"
#include "PZCurrentActiveVC.h"
#include "PZ_MDListController.h"
#include "PZ_MD_SQLTool.h"
#include "SETool.h"
#include "QNPageLifecycle.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {
class PZLeakPageObserver : public QNPageLifecycle::Observer
{
public:
    void pageStep(QObject *page, QNPageLifecycle::Step step) override
    {
        auto &manage = PZ_MemoryDetectionManage::shareInstance();
        // Refused (or not yet decided) at the launch's decision: as if no hook existed.
        if (!manage.hooksInstalled())
            return;
        switch (step) {
        case QNPageLifecycle::Step::Created: manage.pageMade(page); break;
        case QNPageLifecycle::Step::DidAppear: manage.pageAppeared(page); break;
        case QNPageLifecycle::Step::Destroyed: manage.pageDestroyed(page); break;
        default: break;
        }
    }
};
} // namespace

PZ_MemoryDetectionManage &PZ_MemoryDetectionManage::shareInstance()
{
    static PZ_MemoryDetectionManage *manage = new PZ_MemoryDetectionManage; // outlives every page
    return *manage;
}

void PZ_MemoryDetectionManage::setShowMD(bool on)
{
    const bool decidedWhileHeld = on && !m_showMD && m_storeHeld && m_undecided;
    m_showMD = on;
    if (!on)
        return;
    if (decidedWhileHeld) {
        // The run began with the hold: the pages counted since are its own, and the store is
        // emptied before it learns of them.
        m_undecided = false;
        m_heldWork.prepend([] { PZ_MD_SQLTool::shareInstance().openDB(); });
        return;
    }
    // A new run: counts of pages made before it are no longer known.
    m_counted.clear();
    toStore([] { PZ_MD_SQLTool::shareInstance().openDB(); });
}

void PZ_MemoryDetectionManage::holdStore()
{
    if (m_storeHeld)
        return;
    m_storeHeld = true;
    m_undecided = !m_showMD;
}

void PZ_MemoryDetectionManage::releaseStore()
{
    if (!m_storeHeld)
        return;
    m_storeHeld = false;
    if (std::exchange(m_undecided, false)) {
        // Never switched on: nothing counted for it is kept, and the store is never opened.
        m_heldWork.clear();
        m_counted.clear();
        m_pending.clear();
        return;
    }
    const QList<std::function<void()>> work = std::exchange(m_heldWork, {});
    for (const auto &step : work)
        step();
}

void PZ_MemoryDetectionManage::toStore(std::function<void()> work)
{
    if (m_storeHeld)
        m_heldWork.append(std::move(work));
    else
        work();
}

void PZ_MemoryDetectionManage::install()
{
    if (m_installed)
        return;
    m_installed = true;
    // Stays in the hook list for the life of the process.
    QNPageLifecycle::addObserver(new PZLeakPageObserver);
}

void PZ_MemoryDetectionManage::decideHooksAfterLaunch()
{
    const int decision = ++m_decision;
    PZAnimationClock::after(2.0, qApp, [this, decision] {
        if (decision != m_decision || m_hooks != Hooks::Undecided)
            return;
        m_hooks = m_showMD ? Hooks::Installed : Hooks::Refused;
    });
}

QStringList PZ_MemoryDetectionManage::ingnorVCs()
{
    return {QStringLiteral("UISystemKeyboardDockController"), QStringLiteral("UIInputWindowController"),
            QStringLiteral("UINavigationController"), QStringLiteral("UIApplicationRotationFollowingControllerNoTouches"),
            QStringLiteral("UIAlertController"), QStringLiteral("UIViewController"), QStringLiteral("PZ_MDListController")};
}

QString PZ_MemoryDetectionManage::getVCName(const QObject *page)
{
    if (!page)
        return QString();
    const QString name = QString::fromLatin1(page->metaObject()->className());
    return ingnorVCs().contains(name) ? QString() : name;
}

void PZ_MemoryDetectionManage::pageMade(QObject *page)
{
    if (!counting() || !page)
        return;
    m_pending.insert(page);
    // The title the page has as it is made (normally none): the row's first title. The class
    // name is read a turn later, once the page's own constructor has run.
    const QString title = page->isWidgetType() ? static_cast<QWidget *>(page)->windowTitle() : QString();
    QPointer<QObject> guard(page);
    QTimer::singleShot(0, [this, guard, page, title] {
        if (guard && m_pending.remove(page))
            countMade(page, title);
    });
}

void PZ_MemoryDetectionManage::countMade(QObject *page, const QString &titleAtCreation)
{
    if (!counting())
        return;
    const QString name = getVCName(page);
    if (name.isEmpty())
        return;
    PZ_MemoryDetectionModel model;
    model.vcName = name;
    model.vcTitle = titleAtCreation;
    model.vcInitType = QStringLiteral("code"); // pages are made in code; there are no archives
    toStore([model] { PZ_MD_SQLTool::shareInstance().insertToDB(model); });
    m_counted.insert(page, name);
    // A page that came on screen before its count landed names its row now, as it would have
    // had the count come first.
    if (const QString shown = m_titleBeforeCount.take(page); !shown.isEmpty()) {
        PZ_MemoryDetectionModel named = model;
        named.vcTitle = shown;
        toStore([named] { PZ_MD_SQLTool::shareInstance().updateTitleToDB(named); });
    }
}

void PZ_MemoryDetectionManage::pageAppeared(QObject *page)
{
    const QString name = getVCName(page);
    if (name.isEmpty() || !page->isWidgetType())
        return;
    PZ_MemoryDetectionModel model;
    model.vcName = name;
    model.vcTitle = static_cast<QWidget *>(page)->windowTitle();
    if (m_pending.contains(page))
        m_titleBeforeCount.insert(page, model.vcTitle);
    toStore([model] { PZ_MD_SQLTool::shareInstance().updateTitleToDB(model); });
}

void PZ_MemoryDetectionManage::pageDestroyed(QObject *page)
{
    m_pending.remove(page);
    m_titleBeforeCount.remove(page);
    if (!QCoreApplication::instance())
        return;
    // The class name was taken when the page was counted: in the base destructor the page
    // already reads as the base class.
    const QString name = m_counted.take(page);
    if (!counting() || name.isEmpty())
        return;
    PZ_MemoryDetectionModel model;
    model.vcName = name;
    toStore([model] { PZ_MD_SQLTool::shareInstance().delegateToDB(model); });
}

void PZ_MemoryDetectionManage::openRecordList()
{
    if (qobject_cast<PZ_MDListController *>(PZCurrentActiveVC::getCurrentVC()))
        return;
    // Pushed on the stack of the page on screen, or presented in a stack of its own.
    SETool::jumpToVC(QStringLiteral("PZ_MDListController"));
}
