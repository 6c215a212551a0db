/*
 * Runs a row of tabs over one option list per level. A tap in a list arrives by name in
 * operationCallback, the view model updates the path and the titles, and the tabs then either move
 * one level on or pass the finished path up the parent chain. Lists and path live in the view
 * model, which must have its levels before the tabs are built.
 */
#include "ECCustomFieldPageController.h"

#include "ECCustomFieldPageList.h"

#include <QMetaObject>

ECCustomFieldPageController::ECCustomFieldPageController(QWidget *parent) : QNBasePageController(parent)
{
    // The level titles stand 10 in from both ends of the bar.
    menuViewContentMargin = 10;
    connect(this, &QNBasePageController::selectedIndexChanged, this, &ECCustomFieldPageController::enterTab);
}

// The view model goes before the base class deletes the child widgets, so lists that already have
// a parent are left for Qt to delete.
ECCustomFieldPageController::~ECCustomFieldPageController() = default;

ECCustomFieldPageViewModel *ECCustomFieldPageController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCustomFieldPageViewModel>(this);
    return m_viewModel.get();
}

QStringList ECCustomFieldPageController::pageTitles()
{
    return viewModel()->pageTitles;
}

QList<QWidget *> ECCustomFieldPageController::pageSubControllers()
{
    QList<QWidget *> pages;
    for (const auto &list : std::as_const(viewModel()->pageControllers))
        pages.append(list.data());
    return pages;
}

void ECCustomFieldPageController::setUpUI()
{
    QNBasePageController::setUpUI();
    // One level needs no tabs.
    menuViewHeight = viewModel()->pageCount() == 1 ? 0 : 44;
    relayoutParts();
}

void ECCustomFieldPageController::enterTab(int index)
{
    currentIndex = index;
    ECCustomFieldPageViewModel *vm = viewModel();
    // A path chosen earlier: a deeper level loads when it is first visited.
    if (index > 0 && index < vm->selectedCustomFieldArray.size()) {
        // Tab 2 of the path A/B/C loads the options under B, which is entry 1. After a fresh
        // choice in level 0 the path has one entry, so tab 1 fails the range test and the load
        // already started by the view model is not repeated.
        ECCustomFieldPageList *list = vm->pageControllers.value(index);
        if (list && list->viewModel()->dataList().isEmpty()) {
            list->viewModel()->requestParamsModel = vm->selectedCustomFieldArray.at(index - 1);
            list->startRefresh();
        }
    }
}

void ECCustomFieldPageController::redrawTitles()
{
    loadDataAndUI();
    menuViewHeight = viewModel()->pageCount() == 1 ? 0 : 44;
    relayoutParts();
}

void ECCustomFieldPageController::operationCallback(const QVariantMap &params)
{
    if (params.value(QStringLiteral("className")).toString() != QLatin1String("ECCustomFieldPageList"))
        return;
    ECCustomFieldPageViewModel *vm = viewModel();
    // The default of -1 makes a message without titleIndex fail the range test instead of passing
    // for level 0.
    const int level = params.value(QStringLiteral("titleIndex"), -1).toInt();
    if (level < 0 || level >= vm->pageCount() || !params.value(QStringLiteral("model")).canConvert<ECCustomFieldPageListModel>())
        return;
    const bool complete = vm->receiveListBackAction(params);
    redrawTitles();
    if (complete) {
        const QVariantMap done{{QStringLiteral("className"), QStringLiteral("ECCustomFieldPageController")},
                               {QStringLiteral("text"), vm->joinedTitles()},
                               {QStringLiteral("selectedCustomFields"),
                                ECCustomFieldPageListModel::variantList(vm->selectedCustomFieldArray)}};
        // The first ancestor with an invokable of this signature gets the result, however many
        // plain widgets lie between.
        for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
            if (up->metaObject()->indexOfMethod("operationCallback(QVariantMap)") >= 0) {
                QMetaObject::invokeMethod(up, "operationCallback", Q_ARG(QVariantMap, done));
                return;
            }
        }
        return;
    }
    selectIndex(currentIndex + 1);
}

#include "moc_ECCustomFieldPageController.cpp"
