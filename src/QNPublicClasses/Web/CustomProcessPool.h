#pragma once
// The one web profile every web page of the app shares, so cookies and web storage are common
// to all of them; kept in memory for the process (off the record). The profile lives in the
// web engine plugin, which this loads on first use; null when the plugin is missing. GUI thread.

class QWebEngineProfile;

class CustomProcessPool
{
public:
    static QWebEngineProfile *shareInstance();
};
