#pragma once
// The search results of the old tag back end under the tagging page's search bar: the merchant's
// business tags whose name holds the search text (the text highlighted), each with "选择", and
// above them, for a user with the create-tag right, a bar that creates a tag from the text.
// A chosen or created tag goes to onClickNewTagSuccessBlock. Owns its tagging service; its
// requests end with it. GUI thread; a child page of the tagging page.

#include "ECCTagsPageListModel.h"
#include "QNBaseGeneralTableController.h"

#include <functional>
#include <memory>

class ECTaggingListHeaderView;
class ECTaggingViewModel;

class ECTaggingListViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    explicit ECTaggingListViewController(QWidget *parent = nullptr);
    ~ECTaggingListViewController() override;

    // The page's own service (made on first use with queryWid and listType 0).
    ECTaggingViewModel *taggingViewModel();
    QNBaseViewModel *viewModel() override;

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 wid);
    qint64 customerListType = 0;
    QString searchKey() const { return m_searchKey; }
    std::function<void(const ECCTagsPageListModelPtr &tag)> onClickNewTagSuccessBlock;
    // Asked anew on every use: the stored rights may change while the page is open.
    bool isAddTagsPermissions() const;
    // The create-tag bar the table shows now (none without the right or before a load).
    ECTaggingListHeaderView *headerView();

    // Loads page 1 of the business tags named like `text`.
    void searchAction(const QString &text);

    // The tag shown in row `row`, or null.
    ECCTagsPageListModelPtr tagAt(int row);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

    QString descriptionForEmptyDataSet(QNTableView *tableView) override;
    bool descriptionIsMarkupForEmptyDataSet(QNTableView *) override { return true; }

protected:
    void viewDidLoad() override;

private:
    void createTag();

    std::unique_ptr<ECTaggingViewModel> m_viewModel;
    qint64 m_queryWid = 0;
    QString m_searchKey;
    QPointer<ECTaggingListHeaderView> m_headerView;
};
