#include "sound/SoundPriority.h"

#include <sched.h>

bool RaiseSoundThreadPriority() {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_RR);
    // On Linux, 0 is the calling thread alone; refused (EPERM) without the right to it. Not
    // SCHED_RESET_ON_FORK: that resets every thread started from this one too.
    return sched_setscheduler(0, SCHED_RR, &param) == 0;
}
