#pragma once
// The time-range filter sheet: quick-option buttons, a start and an end button over a date
// wheel (or the tiled date picker), a warning when the range reaches further back than allowed,
// and "取消" / "确认". It reports the range as two "yyyy-MM-dd" texts. An overlay over the current
// page; GUI thread.

#include "QNLatestRequest.h"
#include "QNTimeFilterModel.h"

#include <QPointer>
#include <QVariantList>
#include <QWidget>

#include <functional>

class QLabel;
class QNButton;
class QNDatePicker;
class QNGeneralButtonsView;
class QNGeneralButtonsViewButton;
class QNTiledTimePickerView;

class QNTimeFilterView : public QWidget
{
    Q_OBJECT
public:
    // The black backdrop's opacity now (0 clear).
    double backdropAlpha() const { return m_backdropAlpha; }
    using SelectTimeBlock = std::function<void(const QString &start, const QString &end)>;
    static constexpr int kStartTag = 100;

    explicit QNTimeFilterView(QWidget *parent = nullptr);
    static QNTimeFilterView *filterView();

    void show();
    void hide();

    // Settings.
    QVariantList dataSource() const { return m_dataSource; }
    void setDataSource(const QVariantList &dataSource);
    bool canChooseTomorrow = true;
    bool canChooseToday = true;
    bool isTiledStyle() const { return m_tiled; }
    void setIsTiledStyle(bool tiled);
    qint32 maxTimeSpan = 0;
    bool timePoint() const { return m_timePoint; }
    void setTimePoint(bool timePoint);
    bool isSelectStartTime() const { return m_selectStartTime; }
    void setSelectStartTime(bool start);
    QString lastStartTimeStr() const { return m_lastStartTimeStr; }
    void setLastStartTimeStr(const QString &text) { m_lastStartTimeStr = text; }
    QString lastEndTimeStr() const { return m_lastEndTimeStr; }
    // Applies both last texts to the sheet (set the start first).
    void setLastEndTimeStr(const QString &text);
    void setSelectTimeBlock(SelectTimeBlock block) { m_selectTimeBlock = std::move(block); }

    // Parts.
    QWidget *popView() const { return m_popView; }
    QWidget *topView() const { return m_topView; }
    QWidget *headerView() const { return m_headerView; }
    QNButton *startTimeBtn() const { return m_startTimeBtn; }
    QNButton *endTimeBtn() const { return m_endTimeBtn; }
    QWidget *statTimeLine() const { return m_statTimeLine; }
    QWidget *endTimeLine() const { return m_endTimeLine; }
    QLabel *warningLabel() const { return m_warningLabel; }
    QNDatePicker *qndatePicker() const { return m_qndatePicker; }
    QNTiledTimePickerView *tieldDatePicker() const { return m_tieldDatePicker; }
    QWidget *bottomView() const { return m_bottomView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    const QList<QNGeneralButtonsViewButton *> &quickBtns() const { return m_quickBtns; }
    QString startTimeStr() const { return m_startTimeStr; }
    QString endTimeStr() const { return m_endTimeStr; }

    void selectTime(QNButton *button);
    void quickSelectedTime(QNGeneralButtonsViewButton *button);
    void dateChange();
    void updateSelectedStatus(bool start);
    void resetButtonsUnSelected();
    void highlightSelectedTimeButton();
    void timeExceptionHandle();
    QNGeneralButtonsViewButton *creatButtonWithTitle(const QString &title, double cornerRadius, int tag);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void prepareBottomView();
    // Moves the panel and fades the backdrop together, then `done`; a newer slide takes over.
    void slidePanel(QPoint from, QPoint to, double fromAlpha, double toAlpha, std::function<void()> done);
    void layoutSheet();
    void confirm();
    QString wheelDate() const;
    QDate todayDate() const;

    QVariantList m_dataSource;
    QList<QNTimeFilterModel> m_models;
    QList<QNGeneralButtonsViewButton *> m_quickBtns;
    bool m_tiled = false;
    bool m_timePoint = false;
    bool m_selectStartTime = false;
    bool m_shown = false;
    QString m_lastStartTimeStr, m_lastEndTimeStr;
    QString m_startTimeStr, m_endTimeStr;
    SelectTimeBlock m_selectTimeBlock;
    QPointer<QNButton> m_currentSelectBtn;
    double m_backdropAlpha = 0.6;
    QNLatestRequest m_slideMotion;

    QWidget *m_popView = nullptr;
    QWidget *m_topView = nullptr;
    QWidget *m_headerView = nullptr;
    QNButton *m_startTimeBtn = nullptr;
    QNButton *m_endTimeBtn = nullptr;
    QWidget *m_statTimeLine = nullptr;
    QWidget *m_endTimeLine = nullptr;
    QLabel *m_warningLabel = nullptr;
    QNDatePicker *m_qndatePicker = nullptr;
    QNTiledTimePickerView *m_tieldDatePicker = nullptr;
    QWidget *m_bottomView = nullptr;
    QNGeneralButtonsView *m_buttonsView = nullptr;
};
