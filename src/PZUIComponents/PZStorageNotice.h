#pragma once
// What the user reads when the app could not save its own data: QNStorageFailure's notice
// shown as one toast through the toast seam. The app shell installs it at launch; the channel
// already keeps a burst of failures to one notice. Main thread; lives for the process.

class PZStorageNotice
{
public:
    static constexpr const char *kMessage = "数据未能保存，请检查存储空间或数据目录权限";

    // Installing again replaces the earlier registration.
    static void install();
};
