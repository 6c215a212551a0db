/*
 * Drives the community edit form: the view model holds the record and its rows, cells and pickers
 * feed changes into it, and picked values are followed by a reload of just the rows they touch.
 * Saving moves open text into the record, has the view model check it and sends it only if the
 * check passes. Pickers, the bank page, the WeChat flow and the position lookup answer later
 * through callbacks that test a guarded pointer to the page. Several reloads name fixed section
 * and row numbers, which must match the order in which the view model builds its rows.
 */
#include "ECGroupBuyEditInfoListVC.h"


#include "ECGroupBuyBankListVC.h"
#include "ECGroupBuyEditInfoCells.h"
#include "ECGroupBuyShowInfoCells.h"
#include "ECGroupBuyWechatPayEditInfoViewController.h"
#include "ECGroupBuyWechatPayEditViewModel.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNBaseWebViewController.h"
#include "QNHandOffMap.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSelectReceiveAddressController.h"
#include "QNString.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTencentLBSManage.h"
#include "UIView_Extension.h"
#include "VAVIrezorir_GroupBuyStyle.h"
#include "WBPhotoPickerVC.h"

#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QUrl>

namespace Style = VAVIrezorir_GroupBuyStyle;

namespace {
constexpr int kEditBarHeight = 60;
using ECGbeCell = ECGroupBuyEditInfoListCellData;

// The server's hint page opens only over https, or http on this machine; anything else (another
// scheme, no host) is not shown at all.
bool editInfoSafeHint(const QString &address)
{
    // StrictMode makes a malformed address invalid, where the default mode would try to repair it.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QString host = url.host();
    return url.scheme() == QLatin1String("http")
           && (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1"));
}

// An empty message shows nothing, so a caller that must tell the user something has to bring its
// own fallback words.
void editInfoToast(const QString &message)
{
    if (!message.isEmpty())
        QNSVP::showSVPWithType(2, message, 2, true, {});
}
} // namespace

// Grouped, whatever style is asked for.
ECGroupBuyEditInfoListVC::ECGroupBuyEditInfoListVC(QWidget *parent) : QNBaseGeneralTableController(1, parent)
{
    setWindowTitle(QStringLiteral("编辑社区"));
}

ECGroupBuyEditInfoListVC::~ECGroupBuyEditInfoListVC()
{
    // The flow lies over the window, not inside this page; its lookup's answer goes with it.
    if (m_wechatFlow) {
        // The lookup is dropped first, so its answer cannot call into a flow that is being taken
        // down. The flow was created without passing this page as its parent, so it has to be
        // deleted explicitly.
        m_wechatFlow->viewModel()->drop();
        m_wechatFlow->hiddenSelf();
        m_wechatFlow->deleteLater();
    }
}

ECGroupBuyEditInfoListVC *ECGroupBuyEditInfoListVC::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGroupBuyEditInfoListVC>(from, args, animated);
}

void ECGroupBuyEditInfoListVC::setArgs(const Args &args)
{
    m_args = args;
    // viewModel() creates the object if need be, so the flag gets there even when the arguments
    // are set before viewDidLoad().
    viewModel()->clearWeChatPayInfo = args.clearWeChatPayInfo;
}

ECGroupBuyEditInfoListVC::Args ECGroupBuyEditInfoListVC::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    QNHandOffMap map(params);
    Args args{ECStoreContext::current()};
    qint64 clear = 0;
    // The number starts at 0, so the flag stays false unless take() puts something else there; any
    // nonzero number counts as true. The store context comes from the current one, not from the
    // map.
    map.take("clearWeChatPayInfo", clear);
    args.clearWeChatPayInfo = clear != 0;
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGroupBuyEditInfoListVC::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

ECGroupBuyEditInfoListViewModel *ECGroupBuyEditInfoListVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyEditInfoListViewModel>(this);
    return m_viewModel.get();
}

