// An engine node that knows a game scene: the layer check must refuse it.
#include "engine/core/Node.h"
#include "scenes/field/FieldScene.h"
