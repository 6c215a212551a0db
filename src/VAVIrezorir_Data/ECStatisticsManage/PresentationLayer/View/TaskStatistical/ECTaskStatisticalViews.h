/*
 * Data goes down through the setters and taps come back through the header's two std::function
 * fields, so the views know nothing of the page that uses them. The child widgets are handed out
 * as plain pointers that stay owned by their parents through Qt's object tree.
 */
#pragma once
// The task statistics page's views: the header (the day button with its arrow, and the
// "进行中" / "已结束" switch), a task's row (name, time, completion summary and the grid of
// figures in two columns) and one figure of the grid. GUI thread.

#include "ECTaskStaticalModel.h"
#include "QNBaseTableViewCell.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECTaskStatisticalHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECTaskStatisticalHeaderView(QWidget *parent = nullptr);

    // Called when a tap selects the day button, not when a tap deselects it. May be left empty.
    std::function<void()> dateBtnClick;
    // Called with 2 for "进行中" or 1 for "已结束", and just when the status changes. May be left empty.
    std::function<void(quint64 status)> stateBtnClick;

    void setSeleterTimeStr(const QString &text);
    QString seleterTimeStr() const { return m_seleterTimeStr; }
    // Back to the unselected look (arrow down) without calling dateBtnClick.
    void dateBtnUnSelect();

    QPushButton *dataButton() const { return m_dataButton; }
    QPushButton *ongoingButton() const { return m_ongoingButton; }
    QPushButton *endedButton() const { return m_endedButton; }
    bool isDateSelected() const { return m_dateSelected; }
    quint64 selectedStatus() const { return m_status; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void dateTapped();
    void statusTapped(quint64 status);
    void paintStatus();
    void paintDate();

    QPushButton *m_dataButton = nullptr;
    QPushButton *m_ongoingButton = nullptr;
    QPushButton *m_endedButton = nullptr;
    QString m_seleterTimeStr;
    bool m_dateSelected = false;
    // Starts at 1, "已结束", and no callback reports this, so the page has to take its first status
    // from selectedStatus().
    quint64 m_status = 1;
};

class ECTaskStatisticalCellSubView : public QWidget
{
    Q_OBJECT
public:
    explicit ECTaskStatisticalCellSubView(QWidget *parent = nullptr);
    void setCellModel(const ECTaskStaticalCellModel &model);
    QLabel *titleLabel() const { return m_title; }
    QLabel *contentLabel() const { return m_content; }

private:
    QLabel *m_title = nullptr;
    QLabel *m_content = nullptr;
};

class ECTaskStatisticalCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECTaskStatisticalCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    // Replaces the figure views as well as the texts; null empties the row.
    void setCellModel(const ECTaskStaticalModelPtr &model);
    const ECTaskStaticalModelPtr &cellModel() const { return m_model; }

    QLabel *titleLabel() const { return m_title; }
    QLabel *dateLabel() const { return m_date; }
    QLabel *progressLabel() const { return m_progress; }
    QWidget *itemBgView() const { return m_itemBg; }
    // The list is a copy, but its views are deleted by the next setCellModel, so do not keep the
    // pointers beyond it.
    QList<ECTaskStatisticalCellSubView *> figures() const { return m_figures; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    ECTaskStaticalModelPtr m_model;
    QWidget *m_card = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_progress = nullptr;
    QWidget *m_itemBg = nullptr;
    // One view per entry of the model's data, in the same order; the index decides the place in
    // the grid. The views are children of m_itemBg.
    QList<ECTaskStatisticalCellSubView *> m_figures;
};
