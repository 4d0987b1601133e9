#pragma once

#include <functional>
#include <string>
#include <utility>

#include "host/ScriptOutcome.h"

// One script line made ready to run: the work it does, or, when its arguments are malformed,
// what the line should have looked like.
class ScriptStep {
  public:
    using Work = std::function<ScriptOutcome()>;

    // Work that always lets the run go on.
    static ScriptStep run(std::function<void()> work) {
        return ScriptStep([work = std::move(work)] {
            work();
            return ScriptOutcome::proceed();
        });
    }
    // Work that decides how the run goes on (it may quit or fail it).
    static ScriptStep runChecked(Work work) { return ScriptStep(std::move(work)); }
    // `usage`: the line's expected form, as "wait SECONDS".
    static ScriptStep malformed(std::string usage) {
        ScriptStep step(nullptr);
        step.usage_ = std::move(usage);
        return step;
    }

    bool isMalformed() const { return !work_; }
    const std::string& usage() const { return usage_; }
    ScriptOutcome operator()() const { return work_(); }

  private:
    explicit ScriptStep(Work work) : work_(std::move(work)) {}

    Work work_;
    std::string usage_;
};
