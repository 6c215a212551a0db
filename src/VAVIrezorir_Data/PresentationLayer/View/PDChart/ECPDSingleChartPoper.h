#pragma once
// The ring chart's small pop-over: a label across the upper part of a background picture
// ("EC_PD_SingleChartPoper_Dwon"); its owner places it, for example at the end of the last arc.
// GUI thread; owned by its parent.

#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

class ECPDSingleChartPoper : public QWidget
{
    Q_OBJECT
public:
    explicit ECPDSingleChartPoper(const QRect &frame, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    // Written through to the label.
    void setTitle(const QString &title);

    QLabel *titlelabel() const { return m_titlelabel; }
    QLabel *poperImage() const { return m_poperImage; }

private:
    QString m_title;
    QLabel *m_titlelabel = nullptr;
    QLabel *m_poperImage = nullptr;
};
