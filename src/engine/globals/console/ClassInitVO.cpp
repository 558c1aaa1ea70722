/*
 * Builds screen tree entries whose links run both ways, owning towards the children and weak
 * towards the parent.
 */
#include "engine/globals/console/ClassInitVO.hpp"

namespace quintavo {

std::shared_ptr<ClassInitVO> ClassInitVO::create(std::string className, std::string classID,
                                                 std::shared_ptr<ClassInitVO> parent,
                                                 std::vector<std::shared_ptr<ClassInitVO>> children) {
    std::shared_ptr<ClassInitVO> entry(
        new ClassInitVO(std::move(className), std::move(classID), std::move(parent), std::move(children)));
    // Linking waits until a shared_ptr owns the entry, since the weak parent link is made from it.
    // Null children are skipped but stay in the list.
    for (const auto& child : entry->_children) {
        if (child) child->_parent = entry;
    }
    return entry;
}

ClassInitVO::ClassInitVO(std::string className, std::string classID, std::shared_ptr<ClassInitVO> parent,
                         std::vector<std::shared_ptr<ClassInitVO>> children)
    : _className(std::move(className)), _classID(std::move(classID)), _parent(parent), _children(std::move(children)) {}

// Children are released, not destroyed in turn.
void ClassInitVO::destroy() {
    _className.clear();
    _classID.clear();
    _parent.reset();
    _children.clear();
}

}  // namespace quintavo
