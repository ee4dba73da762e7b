/*
 * The first look without a way on starts the count: begun at 3, stuck from 13.
 */
#include "app/flow/stuck_clock.h"

bool StuckClock::Stuck(double now, bool wayOn) {
    if (wayOn) {
        since_.reset();
        return false;
    }
    if (!since_) since_ = now;
    return now - *since_ >= kLimit;
}
