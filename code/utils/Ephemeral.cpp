/*
 * Works on a reversed copy of the children, so that one can be removed from the layer in mid-loop
 * without upsetting the iteration.
 */
#include "code/utils/Ephemeral.h"

namespace nl {

void Ephemeral::updateAll(Container& layer) {
    const Children topFirst(layer.children().rbegin(), layer.children().rend());
    for (const auto& child : topFirst) {
        if (auto* ephemeral = dynamic_cast<Ephemeral*>(child.get())) {
            ephemeral->update();
            if (ephemeral->discard) {
                layer.remove(*ephemeral);
            }
        }
    }
}

} // namespace nl
