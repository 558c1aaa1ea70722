#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quintavo::platform {
class DisplayObject;
}

namespace quintavo {

// The one pool of row views of the achievements list: views built from one child of the
// configuration document and handed out last in, first out.
class ItemRendererViewFactory final {
public:
    // Builds a named child of the configuration document without adding it anywhere; null when
    // it cannot.
    using CreateFunction = std::function<std::shared_ptr<platform::DisplayObject>(const std::string& childName)>;

    ItemRendererViewFactory();  // refuses: static members only

    // Empties the pool, then keeps the builder and the child's name and builds `numInstances` views.
    static void initialize(CreateFunction createFunc, const std::string& type, size_t numInstances);
    // Removes every pooled view from its parent, disposes it, and forgets the builder and the name.
    static void destroy();
    // The last view put in, or a new one when the pool is empty (null when none can be built).
    static std::shared_ptr<platform::DisplayObject> fromPool();
    // Takes the view back, at x and y 0.
    static void toPool(const std::shared_ptr<platform::DisplayObject>& view);
    static size_t numPooled();

private:
    static std::shared_ptr<platform::DisplayObject> build();
};

}  // namespace quintavo
