#pragma once
// The one web profile every web page of the app shares, so cookies and web storage are common
// to all of them. Kept in memory for the process (off the record); made on first use and
// owned by the application object. GUI thread.

#include <QWebEngineProfile>
#include <QWebEngineSettings>

class CustomProcessPool : public QWebEngineProfile
{
    Q_OBJECT
public:
    static CustomProcessPool *shareInstance();

private:
    explicit CustomProcessPool(QObject *parent);
};
