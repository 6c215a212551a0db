#pragma once
// The guide cards' module-wide singleton; it holds nothing yet. Main thread.

class Guide_MainGlobalVariable
{
public:
    static Guide_MainGlobalVariable &sharedGuide_MainGlobalVariable()
    {
        static Guide_MainGlobalVariable instance;
        return instance;
    }
    Guide_MainGlobalVariable(const Guide_MainGlobalVariable &) = delete;
    Guide_MainGlobalVariable &operator=(const Guide_MainGlobalVariable &) = delete;

private:
    Guide_MainGlobalVariable() = default;
};
