#pragma once
// One tab of the activity centre: the paged activity cards of one status (all activities when
// the status is absent). The tab of all activities asks for the group leaderboard event's entry
// each time it comes on screen and shows its banner above the cards while the event has one;
// the banner opens the event's web page with the guide's enciphered id. A card opens the
// activity's detail page. Owns its view models, its banner and its rows. GUI thread.

#include "ECActivityEntryViewModel.h"
#include "ECActivityViewModel.h"
#include "ECGroupActivityEntryModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNLatestRequest.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class ECActivityCell;
class ECGroupActivityListHeaderView;

class ECActivityListViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:

    explicit ECActivityListViewController(std::optional<int> status = std::nullopt, QWidget *parent = nullptr);
    ~ECActivityListViewController() override;

    ECActivityViewModel *viewModel() override;
    ECActivityEntryViewModel *groupViewModel();
    // Made on first use; the table deletes it when it stops being the header.
    ECGroupActivityListHeaderView *headerView();
    const ECGroupActivityEntryModel &entryModel() const { return m_entryModel; }

    // The centre calls it each time the tab comes on screen.
    void reloadActivityListUI();
    // The banner's tap: the event's web page with the guide's enciphered id. Nothing without an
    // event address (the page would load only our parameters).
    void tap_gestureRecognizer();
    // The event page's address for `h5Url` and the session's user: "guiderId" (the user id
    // enciphered under the group-page key) and "channel" added as query items, so the cipher text
    // and the address's own query stay intact. Empty for an empty or unusable address.
    static QString groupActivityAddress(const QString &h5Url, const QString &wid);

    ECActivityCell *cellAt(int row);

    void loadData(bool isHeader) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showBanner(bool show);

    std::optional<int> m_status;
    std::unique_ptr<ECActivityViewModel> m_viewModel;
    std::unique_ptr<ECActivityEntryViewModel> m_groupViewModel;
    QPointer<ECGroupActivityListHeaderView> m_headerView;
    ECGroupActivityEntryModel m_entryModel;
    // Only the latest entry answer shows (tab switches may leave several in flight).
    QNLatestRequest m_entryRequests;
};
