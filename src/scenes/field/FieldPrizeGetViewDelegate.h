#pragma once

// Told when the player taps a prize announcement away.
class FieldPrizeGetViewDelegate {
  public:
    virtual ~FieldPrizeGetViewDelegate() = default;
    virtual void FieldPrizeGetViewOnTupView(int tag) { (void)tag; }
};
