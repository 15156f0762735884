// Preloaded into the program by the test locale_set_while_alone: counts the
// threads the process starts, and stands in for QLocale::setDefault, which
// writes how many had been started by then ("threads started <n>") to the
// file named by LOCALE_ORDER_REPORT and ends the process. Qt's default
// locale is copied by every thread, each read of a resource included, so it
// may be changed only before any other thread is started.
#include <QLocale>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>

namespace {
std::atomic<int> started{0};
} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    ++started;
    return create(thread, attributes, run, argument);
}

void QLocale::setDefault(const QLocale&)
{
    if (const char* path = std::getenv("LOCALE_ORDER_REPORT")) {
        if (FILE* report = std::fopen(path, "w")) {
            std::fprintf(report, "threads started %d\n", started.load());
            std::fclose(report);
        }
    }
    std::_Exit(0);
}
