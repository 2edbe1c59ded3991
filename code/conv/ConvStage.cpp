/*
 * Empties the shared puppet cache; conversations keep the puppets they already hold.
 */
#include "code/conv/Portraits.h"
#include "code/data/Stage.h"

namespace nl::stage {

void dropPortraits() {
    Portraits::modelCache.clear();
}

} // namespace nl::stage
