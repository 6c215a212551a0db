#pragma once
// The row in which the merchant types the name of a new sale attribute (at most 5 characters).
// Whenever any text field of the window ends editing while this row's field holds text, the row
// hands the text on (addNewSpecificationsBlock); the text stays until the page empties it after
// the server took it. GUI thread; the page keeps this one row for its whole life.

#include "QNBaseTableViewCell.h"

#include <functional>

class QLineEdit;

class ECGSSpecificationsAddInputCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 64;
    static constexpr int kMaxNameLength = 5;

    explicit ECGSSpecificationsAddInputCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLineEdit *cellTextField() const { return m_cellTextField; }
    QString inputText() const;
    void setInputText(const QString &text);
    // The field takes the focus (the keyboard comes up) or gives it up.
    void pullUpkeyBord();
    void hiddenkeyBord();

    std::function<void(const QString &text)> addNewSpecificationsBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_cellTextField = nullptr;
};
