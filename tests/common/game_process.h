#pragma once
// For tests that start the whole game more than once in one process: what a new process would
// have, the single instances and static state of the last game put back.

namespace test_common {

void ResetGameProcess();

}  // namespace test_common
