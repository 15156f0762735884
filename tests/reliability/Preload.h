#pragma once

#include <QProcessEnvironment>

// Libraries a test preloads into a process, to make the system fail or
// report calls as the test needs. Linux only.

// environment with library preloaded into what is started with it.
QProcessEnvironment WithPreloaded(const char* library,
                                  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

// Whether library was preloaded into this process.
bool IsPreloaded(const char* library);

// Runs this program again in its own place with library preloaded and the
// same arguments; returns only where that fails, with the status to end
// with.
int RestartPreloaded(const char* library, char* argv[]);
