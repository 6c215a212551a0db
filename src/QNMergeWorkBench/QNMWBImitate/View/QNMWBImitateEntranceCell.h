#pragma once
// One field row of the manual route page: key, required mark, description and the text field
// whose edits go straight into the row's value. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNMWBImitateEntranceModel.h"

class QLabel;
class QLineEdit;

inline constexpr double QNMWBImitateEntranceCellHeight = 83;

class QNMWBImitateEntranceCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNMWBImitateEntranceCell";

    explicit QNMWBImitateEntranceCell(CellStyle style = CellStyle::Default,
                                      const QString &reuseIdentifier = QString::fromLatin1(kReuseIdentifier),
                                      QWidget *parent = nullptr);

    const QNMWBImitateEntranceModelPtr &imitateEntranceModel() const { return m_model; }
    void setImitateEntranceModel(const QNMWBImitateEntranceModelPtr &model);

    QLabel *keyLabel() const { return m_keyLabel; }
    QLabel *mustLabel() const { return m_mustLabel; }
    QLabel *descLabel() const { return m_descLabel; }
    QLineEdit *valueTestField() const { return m_valueTestField; }
    QWidget *lineView() const { return m_lineView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QNMWBImitateEntranceModelPtr m_model;
    QLabel *m_keyLabel = nullptr;
    QLabel *m_mustLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    QLineEdit *m_valueTestField = nullptr;
    QWidget *m_lineView = nullptr;
};
