#pragma once
// A row of the app log's request list: the status dot (green success, red failure), the
// request path, the API name ("--" when none), the HTTP status and the time.

#include "PZAppLogLoadManager.h"
#include "QNTableViewCell.h"

class QLabel;
class QNTableView;

class PZAppLogListCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit PZAppLogListCell(const QString &reuseIdentifier = QStringLiteral("PZAppLogListCell"));
    static PZAppLogListCell *listCellWithTableView(QNTableView *tableView);
    void setUpWithModel(const PZAppLogLoadModel &model);

    QWidget *statusView() const { return m_statusView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *apiLabel() const { return m_apiLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QColor statusColour() const { return m_statusColour; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutRow();
    QWidget *m_statusView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_apiLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QColor m_statusColour;
};
