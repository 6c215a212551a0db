#pragma once
// A full-window pop-up with a title and a one-column picker of texts (the sub-conditions of a
// goods filter item), closed by confirm (tag 111: reports the settled row) or cancel, or by a
// touch on the backdrop or on the panel outside its controls.
// GUI thread; an overlay of the main window, removed when hidden.

#include "QNSelectTimerPickerView.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECNRGoodsSubFiliter : public QWidget, public QNSmoothPickerDelegate
{
    Q_OBJECT
public:
    explicit ECNRGoodsSubFiliter(QWidget *parent = nullptr);
    static ECNRGoodsSubFiliter *xibView();

    QStringList dataSource() const { return m_dataSource; }
    void setDataSource(const QStringList &rows);
    void setTitle(const QString &title);
    qsizetype selctRow() const { return m_selctRow; }
    std::function<void(qsizetype row)> didSelectedRow;
    void setSelectedTime(const QString &text);

    void show();
    void hide();
    void btnClick(int tag);

    QNSmoothPicker *picekerView() const { return m_picker; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *popView() const { return m_popView; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Picker answers.
    int numberOfRowsInSection(int section) override;
    double rowHeight() override { return 50; }
    QWidget *viewForRow(int row, int section) override;
    bool answersDidselectRow() const override { return true; }
    void didselectRow(int row, int section, const QList<QWidget *> &itemArray) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPanel();

    QStringList m_dataSource;
    qsizetype m_selctRow = 0;
    QWidget *m_popView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QNSmoothPicker *m_picker = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_confirm = nullptr;
    bool m_shown = false;
    bool m_hiding = false;
};
