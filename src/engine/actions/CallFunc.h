#pragma once

#include <functional>
#include <utility>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls a function (once per run of the action).
class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> function) {
        return autoreleased(new CallFunc(std::move(function)));
    }
    void update(float) override {
        if (function_) function_();
    }

  private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

    std::function<void()> function_;
};

}  // namespace engine
