#pragma once
// The counter's goods search: the search frame with the type picker on, handing each search to
// the goods result list with the chosen type's code. While the input is blank, chips of the
// recent searches and the server's hot words cover the results; a chip searches its text.
// GUI thread; owned by the navigation stack; owns its view model and chip area.

#include "ECOpenBillBaseSearchViewController.h"

#include <QList>

#include <memory>

class ECOpenBillSerachGoodsViewModel;
class ECOpenBillSearchGoodsTitleHeader;
class ECOpenBillSearchGoodsTitleItem;
class QScrollArea;

class ECOpenBillSerachGoodsViewController : public ECOpenBillBaseSearchViewController
{
    Q_OBJECT
public:
    static ECOpenBillSerachGoodsViewController *open(QWidget *from, const Args &args, bool animated = true);

    Q_INVOKABLE explicit ECOpenBillSerachGoodsViewController(QWidget *parent = nullptr);
    ~ECOpenBillSerachGoodsViewController() override;

    bool showSearchType() const override { return true; }

    ECOpenBillSerachGoodsViewModel *viewModel();
    // The chip area, laid over the result page.
    QScrollArea *collectionView() const { return m_collectionView; }
    QList<ECOpenBillSearchGoodsTitleHeader *> headers() const { return m_headers; }
    // The chips of `section`, in order.
    QList<ECOpenBillSearchGoodsTitleItem *> items(qsizetype section) const;

    void handleClickSearchButtonAction() override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    ECOpenBillSearchQuery currentSearchQuery() const override;

private:
    void addCollectionView();
    void reloadData();
    void layoutChips();
    void didSelectItem(const QString &title);

    std::unique_ptr<ECOpenBillSerachGoodsViewModel> m_viewModel;
    QScrollArea *m_collectionView = nullptr;
    QWidget *m_chipContent = nullptr;
    QList<ECOpenBillSearchGoodsTitleHeader *> m_headers;
    QList<QList<ECOpenBillSearchGoodsTitleItem *>> m_items;
};
