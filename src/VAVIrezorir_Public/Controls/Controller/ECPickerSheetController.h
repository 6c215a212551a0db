#pragma once
// A bottom sheet over an ECSelectTimerPickerView: a white panel with the wheels above a "取消" /
// "确认" bar, raised when the sheet appears and lowered before it closes. The sheet is the
// wheels' delegate; a subclass answers the wheels' questions, styles its rows with rowLabel and
// markSelectedRow, and says what "确认" does. "取消" and the dimmed area only close it. The
// panel is built when the view loads, so a subclass calls loadViewIfNeeded in its constructor.
// GUI thread.

#include "ECModalPresentationViewController.h"
#include "ECSelectTimerPickerView.h"

#include <QList>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;

class ECPickerSheetController : public ECModalPresentationViewController, public ECSelectTimerPickerViewDelegate
{
    Q_OBJECT
public:
    ~ECPickerSheetController() override;

    QWidget *popView() const { return m_popView; }
    ECSelectTimerPickerView *pickerView() const { return m_pickerView; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    // The panel's height: 295, or 329 with a home indicator.
    static int sheetHeight();

    virtual void handleClickConfirmButtonAction() = 0;
    void dismissWithCompletion(Completion completion) override;

    double rowHeight() override { return 50; }

protected:
    // `panelName` names the panel for tests and style sheets.
    ECPickerSheetController(const QString &panelName, QWidget *parent);

    void viewDidLoad() override;
    void viewWillAppear() override;
    void resizeEvent(QResizeEvent *event) override;

    // A row of a wheel in the unselected look.
    static QLabel *rowLabel(const QString &text);
    // Gives the rows of a column their look around `row`; the text of the row chosen, or nothing
    // when no such row is shown.
    static std::optional<QString> markSelectedRow(int row, const QList<QWidget *> &itemArray);

private:
    void layoutSheet(bool raised);

    QString m_panelName;
    QWidget *m_popView = nullptr;
    ECSelectTimerPickerView *m_pickerView = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QWidget *m_line = nullptr;
    bool m_raised = false;
    bool m_closing = false;
};
