#pragma once
// The customer scale bar: the fans' share from the left and the members' share from the right,
// each measured against the whole width on its own (the two may overlap), with their captions
// and share texts above. A share is a percent text (35.2 stands for 35.2 %), shown at most 100 %.
// GUI thread; owned by the customer group page.

#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

class ECStatisticCustomerGroupScalView : public QWidget
{
    Q_OBJECT
public:
    explicit ECStatisticCustomerGroupScalView(const QRect &frame, QWidget *parent = nullptr);

    QRect myframe() const { return m_myframe; }

    // Shows the two shares: bars, share texts and their colours.
    void upscalView(const QString &fansScal, const QString &memberScal);

    QLabel *fansScalLabel() const { return m_fansScalLabel; }
    QLabel *memberScalLabel() const { return m_memberScalLabel; }
    QLabel *memberLabel() const { return m_memberLabel; }
    QLabel *fansLabel() const { return m_fansLabel; }
    QWidget *fansView() const { return m_fansView; }
    QWidget *memberView() const { return m_memberView; }
    // The bars' widths as last laid out.
    double scalLeftWidthCon() const { return m_scalLeftWidthCon; }
    double scalRightWidthCon() const { return m_scalRightWidthCon; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBars();

    QRect m_myframe;
    double m_fans = 0;
    double m_members = 0;
    double m_scalLeftWidthCon = 0;
    double m_scalRightWidthCon = 0;
    QLabel *m_fansScalLabel = nullptr;
    QLabel *m_memberScalLabel = nullptr;
    QLabel *m_memberLabel = nullptr;
    QLabel *m_fansLabel = nullptr;
    QWidget *m_track = nullptr;
    QWidget *m_fansView = nullptr;
    QWidget *m_memberView = nullptr;
};
