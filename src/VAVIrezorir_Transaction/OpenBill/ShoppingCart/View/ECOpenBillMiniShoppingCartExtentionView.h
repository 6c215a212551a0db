#pragma once
// The strip of the cart's gift activities that the cart page shows above its bar: one 35-point
// row per activity, two rows at first with a toggle that unfolds the rest (at most 400 points,
// scrolling beyond). Whenever its height changes it tells frameChangeCallback, so the bar and
// the page can make room. Kept by the cart page, placed by the bar; GUI thread.

#include "ECOpenBillShoppingCartResponseModel.h"
#include "QNTableView.h"

#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;

class ECOpenBillMiniShoppingCartExtentionView : public QWidget,
                                                public QNTableViewDataSource,
                                                public QNTableViewDelegate
{
    Q_OBJECT
public:
    explicit ECOpenBillMiniShoppingCartExtentionView(QWidget *parent = nullptr);

    const QList<ECOpenBillShoppingCartGiftActivityGroupModel> &items() const { return m_items; }
    void setItems(const QList<ECOpenBillShoppingCartGiftActivityGroupModel> &items);
    double viewHeight() const { return m_viewHeight; }
    std::function<void(double)> frameChangeCallback() const { return m_frameChangeCallback; }
    void setFrameChangeCallback(std::function<void(double)> callback) { m_frameChangeCallback = std::move(callback); }

    QNTableView *tableView();
    QPushButton *openBtn();
    // The list's height now and whether it scrolls.
    double listHeight() const { return m_listHeight; }
    bool listScrolls() const { return m_scrollEnabled; }
    // The toggle's selected state: the list unfolded.
    bool isShowMoreSelected() const { return m_showMoreSelected; }

    void showMoreClick();
    void setUpdateTableViewConstraints(double tableHeight, bool showMore);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();
    void setShowMoreSelected(bool selected);

    QList<ECOpenBillShoppingCartGiftActivityGroupModel> m_items;
    double m_viewHeight = 0;
    double m_listHeight = 0;
    int m_toggleHeight = 24;
    bool m_scrollEnabled = false;
    bool m_showMoreSelected = false;
    std::function<void(double)> m_frameChangeCallback;
    QNTableView *m_tableView = nullptr;
    QPushButton *m_openBtn = nullptr;
};
