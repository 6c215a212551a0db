#pragma once
// A network-log row: the status dot (green for success, red otherwise), the API name or the
// short address, the message, the HTTP status and the time, with a rule under them.

#include "PZNetworkLogManager.h"
#include "QNTableViewCell.h"

class QLabel;

class PZNetworkLogTableViewCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit PZNetworkLogTableViewCell(const QString &reuseIdentifier = QStringLiteral("PZNetworkLogTableViewCell"));
    void setModel(const PZNetworkLogModel &model);
    const PZNetworkLogModel &model() const { return m_model; }
    // The height the filled cell needs at `width`, one point of air included.
    int heightForWidth(int width) const override;

    QWidget *viewMark() const { return m_viewMark; }
    QLabel *labMethod() const { return m_labMethod; }
    QLabel *labInfoMessage() const { return m_labInfoMessage; }
    QLabel *statusCodeLabel() const { return m_statusCodeLabel; }
    QLabel *labTime() const { return m_labTime; }
    QWidget *lineView() const { return m_lineView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setSubviewsFrames(int width);
    void paintMark();
    PZNetworkLogModel m_model;
    QWidget *m_viewMark = nullptr;
    QLabel *m_labMethod = nullptr;
    QLabel *m_labInfoMessage = nullptr;
    QLabel *m_statusCodeLabel = nullptr;
    QLabel *m_labTime = nullptr;
    QWidget *m_lineView = nullptr;
};
