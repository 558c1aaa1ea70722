#pragma once

#include <memory>
#include <string>
#include <vector>

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// One entry of a screen tree: the screen's class name (empty when none is given), its text id,
// its parent entry and its children. The developer console's screen list holds one entry per
// screen id, without class and children.
class ClassInitVO final : public IDestroyable, public std::enable_shared_from_this<ClassInitVO> {
public:
    // The name of the field that the screen list shows.
    static constexpr const char* CLASS_ID = "classID";

    // Each given child's parent becomes the new entry.
    static std::shared_ptr<ClassInitVO> create(std::string className, std::string classID,
                                               std::shared_ptr<ClassInitVO> parent = nullptr,
                                               std::vector<std::shared_ptr<ClassInitVO>> children = {});

    const std::string& className() const { return _className; }
    const std::string& classID() const { return _classID; }
    std::shared_ptr<ClassInitVO> parent() const { return _parent.lock(); }
    void setParent(const std::shared_ptr<ClassInitVO>& parent) { _parent = parent; }
    const std::vector<std::shared_ptr<ClassInitVO>>& children() const { return _children; }

    // Drops the class, the id, the parent and the children.
    void destroy() override;

private:
    ClassInitVO(std::string className, std::string classID, std::shared_ptr<ClassInitVO> parent,
                std::vector<std::shared_ptr<ClassInitVO>> children);

    std::string _className;
    std::string _classID;
    std::weak_ptr<ClassInitVO> _parent;  // the parent owns its children, not the reverse
    std::vector<std::shared_ptr<ClassInitVO>> _children;
};

}  // namespace quintavo
