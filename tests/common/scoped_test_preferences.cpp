/*
 * Points the global preferences at a private directory, with construction and restart sharing one
 * close-then-open path.
 */
#include "tests/common/scoped_test_preferences.h"

#include <stdexcept>

#include "platform/engine/preferences.h"

namespace engine {

ScopedTestPreferences::ScopedTestPreferences() {
    Reopen();
}

// This body runs before directory_ is destroyed, so the store closes before its files are removed.
ScopedTestPreferences::~ScopedTestPreferences() {
    Preferences::Close();
}

void ScopedTestPreferences::Reopen() {
    Preferences::Close();
    auto opened = Preferences::Open(directory_.Path());
    if (!opened) throw std::runtime_error(opened.error());
}

}  // namespace engine
