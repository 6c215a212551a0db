/*
 * Builds a settlement page out of the modules named in a list, then feeds and stacks them. The
 * names must be set before addAllSubViews(), which loads the view first because the modules are
 * placed inside its scroll content. New modules have height 0 until
 * reloadChildViewControllerWithNeedSetData() hands them the answer, measures their rows and lays
 * them out, with the last one pinned to the page's bottom edge. A later resize repeats the layout
 * alone, without handing the data down again.
 */
#include "ECSettlementBaseViewController.h"

#include "PZIphoneAdaptation.h"
#include "QNBaseStyle.h"
#include "QNLog.h"

#include <QScrollArea>
#include <QScrollBar>

#include "ECSettlementRecivablesModule.h"

namespace {
// Extra room under the bar: where isIPhoneX() holds, the scroll view first ends 50 + 34 = 84 above
// the page's bottom, elsewhere 50.
int ecSettlementBottomInset()
{
    return PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
}
} // namespace

ECSettlementBaseViewController::ECSettlementBaseViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECSettlementBaseViewController::~ECSettlementBaseViewController() = default;

void ECSettlementBaseViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("结算"));
    addContainerScrollView();
}

// The page already starts below the navigation bar, so the page's height stands for the
// screen height less the status and navigation bars throughout.
void ECSettlementBaseViewController::addContainerScrollView()
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("settlementScrollView"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content keeps the size this class computes for it; a resizable widget would be refitted
    // by the scroll area whenever the viewport changes.
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("settlementScrollContent"));
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, QNBaseStyle::color(QNBaseStyle::kPageBackgroundColorId));
    content->setPalette(pal);
    content->setAutoFillBackground(true);
    scroll->viewport()->setPalette(pal);
    scroll->viewport()->setAutoFillBackground(true);
    scroll->setWidget(content);
    // Provisional size until the bottom module can be measured: a page 700 high without the inset
    // gives a scroll view of 650 and content of 651. The floor of 0 covers a page lower than the
    // bar.
    scroll->setGeometry(0, 0, width(), std::max(0, height() - (kBottomBarHeight + ecSettlementBottomInset())));
    content->resize(width(), scroll->height() + 1);
    m_scrollView = scroll;
    m_scrollContent = content;
    // A child added to a parent that is already visible stays hidden until shown; before that it
    // appears together with the parent.
    if (isVisible())
        scroll->show();
}

ECSettlementSubData ECSettlementBaseViewController::dataSource()
{
    // The empty alternative means no answer: setSettlementSubData() then clears the rows and calls
    // neither configure hook.
    return std::monostate{};
}

std::shared_ptr<ECCartSession> ECSettlementBaseViewController::billingSession()
{
    return nullptr;
}

ECSettlementRecivablesModule *ECSettlementBaseViewController::recivablesModule()
{
    // The member is a plain QObject pointer, so the cast below relies on this being the only place
    // that sets it.
    if (!m_recivablesModule)
        m_recivablesModule = ECSettlementRecivablesModule::moduleWithParentViewController(this);
    return static_cast<ECSettlementRecivablesModule *>(m_recivablesModule);
}

QList<ECSettlementBaseSubViewController *> ECSettlementBaseViewController::childViewControllers() const
{
    QList<ECSettlementBaseSubViewController *> modules;
    // The QPointers turn null when a module is destroyed, so such entries are skipped while the
    // order of the rest is kept.
    for (const auto &module : m_modules) {
        if (module)
            modules << module.data();
    }
    return modules;
}

ECSettlementBaseSubViewController *ECSettlementBaseViewController::childViewControllerNamed(const QString &className) const
{
    // Compares the module's own class name exactly: the name of a base class finds nothing, and
    // with a repeated name the first module is returned.
    for (const auto &module : m_modules) {
        if (module && QString::fromLatin1(module->metaObject()->className()) == className)
            return module.data();
    }
    return nullptr;
}

