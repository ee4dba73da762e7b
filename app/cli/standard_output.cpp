/*
 * Folds a lost write to standard output into the exit code; stdout is closed afterwards, so
 * nothing may print to it later.
 */
#include "app/cli/standard_output.h"

#include "app/exit_codes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

int FinishStandardOutput(int code, std::ostream& err) {
    errno = 0;
    std::cout.flush();
    bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    // Saved now because fclose may change errno.
    const int flushError = errno;
    // fclose stands first so that it runs even after a failure.
    failed = std::fclose(stdout) != 0 || failed;
    if (!failed) return code;
    // A write that failed earlier, inside the stream, leaves no reason behind.
    const int reason = flushError != 0 ? flushError : errno;
    err << "tidemark: standard output: cannot write ("
        << (reason != 0 ? std::strerror(reason) : "the output was cut short") << ")\n";
    return code == exit_code::kSuccess ? exit_code::kRunFailed : code;
}