void ECGroupBuyEditInfoListVC::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("编辑社区"));
    tableView()->setSeparatorColor(Qt::transparent);
    m_bottomBar = new QWidget(this);
    Style::paint(m_bottomBar, Qt::white);
    m_saveButton = new QPushButton(QStringLiteral("保存"), m_bottomBar);
    m_saveButton->setFont(Style::font(16));
    m_saveButton->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; border-radius: 20px; background: %1; }")
                                    .arg(Style::theme("kMain_one").name()));
    connect(m_saveButton, &QPushButton::clicked, this, [this] { saveAction(); });
    // "保存" only over a record the page could read.
    m_bottomBar->hide();
    // A resize may have come before the bar existed, so the views are placed once more now that it
    // does.
    placeViews();
    loadData();
}

void ECGroupBuyEditInfoListVC::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeViews();
}

void ECGroupBuyEditInfoListVC::placeViews()
{
    // The bar is 60 high, or 94 where isIPhoneX() holds. The button keeps to 10 to 50 from the
    // top, so the extra 34 lies below it. The table gives up this strip even while the bar is
    // hidden.
    const int bar = kEditBarHeight + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0);
    QNTableView *table = tableView();
    table->setGeometry(0, 0, width(), qMax(0, height() - bar));
    // A resize can arrive before viewDidLoad() has created the bar and its button; then only the
    // table is placed.
    if (m_bottomBar) {
        m_bottomBar->setGeometry(0, height() - bar, width(), bar);
        m_saveButton->setGeometry(15, 10, qMax(0, width() - 30), 40);
        m_bottomBar->raise();
    }
}

void ECGroupBuyEditInfoListVC::loadData()
{
    showLoading();
    QPointer<ECGroupBuyEditInfoListVC> self(this);
    viewModel()->loadEditInfoData([self] {
        if (!self)
            return;
        self->hideLoading();
        // The completion carries no result, so the presence of a record decides whether saving is
        // offered.
        self->m_bottomBar->setVisible(self->viewModel()->infoData.has_value());
        self->tableView()->reloadData();
    });
}


// Tells the table which cells survive a partial reload. For row 5 of section 0 the reloading
// section is -1, so only that row is rebuilt; for section 1 the reloading row is {-1, -1}, so the
// whole section is rebuilt and the others stay. Outside a partial reload no cell is kept.
bool ECGroupBuyEditInfoListVC::tableViewKeepsCellForRowAtIndexPath(QNTableView *, QNTableViewCell *,
                                                                   const QNIndexPath &indexPath)
{
    if (!m_partialReload)
        return false;
    return indexPath.section != m_reloadingSection && !(indexPath == m_reloadingRow);
}

void ECGroupBuyEditInfoListVC::reloadDataWith(const QNIndexPath &indexPath)
{
    // The flag and the row count only during this reloadData() and are reset right after it, so
    // that a later plain reload rebuilds every row. This relies on the table asking about its
    // cells before reloadData() returns.
    m_partialReload = true;
    m_reloadingRow = indexPath;
    tableView()->reloadData();
    m_partialReload = false;
    m_reloadingRow = {-1, -1};
}

void ECGroupBuyEditInfoListVC::reloadSectionFading(int section)
{
    m_partialReload = true;
    m_reloadingSection = section;
    tableView()->reloadData();
    m_partialReload = false;
    m_reloadingSection = -1;
    // The row count is read after the reload, since the section may have gained or lost rows.
    for (int row = 0; row < tableView()->numberOfRowsInSection(section); ++row)
        tableView()->fadeInRowAtIndexPath(QNIndexPath::indexPathForRow(row, section));
}

int ECGroupBuyEditInfoListVC::solitaireSection() const
{
    // Reads the member directly because a const method cannot call viewModel(), which may create
    // the object. Without a view model or a record the answer is 2; a nonzero wechatOnlineLedger
    // puts the WeChat section in between and moves this one to 3.
    const auto &info = m_viewModel ? m_viewModel->infoData : std::nullopt;
    return info && info->wechatOnlineLedger != 0 ? 3 : 2;
}

