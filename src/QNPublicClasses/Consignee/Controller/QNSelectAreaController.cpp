#include "QNSelectAreaController.h"

namespace {
enum RegionPickerLevel : qint64 { kRegionLevelCountry = 0, kRegionLevelProvince = 1, kRegionLevelCity = 2, kRegionLevelDistrict = 3, kRegionLevelStreet = 4 };

struct RegionPickerMode
{
    QStringList titles;
    QList<qint64> levels;
};

bool regionPickerMode(quint64 type, RegionPickerMode *mode)
{
    switch (type) {
    case 0:
        *mode = {{QStringLiteral("选择国家"), QStringLiteral("选择省"), QStringLiteral("选择市"), QStringLiteral("选择区")},
                 {kRegionLevelCountry, kRegionLevelProvince, kRegionLevelCity, kRegionLevelDistrict}};
        return true;
    case 1:
        *mode = {{QStringLiteral("选择省"), QStringLiteral("选择市"), QStringLiteral("选择区"), QStringLiteral("选择街道")},
                 {kRegionLevelProvince, kRegionLevelCity, kRegionLevelDistrict, kRegionLevelStreet}};
        return true;
    case 2:
        *mode = {{QStringLiteral("选择省"), QStringLiteral("选择市"), QStringLiteral("选择区")},
                 {kRegionLevelProvince, kRegionLevelCity, kRegionLevelDistrict}};
        return true;
    case 3:
        *mode = {{QStringLiteral("选择省"), QStringLiteral("选择市")}, {kRegionLevelProvince, kRegionLevelCity}};
        return true;
    default:
        return false;
    }
}
} // namespace

QNSelectAreaController::QNSelectAreaController(QWidget *parent) : QNBasePageController(parent) {}

QNSelectAreaController::~QNSelectAreaController() = default;

QNSelectAreaListController *QNSelectAreaController::pageForLevel(qint64 level)
{
    if (level < kRegionLevelCountry || level > kRegionLevelStreet)
        return nullptr;
    QPointer<QNSelectAreaListController> &page = m_pages[level];
    if (!page) {
        page = new QNSelectAreaListController(level, this);
        page->hide();
        page->viewModel()->showCountry = level == kRegionLevelProvince ? m_showCountry : page->viewModel()->showCountry;
        if (level <= kRegionLevelDistrict)
            page->viewModel()->isRegister = m_isRegister;
        if (level == kRegionLevelCountry)
            page->viewModel()->isShowCountryList = m_isRegister;
        QPointer<QNSelectAreaController> self(this);
        page->setSelectAreaBlock([self, level](const QNAreaModel &area) {
            if (!self)
                return;
            self->storeChoice(level, area);
            self->didSelectItem(level, area);
        });
    }
    return page;
}

QNSelectAreaListController *QNSelectAreaController::country() { return pageForLevel(kRegionLevelCountry); }
QNSelectAreaListController *QNSelectAreaController::province() { return pageForLevel(kRegionLevelProvince); }
QNSelectAreaListController *QNSelectAreaController::city() { return pageForLevel(kRegionLevelCity); }
QNSelectAreaListController *QNSelectAreaController::district() { return pageForLevel(kRegionLevelDistrict); }
QNSelectAreaListController *QNSelectAreaController::street() { return pageForLevel(kRegionLevelStreet); }

QList<QNSelectAreaListController *> QNSelectAreaController::subPageControllers() const
{
    QList<QNSelectAreaListController *> pages;
    for (qint64 level : m_subPageLevels)
        pages << m_pages[level].data();
    return pages;
}

QList<QWidget *> QNSelectAreaController::pageSubControllers()
{
    QList<QWidget *> pages;
    for (qint64 level : std::as_const(m_subPageLevels))
        pages << pageForLevel(level);
    return pages;
}

void QNSelectAreaController::setShowCountry(bool on)
{
    m_showCountry = on;
    province()->viewModel()->showCountry = on;
}

void QNSelectAreaController::setIsRegister(bool on)
{
    m_isRegister = on;
    for (qint64 level : {kRegionLevelCountry, kRegionLevelProvince, kRegionLevelCity, kRegionLevelDistrict})
        pageForLevel(level)->viewModel()->isRegister = on;
    country()->viewModel()->isShowCountryList = on;
}

