#pragma once
// The date-range sheet of the store data: the server's preset periods as buttons, four to a row,
// and a custom-range row that opens the range calendar. Choosing another preset, or completing
// a custom range, makes it the period in force of the shared view model, hands it to typeBlock
// and closes the sheet; tapping the preset already chosen does nothing. The hub creates it once,
// sets viewModel and typeBlock and presents it for every use: it lies over the key window and on
// closing goes back, hidden, to the widget that created it. Its buttons are built once, from the
// list held when it first loads. GUI thread.

#include "ECStatisticsDataOverCalendarController.h"
#include "ECStatisticsDataOverFiltrateModel.h"
#include "ECStatisticsDataOverFiltrateViewModel.h"
#include "QNBaseViewController.h"

#include <QList>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;
class QVariantAnimation;

class ECStatisticsDataOverFiltrateTypeController : public QNBaseViewController
{
    Q_OBJECT
public:
    using TypeBlock = std::function<void(const ECStatisticsDataOverFiltrateModelPtr &model)>;

    explicit ECStatisticsDataOverFiltrateTypeController(QWidget *parent = nullptr);
    ~ECStatisticsDataOverFiltrateTypeController() override;

    // Outlets of the sheet's layout.
    QWidget *filtersBgView() const { return m_filtersBgView; }
    double filtersBgViewHeightCon() const { return m_filtersBgViewHeightCon; }
    QWidget *customView() const { return m_customView; }
    QLabel *customLabel() const { return m_customLabel; }
    QLabel *customImage() const { return m_customImage; }
    QPushButton *customBtn() const { return m_customBtn; }
    QPushButton *closeButton() const { return m_closeButton; }
    // The preset buttons in the order of the presets.
    QList<QPushButton *> filterButtons() const { return m_filterButtons; }

    QPushButton *curBtn() const { return m_curBtn; }
    // Created on first use (a tap on the custom row).
    ECStatisticsDataOverCalendarController *calendarController();
    bool hasCalendarController() const { return m_calendarController; }
    qint64 prevSection = 0;
    qint64 prevItemIndex = 0;
    qint64 startTimeStamp = 0;
    qint64 endTimeStamp = 0;
    // Shared with the hub, which owns it; set before the sheet first loads.
    ECStatisticsDataOverFiltrateViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(ECStatisticsDataOverFiltrateViewModel *viewModel) { m_viewModel = viewModel; }
    TypeBlock typeBlock;

    // Lays the sheet over the key window and slides its panel in; ignored while presented.
    void present();
    bool isPresented() const { return m_presented; }
    // How far the sheet's content sits below its resting place (0 when shown).
    double panelOffset() const { return m_panelOffset; }
    QWidget *panel() const { return m_panel; }

    void addFiltersBtns();
    void typeAction(QPushButton *sender);
    void showSelectBtn(QPushButton *sender);
    // A custom range from the calendar: its instants are the remembered start and end.
    void selectCustomDateStr(const QString &dateStr);
    // Slides the sheet out; once gone the calendar slides out too.
    void closeAction();
    void disMissCalenda();

    static int tagOf(const QPushButton *button);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSheet();
    void markButton(QPushButton *button, bool chosen);
    void applyProgress(double progress);

    QPointer<QWidget> m_panel;
    QPointer<QLabel> m_titleLabel;
    QPointer<QPushButton> m_closeButton;
    QPointer<QWidget> m_filtersBgView;
    double m_filtersBgViewHeightCon = 0;
    QPointer<QWidget> m_customView;
    QPointer<QLabel> m_customLabel;
    QPointer<QLabel> m_customImage;
    QPointer<QPushButton> m_customBtn;
    QList<QPushButton *> m_filterButtons;
    QPointer<QPushButton> m_curBtn;
    QPointer<ECStatisticsDataOverCalendarController> m_calendarController;
    QPointer<ECStatisticsDataOverFiltrateViewModel> m_viewModel;
    QPointer<QVariantAnimation> m_slide;
    bool m_presented = false;
    double m_progress = 0;
    double m_panelOffset = 0;
};
