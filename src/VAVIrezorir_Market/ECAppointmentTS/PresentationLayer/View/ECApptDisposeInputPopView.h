#pragma once
// The amount pop-up of the handling sheet: "came and spent" asks here how much. It covers its
// parent (the sheet) with its own dim backdrop, takes the touches that land on it, and filters
// typing to an amount: digits with at most one point, a first point after a zero, and no third
// decimal typed after the point. Confirming checks the amount; cancelling removes the pop-up.
// GUI thread; a child of the sheet's view, which it lives and dies with.

#include <QWidget>

#include <functional>

class ECEditGateTextField;
class QLabel;
class QPushButton;

class ECApptDisposeInputPopView : public QWidget
{
    Q_OBJECT
public:
    explicit ECApptDisposeInputPopView(QWidget *parent = nullptr);

    // A pop-up over `parent`, covering it (the sheet's view is the screen).
    // The amount is entered in `currencySign`, the store's currency the page was handed.
    static ECApptDisposeInputPopView *loadDisposeInputPopView(QWidget *parent, const QString &currencySign);

    ECEditGateTextField *moneyTextField() const { return m_moneyTextField; }
    QLabel *signLabel() const { return m_signLabel; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    // Gets the text as typed once it passed the checks.
    std::function<void(const QString &text)> inputCallBack;
    std::function<void()> cancelCallBack;

    // Shows the pop-up with the keyboard focus in the amount field.
    void show();

    // Whether the edit replacing `length` characters at `location` with `replacement` may
    // happen (a first point into the empty field writes "0." itself and answers false).
    bool textFieldShouldChangeCharacters(qsizetype location, qsizetype length, const QString &replacement);

    void confirmAction();
    void cancelAction();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBox();

    QWidget *m_box = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_signLabel = nullptr;
    ECEditGateTextField *m_moneyTextField = nullptr;
    QWidget *m_fieldLine = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
};
