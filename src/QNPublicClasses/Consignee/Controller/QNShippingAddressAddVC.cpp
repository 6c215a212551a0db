#include "QNShippingAddressAddVC.h"

#include "CTMediator_QNAccountManage.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "PZPickerView.h"
#include "PZSearchBar.h"
#include "QNAddressRecognitionView.h"
#include "QNAddressSearchView.h"
#include "QNAreaModel.h"
#include "QNConsigneeStyle.h"
#include "QNNavigationViewController.h"
#include "QNShippingAddressAddTVCell.h"
#include "QNTencentLBSManage.h"
#include "UIColor_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QResizeEvent>
#include <QTextEdit>

namespace {
namespace S = QNConsigneeStyle;

enum AddressAddRow : quint64 { kAddNameRow = 0, kAddPhoneRow = 1, kAddRegionRow = 2, kAddAddressRow = 3,
                               kAddHouseRow = 4, kAddPostalRow = 5, kAddRecogniseRow = 6, kAddDefaultRow = 7 };
constexpr double kAddSearchFooterHeight = 179;
constexpr double kAddRecognitionFooterHeight = 139;
constexpr double kAddGapFooterHeight = 10;
constexpr double kAddNoFooterHeight = 0.1;

// The table deletes its section views whenever it lays them out again; the search list and the
// recognition box live as long as the page. A holder carries one of them and hands it back to
// the page before it goes.
class QNShippingAddressFooterHolder : public QWidget
{
public:
    QNShippingAddressFooterHolder(QWidget *content, QWidget *home) : m_content(content), m_home(home)
    {
        content->setParent(this);
        content->show();
    }
    ~QNShippingAddressFooterHolder() override
    {
        if (m_content && m_content->parentWidget() == this) {
            m_content->hide();
            m_content->setParent(m_home);
        }
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (m_content && m_content->parentWidget() == this)
            m_content->setGeometry(rect());
    }

private:
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_home;
};

QString addressAddNumberText(double value)
{
    // The shortest text that reads back as the same number, in any locale.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
} // namespace

QNShippingAddressAddVC::QNShippingAddressAddVC(const QString &customerWid, AddressBlock addressBlock, QWidget *parent)
    : QNBaseGeneralTableController(1, parent), m_addressBlock(std::move(addressBlock))
{
    setWindowTitle(QStringLiteral("新增收货地址"));
    viewModel()->customerWid = customerWid;
}

QNShippingAddressAddVC::~QNShippingAddressAddVC()
{
    // Gone before the table, so no footer holder hands them back to a page being destroyed.
    delete m_recognitionView.data();
    delete m_addressSearchView.data();
}

QNShippingAddressAddViewModel *QNShippingAddressAddVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNShippingAddressAddViewModel>(this);
    return m_viewModel.get();
}

QNAddressRecognitionView *QNShippingAddressAddVC::recognitionView()
{
    if (!m_recognitionView) {
        m_recognitionView = new QNAddressRecognitionView(
            QRect(0, 0, qRound(UIScreen_PZ::width()), int(kAddRecognitionFooterHeight)), QString(), this);
        m_recognitionView->hide();
    }
    return m_recognitionView;
}

QNAddressSearchView *QNShippingAddressAddVC::addressSearchView()
{
    if (!m_addressSearchView) {
        QPointer<QNShippingAddressAddVC> self(this);
        m_addressSearchView = new QNAddressSearchView(
            QRect(0, 0, qRound(UIScreen_PZ::width()), int(kAddSearchFooterHeight)),
            [self] {
                if (!self)
                    return;
                self->m_pageNum += 1;
                self->searchAddress();
            },
            this);
        m_addressSearchView->hide();
    }
    return m_addressSearchView;
}

QNTencentLBSManage *QNShippingAddressAddVC::lBSManage()
{
    if (!m_lBSManage) {
        m_lBSManage = QNTencentLBSManage::manage();
        m_lBSManage->setRequestLevel(3);
    }
    return m_lBSManage.get();
}

void QNShippingAddressAddVC::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    initUI();
    actions();
}

void QNShippingAddressAddVC::initUI()
{
    const QBrush background(UIColor_PZ::shex(QString::fromLatin1(S::kPageBackground)));
    UIView_PZ::setBackgroundColor(this, background);
    QNTableView *table = tableView();
    UIView_PZ::setBackgroundColor(table, background);
    table->setSeparatorColor(Qt::white);
    table->setTableFooterView(nullptr);
    table->reloadData();

    QPointer<QNShippingAddressAddVC> self(this);
    m_bottomView = PZButton::bottomButtonView(QStringLiteral("保存并使用"), [self](PZButton *, int) {
        if (self)
            self->save();
    });
    m_bottomView->setParent(this);
    m_bottomView->show();
    layoutBottomView();
}

