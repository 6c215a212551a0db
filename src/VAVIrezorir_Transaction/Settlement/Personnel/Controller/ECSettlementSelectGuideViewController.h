#pragma once
// "选择导购": the store's cashier guides page by page with the current one marked, "不选导购"
// under the list and a search icon that opens the guide search. A tapped guide, or nothing for
// "不选导购", goes to didSelectGuideBlock once, then the page goes back. Opened from code
// (set viewModel's selectedGuideWid and the block, push it) or by name ("SelectGuide"), where
// only "viewModel.selectedGuideWid" and a "didSelectGuideBlock" of the block type made inside
// the app are taken. GUI thread; owned by its navigation stack.

#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementSelectGuideViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QPushButton;

class ECSettlementSelectGuideViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // Takes the chosen guide, or none for "不选导购".
    using DidSelectGuideBlock = std::function<void(const std::optional<ECSettlementGuideInfoModel> &guide)>;

    Q_INVOKABLE explicit ECSettlementSelectGuideViewController(QWidget *parent = nullptr);
    ~ECSettlementSelectGuideViewController() override;

    QNBaseViewModel *viewModel() override;
    ECSettlementSelectGuideViewModel *guideViewModel();

    DidSelectGuideBlock didSelectGuideBlock;

    struct Args
    {
        std::optional<qint64> selectedGuideWid;
        DidSelectGuideBlock didSelectGuideBlock;
    };
    // The by-name hand-off (see the class comment): "didSelectGuideBlock",
    // "viewModel.selectedGuideWid".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    // Answers the keys it took.
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    QPushButton *noGuideButton() const { return m_noGuideButton; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();
    void answer(const std::optional<ECSettlementGuideInfoModel> &guide);
    void openSearch();

    std::unique_ptr<ECSettlementSelectGuideViewModel> m_viewModel;
    QPointer<QWidget> m_footer;
    QPointer<QPushButton> m_noGuideButton;
    bool m_answered = false;
};
