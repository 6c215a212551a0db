#pragma once
// The add-value chip of a sale-attribute row: a button "设置<attribute>值" that opens a text
// field of at most 20 characters. Whenever any text field of the window ends editing, a chip
// holding text hands it on (addNewValueBlock) and empties its field; every chip then folds back
// to its button. GUI thread; a child of its row, replaced whenever the row is filled.

#include <QRect>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

class ECGSSpecificationsValueAddView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxValueLength = 20;

    ECGSSpecificationsValueAddView(const QRect &frame, const QString &specifications, QWidget *parent = nullptr);

    QString specifications() const { return m_specifications; }
    QRect myframe() const { return m_myframe; }
    QPushButton *addBtn() const { return m_addBtn; }
    QWidget *inputBGView() const { return m_inputBGView; }
    QLineEdit *textFieldView() const { return m_textFieldView; }

    std::function<void(const QString &text)> addNewValueBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void endedEditing();

    QRect m_myframe;
    QString m_specifications;
    QPushButton *m_addBtn = nullptr;
    QWidget *m_inputBGView = nullptr;
    QLineEdit *m_textFieldView = nullptr;
};
