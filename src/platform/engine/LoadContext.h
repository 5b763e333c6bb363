#pragma once
// What the scene loader knows while it reads one file: where it is (file, object path, component,
// field) for error messages, the file's ids, and the reference fix-ups that run once every object
// of the file exists.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Assets;
class GameObject;
using Json = nlohmann::ordered_json;

class LoadContext {
  public:
    LoadContext(std::string file, const Assets& assets) : file_(std::move(file)), assets_(assets) {}

    const std::string& File() const { return file_; }
    // Where the file's asset names are looked up.
    const Assets& assets() const { return assets_; }

    // Where the reader is, for messages: object path, component type, field path.
    void SetObjectPath(std::string path) { objectPath_ = std::move(path); }
    const std::string& ObjectPath() const { return objectPath_; }
    void SetComponent(std::string type) { component_ = std::move(type); }
    void PushField(std::string segment) { fieldPath_.push_back(std::move(segment)); }
    void PopField() { fieldPath_.pop_back(); }

    // "file: object path: Component.field: message"
    std::string Describe(const std::string& message) const;
    [[noreturn]] void Fail(const std::string& message) const;

    void DefineId(const std::string& id, GameObject* object);
    // The object with this id in the file; fails naming the id when there is none.
    GameObject* ResolveId(const std::string& id) const;

    // Runs `fixup` after every object of the file has been built; failures keep today's location.
    // A fix-up made inside a list (see ListScope) is dropped when the same list is read again
    // before then, as a field set twice in one file is: it would write to a replaced element.
    void Defer(std::function<void(LoadContext&)> fixup);
    void RunDeferred();

    void BeginList(const void* list);
    void EndList();

  private:
    struct Deferred {
        std::function<void(LoadContext&)> fixup;
        std::string objectPath, component;
        std::vector<std::string> fieldPath;
        // The lists whose elements the fix-up writes into: it runs only while all still hold.
        std::vector<std::shared_ptr<const bool>> lists;
    };
    std::string file_;
    const Assets& assets_;
    std::string objectPath_, component_;
    std::vector<std::string> fieldPath_;
    std::map<std::string, GameObject*> ids_;
    std::vector<Deferred> deferred_;
    // Per list read in this file, whether its current elements are still the ones read.
    std::map<const void*, std::shared_ptr<bool>> lists_;
    std::vector<std::shared_ptr<const bool>> openLists_;
};

// Marks the reading of one list's elements for the lifetime of the scope.
class ListScope {
  public:
    ListScope(LoadContext& context, const void* list) : context_(context) {
        context_.BeginList(list);
    }
    ~ListScope() { context_.EndList(); }
    ListScope(const ListScope&) = delete;
    ListScope& operator=(const ListScope&) = delete;

  private:
    LoadContext& context_;
};

// Pushes a field segment for the lifetime of the scope.
class FieldScope {
  public:
    FieldScope(LoadContext& context, std::string segment) : context_(context) {
        context_.PushField(std::move(segment));
    }
    ~FieldScope() { context_.PopField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

  private:
    LoadContext& context_;
};

}  // namespace engine