void ECSettlementBaseViewController::addAllSubViews()
{
    loadViewIfNeeded();
    for (int i = 0; i < m_subVcArray.size(); ++i) {
        const QString &name = m_subVcArray.at(i);
        QNLog(QStringLiteral("settlement module: %1").arg(name));
        QObject *created = QNClassRegistry::instance().create(name);
        auto *module = qobject_cast<ECSettlementBaseSubViewController *>(created);
        if (!module) {
            // A name that is not a module would leave a hole in the page; say so and go on.
            QNLog(QStringLiteral("settlement module class missing: %1").arg(name));
            delete created;
            continue;
        }
        module->setObjectName(name);
        // The modules show the currency of the billing the page settles.
        if (std::shared_ptr<ECCartSession> session = billingSession())
            module->viewModel()->cartSession = std::move(session);
        // The last name in the list is the bar. Its parent is the page itself, so it stays in
        // place while the others move with the scroll content.
        const bool isBottom = i == m_subVcArray.size() - 1;
        module->setParent(isBottom ? static_cast<QWidget *>(this) : m_scrollContent.data());
        module->setGeometry(0, 0, width(), 0);
        module->loadViewIfNeeded();
        module->show();
        m_modules << module;
    }
}

void ECSettlementBaseViewController::reloadChildViewControllerWithNeedSetData(bool needSetData, bool needUpdateFrame)
{
    const QList<ECSettlementBaseSubViewController *> modules = childViewControllers();
    ECSettlementBaseSubViewController *bottom = modules.isEmpty() ? nullptr : modules.last();
    const int pageWidth = width();
    // The stack begins one gap down. Modules 100, 0 and 50 high land at 10, 120 and 120 and leave
    // offsetY at 180, so a gap also follows the last one.
    int offsetY = kModuleGap;
    // Read once before the loop, so all modules get the same answer; a pure layout pass does not
    // call dataSource().
    const ECSettlementSubData data = needSetData ? dataSource() : ECSettlementSubData{};
    for (ECSettlementBaseSubViewController *module : modules) {
        if (needSetData) {
            // The rows must be rebuilt before the table reloads and before the height is measured
            // below, since both depend on them.
            module->viewModel()->setSettlementSubData(data);
            module->tableView()->reloadData();
        }
        if (needUpdateFrame) {
            const int moduleHeight = int(std::lround(module->viewModel()->viewHeight()));
            if (module == bottom) {
                // Placed from the bottom up: on a page 700 high a bar of 50 starts at 650. It is
                // raised so that the scroll view, its sibling, cannot cover it.
                module->setGeometry(0, height() - moduleHeight, pageWidth, moduleHeight);
                module->raise();
            } else {
                module->setGeometry(0, offsetY, pageWidth, moduleHeight);
                // A module without rows takes neither room nor a gap.
                if (moduleHeight > 0)
                    offsetY += moduleHeight + kModuleGap;
            }
        }
    }
    // Measured after the loop so that freshly built rows count. Without modules the height is 0
    // and the scroll view fills the page.
    const int bottomHeight = bottom ? int(std::lround(bottom->viewModel()->viewHeight())) : 0;
    if (m_scrollView)
        m_scrollView->setGeometry(0, 0, pageWidth, std::max(0, height() - bottomHeight));
    if (needUpdateFrame && m_scrollContent && m_scrollView) {
        // Always a point taller than the view, so the page always scrolls and bounces.
        m_scrollContent->resize(pageWidth, std::max(m_scrollView->height() + 1, offsetY));
    }
}

void ECSettlementBaseViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // The window settles the page's size after creation: follow it.
    if (!m_modules.isEmpty())
        reloadChildViewControllerWithNeedSetData(false, true);
    else if (m_scrollView)
        m_scrollView->setGeometry(0, 0, width(), std::max(0, height() - (kBottomBarHeight + ecSettlementBottomInset())));
}

#include "moc_ECSettlementBaseViewController.cpp"
