/*
 * Keeps the chosen path, the titles and the list widgets of the levels in step, with the level
 * index shared by the three. setPageCount comes first, because it makes the titles and lists that
 * the other setters fill in. After that a choice in one level cuts the path there, resets what
 * lies deeper and starts the load of the next level only.
 */
#include "ECCustomFieldPageViewModel.h"

#include "ECCustomFieldPageList.h"

ECCustomFieldPageViewModel::ECCustomFieldPageViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECCustomFieldPageViewModel::~ECCustomFieldPageViewModel()
{
    // Lists never shown belong to no page yet.
    for (const auto &list : std::as_const(pageControllers)) {
        // A list with a parent is deleted by that parent, and the QPointer is null once that has
        // happened.
        if (list && !list->parentWidget())
            delete list.data();
    }
}

void ECCustomFieldPageViewModel::setPageCount(int count)
{
    // A negative count becomes 0, which leaves no titles and no lists.
    m_pageCount = std::max(0, count);
    pageTitles.clear();
    for (const auto &list : std::as_const(pageControllers)) {
        if (list && !list->parentWidget())
            delete list.data();
    }
    pageControllers.clear();
    for (int i = 0; i < m_pageCount; ++i) {
        pageTitles.append(QString::fromUtf8(PlaceholderTitle));
        auto *list = new ECCustomFieldPageList;
        list->tag = i;
        list->isLastVc = i == m_pageCount - 1;
        pageControllers.append(list);
    }
}

void ECCustomFieldPageViewModel::setSelectedCustomFieldArray(const std::optional<QList<ECCustomFieldPageListModel>> &path)
{
    selectedCustomFieldArray = path.value_or(QList<ECCustomFieldPageListModel>());
    // A path longer than the levels marks only the levels there are.
    for (qsizetype i = 0; i < selectedCustomFieldArray.size() && i < pageTitles.size(); ++i) {
        pageTitles[i] = selectedCustomFieldArray.at(i).optionName;
        if (ECCustomFieldPageList *list = pageControllers.value(i))
            list->setSelectedTitle(selectedCustomFieldArray.at(i).optionName);
    }
}

void ECCustomFieldPageViewModel::setRequestParamsModel(const ECCustomFieldPageListModel &model)
{
    m_requestParamsModel = model;
    if (ECCustomFieldPageList *first = pageControllers.value(0)) {
        // The parameters go in before the refresh that uses them. Deeper levels of an earlier path
        // are not loaded here.
        first->viewModel()->requestParamsModel = model;
        first->startRefresh();
    }
}

bool ECCustomFieldPageViewModel::receiveListBackAction(const QVariantMap &message)
{
    if (message.value(QStringLiteral("className")).toString() != QLatin1String("ECCustomFieldPageList"))
        return false;
    const int t = message.value(QStringLiteral("titleIndex")).toInt();
    const QVariant model = message.value(QStringLiteral("model"));
    if (t < 0 || t >= m_pageCount || !model.canConvert<ECCustomFieldPageListModel>())
        return false;
    // With A/B/C chosen, picking X in level 1 leaves the path A/X and the titles A, X and the
    // placeholder, loads level 2 under X and answers false.
    const ECCustomFieldPageListModel option = model.value<ECCustomFieldPageListModel>();
    // The path up to the level above t, then the new choice.
    while (selectedCustomFieldArray.size() > t)
        selectedCustomFieldArray.removeLast();
    selectedCustomFieldArray.append(option);
    pageTitles[t] = option.optionName;
    if (ECCustomFieldPageList *list = pageControllers.value(t))
        list->setSelectedTitle(option.optionName);
    for (int deeper = t + 1; deeper < m_pageCount; ++deeper) {
        pageTitles[deeper] = QString::fromUtf8(PlaceholderTitle);
        if (ECCustomFieldPageList *list = pageControllers.value(deeper)) {
            // Rows of the old branch must go: the tabbed page loads a visited level of the path
            // only when it has no rows.
            list->viewModel()->clearRows();
            list->setSelectedTitle(QString::fromUtf8(PlaceholderTitle));
            if (list->isViewLoaded())
                list->tableView()->reloadData();
        }
    }
    if (t == m_pageCount - 1)
        return true;
    if (ECCustomFieldPageList *next = pageControllers.value(t + 1)) {
        next->viewModel()->requestParamsModel = option;
        next->startRefresh();
    }
    return false;
}

#include "moc_ECCustomFieldPageViewModel.cpp"
