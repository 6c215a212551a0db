#pragma once
// One card of the scan-authorisation pop-up: a white rounded card whose picture is a channel QR
// code, loaded from its address through the image loader. Owned by the pop-up; GUI thread.

#include <QPointer>
#include <QString>
#include <QWidget>

class PZImageView;

class ECSettlementCustomerAuthorizationCardCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECSettlementCustomerAuthorizationCardCell(QWidget *parent = nullptr);

    QPointer<PZImageView> cardImageView;
    QString url() const { return m_url; }
    // Stores the address and loads its picture.
    void setUrl(const QString &url);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_url;
};
