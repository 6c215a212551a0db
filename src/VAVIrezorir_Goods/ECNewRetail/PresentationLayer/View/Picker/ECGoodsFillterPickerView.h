#pragma once
// A ready-made pop-up for choosing one value of a short list: a dimmed backdrop over the key
// window and a white panel that slides up from the bottom with a one-column wheel, a title,
// "取消" and "确定". "确定" hands the selected row and its value to finishBlock and hides; with no
// rows there is nothing to read, so nothing is handed back. The backdrop and "取消" hide without
// a call. The pop-up is a child of the key window and deletes itself once hidden. GUI thread.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QWidget>

#include <functional>

class PZPickerWheel;
class QLabel;
class QNLineView;
class QPushButton;

class ECGoodsFillterPickerView : public QWidget
{
    Q_OBJECT
public:
    using FinishBlock = std::function<void(int row, const QVariant &value)>;

    // The pop-up over the key window, its panel still below the screen (the caller then calls
    // show()); none for an empty list, a list whose first element is no text, or no window.
    static ECGoodsFillterPickerView *loadPickViewWithList(const QVariantList &list, const QString &title,
                                                          FinishBlock finish);
    // The same with an empty title and no rows, for showList() to fill.
    static ECGoodsFillterPickerView *loadPickView(FinishBlock finish);

    explicit ECGoodsFillterPickerView(QWidget *parent = nullptr);

    // Replaces the rows and the title and reloads the wheel.
    void showList(const QVariantList &list, const QString &title);
    // Slides the panel into view.
    void show();
    // Slides the panel out, then removes and deletes the pop-up.
    void hidden();

    void bgButtonAction();
    void leftButtonAction();
    void rightButtonAction();

    const QVariantList &dataSource() const { return m_dataSource; }
    FinishBlock finishBlock;
    QWidget *contentView() const { return m_contentView; }
    PZPickerWheel *pickerView() const { return m_pickerView; }
    QPushButton *leftButton() const { return m_leftButton; }
    QPushButton *rightButton() const { return m_rightButton; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QNLineView *barLine() const { return m_barLine; }
    QPushButton *backdropButton() const { return m_bgButton; }
    // The row's text: the value's text form.
    static QString rowTitle(const QVariant &value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static ECGoodsFillterPickerView *makeOverKeyWindow(FinishBlock finish);
    void loadViewUI(const QString &title);
    void slidePanel(bool in, std::function<void()> completion);
    int panelHeight() const;
    void layoutPanel(double shownShare);

    QVariantList m_dataSource;
    QPushButton *m_bgButton = nullptr;
    QWidget *m_contentView = nullptr;
    PZPickerWheel *m_pickerView = nullptr;
    QWidget *m_topBar = nullptr;
    QNLineView *m_barLine = nullptr;
    QPushButton *m_leftButton = nullptr;
    QPushButton *m_rightButton = nullptr;
    QLabel *m_titleLabel = nullptr;
    double m_shownShare = 0; // 0: below the screen, 1: in view
    bool m_hiding = false;
};
