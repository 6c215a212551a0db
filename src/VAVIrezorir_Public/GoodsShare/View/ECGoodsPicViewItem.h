#pragma once
// One goods picture of the thumbnail strip or the preview, fitted into its frame: loads its address through the app's image loader,
// keeping what it shows until the picture arrives, and notes once a picture has arrived
// (isLoaded), since a picture still loading cannot be chosen. GUI thread.

#include "PZImageView.h"

#include <QString>

class ECGoodsPicViewItem : public PZImageView
{
    Q_OBJECT
public:
    explicit ECGoodsPicViewItem(QWidget *parent = nullptr);

    QString imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QString &imageUrl);
    bool isLoaded() const { return m_isLoaded; }

    void c_qn_setImageWithURLString(const QString &urlString, const QImage &placeholder);

protected:
    // Aspect fit on white: a picture is never stretched out of shape.
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_imageUrl;
    bool m_isLoaded = false;
    quint64 m_ticket = 0;
};