// Finds where a cell is now by comparing pointers over the visible rows. A cell that is out of
// view gives {-1, -1}, so callers must test the section before they use the path.
QNIndexPath ECGroupBuyEditInfoListVC::indexPathOf(const QWidget *cell)
{
    const QList<QNIndexPath> paths = tableView()->indexPathsForVisibleRows();
    for (const QNIndexPath &path : paths)
        if (tableView()->cellForRowAtIndexPath(path) == cell)
            return path;
    return {-1, -1};
}

// No reload follows: the field already shows the text, and a rebuild could replace the very cell
// that is reporting it.
void ECGroupBuyEditInfoListVC::inputAction(const QNIndexPath &indexPath, const QString &inputText)
{
    viewModel()->disposeInputData(indexPath, inputText);
}

void ECGroupBuyEditInfoListVC::solitaireStatusAction(const QNIndexPath &indexPath, bool on)
{
    viewModel()->disposesolitaireStatus(indexPath, on);
}

void ECGroupBuyEditInfoListVC::getDetailAddress(const QString &text)
{
    viewModel()->disposeDetailAddress(text);
    // Row 5 is the detail address. It is reloaded, unlike the plain text rows, because its height
    // depends on the text, and because the text may come from the position lookup instead of the
    // field.
    reloadDataWith(QNIndexPath::indexPathForRow(5, 0));
}

void ECGroupBuyEditInfoListVC::selectPayType()
{
    auto *pop = new ECGroupBuyPayTypePopView;
    QPointer<ECGroupBuyEditInfoListVC> self(this);
    // The page keeps no pointer to the popup, so a choice may arrive after the page is gone; the
    // guard then ignores it.
    pop->selectBlock = [self](qint32 payMethod) {
        if (self)
            self->disposeChangePayTypeData(payMethod);
    };
    pop->show();
}

void ECGroupBuyEditInfoListVC::disposeChangePayTypeData(qint32 payMethod)
{
    viewModel()->changePayType(payMethod);
    // The pay method decides what the rows below the choice are, so the whole of section 1 is
    // rebuilt and not only the tapped row.
    reloadSectionFading(1);
}

void ECGroupBuyEditInfoListVC::saveAction()
{
    // Text still open in a field goes into the record first.
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
    // The check comes before the loading sign, so a record that fails it leaves the page usable
    // and nothing is sent.
    if (!viewModel()->checkrequestparamInfo())
        return;
    showLoading();
    QPointer<ECGroupBuyEditInfoListVC> self(this);
    viewModel()->saveDatasuccessBlock(
        [self] {
            if (!self)
                return;
            editInfoToast(QStringLiteral("保存成功"));
            self->hideLoading();
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(true);
        },
        [self](const QString &message) {
            if (!self)
                return;
            // A refusal without its own words still tells the leader nothing was saved.
            editInfoToast(message.isEmpty() ? QStringLiteral("保存失败") : message);
            self->hideLoading();
        });
}

int ECGroupBuyEditInfoListVC::numberOfSectionsInTableView(QNTableView *) { return int(viewModel()->sections().size()); }

int ECGroupBuyEditInfoListVC::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // value() gives an empty list for a section beyond the end, so the count is 0 there instead of
    // an out-of-range access.
    return int(viewModel()->sections().value(section).size());
}

