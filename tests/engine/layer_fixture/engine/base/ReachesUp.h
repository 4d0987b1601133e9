// A base type that reaches up into the director: the layer check must refuse it.
#include "engine/core/Director.h"
