#pragma once
// The region picker: one tab per level of its mode (country / province / city / district /
// street), each a region list. Choosing a row stores it in the chosen path, clears and reloads
// the levels below and moves to the next tab, until the mode's last level ends the picker.
// Owned by the sheet (or page) hosting it; GUI thread.

#include "QNBasePageController.h"
#include "QNSTAreaModel.h"
#include "QNSelectAreaListController.h"

#include <QPointer>

#include <functional>

class QNSelectAreaController : public QNBasePageController
{
    Q_OBJECT
public:
    using SelectAreasItemHandle = std::function<void(qint64 level, const QNAreaModel &area)>;
    using SelectAreasClose = std::function<void(const QNSTAreaModel &path)>;

    explicit QNSelectAreaController(QWidget *parent = nullptr);
    ~QNSelectAreaController() override;

    bool showCountry() const { return m_showCountry; }
    void setShowCountry(bool on);
    bool isRegister() const { return m_isRegister; }
    void setIsRegister(bool on);
    quint64 areasType() const { return m_areasType; }
    void setAreasType(quint64 type);

    QNSTAreaModel &stAreaModel() { return m_stAreaModel; }
    void setSelectAreasItemHandle(SelectAreasItemHandle block) { m_selectAreasItemHandle = std::move(block); }
    void setSelectAreasClose(SelectAreasClose block) { m_selectAreasClose = std::move(block); }

    // The list page of each level, made on first use.
    QNSelectAreaListController *country();
    QNSelectAreaListController *province();
    QNSelectAreaListController *city();
    QNSelectAreaListController *district();
    QNSelectAreaListController *street();
    QNSelectAreaListController *pageForLevel(qint64 level);

    QStringList subPageTitles() const { return m_subPageTitles; }
    QList<QNSelectAreaListController *> subPageControllers() const;

    void didSelectItem(qint64 level, const QNAreaModel &area);
    void hasChangeSelectItem(qint64 level, const QNAreaModel &area);
    bool autoDismiss(qint64 level) const;
    void showNextPageVC();
    void close();
    void showCloseBlock();

protected:
    QStringList pageTitles() override { return m_subPageTitles; }
    QList<QWidget *> pageSubControllers() override;

private:
    void loadSubPages();
    void storeChoice(qint64 level, const QNAreaModel &area);

    bool m_showCountry = false;
    bool m_isRegister = false;
    quint64 m_areasType = 0;
    QNSTAreaModel m_stAreaModel;
    SelectAreasItemHandle m_selectAreasItemHandle;
    SelectAreasClose m_selectAreasClose;
    QPointer<QNSelectAreaListController> m_pages[5];
    QStringList m_subPageTitles;
    QList<qint64> m_subPageLevels;
};