QNTableViewCell *ECGroupBuyEditInfoListVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const ECGroupBuyEditInfoListCellDataPtr row = viewModel()->rowAt(indexPath);
    const int rows = tableViewNumberOfRowsInSection(table, indexPath.section);
    // The separator is left out under the last row: in a section of 6 rows, rows 0 to 4 have one
    // and row 5 has none.
    const bool line = indexPath.row < rows - 1;
    // A missing row becomes style -1 and ends at the empty cell below, provided that no kind uses
    // that number. The Logo branch reads the row without a null test on this ground.
    const qint64 style = row ? row->style : -1;
    QPointer<ECGroupBuyEditInfoListVC> self(this);
    const auto &info = viewModel()->infoData;

    // Only the first WeChat row shows the account itself; the section's other rows go on to the
    // text cell, with a placeholder for the verified name.
    if (style == ECGbeCell::WeChat && indexPath.row == 0) {
        auto *cell = new ECGroupBuyweChatColleCell(QNBaseTableViewCell::CellStyle::Default,
                                                   QStringLiteral("ECGroupBuyweChatColleCell"));
        cell->setWechatColleCellData(row);
        return cell;
    }
    if (style == ECGbeCell::Text || style == ECGbeCell::WeChat) {
        auto *cell = ECGroupBuyEditInfoListCell::cellFromTableView<ECGroupBuyEditInfoListCell>(table);
        cell->setIsShowBtn(false);
        cell->loadData(row);
        // The switch is set either way for each row, since a reused cell may still carry the state
        // it had in another section.
        cell->setIsShowBtn(indexPath.section == solitaireSection());
        cell->setPlaceholder(style == ECGbeCell::WeChat ? QStringLiteral("微信绑定银行卡认证姓名") : QString());
        cell->showLine(line);
        QPointer<ECGroupBuyEditInfoListCell> held(cell);
        cell->inputBlock = [self, held](const QString &text) {
            if (!self || !held)
                return;
            // The position is looked up when the text arrives, not captured when the cell is
            // built, because the cell may have moved to another row by then.
            const QNIndexPath at = self->indexPathOf(held);
            if (at.section >= 0)
                self->inputAction(at, text);
        };
        cell->clickBlock = [self, held](bool on) {
            if (!self || !held)
                return;
            const QNIndexPath at = self->indexPathOf(held);
            if (at.section >= 0)
                self->solitaireStatusAction(at, on);
        };
        return cell;
    }
    if (style == ECGbeCell::Choice || style == ECGbeCell::Region) {
        auto *cell = ECGroupBuyEditInfoListJumpCell::cellFromTableView<ECGroupBuyEditInfoListJumpCell>(table);
        cell->setBaseModel(row);
        cell->showLine(line);
        // A Choice row loses its arrow below two pay methods, the same limit below which a tap
        // does not open the pay type popup.
        cell->hiddenRightImage(style == ECGbeCell::Choice && (!info || info->payMethods.size() < 2));
        return cell;
    }
    if (style == ECGbeCell::DetailAddress) {
        auto *cell = ECGroupBuyEditInfoListAddressCell::cellFromTableView<ECGroupBuyEditInfoListAddressCell>(table);
        cell->setBaseModel(row);
        cell->showLine(line);
        // No position lookup is needed here: the detail address has one fixed row, which
        // getDetailAddress() names itself.
        cell->inputBlock = [self](const QString &text) {
            if (self)
                self->getDetailAddress(text);
        };
        cell->selectAddressBlock = [self] {
            if (self)
                self->loadLocation();
        };
        return cell;
    }
    if (style == ECGbeCell::Logo) {
        auto *cell = ECGroupBuyLogoInfoCell::cellFromTableView<ECGroupBuyLogoInfoCell>(table);
        cell->setTitle(row->key);
        cell->setShowRightArrow(true);
        cell->setLogoImgUrl(row->value);
        return cell;
    }
    // A kind this page does not know gets an empty row.
    return QNBaseTableViewCell::cellFromTableView<QNBaseTableViewCell>(table);
}

double ECGroupBuyEditInfoListVC::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const ECGroupBuyEditInfoListCellDataPtr row = viewModel()->rowAt(indexPath);
    if (!row)
        return 50;
    // The account row is 10 higher once an openid is there, that is, once an account is bound.
    if (row->style == ECGbeCell::WeChat && indexPath.row == 0)
        return QNString::isEmpty(row->openid) ? 50 : 60;
    if (row->style == ECGbeCell::DetailAddress) {
        // A height above 0 is taken as measured and returned as it is. Code that changes the
        // address text must therefore clear it or build a new row to get a fresh measurement.
        if (row->cellHeight > 0)
            return row->cellHeight;
        // A temporary cell that is never shown is filled with the row and measured. Before the
        // table has a width, the screen's width stands in for it.
        ECGroupBuyEditInfoListAddressCell measure;
        measure.setBaseModel(row);
        row->cellHeight = measure.heightForWidth(table->width() > 0 ? table->width() : int(Style::screenWidth()));
        return row->cellHeight;
    }
    return 50;
}

