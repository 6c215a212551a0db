#pragma once
// "我的账号": one card of four rows (avatar, nickname, phone management, password) from the
// stored user record, rebuilt each time the page comes on screen, and "注销账号" below it,
// which checks whether the account may start a cancellation. GUI thread; owned by its stack.

#include "QNBaseTableViewController.h"

#include <QImage>

#include <memory>

class AMAccountTVCCell;
class AMUserInfoViewModel;
class PZButton;

class AMUserInfoVC : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMUserInfoVC(QWidget *parent = nullptr);
    ~AMUserInfoVC() override;

    AMUserInfoViewModel *viewModel();
    PZButton *cancelAccountButton() const { return m_cancelAccountButton; }
    AMAccountTVCCell *cellAt(int row) const;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

    void showChoosePhotoActionSheetPhoto();
    void updateImage(const QImage &image);
    void requestAmendUserHeadImgUrl(const QString &headImg);
    void requestCheckDropAccount();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<AMUserInfoViewModel> m_viewModel;
    PZButton *m_cancelAccountButton = nullptr;
};