void QNShippingAddressAddVC::actions()
{
    QPointer<QNShippingAddressAddVC> self(this);
    recognitionView()->recognitionBtn()->setActionBlock([self](PZButton *, int) {
        if (self)
            self->recognise();
    });
    addressSearchView()->setDidSelectedAddress([self](const QNAddressSearchItemModel &item) {
        if (!self)
            return;
        self->endEditing();
        QNShippingAddressModel &record = self->viewModel()->addressModel;
        record.address = item.address;
        record.latitude = item.latitude;
        record.longitude = item.longitude;
        self->queryDivisionByLocationlatitude(item.latitude, item.longitude);
    });
}

void QNShippingAddressAddVC::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomView();
}

void QNShippingAddressAddVC::layoutBottomView()
{
    if (!m_bottomView)
        return;
    const QRectF bar = PZButton::frameOf(m_bottomView);
    const int barHeight = bar.height() > 0 ? qRound(bar.height()) : m_bottomView->height();
    m_bottomView->setGeometry(0, height() - barHeight, width(), barHeight);
    m_bottomView->raise();
}

std::optional<QNIndexPath> QNShippingAddressAddVC::indexPathOfType(quint64 type) const
{
    const auto &sections = m_viewModel->sections;
    for (int s = 0; s < sections.size(); ++s)
        for (int r = 0; r < sections.at(s).size(); ++r)
            if (sections.at(s).at(r)->type == type)
                return QNIndexPath{s, r};
    return std::nullopt;
}

void QNShippingAddressAddVC::endEditing()
{
    if (QWidget *focus = focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
}

// ---- table

int QNShippingAddressAddVC::numberOfSectionsInTableView(QNTableView *) { return int(viewModel()->sections.size()); }

int QNShippingAddressAddVC::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto &sections = viewModel()->sections;
    return section >= 0 && section < sections.size() ? int(sections.at(section).size()) : 0;
}

QNTableViewCell *QNShippingAddressAddVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<QNShippingAddressAddTVCell>(table);
    const auto &sections = viewModel()->sections;
    if (indexPath.section < 0 || indexPath.section >= sections.size() || indexPath.row < 0
        || indexPath.row >= sections.at(indexPath.section).size())
        return cell;
    cell->updateShippingAddressAddTVCell(sections.at(indexPath.section).at(indexPath.row));
    cell->setArrowSelected(m_showRecognition);
    QPointer<QNShippingAddressAddVC> self(this);
    // Rows are found again by their kind: a reused cell may show another row by then.
    cell->setContentChangeBlock([self](const QNShippingAddressAddTVCellModelPtr &row, const QString &text,
                                       PZSearchBarOption option) {
        if (!self)
            return;
        if (const auto path = self->indexPathOfType(row->type))
            self->contentTextChangeAtIndexPath(*path, text, option);
    });
    cell->setAreaCodeBlock([self](const QNShippingAddressAddTVCellModelPtr &, PZButton *) {
        if (self)
            self->selectedAreaCodeCall();
    });
    cell->setArrowBlock([self](const QNShippingAddressAddTVCellModelPtr &, PZButton *arrow) {
        if (self)
            self->toggleRecognition(arrow);
    });
    cell->setLocationBlock([self](const QNShippingAddressAddTVCellModelPtr &, PZButton *) {
        if (self)
            self->locate();
    });
    return cell;
}

double QNShippingAddressAddVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto &sections = viewModel()->sections;
    if (indexPath.section < 0 || indexPath.section >= sections.size() || indexPath.row < 0
        || indexPath.row >= sections.at(indexPath.section).size())
        return S::kFormRowHeight;
    return sections.at(indexPath.section).at(indexPath.row)->cellHeight;
}

double QNShippingAddressAddVC::tableViewHeightForHeaderInSection(QNTableView *, int) { return kAddNoFooterHeight; }

double QNShippingAddressAddVC::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    if (section == 0)
        return m_showAddress ? kAddSearchFooterHeight : kAddNoFooterHeight;
    if (section == 2)
        return m_showRecognition ? kAddRecognitionFooterHeight : kAddGapFooterHeight;
    return kAddGapFooterHeight;
}

QWidget *QNShippingAddressAddVC::tableViewViewForFooterInSection(QNTableView *, int section)
{
    if (section == 0 && m_showAddress)
        return new QNShippingAddressFooterHolder(addressSearchView(), this);
    if (section == 2 && m_showRecognition)
        return new QNShippingAddressFooterHolder(recognitionView(), this);
    return nullptr;
}

void QNShippingAddressAddVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto &sections = viewModel()->sections;
    if (indexPath.section < 0 || indexPath.section >= sections.size() || indexPath.row < 0
        || indexPath.row >= sections.at(indexPath.section).size())
        return;
    const quint64 type = sections.at(indexPath.section).at(indexPath.row)->type;
    if (type == kAddRegionRow)
        chooseCountryAreaAction();
    else if (type == kAddDefaultRow)
        toggleDefault(indexPath);
}

// ---- text entry and search

void QNShippingAddressAddVC::contentTextChangeAtIndexPath(const QNIndexPath &indexPath, const QString &title,
                                                          PZSearchBarOption option)
{
    const auto &sections = viewModel()->sections;
    if (indexPath.section < 0 || indexPath.section >= sections.size() || indexPath.row < 0
        || indexPath.row >= sections.at(indexPath.section).size())
        return;
    QNShippingAddressModel &record = viewModel()->addressModel;
    switch (sections.at(indexPath.section).at(indexPath.row)->type) {
    case kAddNameRow:
        record.name = title;
        break;
    case kAddPhoneRow:
        record.phone = title;
        break;
    case kAddHouseRow:
        record.houseNumber = title;
        break;
    case kAddPostalRow:
        record.postalCode = title;
        break;
    case kAddAddressRow: {
        record.address = title;
        QNTableView *table = tableView();
        if (!title.isEmpty() && !m_showAddress) {
            m_showAddress = true;
            table->beginUpdates();
            table->endUpdates();
        } else if (title.isEmpty() && m_showAddress) {
            m_showAddress = false;
            addressSearchView()->hide();
            table->beginUpdates();
            table->endUpdates();
        }
        if (m_showAddress && option == PZSearchBarOption::change) {
            m_keyword = title;
            m_pageNum = 1;
            searchAddress();
        }
        break;
    }
    default:
        break;
    }
    // Only the rows' data: redrawing the table would take the caret out of the input.
    viewModel()->reloadData();
}

void QNShippingAddressAddVC::searchAddress()
{
    // The answer goes to the list that asked, and only while it is still the latest question:
    // by then the user may have typed on, closed the list or left the page.
    QPointer<QNShippingAddressAddVC> self(this);
    QPointer<QNAddressSearchView> list(addressSearchView());
    const QNLatestRequest::Ticket generation = m_searchRequests.next();
    viewModel()->searchAddressWithTitle(m_keyword, m_pageNum,
                                        [self, list, generation](bool, const QList<QNAddressSearchItemModel> &items) {
                                            if (!self || !list || !generation.isLatest()
                                                || !self->m_showAddress)
                                                return;
                                            list->reloadDataArray(items);
                                        });
}

// ---- location and region

void QNShippingAddressAddVC::locate()
{
    QPointer<QNShippingAddressAddVC> self(this);
    lBSManage()->startLoactionInfo([self](bool success, const std::optional<platform::GeoLocation> &location) {
        if (!self || !success || !location)
            return; // the location service tells the user itself
        self->queryDivisionByLocationlatitude(addressAddNumberText(location->latitude),
                                              addressAddNumberText(location->longitude));
    });
}

void QNShippingAddressAddVC::queryDivisionByLocationlatitude(const QString &latitude, const QString &longitude)
{
    showLoading();
    QPointer<QNShippingAddressAddVC> self(this);
    viewModel()->queryDivisionByLocationLatitude(latitude, longitude, [self](bool success, const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        if (success)
            self->tableView()->reloadData();
        else
            self->makeToastWithMessage(message);
    });
}

void QNShippingAddressAddVC::chooseCountryAreaAction()
{
    endEditing();
    if (m_chooseCountryArea) {
        showRegionSheet();
        return;
    }
    QPointer<QNShippingAddressAddVC> self(this);
    const QVariant chooser = CTMediator_QNAccountManage::chooseCountryAreaType(1, [self](const QVariant &chosen) {
        if (self)
            self->updateCountryAreaArray(chosen.toList());
    });
    // Kept only when the account module answered with its chooser (not the mediator's fallback).
    QObject *object = chooser.value<QObject *>();
    if (object && object->property("selelctedModels").isValid())
        m_chooseCountryArea = qobject_cast<QWidget *>(object);
}

void QNShippingAddressAddVC::showRegionSheet()
{
    QPointer<QNShippingAddressAddVC> self(this);
    QPointer<QWidget> chooser = m_chooseCountryArea;
    // The chooser was hidden when it was taken out of its last sheet.
    chooser->show();
    PZAlertController::sheetWithTitleItem(
        PZSheetItem::itemWithTitle(QStringLiteral("请选择地区")), chooser, QStringLiteral("取消"), QStringLiteral("确定"),
        [self, chooser](PZButton *, int index) {
            if (!self || !chooser)
                return;
            // Taken back out of the sheet, which deletes what it still holds.
            chooser->hide();
            chooser->setParent(self);
            if (index != PZAlertController::sureActionIndex)
                return;
            QVariantList areas;
            for (const QNAreaModel &area : chooser->property("selelctedModels").value<QList<QNAreaModel>>()) {
                QVariantMap entry{{QStringLiteral("name"), area.name}};
                if (!area.areaCode.isNull())
                    entry.insert(QStringLiteral("areaCode"), area.areaCode);
                areas.append(entry);
            }
            self->updateCountryAreaArray(areas);
        });
}