double ECGroupBuyEditInfoListVC::tableViewHeightForHeaderInSection(QNTableView *, int) { return 40; }

double ECGroupBuyEditInfoListVC::tableViewHeightForFooterInSection(QNTableView *, int) { return 0.000001; }

QWidget *ECGroupBuyEditInfoListVC::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *header = new ECGroupBuyEditInfoListHeaderView;
    const QVariantMap titles = viewModel()->getSectionDataSource().value(section);
    header->setTitle(titles.value(QStringLiteral("title")).toString());
    header->setSubTitle(titles.value(QStringLiteral("subTitle")).toString());
    QPointer<ECGroupBuyEditInfoListVC> self(this);
    header->linkBlock = [self] {
        if (!self || !self->viewModel()->infoData)
            return;
        // The address is read at the tap and not when the header is built, so the link follows the
        // record as it is then. An address that fails the test makes the tap do nothing.
        const QString page = self->viewModel()->infoData->reminderPage;
        if (!editInfoSafeHint(page))
            return;
        QNBaseWebViewController::Args args;
        args.webPath = page;
        qnOpenPage<QNBaseWebViewController>(self, args);
    };
    return header;
}

QWidget *ECGroupBuyEditInfoListVC::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECGroupBuyEditInfoListVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // Open text goes into the record before anything else happens.
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
    // The row is fetched only after the focus is cleared, because leaving a field may store its
    // text and change the rows.
    const ECGroupBuyEditInfoListCellDataPtr row = viewModel()->rowAt(indexPath);
    const auto &info = viewModel()->infoData;
    if (!row || !info)
        return;
    if (indexPath.section == 0) {
        // Section 0 goes by the row's type: 1 picks a logo, 4 a region, and 5 puts the cursor into
        // the detail address. Other types need nothing here. The cast gives null if the table has
        // no such cell at that path, and then no input starts.
        if (row->type == 1)
            selectLogo();
        else if (row->type == 4)
            addselectAreaAddressView();
        else if (row->type == 5)
            if (auto *cell = qobject_cast<ECGroupBuyEditInfoListAddressCell *>(tableView()->cellForRowAtIndexPath(indexPath)))
                cell->startInput();
        return;
    }
    // Either row of the WeChat section (the account and its verified name): the binding by
    // phone over the window.
    if (info->wechatOnlineLedger != 0 && row->style == ECGbeCell::WeChat) {
        selectWechatAccount(indexPath);
        return;
    }
    if (indexPath.section != 1)
        return;
    // The pay type row is handled before the payMethod test below, so it can be tapped under any
    // pay method; the types after that test apply to payMethod 0 only.
    if (indexPath.row == 0) {
        if (info->payMethods.size() >= 2)
            selectPayType();
        return;
    }
    // The Alipay rows are typed in place only.
    if (info->payMethod != 0)
        return;
    if (row->type == 2)
        selectOpenBank();
    else if (row->type == 3)
        addselectAreaBankAddress();
}

WBPhotoPickerVC *ECGroupBuyEditInfoListVC::pickerVC() const
{
    return m_pickerVC.data();
}

void ECGroupBuyEditInfoListVC::selectLogo()
{
    QPointer<ECGroupBuyEditInfoListVC> self(this);
    QNAlertView::actionSheet(
        [self](int index, int) {
            // Index 0 is the cancel button, so the listed entries start at 1: 1 opens the camera
            // and 2 the album.
            if (self && index != 0)
                self->pickLogo(index == 1 ? WBPhotoPickerVC::CameraPhoto : WBPhotoPickerVC::AlbumPhoto);
        },
        QString(), QString(), QStringLiteral("取消"), QString(), {QStringLiteral("拍照"), QStringLiteral("从相册选取")});
}

