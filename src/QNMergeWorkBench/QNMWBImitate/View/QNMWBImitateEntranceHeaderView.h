#pragma once
// The kind switch of the manual route page: one segment per route kind ("Vantor", "PZMini",
// "H5", "Origin"), the given kind selected at creation. Reports taps on another segment.
// GUI thread.

#include <QVariantMap>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QPushButton;

class QNMWBImitateEntranceHeaderView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    explicit QNMWBImitateEntranceHeaderView(quint64 type, QWidget *parent = nullptr);

    quint64 type() const { return m_type; }
    // The segments in order, each {"title", "type"}.
    const QList<QVariantMap> &dataList() const { return m_dataList; }
    int selectedSegmentIndex() const { return m_selectedSegmentIndex; }
    QWidget *segmentedControl() const { return m_segmentedControl; }
    QPushButton *segmentAt(int index) const;

    std::function<void(quint64 type)> clickTypeBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void segmentClicked(int index);

    quint64 m_type;
    QList<QVariantMap> m_dataList;
    int m_selectedSegmentIndex = 0;
    QWidget *m_segmentedControl = nullptr;
    QButtonGroup *m_group = nullptr;
};
