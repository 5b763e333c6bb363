#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/base/Handle.h"

namespace engine {

std::string TypeNameOf(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : info.name();
    // Namespaces are not part of the name that scene data and messages use.
    auto template_start = name.find('<');
    auto last_scope = name.rfind("::", template_start);
    if (last_scope != std::string::npos)
        name = name.substr(last_scope + 2);
    return name;
}

}  // namespace engine
