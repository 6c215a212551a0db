#pragma once
// A small one-choice picker: a dimmed page over the whole window with a grid of titles, three
// to a line, one of them marked. Tapping another title marks it, reports it and closes the
// page; tapping the marked title does nothing; tapping outside the grid or "取消" closes it
// without a report. The caller creates the page once, keeps it (parents it to itself) and
// shows it again with its current position; the choices and their marks live in the page.
// GUI thread.

#include "ECFiliterModel.h"
#include "ECModalPresentationViewController.h"

#include <QList>
#include <functional>

class ECFiliterCollectionViewCell;
class PZCollectionView;
class QPushButton;
class QScrollArea;

class ECFilterViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    using SelectedItemBlock = std::function<void(const QString &title, qint64 index)>;

    // A new page holding the choices (their marks as they come) and the block; position 0.
    static ECFilterViewController *filiterViewControllerWithDataList(const QList<ECFiliterModel> &dataList,
                                                                     SelectedItemBlock selectedItemBlock,
                                                                     QWidget *owner = nullptr);

    explicit ECFilterViewController(QWidget *parent = nullptr);

    const QList<ECFiliterModel> &dataList() const { return m_dataList; }
    qint64 selectedIndex() const { return m_selectedIndex; }
    // Moves the mark from the old position to `selectedIndex` and redraws the grid; an equal
    // position (or one outside the list) changes nothing.
    void setSelectedIndex(qint64 selectedIndex);
    SelectedItemBlock selectedItemBlock() const { return m_selectedItemBlock; }
    void setSelectedItemBlock(SelectedItemBlock block) { m_selectedItemBlock = std::move(block); }

    // Marks `selectedIndex`, then presents the page from the key window's root page, fading in.
    void showWithSelectedIndex(qint64 selectedIndex);
    void cancelAction();

    PZCollectionView *collectionView() const { return m_collectionView; }
    QScrollArea *scrollView() const { return m_scrollView; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    // The grid's cell at `index` (null outside the list).
    ECFiliterCollectionViewCell *cellAt(qint64 index) const;

protected:
    void initData() override;
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void reloadGrid();
    void layoutPanel();
    void didSelectItem(int index);
    void scrollToSelected();

    QList<ECFiliterModel> m_dataList;
    qint64 m_selectedIndex = 0;
    SelectedItemBlock m_selectedItemBlock;
    QWidget *m_panel = nullptr;
    QScrollArea *m_scrollView = nullptr;
    PZCollectionView *m_collectionView = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
