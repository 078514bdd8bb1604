/*
 * Gives nodes shapes that Bullet can test, and hands their surfaces to the navigation build as
 * triangles. A shape is made on demand: changing a dimension only drops the old one, and the next
 * call of Placed asks the subclass for another at the node's world scale, then updates pose and
 * bounds. Enabling looks up the body and group above the node and enters the collider in the
 * index; disabling takes it out of the index and the Bullet world.
 */
#include "engine/physics/Collider.h"

#include <limits>

#include "engine/animation/Model.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/PlacedShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/ResourceField.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

constexpr float kSmallest = 0.002f;  // Metres; also how much the edges of a box are rounded.
constexpr float kScaleTolerance = 1e-3f;

float Largest(const Vec3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

void AppendMesh(const Mesh& mesh, const Mat4& pose, std::vector<Vec3>& corners) {
    for (const std::uint32_t index : mesh.indices) corners.emplace_back(pose * Vec4(mesh.positions[index], 1));
}

/// The triangles shown at and below `node`, moved by `pose`.
void AppendShownMeshes(const Node& node, const Mat4& pose, std::vector<Vec3>& corners) {
    for (const MeshRenderer* renderer : node.GetAll<MeshRenderer>()) {
        if (const Mesh* mesh = renderer->GetMesh()) AppendMesh(*mesh, pose, corners);
    }
    for (const Node* child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        AppendShownMeshes(*child, pose * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()),
                          corners);
    }
}

// Starts from the identity, leaving out the node's own pose: the corners stay in its own space,
// and scale and pose are applied when the shape is made and placed.
std::vector<Vec3> ShownTriangles(const Node& node) {
    std::vector<Vec3> corners;
    AppendShownMeshes(node, Mat4(1), corners);
    if (corners.empty()) throw Error(node.Path() + ": there is no mesh for the collider to take its shape from");
    return corners;
}

std::vector<Vec3> ModelTriangles(const Model& model, const std::string& meshName) {
    std::vector<Vec3> corners;
    if (!meshName.empty()) {
        const int mesh = model.FindMesh(meshName);
        if (mesh < 0) throw Error("model \"" + model.path + "\" has no mesh \"" + meshName + "\"");
        // A mesh picked by name is taken as stored, without the poses of the model's nodes.
        AppendMesh(model.meshes[mesh], Mat4(1), corners);
        return corners;
    }
    std::vector<Mat4> poses;
    for (const ModelNode& node : model.nodes) {
        // Needs parents listed before their children, since only the poses of earlier nodes are
        // there to read.
        const Mat4 parent = node.parent < 0 ? Mat4(1) : poses[node.parent];
        poses.push_back(parent * Compose(node.position, node.rotation, node.scale));
        if (node.mesh >= 0) AppendMesh(model.meshes[node.mesh], poses.back(), corners);
    }
    return corners;
}

// A base rather than a member, because bases are constructed in order and before members: the
// triangles must exist when the Bullet shape's constructor builds its tree from them.
struct TriangleStore {
    btTriangleMesh triangles;
};

/// Bullet's mesh shape only borrows its triangles.
class OwningMeshShape : private TriangleStore, public btBvhTriangleMeshShape {
public:
    OwningMeshShape(const std::vector<Vec3>& corners, const Vec3& scale)
        : btBvhTriangleMeshShape(Fill(triangles, corners, scale), true) {}

private:
    static btTriangleMesh* Fill(btTriangleMesh& mesh, const std::vector<Vec3>& corners, const Vec3& scale) {
        // Written as i + 2 so that an empty list does not wrap round; one or two leftover corners
        // are dropped.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            mesh.addTriangle(ToBullet(corners[i] * scale), ToBullet(corners[i + 1] * scale),
                             ToBullet(corners[i + 2] * scale));
        }
        return &mesh;
    }
};

}  // namespace

Collider::Collider() : m_placed(std::make_unique<PlacedShape>()) {}
Collider::~Collider() = default;

void Collider::Describe(ComponentType<Collider>& type) {
    type.Field("centre", &Collider::m_centre);
    type.Field("trigger", &Collider::m_trigger);
}

void Collider::OnEnable() {
    m_body = GetNode()->GetInParents<RigidBody>();
    // Must be known before Add, which files the collider by its group.
    m_group = GetNode()->GetInParents<ColliderGroup>();
    ColliderIndex::Instance().Add(*this);
}

void Collider::OnDisable() {
    ColliderIndex::Instance().Remove(*this);
    Dynamics::Instance().RemoveScenery(*m_placed);
}

// Leaving and entering again finds the new body and group and files the collider accordingly.
void Collider::OnParentChanged(Keep) {
    if (!IsRunning()) return;
    OnDisable();
    OnEnable();
}

void Collider::SetCentre(const Vec3& centre) {
    m_centre = centre;
    Reshape();
}

// Bullet keeps a bare pointer to the shape, so the object leaves its world before the shape is
// freed.
void Collider::Reshape() {
    Dynamics::Instance().RemoveScenery(*m_placed);
    m_placed->shape = nullptr;
}

