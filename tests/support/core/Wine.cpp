/*
 * Tells wine from real Windows by looking up an export in the already loaded ntdll.
 */
#include "Wine.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

bool RunningUnderWine()
{
#ifdef Q_OS_WIN
    // Wine's ntdll alone exports its version.
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}
