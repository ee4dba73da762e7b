#pragma once
// The song run's process-wide state, put back in one place. Every owner of such state joins in
// here, so that a new owner cannot be forgotten by one of the two callers.

// What a run starts from: the run flags, the note timeline and its readiness, the splash count,
// the progress, score and notes reached.
// Preparing a run calls it, so that nothing of the run before (in this scene or an earlier one)
// reaches into it.
void ResetRunState();

// Tests: everything back to what a fresh process starts with, the run context included.
void ResetRunStaticState();