void ECGroupBuyEditInfoListVC::pickLogo(int managerType)
{
    // An answer without photos returns without clearing m_pickerVC, so a picker from an earlier
    // try may still be held here and is discarded first.
    if (m_pickerVC)
        m_pickerVC->deleteLater();
    m_pickerVC = new WBPhotoPickerVC(this);
    m_pickerVC->setPickerVCManagerType(managerType);
    QPointer<ECGroupBuyEditInfoListVC> self(this);
    m_pickerVC->finishPickingMedia = [self](const QList<WBPhoto> &photos) {
        if (!self || photos.isEmpty())
            return;
        // Dropped once it has answered (it is still finishing its own call).
        if (self->m_pickerVC)
            self->m_pickerVC->deleteLater();
        self->m_pickerVC = nullptr;
        const QImage image = photos.first().originalImage;
        if (!image.isNull())
            self->requsetUpLoadImage(image);
    };
    // Camera or album refused: no picker, nothing else.
    if (m_pickerVC->imagePickerController())
        m_pickerVC->presentFrom(this);
}

void ECGroupBuyEditInfoListVC::requsetUpLoadImage(const QImage &image)
{
    QPointer<ECGroupBuyEditInfoListVC> self(this);
    // The logo row (row 1) is redrawn only on success. On failure no row is reloaded, and a fixed
    // text is shown whatever message came back.
    viewModel()->requesetUploadImage(
        image,
        [self] {
            if (self)
                self->reloadDataWith(QNIndexPath::indexPathForRow(1, 0));
        },
        [self](const QString &) {
            if (self)
                QNSVP::showSVPWithType(2, QStringLiteral("图片上传失败"), 2, true, nullptr);
        });
}

QNSelectReceiveAddressController *ECGroupBuyEditInfoListVC::selectAreaAddress()
{
    // Built once and then reused. The window is passed as its parent, not this page, so the picker
    // may outlive the page; its close handler therefore tests the guard.
    if (!m_selectAreaAddress) {
        m_selectAreaAddress = new QNSelectReceiveAddressController(window());
        m_selectAreaAddress->setShowCountry(false);
        m_selectAreaAddress->setAreasType(1);
        QPointer<ECGroupBuyEditInfoListVC> self(this);
        m_selectAreaAddress->setSelectAreasClose([self](const QNSTAreaModel &area) {
            if (self)
                self->getAreaAddressData(area);
        });
    }
    return m_selectAreaAddress;
}

QNSelectReceiveAddressController *ECGroupBuyEditInfoListVC::selectAreaBankAddress()
{
    // The bank's region has a picker of its own, because the areas type and the close handler are
    // set once at creation and differ from those of the community's region.
    if (!m_selectAreaBankAddress) {
        m_selectAreaBankAddress = new QNSelectReceiveAddressController(window());
        m_selectAreaBankAddress->setAreasType(3);
        m_selectAreaBankAddress->setShowCountry(false);
        QPointer<ECGroupBuyEditInfoListVC> self(this);
        m_selectAreaBankAddress->setSelectAreasClose([self](const QNSTAreaModel &area) {
            if (self)
                self->getAreaBankAddressData(area);
        });
    }
    return m_selectAreaBankAddress;
}

void ECGroupBuyEditInfoListVC::addselectAreaAddressView()
{
    selectAreaAddress()->show(this);
}

void ECGroupBuyEditInfoListVC::addselectAreaBankAddress()
{
    selectAreaBankAddress()->show(this);
}

void ECGroupBuyEditInfoListVC::getAreaAddressData(const QNSTAreaModel &area)
{
    viewModel()->disposeAddressData(area);
    reloadDataWith(QNIndexPath::indexPathForRow(4, 0));
}

