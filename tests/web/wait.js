'use strict';
// Waiting with a deadline, never a fixed sleep: how long a step takes depends on the machine.

const kPollMs = 50;

// Resolves with the value of `promise`, or rejects naming `what` once `ms` have passed.
function withDeadline(promise, ms, what) {
  let timer;
  const deadline = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out after ${ms} ms: ${what}`)), ms);
  });
  return Promise.race([promise, deadline]).finally(() => clearTimeout(timer));
}

// Calls `condition` (it may be async) until it answers something truthy, and answers that;
// rejects naming `what` past `timeoutMs`.
async function pollUntil(condition, what, timeoutMs = 60000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out after ${timeoutMs} ms: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, kPollMs));
  }
}

module.exports = { withDeadline, pollUntil };