PlacedShape& Collider::Placed() {
    PlacedShape& placed = *m_placed;
    const Node& node = *GetNode();
    if (placed.shape && placed.poseVersion == node.PoseVersion()) return placed;

    const Vec3 scale = node.WorldScale();
    // Compares with the scale of the last build, so rounding noise under 0.001 in a turning node
    // costs no rebuild, while slow growth adds up until it does.
    if (!placed.shape || Largest(scale - placed.scale) > kScaleTolerance) {
        Reshape();
        placed.scale = scale;
        placed.shape = MakeShape(scale);
        placed.object.setCollisionShape(placed.shape.get());
    }
    placed.poseVersion = node.PoseVersion();
    placed.movedSinceStep = true;
    // The scale is already in the shape, so Bullet gets only position and rotation.
    placed.object.setWorldTransform(ToBullet(node.ToWorldPoint(m_centre), node.Rotation()));
    btVector3 low, high;
    placed.shape->getAabb(placed.object.getWorldTransform(), low, high);
    placed.bounds = {FromBullet(low), FromBullet(high)};
    return placed;
}

Aabb Collider::Bounds() {
    return Placed().bounds;
}

bool Collider::IsScenery() const {
    return IsRunning() && !m_trigger && !m_group && !(m_body && m_body->IsFree());
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) {
    // Bits 0, 1 and 2 of a corner's number choose the high side in x, y and z.
    constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    const PlacedShape& placed = Placed();
    btVector3 low, high;
    placed.shape->getAabb(btTransform::getIdentity(), low, high);
    for (const auto& face : kFaces) {
        // Two triangles share the diagonal: face 0 4 6 2 gives 0 4 6 and 0 6 2, whose cross
        // product points to low x, out of the box.
        for (const int corner : {face[0], face[1], face[2], face[0], face[2], face[3]}) {
            const btVector3 local((corner & 1 ? high : low).x(), (corner & 2 ? high : low).y(),
                                  (corner & 4 ? high : low).z());
            corners.push_back(FromBullet(placed.object.getWorldTransform() * local));
        }
    }
}

void BoxCollider::Describe(ComponentType<BoxCollider>& type) {
    type.Inherit<Collider>();
    type.Field("size", &BoxCollider::m_size);
    type.Field("fit", &BoxCollider::m_fit);
}

void BoxCollider::OnCreate() {
    if (!m_fit) return;
    // Starts inside out, so the first corner sets both ends; ShownTriangles throws rather than
    // return nothing.
    Aabb box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : ShownTriangles(*GetNode())) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    SetCentre((box.min + box.max) / 2.0f);
    SetSize(box.max - box.min);
}

void BoxCollider::SetSize(const Vec3& size) {
    m_size = size;
    Reshape();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vec3& scale) {
    // Bullet wants half sizes: 1 m at scale 3 gives 1.5. The absolute value allows for mirrored
    // nodes, and the least half size of 0.004 stays above the margin of 0.002.
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(m_size * scale) / 2.0f, 2 * kSmallest)));
    box->setMargin(kSmallest);
    return box;
}

void SphereCollider::Describe(ComponentType<SphereCollider>& type) {
    type.Inherit<Collider>();
    type.Field("radius", &SphereCollider::m_radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vec3& scale) {
    // A Bullet sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 3,
    // 1) gives 1.5.
    return std::make_unique<btSphereShape>(std::max(m_radius * Largest(scale), kSmallest));
}

void CapsuleCollider::Describe(ComponentType<CapsuleCollider>& type) {
    type.Inherit<Collider>();
    type.Field("radius", &CapsuleCollider::m_radius);
    type.Field("height", &CapsuleCollider::m_height);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vec3& scale) {
    const float radius = std::max(m_radius * Largest({scale.x, 0, scale.z}), kSmallest);
    // Bullet's height leaves out the two round caps: radius 0.5 and height 2 give 1. A capsule
    // lower than its own width ends up practically a sphere.
    return std::make_unique<btCapsuleShape>(radius, std::max(m_height * std::abs(scale.y) - 2 * radius, kSmallest));
}

void MeshCollider::Describe(ComponentType<MeshCollider>& type) {
    type.Inherit<Collider>();
    type.Field("model", [](MeshCollider& self, const Value& json, const FieldContext&) {
        self.m_model = ReadResource<Model>(json, "model");
    });
    type.Field("mesh", &MeshCollider::m_mesh);
}

void MeshCollider::OnCreate() {
    m_corners = m_model ? ModelTriangles(*m_model, m_mesh) : ShownTriangles(*GetNode());
    Reshape();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vec3& scale) {
    // A model without triangles still gets a shape, a tiny ball.
    if (m_corners.empty()) return std::make_unique<btSphereShape>(kSmallest);
    return std::make_unique<OwningMeshShape>(m_corners, scale);
}

void MeshCollider::AppendTriangles(std::vector<Vec3>& corners) {
    const Mat4& world = GetNode()->WorldMatrix();
    // Marks where this collider's corners begin, so that earlier ones are not reversed. Turning a
    // b c d e f into f e d c b a flips each triangle and keeps the threes together.
    const std::size_t first = corners.size();
    for (const Vec3& corner : m_corners) corners.emplace_back(world * Vec4(corner + m_centre, 1));
    // Mirroring turns the triangles inside out.
    if (glm::determinant(world) < 0) std::reverse(corners.begin() + first, corners.end());
}

void ColliderGroup::Describe(ComponentType<ColliderGroup>& type) {
    type.Field("centre", &ColliderGroup::m_centre);
    type.Field("radius", &ColliderGroup::m_radius);
}

Vec4 ColliderGroup::Sphere() const {
    const Mat4& world = GetNode()->WorldMatrix();
    // The longest column of the matrix is the largest scale: radius 2 at scale (1, 2, 1) gives 4,
    // which still covers a stretched figure.
    const float scale =
        std::sqrt(std::max({glm::dot(world[0], world[0]), glm::dot(world[1], world[1]), glm::dot(world[2], world[2])}));
    return {Vec3(world * Vec4(m_centre, 1)), m_radius * scale};
}

}  // namespace engine
