#pragma once
// A row of "内存检测列表": the dot (red while pages of the class are alive), how the first page
// was made, its title, the count and the class name. Held down for a second it copies the
// class name and tells the page.

#include "PZ_MD_SQLTool.h"
#include "QNTableViewCell.h"

#include <QTimer>
#include <functional>

class QLabel;

class PZ_MDListControllerCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit PZ_MDListControllerCell(const QString &reuseIdentifier = QStringLiteral("PZ_MDListControllerCell"));
    void setModel(const PZ_MemoryDetectionModel &model);
    const PZ_MemoryDetectionModel &model() const { return m_model; }
    std::function<void(const QString &vcName)> copyCallback;

    QColor indicateColour() const { return m_indicateColour; }
    QLabel *vcInitTypeLabel() const { return m_vcInitTypeLabel; }
    QLabel *VCTitleNameLabel() const { return m_VCTitleNameLabel; }
    QLabel *countLabel() const { return m_countLabel; }
    QLabel *vcNamelabel() const { return m_vcNamelabel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void handleLongPressAtComment();
    PZ_MemoryDetectionModel m_model;
    QWidget *m_indicateView = nullptr;
    QLabel *m_vcInitTypeLabel = nullptr;
    QLabel *m_VCTitleNameLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_vcNamelabel = nullptr;
    QColor m_indicateColour;
    QTimer m_pressTimer;
};
