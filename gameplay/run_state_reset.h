#pragma once
// Tests: puts the song run's process-wide state (run context, run flags, note timeline, splash
// count) back to what a fresh process starts with.

void ResetRunStaticState();
