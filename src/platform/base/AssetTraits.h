#pragma once
#include <memory>
#include <string>

namespace engine {

// How an asset type is found by name for scene fields: specialise with
//   static constexpr const char* kind = "sprite";
//   static std::shared_ptr<const A> Find(const Assets& assets, const std::string& name);
// which returns null when there is none.
class Assets;
template <class A>
struct AssetTraits;

// Names of an enum's values for scene data: specialise with
//   static constexpr std::pair<const char*, E> values[] = {{"Top", E::Top}, ...};
template <class E>
struct EnumNames;

}  // namespace engine
