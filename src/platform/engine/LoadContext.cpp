/*
 * Builds error messages that say where in a file something went wrong, keeps the file's ids and
 * runs its postponed fix-ups. Readers update the object path, component and field path as they go;
 * Defer stores a copy of all three, and RunDeferred puts it back before each fix-up, so a late
 * Fail still names the original place.
 */
#include "platform/engine/LoadContext.h"

#include "platform/base/LoadError.h"

namespace engine {

std::string LoadContext::Describe(const std::string& message) const {
    std::string text = file_ + ": ";
    if (!objectPath_.empty())
        text += objectPath_ + ": ";
    if (!component_.empty() || !fieldPath_.empty()) {
        text += component_;
        for (std::size_t i = 0; i < fieldPath_.size(); ++i) {
            const std::string& segment = fieldPath_[i];
            // An index segment joins without a dot: component "Image" with the fields "items",
            // "[2]", "x" gives "Image.items[2].x: ".
            bool index = !segment.empty() && segment.front() == '[';
            if (!index && (i > 0 || !component_.empty()))
                text += ".";
            text += segment;
        }
        text += ": ";
    }
    return text + message;
}

void LoadContext::Fail(const std::string& message) const {
    throw LoadError(Describe(message));
}

void LoadContext::DefineId(const std::string& id, GameObject* object) {
    if (!ids_.emplace(id, object).second)
        Fail("duplicate id \"" + id + "\"");
}

GameObject* LoadContext::ResolveId(const std::string& id) const {
    auto it = ids_.find(id);
    if (it == ids_.end())
        Fail("unknown id \"" + id + "\"");
    return it->second;
}

void LoadContext::Defer(std::function<void(LoadContext&)> fixup) {
    deferred_.push_back({std::move(fixup), objectPath_, component_, fieldPath_, openLists_});
}

void LoadContext::BeginList(const void* list) {
    std::shared_ptr<bool>& current = lists_[list];
    // Fix-ups from an earlier reading share this flag, so clearing it makes RunDeferred skip them.
    if (current)
        *current = false;
    current = std::make_shared<bool>(true);
    openLists_.push_back(current);
}

void LoadContext::EndList() {
    openLists_.pop_back();
}

void LoadContext::RunDeferred() {
    // A fix-up that calls Defer appends to the emptied member, not to the vector being iterated.
    auto deferred = std::move(deferred_);
    deferred_.clear();
    for (auto& item : deferred) {
        bool replaced = false;
        for (const auto& list : item.lists)
            replaced = replaced || !*list;
        if (replaced)
            continue;
        objectPath_ = item.objectPath;
        component_ = item.component;
        fieldPath_ = item.fieldPath;
        item.fixup(*this);
    }
    objectPath_.clear();
    component_.clear();
    fieldPath_.clear();
    lists_.clear();
}

}  // namespace engine
