#include "scene/scene_memory.h"

namespace quellarion::scene {

SceneMemory::~SceneMemory() {
    for (const auto& chunk : chunks_) {
        unpoison(chunk.get(), kChunkBytes);
    }
}

// A new block from the chunk being cut, or from a new chunk when it has too little left.
void* SceneMemory::cut(std::size_t blockBytes) {
    if (static_cast<std::size_t>(chunkEnd_ - uncut_) < blockBytes) {
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(kChunkBytes));
        uncut_ = chunks_.back().get();
        chunkEnd_ = uncut_ + kChunkBytes;
        poison(uncut_, kChunkBytes);
    }
    std::byte* block = uncut_;
    uncut_ += blockBytes;
    unpoison(block, blockBytes);
    return block;
}

void SceneMemory::makeRoomToGive(std::vector<void*>& free) { free.reserve(free.empty() ? 64 : 2 * free.size()); }

}  // namespace quellarion::scene
