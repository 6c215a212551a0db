#pragma once
// The white full-area overlay with the animated creation image that the wizard shows while a
// store is being created; it swallows taps, so no second creation can start. GUI thread.

#include <QWidget>

class AMCreateLoadingView : public QWidget
{
    Q_OBJECT
public:
    explicit AMCreateLoadingView(QWidget *parent = nullptr);
};
