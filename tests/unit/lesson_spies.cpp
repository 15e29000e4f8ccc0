/*
 * Defines the global app and gives each requested picture its place in the list, from 1, as
 * texture.
 */
#include "unit/lesson_spies.h"

#include "render/textures.h"
#include "state/app_state.h"

AppState app{};
std::vector<std::string> picturesLoaded;

void ReplaceTexture(TextureName& texture, std::string_view fileName) {
    picturesLoaded.emplace_back(fileName);
    texture = static_cast<TextureName>(picturesLoaded.size());
}
