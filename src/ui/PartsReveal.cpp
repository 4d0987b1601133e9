/*
 * Builds the reveal as one flat sequence of alternating pauses and calls, which does nothing until
 * it is run.
 */
#include "ui/PartsReveal.h"

#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

engine::Sequence* PartsReveal::create(int count, float interval, std::function<void(int)> appear,
                                      std::function<void()> finished) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < count; ++i) {
        steps.push_back(engine::DelayTime::create(interval));
        // `i` is captured by value, so each call keeps its own number after the loop has moved on.
        steps.push_back(engine::CallFunc::create([appear, i] { appear(i); }));
    }
    steps.push_back(engine::CallFunc::create(std::move(finished)));
    return engine::Sequence::create(steps);
}
