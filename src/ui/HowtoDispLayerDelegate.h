#pragma once

#include <string>

// Hears the tap that dismisses a how-to page; the delegate hides the page itself.
class HowtoDispLayerDelegate {
  public:
    virtual ~HowtoDispLayerDelegate() = default;
    virtual void HowtoDispLayerOnTupped(const std::string& howtoId) { (void)howtoId; }
};