void QNShippingAddressAddVC::updateCountryAreaArray(const QVariantList &areas)
{
    if (areas.size() > 3) {
        QNShippingAddressModel &record = viewModel()->addressModel;
        const std::pair<QString *, QString *> levels[] = {{&record.provinceName, &record.provinceCode},
                                                          {&record.cityName, &record.cityCode},
                                                          {&record.districtName, &record.districtCode},
                                                          {&record.areaName, &record.areaCode}};
        for (int i = 0; i < 4; ++i) {
            const QVariantMap entry = areas.at(i).toMap();
            // An unchosen level comes with an empty name and no code: the level is cleared.
            const QVariant name = entry.value(QStringLiteral("name"));
            const QVariant code = entry.value(QStringLiteral("areaCode"));
            *levels[i].first = name.isNull() ? QString() : name.toString();
            *levels[i].second = code.isNull() || !code.isValid() ? QString() : code.toString();
        }
    }
    viewModel()->reloadData();
    tableView()->reloadData();
}

// ---- area code, recognition, default, save

void QNShippingAddressAddVC::selectedAreaCodeCall()
{
    endEditing();
    showLoading();
    QPointer<QNShippingAddressAddVC> self(this);
    viewModel()->queryPhoneAreaCodeFinish([self](const QList<QNAddressPhoneAreaCodeModel> &list, const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        if (list.isEmpty()) {
            self->makeToastWithMessage(message);
            return;
        }
        if (self->m_phoneAreaCodeSections.isEmpty())
            for (const QNAddressPhoneAreaCodeModel &code : list)
                self->m_phoneAreaCodeSections << code.displayName + QLatin1Char(' ') + code.zoneName;
        PZPickerView::sheetPicker(QStringLiteral("选择区域号"), {self->m_phoneAreaCodeSections}, std::nullopt, std::nullopt,
                                  [self](const QList<int> &rows, int index) {
                                      if (!self || index != PZAlertController::sureActionIndex || rows.isEmpty())
                                          return;
                                      const auto &codes = self->viewModel()->phoneAreaCodeModelList;
                                      const int row = rows.constFirst();
                                      if (row < 0 || row >= codes.size())
                                          return;
                                      self->viewModel()->phoneAreaCodeModel = codes.at(row);
                                      self->viewModel()->reloadData();
                                      self->tableView()->reloadData();
                                  });
    });
}

void QNShippingAddressAddVC::toggleRecognition(PZButton *arrow)
{
    // The click has turned the arrow's check state over already.
    m_showRecognition = arrow ? arrow->isChecked() : !m_showRecognition;
    if (!m_showRecognition && m_recognitionView)
        m_recognitionView->hide();
    tableView()->reloadData();
}

void QNShippingAddressAddVC::recognise()
{
    showLoading();
    QPointer<QNShippingAddressAddVC> self(this);
    viewModel()->identifyAddressWithAddressString(recognitionView()->contentTextField()->toPlainText(),
                                                  [self](bool success, const QString &message) {
                                                      if (!self)
                                                          return;
                                                      self->hideLoading();
                                                      if (success)
                                                          self->tableView()->reloadData();
                                                      else
                                                          self->makeToastWithMessage(message);
                                                  });
}

void QNShippingAddressAddVC::toggleDefault(const QNIndexPath &indexPath)
{
    const QNShippingAddressAddTVCellModelPtr row = viewModel()->sections.at(indexPath.section).at(indexPath.row);
    row->value = row->value == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1");
    viewModel()->addressModel.isDefault = row->value;
    // Only this row is drawn again.
    if (auto *cell = qobject_cast<QNShippingAddressAddTVCell *>(tableView()->cellForRowAtIndexPath(indexPath)))
        cell->updateShippingAddressAddTVCell(row);
}

void QNShippingAddressAddVC::save()
{
    QPointer<QNShippingAddressAddVC> self(this);
    viewModel()->saveDeliveryAddressFinish([self](bool success, const QString &message) {
        if (!self)
            return;
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        self->makeToastWithMessage(QStringLiteral("保存成功"));
        if (self->m_addressBlock)
            self->m_addressBlock();
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
            nav->popViewControllerAnimated(true);
    });
}

#include "moc_QNShippingAddressAddVC.cpp"
