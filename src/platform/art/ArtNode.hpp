#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/art/ArtFilter.hpp"
#include "platform/geom/Matrix.hpp"

namespace quintavo::platform {

class ArtContainer;
struct ArtModule;

enum class ArtNodeKind { Shape, TextField, Container, Clip };

// Multipliers and offsets (0..255) applied to every drawn pixel's straight colour and alpha.
struct ArtColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    bool isIdentity() const { return *this == ArtColorTransform{}; }
    bool operator==(const ArtColorTransform&) const = default;
};

// A node of the native display list: its instance name, its transform in its parent, alpha,
// visibility, pointer-input flag, filters and colour transform. Nodes are held by shared_ptr; a
// parent owns its children and a child knows its parent without owning it.
class ArtNode : public std::enable_shared_from_this<ArtNode> {
public:
    virtual ~ArtNode() = default;
    ArtNode(const ArtNode&) = delete;
    ArtNode& operator=(const ArtNode&) = delete;

    ArtNodeKind kind() const { return _kind; }
    bool isContainer() const { return _kind == ArtNodeKind::Container || _kind == ArtNodeKind::Clip; }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    // The container that shows this node now; null for a root or a clip's child absent from the
    // current frame.
    ArtContainer* parent() const { return _parent; }

    const Matrix& matrix() const { return _matrix; }
    virtual void setMatrix(const Matrix& matrix) { _matrix = matrix; }
    double x() const { return _matrix.tx; }
    double y() const { return _matrix.ty; }
    void setX(double x);
    void setY(double y);
    // Lengths of the transformed axes; scaleY is negative for a mirrored transform.
    double scaleX() const;
    double scaleY() const;
    void setScaleX(double scale);
    void setScaleY(double scale);
    // Degrees, clockwise with y down; setting it turns the transform about the registration point.
    double rotation() const;
    void setRotation(double degrees);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = alpha; }
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }

    const std::vector<ArtFilter>& filters() const { return _filters; }
    void setFilters(std::vector<ArtFilter> filters) { _filters = std::move(filters); }
    const ArtColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ArtColorTransform& transform) { _colorTransform = transform; }

    // The transform from this node's space to the stage (the top of its tree).
    Matrix concatenatedMatrix() const;
    // The transform from this node's space to target's space; null target means this node's own.
    Matrix transformTo(const ArtNode* target) const;

    // The box of what the node and its visible descendants draw, in target's space (null: the
    // node's own), without filters: the node's geometry. Empty drawings give 0, 0, 0, 0.
    Rectangle getBounds(const ArtNode* targetSpace) const;
    // The same grown by the reach of the filters of the node and its descendants: every pixel the
    // node can touch when drawn.
    Rectangle getDrawnBounds(const ArtNode* targetSpace) const;
    // Bounds through any transform (the node's own matrix is not part of it).
    Rectangle boundsThrough(const Matrix& matrix, bool withFilters) const;

    // Size in the parent's space (the node's own transform applied, filters left out).
    double width() const;
    double height() const;
    // Scales the node so that its size in the parent's space becomes the value; a node of no width
    // (or height) is left as it is.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    virtual int numChildren() const { return 0; }
    virtual std::shared_ptr<ArtNode> getChildAt(int index) const;

    // The art document the node was read from (null for nodes made by code).
    const std::shared_ptr<const ArtModule>& module() const { return _module; }

protected:
    ArtNode(ArtNodeKind kind, std::shared_ptr<const ArtModule> module);

    // Bounds of the node's own content through the matrix, before its own filters.
    virtual std::optional<Rectangle> contentBounds(const Matrix& matrix, bool withFilters) const = 0;
    std::optional<Rectangle> boundsOrNone(const Matrix& matrix, bool withFilters) const;

private:
    friend class ArtContainer;
    friend class ArtClip;

    ArtNodeKind _kind;
    std::shared_ptr<const ArtModule> _module;
    std::string _name;
    ArtContainer* _parent = nullptr;
    Matrix _matrix;
    double _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    std::vector<ArtFilter> _filters;
    ArtColorTransform _colorTransform;
};

}  // namespace quintavo::platform
