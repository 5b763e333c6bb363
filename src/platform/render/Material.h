#pragma once
// A material: named colour and texture properties ("_Color", "_MainTex", "_EmissionColor" ...).
// Copies share one set of properties, as every renderer and script naming the same material
// asset sees one material: setting a colour through any copy changes it for all. By name from
// scene data it is assets/materials/<name>.json, loaded once per run (kept by the run's Assets):
//   {"colors": {"_Color": "#FFFFFF"}, "textures": {"_MainTex": "BusPaint"}}
// (textures by name from assets/textures). A default-constructed material is a fresh one.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Math.h"
#include "platform/engine/LoadContext.h"
#include "platform/res/Texture.h"

namespace engine {

class Material {
  public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr const char* kEmissionColor = "_EmissionColor";

    explicit Material(std::string name = "");
    // The material asset of this name; nothing when there is none. Throws LoadError for a bad
    // file.
    static std::optional<Material> Find(const Assets& assets, const std::string& name);

    const std::string& name() const { return data_->name; }
    bool HasColor(const std::string& property) const;
    // Every colour that was set, by property name.
    const std::map<std::string, Color>& colors() const { return data_->colors; }
    // Clear black (all zero) for a colour that was never set.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color color);
    Color color() const { return GetColor(kColor); }
    void SetColor(Color color) { SetColor(kColor, color); }
    // Null for a texture that was never set.
    std::shared_ptr<const Texture> GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<const Texture> texture) {
        SetTexture(kMainTexture, std::move(texture));
    }

    // The same material (not merely equal properties).
    bool operator==(const Material& other) const { return data_ == other.data_; }

  private:
    struct Data {
        std::string name;
        std::map<std::string, Color> colors;
        std::map<std::string, std::shared_ptr<const Texture>> textures;
    };
    std::shared_ptr<Data> data_;
};

template <class V, class Enable>
struct FieldCodec;

// Scene data: the material's name.
template <>
struct FieldCodec<Material, void> {
    static void Read(const Json& value, Material& out, LoadContext& context);
};

}  // namespace engine
