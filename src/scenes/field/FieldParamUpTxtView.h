#pragma once

#include <string>

#include "engine/nodes/Label.h"

// A number of the parameter-up dialog that bounces into place and flashes through colours.
class FieldParamUpTxtView : public engine::Label {
  public:
    static FieldParamUpTxtView* createWithTTF(const std::string& text, const std::string& fontFile,
                                              float fontSize);

    // Drops 20 points, comes back up in 0.5 s and tints blue, green, white and red.
    void startAction();

  protected:
    FieldParamUpTxtView() = default;
};
