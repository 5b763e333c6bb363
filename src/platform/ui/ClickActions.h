#pragma once
// The component methods that scene data may wire to a button's click, by the component's type
// name and the method's name. A class adds its own next to its fields, in its Describe:
//
//   engine::ClickActions::Add("BTNclickGamePause", &UIManager::BTNclickGamePause);
//   engine::ClickActions::Add("LevelBtn", &LevelSelection::LevelBtn);  // void LevelBtn(int)
//
// A method of a behaviour takes nothing or one bool, int, float or text; the scene gives that
// argument. One name may carry two actions, one without and one with an argument
// (`buyBtnClick()` and `buyBtnClick(int)`); a scene's wired call picks by whether it gives an
// argument.
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/engine/ComponentType.h"

namespace engine {

class ClickActions {
  public:
    using Argument = std::variant<std::monostate, bool, int, float, std::string>;
    struct Action {
        std::function<void(Component&, const Argument&)> call;
        std::size_t argument;  // index of the argument's type in Argument; 0 for none
    };

    template <class T>
    static void Add(const std::string& method, void (T::*function)()) {
        static_assert(std::is_base_of_v<Behaviour, T>, "click actions are methods of behaviours");
        Register(
            ComponentType::Of<T>().name, method,
            {[function](Component& target, const Argument&) { (As<T>(target).*function)(); }, 0});
    }
    template <class T, class A>
    static void Add(const std::string& method, void (T::*function)(A)) {
        static_assert(std::is_base_of_v<Behaviour, T>, "click actions are methods of behaviours");
        using V = std::decay_t<A>;
        static_assert(std::is_same_v<V, bool> || std::is_same_v<V, int> ||
                          std::is_same_v<V, float> || std::is_same_v<V, std::string>,
                      "a click action takes a bool, int, float or text");
        Register(ComponentType::Of<T>().name, method,
                 {[function](Component& target, const Argument& argument) {
                      (As<T>(target).*function)(std::get<V>(argument));
                  },
                  Argument(V{}).index()});
    }
    // The action of that name taking an argument or not; null when the type has none.
    static const Action* Find(const std::string& typeName, const std::string& method,
                              bool withArgument);

  private:
    static void Register(const std::string& typeName, const std::string& method, Action action);
    template <class T>
    static T& As(Component& target) {
        if (auto* typed = dynamic_cast<T*>(&target))
            return *typed;
        throw std::logic_error("click action target " + target.TypeName() + " is not a " +
                               ComponentType::Of<T>().name);
    }
};

}  // namespace engine
