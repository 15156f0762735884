/*
 * Passes a library to the dynamic loader through LD_PRELOAD, either in an environment for a child
 * process or by replacing the running program.
 */
#include "Preload.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

QProcessEnvironment WithPreloaded(const char* library, QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("LD_PRELOAD"), QString::fromLocal8Bit(library));
    // A sanitizer runtime wants to be loaded first; here it cannot be.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                                           QStringLiteral(":verify_asan_link_order=0"));
    return environment;
}

bool IsPreloaded(const char* library)
{
    // Compares the whole variable, so a list of several libraries does not match.
    return qgetenv("LD_PRELOAD") == library;
}

int RestartPreloaded(const char* library, char* argv[])
{
    const QProcessEnvironment environment = WithPreloaded(library);
    // execv hands on the process's own environment, so both variables must be set there first.
    for (const char* name : {"LD_PRELOAD", "ASAN_OPTIONS"})
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
    ::execv("/proc/self/exe", argv);
    std::fprintf(stderr, "%s could not start again preloaded: %s\n", argv[0], std::strerror(errno));
    return 1;
}
