/*
 * Fills the name table from four painter groups during construction, then looks painters up by
 * name. A name registered twice keeps the painter added last.
 */
#include "PainterRegistry.h"

#include <stdexcept>

#include "CharacterPainters.h"
#include "ItemPainters.h"
#include "ScenePainters.h"
#include "UiPainters.h"

PainterRegistry::PainterRegistry() {
    UiPainters::registerAll(*this);
    ItemPainters::registerAll(*this);
    CharacterPainters::registerAll(*this);
    ScenePainters::registerAll(*this);
}

const PainterRegistry::Painter& PainterRegistry::find(const std::string& name) const {
    auto found = painters.find(name);
    if (found == painters.end()) throw std::runtime_error("no painter called " + name);
    return found->second;
}
