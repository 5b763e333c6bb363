/*
 * Keeps named colours and textures in a shared Data block and loads material assets from JSON.
 * Scene data enters through the FieldCodec, which calls Find; Find returns a handle to the block
 * kept in Assets, or parses the file and keeps the new block. Later edits through any handle
 * therefore also show in materials found afterwards.
 */
#include "platform/render/Material.h"

#include <filesystem>
#include <stdexcept>

#include "platform/engine/Fields.h"
#include "platform/res/Assets.h"

namespace engine {

Material::Material(std::string name) : data_(std::make_shared<Data>()) {
    data_->name = std::move(name);
}

// Tells a colour set to clear black from one never set, which GetColor returns alike.
bool Material::HasColor(const std::string& property) const {
    return data_->colors.contains(property);
}

Color Material::GetColor(const std::string& property) const {
    auto found = data_->colors.find(property);
    return found == data_->colors.end() ? Color{0, 0, 0, 0} : found->second;
}

void Material::SetColor(const std::string& property, Color color) {
    data_->colors[property] = color;
}

std::shared_ptr<const Texture> Material::GetTexture(const std::string& property) const {
    auto found = data_->textures.find(property);
    return found == data_->textures.end() ? nullptr : found->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<const Texture> texture) {
    data_->textures[property] = std::move(texture);
}

std::optional<Material> Material::Find(const Assets& assets, const std::string& name) {
    if (!IsPlainName(name))
        return std::nullopt;
    const std::string path = assets.PathOf("materials/" + name + ".json");
    // A reference to the slot itself, held while the document and its textures load, so that the
    // assignment at the end fills it. The slot has lost its type: the cast below holds only while
    // nothing but Data is stored under a material's path.
    std::shared_ptr<void>& kept = assets.Kept(path);
    if (kept) {
        Material known;
        known.data_ = std::static_pointer_cast<Data>(kept);
        return known;
    }
    // A missing file leaves the slot empty, so the next Find for that name looks on disk again.
    if (!std::filesystem::is_regular_file(path))
        return std::nullopt;
    const Json& document = assets.Document(path);
    LoadContext context(path, assets);
    if (!document.is_object())
        context.Fail(R"(expected {"colors": {...}, "textures": {...}})");
    Material material(name);
    for (auto it = document.begin(); it != document.end(); ++it) {
        FieldScope scope(context, it.key());
        if (it.key() != "colors" && it.key() != "textures")
            context.Fail("unknown key");
        if (!it->is_object())
            context.Fail("expected an object of properties");
        for (auto property = it->begin(); property != it->end(); ++property) {
            FieldScope propertyScope(context, property.key());
            if (it.key() == "colors") {
                // Indexing creates the entry first and Read then fills it in place. If Read
                // throws, the half-built material is dropped with it.
                FieldCodec<Color>::Read(*property, material.data_->colors[property.key()], context);
            } else {
                FieldCodec<std::shared_ptr<const Texture>>::Read(
                    *property, material.data_->textures[property.key()], context);
            }
        }
    }
    // Filled only after the whole document has been read: a load that throws leaves nothing behind
    // for a later Find to return.
    kept = material.data_;
    return material;
}

void FieldCodec<Material, void>::Read(const Json& value, Material& out, LoadContext& context) {
    if (!value.is_string())
        context.Fail("expected a material name, got " + JsonPreview(value));
    auto material = Material::Find(context.assets(), value.get<std::string>());
    if (!material)
        context.Fail("unknown material asset " + JsonPreview(value));
    // Shares the asset's block instead of copying its properties, so fields naming one asset
    // compare equal.
    out = *material;
}

}  // namespace engine
