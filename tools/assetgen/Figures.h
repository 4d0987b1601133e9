#pragma once

#include <string>

#include "Canvas.h"

// The two heroes, drawn wherever they appear: on their own pictures, on the title, on the cards.
class Figures {
  public:
    // ざっぼ: a round-bellied man in his fifties with a bald crown, a moustache, a white vest and a
    // pink haramaki, in geta. Standing on `ground`, `size` units tall.
    // pose: front, back; mood: default, happy, talk, excited, shock, ng, aseri, yareyare, think,
    // dizzy; arms: down, up, wave, flex, point, tsukkomi.
    static void zabbo(Canvas& c, float cx, float ground, float size, const std::string& pose,
                      const std::string& mood, const std::string& arms);
    // zi: a cheerful white dog with brown ears and a blue collar. mood: normal, blink, smile.
    static void zi(Canvas& c, float cx, float ground, float size, const std::string& mood);
};
