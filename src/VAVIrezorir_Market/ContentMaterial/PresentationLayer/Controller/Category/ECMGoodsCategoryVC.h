#pragma once
// The group category page: every material group at once as a grid of pills in a right-hand
// side panel, the first group alone on the first line, with "取消" at the bottom. A tap on a
// group reports its position in the flat list to didSelectClassifyBlock and closes the panel;
// "取消" and a tap on the dimmed strip close it without a choice. It shows the navigation's own
// group records (their titles and which one is chosen) and never changes them. The home page
// makes a new page per opening; from show() on the page belongs to its container and goes when
// the panel closes. GUI thread.

#include "ECMGroupClassifyModel.h"
#include "QNBaseViewController.h"

#include <QList>

#include <functional>

class ECMContentMaterialTitleCategoryCell;
class PZCollectionView;
class QPushButton;
class QScrollArea;

class ECMGoodsCategoryVC : public QNBaseViewController
{
    Q_OBJECT
public:
    using Section = QList<ECMGroupClassifyModelPtr>;

    explicit ECMGoodsCategoryVC(QWidget *parent = nullptr);
    ~ECMGoodsCategoryVC() override;

    const QList<Section> &dataList() const { return m_dataList; }
    // Sections from the flat list: none, one of a lone group, or the first group alone and then
    // the others in their order.
    void setDataList(const QList<ECMGroupClassifyModelPtr> &groups);

    std::function<void(qint64 index)> didSelectClassifyBlock;

    PZCollectionView *collectionView() const { return m_collectionView; }
    QScrollArea *scrollView() const { return m_scrollView; }
    QPushButton *cancelButton() const { return m_cancelBtn; }
    // The grid's cell of (section, item), or null.
    ECMContentMaterialTitleCategoryCell *cellAt(int section, int item) const;

    void show();
    void handleClickCancelBtnAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();
    void reloadGrid();
    void didSelectItem(int section, int item);
    void dismissContainer();

    QList<Section> m_dataList;
    QScrollArea *m_scrollView = nullptr;
    PZCollectionView *m_collectionView = nullptr;
    QWidget *m_bottomBar = nullptr;
    QWidget *m_lineView = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};
