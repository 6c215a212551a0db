#include "ECWorkBenchViewController.h"

#include "ECGlobalVariable.h"
#include "ECWorkBenchBusinessHeaderController.h"
#include "QNTableView.h"

#include <QTimer>

ECWorkBenchViewController::ECWorkBenchViewController(QWidget *parent)
    : ECBaseWorkBenchController(parent)
{
}

ECWorkBenchViewController::~ECWorkBenchViewController() = default;

void ECWorkBenchViewController::viewDidLoad()
{
    auto &global = ECGlobalVariable::sharedECGlobalVariable();
    const qint64 scene = global.sceneType();
    if (scene == 1 || scene == 3 || (scene == 2 && !global.isGuide())) {
        auto *header = new ECWorkBenchBusinessHeaderController();
        header->loadViewIfNeeded();
        m_header = header;
        tableView()->setTableHeaderView(header);
        tableView()->setTableHeaderViewHeight(header->headerHeight());
        header->setReloadHeaderHeight([this](double height) { tableView()->setTableHeaderViewHeight(height); });
    }
    ECBaseWorkBenchController::viewDidLoad();
}

void ECWorkBenchViewController::doingLoadMessage()
{
    ++m_loads;
    if (m_header)
        m_header->doingLoadMessage();
}

void ECWorkBenchViewController::doingNormalSomething()
{
    ECBaseWorkBenchController::doingNormalSomething();
    // A grant while the page comes on screen is followed by that appearance's own load; only a
    // grant that arrives after the page is shown needs one here.
    const quint64 loadsAtGrant = m_loads;
    QTimer::singleShot(0, this, [this, loadsAtGrant] {
        if (isVisible() && m_loads == loadsAtGrant && isHaveWorkbenchJurisdiction())
            doingLoadMessage();
    });
}
