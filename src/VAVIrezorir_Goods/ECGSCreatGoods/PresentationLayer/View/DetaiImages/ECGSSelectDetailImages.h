#pragma once
// The detail images of a goods draft: a strip of their thumbnails with an add button (at most
// 20) and below it every image at the full screen width, each row as tall as its aspect ratio
// needs (100 points until it has loaded). Adds and deletes are reported to the page, which
// changes the service's list and sets `detailImages` again; `detailHeight` is the view's whole
// height (85 for the strip plus the rows). The records are shared with the service, so a loaded
// image and its height survive the view's rebuilds. GUI thread; owned by its page.

#include "ECGSCreatGoodsDetailPictureModel.h"
#include "QNTableView.h"

#include <QList>
#include <QWidget>

#include <functional>

class ECGSSelectImages;

class ECGSSelectDetailImages : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    explicit ECGSSelectDetailImages(const QRect &frame, QWidget *parent = nullptr);
    ~ECGSSelectDetailImages() override;

    float detailHeight = 85;
    void setDetailImages(const QList<ECGSCreatGoodsDetailPictureModelPtr> &images);
    std::function<void(qint64 index)> detailImagesChangedAction;
    std::function<void()> choseNewImageBlock;
    std::function<void()> heightChanged;

    ECGSSelectImages *selectImagesView() const { return m_selectImagesView; }
    QNTableView *imagesTableView() const { return m_imagesTableView; }
    QList<ECGSCreatGoodsDetailPictureModelPtr> imagesDataList() const { return m_imagesDataList; }

    void reloadSelfTotalHeight();
    void reSetSelefTotalHeight();
    void reloadRow(const QNIndexPath &indexPath);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

private:
    void makeTable();

    ECGSSelectImages *m_selectImagesView = nullptr;
    QNTableView *m_imagesTableView = nullptr;
    QList<ECGSCreatGoodsDetailPictureModelPtr> m_imagesDataList;
};
