#include "engine/Object.h"

#include <cassert>
#include <vector>

namespace velmora {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// One table for the process; slots are reused through a free list so that
// creating and destroying objects in a steady game does not grow it.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: the null handle
    std::vector<uint32_t> freeList;
    size_t live = 0;

    ObjectId Alloc(Object* o) {
        uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back(Slot{});
        }
        slots[index].object = o;
        ++live;
        return ObjectId{index, slots[index].generation};
    }

    void Free(ObjectId id) {
        assert(id.index < slots.size() && slots[id.index].generation == id.generation);
        slots[id.index].object = nullptr;
        ++slots[id.index].generation;  // every old handle now reads null
        freeList.push_back(id.index);
        --live;
    }
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Object::Object() : id_(Table().Alloc(this)) {}
Object::Object(const Object&) : id_(Table().Alloc(this)) {}
Object::~Object() { Table().Free(id_); }

Object* Object::Resolve(ObjectId id) {
    auto& t = Table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t Object::LiveCount() { return Table().live; }

}  // namespace velmora