void ECGroupBuyEditInfoListVC::getAreaBankAddressData(const QNSTAreaModel &area)
{
    viewModel()->disposeOpenBankAddressData(area);
    // Row 3 of section 1 is the bank's region, as row 4 of section 0 is the community's.
    reloadDataWith(QNIndexPath::indexPathForRow(3, 1));
}

void ECGroupBuyEditInfoListVC::loadLocation()
{
    QPointer<ECGroupBuyEditInfoListVC> self(this);
    // The view model asks for a position through the first block and hands it the function that
    // takes latitude and longitude; the second block runs with the record once the address is
    // known. The empty third block means a failure adds nothing on this page.
    viewModel()->requesetareaListsuccessBlock(
        [self](std::function<void(const QString &, const QString &)> answer) {
            if (!self)
                return;
            // One position at a time: a new tap replaces the wait of the last.
            self->m_location = QNTencentLBSManage::manage();
            // The answer function is captured by value, so it lives until the position arrives,
            // after the enclosing block has returned.
            self->m_location->startLoaction([answer](const QString &latitude, const QString &longitude) {
                if (answer)
                    answer(latitude, longitude);
            });
        },
        [self](const ECGroupBuyEditInfoListModel &record) {
            if (!self)
                return;
            // The address found takes the same path as a typed one, which reloads row 5. Row 4
            // needs a call of its own because a partial reload rebuilds a single row.
            self->getDetailAddress(record.detailAddress);
            self->reloadDataWith(QNIndexPath::indexPathForRow(4, 0));
        },
        {});
}

void ECGroupBuyEditInfoListVC::selectWechatAccount(const QNIndexPath &indexPath)
{
    // A flow closed without a choice is kept and shown again; it is deleted only after an account
    // was chosen, or together with the page.
    if (!m_wechatFlow)
        m_wechatFlow = new ECGroupBuyWechatPayEditInfoViewController;
    m_wechatFlow->show();
    QPointer<ECGroupBuyEditInfoListVC> self(this);
    // Set anew on each showing, because the block holds the path of the row tapped this time.
    m_wechatFlow->callBackBlock = [self, indexPath](const QString &phone, const ECGroupWechatInfoModel &account) {
        if (!self)
            return;
        QVariantMap chosen = QNModelMapper::toJson(account).toVariantMap();
        // insert() overwrites the account's own wechatPhone, so the record keeps the phone handed
        // over by the flow.
        chosen.insert(QStringLiteral("wechatPhone"), phone);
        self->viewModel()->diswechatPayInfo(chosen);
        self->reloadDataWith(indexPath);
        // deleteLater: the flow is still running this call.
        if (self->m_wechatFlow)
            self->m_wechatFlow->deleteLater();
        // deleteLater() leaves the object alive until the event loop runs again, so the pointer is
        // cleared at once; otherwise a tap in between would show a flow about to vanish.
        self->m_wechatFlow.clear();
    };
}

ECGroupBuyWechatPayEditInfoViewController *ECGroupBuyEditInfoListVC::wechatFlow() const
{
    return m_wechatFlow.data();
}

void ECGroupBuyEditInfoListVC::selectOpenBank()
{
    const auto &info = viewModel()->infoData;
    if (!info)
        return;
    QPointer<ECGroupBuyEditInfoListVC> self(this);
    // The current opening code goes along so that the list can tick the bank chosen so far.
    ECGroupBuyBankListVC::open(this, {info->bankCardInfo.openingCode, [self](const QString &bankName, const QString &bankCode) {
                                          if (self)
                                              self->disposeOpenBankData(bankName, bankCode);
                                      }});
}

void ECGroupBuyEditInfoListVC::disposeOpenBankData(const QString &bankName, const QString &bankCode)
{
    // The choice is stored before disposePayList() runs, and the reload of row 2 comes last, so
    // the redrawn row reflects both calls.
    viewModel()->disposeSelectOpenBankData(bankName, bankCode);
    viewModel()->disposePayList();
    reloadDataWith(QNIndexPath::indexPathForRow(2, 1));
}

#include "moc_ECGroupBuyEditInfoListVC.cpp"
