#pragma once

#include "data/GameObject.h"

// A rare card: serialId "c01"..., name is the card title, images the card picture.
struct CapsuleResultData : GameObject {};
