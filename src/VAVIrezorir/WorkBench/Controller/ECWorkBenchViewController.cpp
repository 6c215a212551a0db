#include "ECWorkBenchViewController.h"

#include "ECGlobalVariable.h"
#include "ECWorkBenchBusinessHeaderController.h"
#include "QNTableView.h"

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
    if (m_header)
        m_header->doingLoadMessage();
}
