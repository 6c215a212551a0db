#pragma once
// The state of the multi-level custom field pop-up: the path chosen so far (one option per
// level, in level order), one title per level ("请选择" until chosen) and the level lists. It
// holds the lists themselves, so it lives with the pages. Owned by the tabbed page; GUI thread.

#include "ECCustomFieldPageListModel.h"
#include "QNBaseViewModel.h"

#include <QPointer>
#include <QStringList>

class ECCustomFieldPageList;

class ECCustomFieldPageViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *PlaceholderTitle = "请选择";

    Q_INVOKABLE explicit ECCustomFieldPageViewModel(QObject *parent = nullptr);
    ~ECCustomFieldPageViewModel() override;

    ECCustomFieldPageListModel requestParamsModel() const { return m_requestParamsModel; }
    // The first level loads its options under `model`.
    void setRequestParamsModel(const ECCustomFieldPageListModel &model);
    QList<ECCustomFieldPageListModel> selectedCustomFieldArray;
    // Takes a path chosen earlier (none: an empty one) and marks its titles and lists.
    void setSelectedCustomFieldArray(const std::optional<QList<ECCustomFieldPageListModel>> &path);
    int pageCount() const { return m_pageCount; }
    // That many levels: placeholder titles and new lists, the last one marked deepest.
    void setPageCount(int count);
    QStringList pageTitles;
    QList<QPointer<ECCustomFieldPageList>> pageControllers;

    // A list's choice {"className": "ECCustomFieldPageList", "titleIndex", "model"}: the path is
    // cut back above that level and extended by the choice, deeper levels start over, and the
    // next level loads under it. True when that was the deepest level (the choice is complete).
    // Other messages change nothing (false).
    bool receiveListBackAction(const QVariantMap &message);
    // The chosen names, one per level, joined by "/".
    QString joinedTitles() const { return pageTitles.join(QLatin1Char('/')); }

private:
    ECCustomFieldPageListModel m_requestParamsModel;
    int m_pageCount = 0;
};
