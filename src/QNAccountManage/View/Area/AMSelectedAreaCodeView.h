#pragma once
// The phone-zone picker: loads the zone list from the account server and, when it arrives,
// shows it in a bottom sheet titled "选择区域号", one row per zone ("中国大陆  +86"). "确定"
// stores the highlighted zone as the chosen one and hands it to the caller; any other way of
// closing changes nothing. A failed list opens no sheet. GUI thread; the view lives in its
// sheet and goes with it.

#include "AMZoneInfoModel.h"
#include "QNTableView.h"

#include <QList>
#include <QWidget>

#include <functional>

class PZAlertController;

class AMSelectedAreaCodeView : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    using Finish = std::function<void(const AMZoneInfoModel &zone)>;
    static constexpr double kRowHeight = 44;
    static constexpr int kVisibleRows = 5;

    // Requests the zones and opens the sheet when they arrive.
    static void sheetSelectedAreaCodeViewFinish(Finish finish);

    AMSelectedAreaCodeView(const QList<AMZoneInfoModel> &zones, QWidget *parent = nullptr);

    QList<AMZoneInfoModel> zones() const { return m_zones; }
    // The zone the picker stands on; it starts on the first row.
    int selectedRow() const { return m_selectedRow; }
    void selectRow(int row);
    QNTableView *tableView() const { return m_tableView; }
    static QString rowTitle(const AMZoneInfoModel &zone);

    // The sheet showing a zone list now, if any (tests).
    static PZAlertController *currentSheet();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return kRowHeight; }
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<AMZoneInfoModel> m_zones;
    int m_selectedRow = 0;
    QNTableView *m_tableView = nullptr;
};
