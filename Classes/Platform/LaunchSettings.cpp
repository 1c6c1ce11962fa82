/*
 * Builds one settings object on first use; all callers share it.
 */
#include "Platform/LaunchSettings.h"

LaunchSettings& LaunchSettings::current()
{
    static LaunchSettings settings;
    return settings;
}