void QNSelectAreaController::setAreasType(quint64 type)
{
    m_areasType = type;
    loadSubPages();
    loadDataAndUI();
    if (selectedIndex() < 0 && !m_subPageTitles.isEmpty())
        selectIndex(0);
}

void QNSelectAreaController::loadSubPages()
{
    RegionPickerMode mode;
    if (!regionPickerMode(m_areasType, &mode))
        return; // an unknown mode leaves the tabs as they were
    m_subPageTitles = mode.titles;
    m_subPageLevels = mode.levels;
}

void QNSelectAreaController::storeChoice(qint64 level, const QNAreaModel &area)
{
    switch (level) {
    case kRegionLevelCountry:
        m_stAreaModel = QNSTAreaModel();
        m_stAreaModel.stcountryModel = area;
        break;
    case kRegionLevelProvince:
        m_stAreaModel.stprovinceModel = area;
        break;
    case kRegionLevelCity:
        m_stAreaModel.stcityModel = area;
        break;
    case kRegionLevelDistrict:
        m_stAreaModel.stdistrictModel = area;
        break;
    case kRegionLevelStreet:
        m_stAreaModel.ststreedModel = area;
        break;
    default:
        break;
    }
}

void QNSelectAreaController::didSelectItem(qint64 level, const QNAreaModel &area)
{
    if (m_selectAreasItemHandle)
        m_selectAreasItemHandle(level, area);
    if (m_areasType != 0 && level == kRegionLevelProvince && area.areaLevel == 0) {
        close(); // the "全部" row
        return;
    }
    if (autoDismiss(level)) {
        close();
        return;
    }
    showNextPageVC();
    hasChangeSelectItem(level, area);
}

bool QNSelectAreaController::autoDismiss(qint64 level) const
{
    switch (m_areasType) {
    case 0: {
        if (level == kRegionLevelDistrict)
            return true;
        const auto &chosenCountry = m_stAreaModel.stcountryModel;
        return chosenCountry && chosenCountry->countryName != QStringLiteral("中国");
    }
    case 1:
        return level == kRegionLevelStreet;
    case 2:
        return level == kRegionLevelDistrict;
    case 3:
        return level == kRegionLevelCity;
    default:
        return false;
    }
}

void QNSelectAreaController::showNextPageVC()
{
    const int next = selectedIndex() + 1;
    if (next < numbersOfChildControllers())
        selectIndex(next);
}

void QNSelectAreaController::hasChangeSelectItem(qint64 level, const QNAreaModel &area)
{
    switch (level) {
    case kRegionLevelCountry:
        m_stAreaModel.stprovinceModel.reset();
        m_stAreaModel.stcityModel.reset();
        m_stAreaModel.stdistrictModel.reset();
        m_stAreaModel.ststreedModel.reset();
        province()->viewModel()->parentCode = QStringLiteral("1");
        city()->viewModel()->parentCode.clear();
        district()->viewModel()->stAreaModel.reset();
        street()->viewModel()->stAreaModel.reset();
        province()->changeReload();
        city()->changeReload();
        district()->resetData();
        street()->resetData();
        break;
    case kRegionLevelProvince:
        m_stAreaModel.stcityModel.reset();
        m_stAreaModel.stdistrictModel.reset();
        m_stAreaModel.ststreedModel.reset();
        city()->viewModel()->parentCode = area.areaCode;
        district()->viewModel()->stAreaModel.reset();
        street()->viewModel()->stAreaModel.reset();
        city()->changeReload();
        district()->resetData();
        street()->resetData();
        break;
    case kRegionLevelCity:
        m_stAreaModel.stdistrictModel.reset();
        m_stAreaModel.ststreedModel.reset();
        district()->viewModel()->parentCode = area.areaCode;
        street()->viewModel()->stAreaModel.reset();
        district()->changeReload();
        street()->resetData();
        break;
    case kRegionLevelDistrict:
        m_stAreaModel.ststreedModel.reset();
        street()->viewModel()->parentCode = area.areaCode;
        street()->changeReload();
        break;
    default:
        break;
    }
}

void QNSelectAreaController::close()
{
    showCloseBlock();
    if (!m_isRegister) {
        hide();
        setParent(nullptr);
        // Still owned by whoever holds it (the sheet puts it back on its next show).
    }
}

void QNSelectAreaController::showCloseBlock()
{
    if (m_selectAreasClose)
        m_selectAreasClose(m_stAreaModel);
}

#include "moc_QNSelectAreaController.cpp"
