#pragma once
// The head of one self-pickup order's section: its time and its state. A tap anywhere on it
// hands `section` to `tapCallback`; without a callback the tap is ignored. 60 points high where
// it is used. GUI thread.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

class ECPVerificationListHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 60;
    using TapCallback = std::function<void(qint64 section)>;

    explicit ECPVerificationListHeader(QWidget *parent = nullptr);

    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *stateLabel() const { return m_stateLabel; }

    qint64 section() const { return m_section; }
    void setSection(qint64 section) { m_section = section; }
    TapCallback tapCallback() const { return m_tapCallback; }
    void setTapCallback(TapCallback callback) { m_tapCallback = std::move(callback); }

    // Both go straight into their labels.
    QString time() const;
    void setTime(const QString &time);
    QString stateDes() const;
    void setStateDes(const QString &stateDes);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLabels();
    QLabel *m_timeLabel = nullptr;
    QLabel *m_stateLabel = nullptr;
    qint64 m_section = 0;
    TapCallback m_tapCallback;
    bool m_pressed = false;
};
