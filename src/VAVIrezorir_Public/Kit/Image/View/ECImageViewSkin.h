#pragma once
// An image view whose picture comes as an address (a remotely configured skin), loaded through
// the app's one image loader with a bundle picture shown meanwhile; `dimage` is applied again on
// every layout pass (resize, show) when it is set. GUI thread; owned by its parent.

#include "PZImageView.h"

#include <QString>

class ECImageViewSkin : public PZImageView
{
    Q_OBJECT
public:
    explicit ECImageViewSkin(QWidget *parent = nullptr);

    QString dimage;
    QString dplaceholder;

    void skin_url(const QString &url);
    void skin_url(const QString &url, const QString &placeholder);
    // A non-empty address is loaded with the placeholder shown meanwhile; an empty one shows the
    // placeholder picture.
    void skin_setImageWithURLString(const QString &url, const QString &placeholder);

    void layoutSubviews();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_requested;
};
