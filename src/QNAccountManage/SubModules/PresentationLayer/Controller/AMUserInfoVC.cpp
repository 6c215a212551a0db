#include "AMUserInfoVC.h"

#include "AMAccountCentreStyle.h"
#include "AMAccountTVCCell.h"
#include "AMCancelAccountResultVC.h"
#include "AMCancelAccountVC.h"
#include "AMUserInfoViewModel.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "PZCameraAlbumService.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QPointer>
#include <QShowEvent>

namespace {
constexpr int kUserInfoFooterHeight = 60;
constexpr int kUserInfoButtonHeight = 48;
} // namespace

AMUserInfoVC::AMUserInfoVC(QWidget *parent) : QNBaseTableViewController(0, parent)
{
    setWindowTitle(QStringLiteral("我的账号"));
}

AMUserInfoVC::~AMUserInfoVC() = default;

AMUserInfoViewModel *AMUserInfoVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<AMUserInfoViewModel>(this);
    return m_viewModel.get();
}

void AMUserInfoVC::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    const int width = int(UIScreen_PZ::width());
    QNTableView *table = tableView();
    table->setTableHeaderViewHeight(AMAccountCentreStyle::kTopInset);

    auto *footer = new QWidget();
    footer->resize(width, kUserInfoFooterHeight);
    m_cancelAccountButton = PZButton::button(QStringLiteral("注销账号"), AMAccountCentreStyle::greyTextColor(),
                                             UIFont_PZ::barndMediumFont(16));
    m_cancelAccountButton->setParent(footer);
    m_cancelAccountButton->setObjectName(QStringLiteral("cancelAccountButton"));
    m_cancelAccountButton->setFrame(QRectF(0, 20, width, kUserInfoButtonHeight));
    // No fill of its own: the footer keeps the table's page colour around the text.
    UIView_PZ::setBackgroundColor(m_cancelAccountButton, std::nullopt);
    QPointer<AMUserInfoVC> self(this);
    m_cancelAccountButton->setActionBlock([self](PZButton *, int) {
        if (self)
            self->requestCheckDropAccount();
    });
    table->setTableFooterView(footer);
    table->setTableFooterViewHeight(kUserInfoFooterHeight);
    UIView_PZ::setBackgroundColor(table, QBrush(AMAccountCentreStyle::pageColor()));
    UIView_PZ::setBackgroundColor(table->viewport(), QBrush(AMAccountCentreStyle::pageColor()));
}

void AMUserInfoVC::showEvent(QShowEvent *event)
{
    QNBaseTableViewController::showEvent(event);
    if (event->spontaneous())
        return;
    // Values changed on the nickname, phone or password pages show on return.
    viewModel()->reloadDataList();
    tableView()->reloadData();
}

AMAccountTVCCell *AMUserInfoVC::cellAt(int row) const
{
    auto *self = const_cast<AMUserInfoVC *>(this);
    return qobject_cast<AMAccountTVCCell *>(self->tableView()->cellForRowAtIndexPath({0, row}));
}

int AMUserInfoVC::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *AMUserInfoVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<AMAccountTVCCell>(table);
    const QList<AMUserInfoViewModel::Row> rows = viewModel()->rows();
    const AMUserInfoViewModel::Row &model = rows.at(indexPath.row);
    if (indexPath.row == 0)
        cell->updateTitleWithImage(model->title, model->rightImageUrl, model->hiddenRightArrow);
    else
        cell->updateTitle(model->title, model->subTitle, model->hiddenRightArrow);
    cell->topLine()->setHidden(indexPath.row == 0);
    unsigned corners = 0;
    if (indexPath.row == 0)
        corners = unsigned(UIRectCorner::topLeft) | unsigned(UIRectCorner::topRight);
    else if (indexPath.row == rows.size() - 1)
        corners = unsigned(UIRectCorner::bottomLeft) | unsigned(UIRectCorner::bottomRight);
    cell->setRoundedCorners(corners);
    return cell;
}

double AMUserInfoVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    return indexPath.row == 0 ? AMAccountCentreStyle::kAvatarRowHeight : AMAccountCentreStyle::kRowHeight;
}

void AMUserInfoVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QList<AMUserInfoViewModel::Row> rows = viewModel()->rows();
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return;
    const AMUserInfoViewModel::Row model = rows.at(indexPath.row);
    if (model->cellType == AMUserInfoTVCCellModel::Avatar)
        showChoosePhotoActionSheetPhoto();
    else
        QNJumpVCViewModel::viewController(this, model->vcName, QVariantMap());
}

void AMUserInfoVC::showChoosePhotoActionSheetPhoto()
{
    PZCameraAlbumService::service().setMaxSelectedCount(1);
    QPointer<AMUserInfoVC> self(this);
    PZAlertController::sheetWithActions(
        {QStringLiteral("拍照上传"), QStringLiteral("相册选择"), QStringLiteral("清除头像")}, QStringLiteral("取消"),
        [self](PZButton *, int index) {
            if (!self)
                return;
            if (index == 0) {
                PZCameraAlbumService::openCameraWithSender(self, PZMediaType::image, [self](const QImage &image, const QUrl &) {
                    if (self && !image.isNull())
                        self->updateImage(image);
                });
            } else if (index == 1) {
                PZCameraAlbumService::openAlbumWithSender(
                    self, PZMediaType::image, [self](const QList<QImage> &images, const QList<PZAsset> &, bool) {
                        if (self && !images.isEmpty() && !images.first().isNull())
                            self->updateImage(images.first());
                    });
            } else if (index == 2) {
                PZAlertController::alertWithTitle(QString(), QStringLiteral("确定清除头像？"), QStringLiteral("取消"),
                                                  QStringLiteral("确定"), [self](PZButton *, int answer) {
                                                      if (self && answer == -1)
                                                          self->requestAmendUserHeadImgUrl(QStringLiteral(""));
                                                  });
            }
        });
}

void AMUserInfoVC::updateImage(const QImage &image)
{
    QPointer<AMUserInfoVC> self(this);
    viewModel()->requesetUploadImage(image, [self](bool success, const QString &text) {
        if (!self)
            return;
        if (success)
            self->requestAmendUserHeadImgUrl(text);
        else
            self->makeToastWithMessage(text);
    });
}

void AMUserInfoVC::requestAmendUserHeadImgUrl(const QString &headImg)
{
    QPointer<AMUserInfoVC> self(this);
    viewModel()->requestAmendUserHeadImgUrl(headImg, [self](bool success, const QString &text) {
        if (!self)
            return;
        if (success) {
            self->viewModel()->reloadDataList();
            self->tableView()->reloadData();
        }
        self->makeToastWithMessage(text);
    });
}

void AMUserInfoVC::requestCheckDropAccount()
{
    showLoading();
    QPointer<AMUserInfoVC> self(this);
    // answer unjudged: the view model reads the one switch "result" and tells any other kind itself
    viewModel()->requestCheckDropAccountSuccessBlock(
        [self](const QVariant &result) {
            if (!self)
                return;
            self->hideLoading();
            // An application already made shows its result; otherwise the cancellation starts.
            QWidget *next = result.toBool() ? static_cast<QWidget *>(new AMCancelAccountResultVC())
                                            : static_cast<QWidget *>(new AMCancelAccountVC());
            if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(self))
                navigation->pushViewController(next, true);
            else
                delete next;
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->makeToastWithMessage(message);
        });
}

#include "moc_AMUserInfoVC.cpp"
