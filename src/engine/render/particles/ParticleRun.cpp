/*
 * Works out an effect's particles afresh for any moment. `AddQuads` gives each layer a seed,
 * `ForEachBirth` lists the births that may still be alive, and `MakeParticle` replays one
 * particle's dice to place, turn and colour it. A particle looks the same from frame to frame only
 * because its dice are rolled in the same order each time, so adding or moving a roll changes all
 * the rolls after it. The past poses are the one thing that drawing stores, for layers that stay
 * behind in the world.
 */
#include "engine/render/particles/ParticleRun.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtx/rotate_vector.hpp>

namespace engine {
namespace {

using Facing = ParticleLayer::Facing;

constexpr glm::vec3 kWorldUp{0, 1, 0};
/// A particle is drawn nearer the eye by this share of its size, so that it does not cut into the ground.
constexpr float kLift = 0.4f;
/// One that lies on a surface is drawn this share of the way nearer.
constexpr float kSurfaceLift = 0.01f;

// Turns neighbouring seeds such as 7 and 8 into unrelated numbers. Each step can be undone, so two
// different inputs never give the same output; 0 stays 0.
std::uint32_t Scramble(std::uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7feb352du;
    value = (value ^ (value >> 15)) * 0x846ca68bu;
    return value ^ (value >> 16);
}

/// The random numbers of one particle, apart from the game's own stream.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_state(Scramble(seed)) {}

    /// From 0 up to but not including 1.
    float Unit() { return static_cast<float>(Scramble(m_state += 0x9e3779b9u) >> 8) / (1 << 24); }
    float Roll(Spread spread) { return glm::mix(spread.low, spread.high, Unit()); }
    // `Unit` keeps 24 bits, which a float holds exactly, so it cannot round up to 1 and the index
    // stays below `count`: 0.99 of 4 picks 3. The count must be above 0 for the result to be a
    // valid index.
    int Pick(std::size_t count) { return static_cast<int>(Unit() * static_cast<float>(count)); }
    glm::vec2 OnCircle() {
        const float turn = Unit() * glm::two_pi<float>();
        return {std::cos(turn), std::sin(turn)};
    }

private:
    std::uint32_t m_state;
};

// All in world space. The heading still carries the scale of the pose, so it is not of unit
// length.
struct Motion {
    glm::vec3 position;
    glm::vec3 velocity;
    glm::vec3 heading;
};

// Guards the division: a vector of almost no length has no direction to keep.
glm::vec3 UnitOr(glm::vec3 vector, glm::vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : fallback;
}

glm::vec3 RollHeading(const ParticleLayer& layer, Dice& dice) {
    const glm::vec3 axis = UnitOr(layer.direction, kWorldUp);
    const glm::vec3 side = UnitOr(glm::cross(axis, kWorldUp), {1, 0, 0});
    // Rolls the cosine, not the angle, which spreads headings evenly over the cap instead of
    // crowding them round the axis. A cone of 0 to 60 rolls between 1 and 0.5, so half of the
    // particles lie more than about 41 degrees out.
    const float along = dice.Roll({std::cos(glm::radians(layer.cone.low)), std::cos(glm::radians(layer.cone.high))});
    const glm::vec2 across = dice.OnCircle() * std::sqrt(std::max(1 - along * along, 0.0f));
    return axis * along + side * across.x + glm::cross(axis, side) * across.y;
}

// Finds the state at `age` directly instead of stepping towards it. Every roll is made whatever
// the layer's settings are, so this always takes the same number from the dice.
Motion Move(const ParticleLayer& layer, Dice& dice, float age, const glm::mat4& pose, float scale) {
    const glm::vec3 heading = RollHeading(layer, dice);
    const glm::vec3 inBox{dice.Unit() - 0.5f, dice.Unit() - 0.5f, dice.Unit() - 0.5f};
    const glm::vec2 around = dice.OnCircle();
    const glm::vec2 onDisc = around * dice.Roll(layer.disc);
    const float radius = dice.Roll(layer.radius);
    const float speed = dice.Roll(layer.speed);

    // The closed form of a flight with drag: `coast` is the way covered for each unit of starting speed.
    const float slowed = std::exp(-layer.drag * age);
    // With drag 2 at age 1, `coast` is about 0.43 and `fall` about 0.28, against 1 and 0.5 without
    // drag. The branches for no drag also avoid dividing by 0.
    const float coast = layer.drag > 0 ? (1 - slowed) / layer.drag : age;
    const float fall = layer.drag > 0 ? (age - coast) / layer.drag : age * age / 2;

    glm::vec3 position = layer.box * inBox + glm::vec3(onDisc.x, 0, onDisc.y) + heading * (radius + speed * coast);
    glm::vec3 velocity = heading * (speed * slowed);
    if (const float orbit = glm::radians(dice.Roll(layer.orbit)); orbit != 0) {
        position = glm::rotateY(position, orbit * age);
        // The turning adds its own sideways speed, which is taken from the position already turned
        // on the line before.
        velocity = glm::rotateY(velocity, orbit * age) + glm::cross(kWorldUp * orbit, position);
    }

    // Applied after the pose, so that it points down the world even when the emitter is tilted.
    // The pose therefore does not scale it, and `scale` has to.
    const glm::vec3 gravity = kWorldUp * (-layer.gravity * scale);
    Motion motion{glm::vec3(pose * glm::vec4(layer.offset + position, 1)) + gravity * fall,
                  glm::mat3(pose) * velocity + gravity * coast, glm::mat3(pose) * heading};
    // The level is the height of the pose passed in, which for a `world` layer is the one at
    // birth.
    if (layer.floor) motion.position.y = std::max(motion.position.y, pose[3].y);
    return motion;
}

/// The picture's right and up in the world.
std::pair<glm::vec3, glm::vec3> Axes(Facing facing, const Motion& motion, const glm::mat4& pose, const View& view) {
    switch (facing) {
        case Facing::Motion: {
            // A particle at rest has no way of moving, so its heading stands in, and then the
            // view's right.
            const glm::vec3 along = UnitOr(motion.velocity, UnitOr(motion.heading, view.right));
            return {along, UnitOr(glm::cross(along, view.TowardsEye(motion.position)), view.up)};
        }
        case Facing::Upright:
            return {UnitOr(glm::cross(view.TowardsEye(motion.position), kWorldUp), view.right), kWorldUp};
        case Facing::Ground:
            return {{1, 0, 0}, {0, 0, 1}};
        case Facing::Forward:
            return {UnitOr(pose[0], view.right), UnitOr(pose[1], view.up)};
        case Facing::Camera:
            break;
    }
    return {view.right, view.up};
}

Quad MakeParticle(const ParticleLayer& layer, Dice& dice, float age, float share, const glm::mat4& pose, glm::vec4 tint,
                  const View& view) {
    // Taken from the x axis alone, so it stands for the whole pose only if that is scaled evenly.
    const float scale = glm::length(glm::vec3(pose[0]));
    const Motion motion = Move(layer, dice, age, pose, scale);

    auto [right, up] = Axes(layer.facing, motion, pose, view);
    // The other two facings are fixed by the motion or by the world's up, so no angle or spin is
    // rolled for them.
    if (layer.facing != Facing::Motion && layer.facing != Facing::Upright) {
        const float startAngle = dice.Roll(layer.angle);
        const float turn = glm::radians(startAngle + dice.Roll(layer.spin) * age);
        const glm::vec3 turnedRight = right * std::cos(turn) + up * std::sin(turn);
        up = up * std::cos(turn) - right * std::sin(turn);
        right = turnedRight;
    }
    const float height = dice.Roll(layer.size) * layer.grow.At(share) * scale;
    // From here on `right` and `up` are half the picture's sides. Height 2, aspect 0.5, speed 10
    // and stretch 0.1 give a width of 1 + 1, so `right` has length 1.
    right *= (height * layer.aspect + glm::length(motion.velocity) * layer.stretch) / 2;
    up *= height / 2;

    // An untinted layer still takes the tint's alpha, so it fades together with the rest.
    glm::vec4 color = layer.color.At(share) * (layer.tinted ? tint : glm::vec4(1, 1, 1, tint.a));
    if (!layer.palette.empty()) color *= layer.palette[dice.Pick(layer.palette.size())];
    color.a *= layer.alpha.At(share);

    const int frames = layer.sheet * layer.sheet;
    // `AddQuads` drops particles whose share has reached 1, so the frame stays below `frames`.
    // With a sheet of 4, share 0.5 gives frame 8, which is column 0 of row 2.
    const int frame = layer.animate ? static_cast<int>(share * static_cast<float>(frames)) : dice.Pick(frames);
    const glm::vec2 frameSize(1.0f / static_cast<float>(layer.sheet));

    // Shifts the centre so that the pivot lands on the particle: a pivot of (0, -1) moves the
    // picture up by half its height and stands it on its lower edge.
    Quad quad = MakeQuad(layer.sprite.get(), motion.position - right * layer.pivot.x - up * layer.pivot.y, right, up,
                         BlendColor(color, layer.additive.At(share)),
                         glm::vec2(frame % layer.sheet, frame / layer.sheet) * frameSize, frameSize);
    const bool liesOnSurface = layer.facing == Facing::Ground || layer.facing == Facing::Forward;
    const float lift = liesOnSurface ? kSurfaceLift : height * kLift / glm::distance(motion.position, view.eye);
    // The lift is a share of the way to the eye: a height of 1 at distance 8 gives 0.05. The cap
    // keeps a particle close to the eye from being slid onto or past it.
    quad.SlideToEye(view, std::min(0.5f, lift));
    return quad;
}

}  // namespace

float ParticleRun::EndTime(std::span<const ParticleLayer> layers) const {
    float end = 0;
    for (const ParticleLayer& layer : layers) {
        const bool endless = m_repeat > 0 || layer.loop || (layer.rate > 0 && layer.duration <= 0);
        // A layer with delay 1, a rate that lasts 2 and lives up to 3 ends at 6; stopped at 2, it
        // ends at 5. An endless layer stays infinite until a stop time bounds it.
        const float lastBirth = endless ? kNever : layer.delay + (layer.rate > 0 ? layer.duration : 0);
        end = std::max(end, std::min(lastBirth, m_stopTime) + layer.life.high);
    }
    return end;
}

template <class Visit>
void ParticleRun::ForEachBirth(const ParticleLayer& layer, std::uint32_t seed, float time, Visit visit) const {
    // Both are counted from the end of the delay. Births before `earliest` are over even with the
    // longest life, and none come after `latest`.
    const float latest = std::min(time, m_stopTime) - layer.delay;
    const float earliest = time - layer.delay - layer.life.high;
    if (latest < 0) return;

    // Only a layer that ends by itself takes part in the repeats.
    const bool repeats = m_repeat > 0 && !layer.loop && (layer.rate <= 0 || layer.duration > 0);
    // A round matters until its last birth may have died. With repeat 2, duration 1, life up to 3
    // and no delay, time 10 gives rounds 3 to 5.
    const int firstRound = repeats ? std::max(static_cast<int>((earliest - layer.duration) / m_repeat), 0) : 0;
    const int lastRound = repeats ? static_cast<int>(latest / m_repeat) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        const std::uint32_t roundSeed = Scramble(seed + round);
        const float start = static_cast<float>(round) * m_repeat;
        for (int i = 0; i < layer.count; ++i) visit(roundSeed + i, layer.delay + start);
        if (layer.rate <= 0) continue;

        const float until = std::min(latest - start, layer.duration > 0 ? layer.duration : kNever);
        // Rounds down, so it may include a birth that is just over; the caller drops it by its own
        // life. With rate 10 and `earliest` 1.25 it starts at 12, born at 1.2.
        const int first = std::max(static_cast<int>((earliest - start) * layer.rate), 0);
        for (int i = first; i <= static_cast<int>(until * layer.rate); ++i) {
            // Numbered on from the `count` particles, so that the two kinds do not share seeds
            // within a round.
            visit(roundSeed + layer.count + i, layer.delay + start + static_cast<float>(i) / layer.rate);
        }
    }
}

void ParticleRun::AddQuads(std::span<const ParticleLayer> layers, float time, const glm::mat4& pose, glm::vec4 tint,
                           const View& view, std::vector<Quad>& quads) {
    float longestLeftBehind = 0;
    for (const ParticleLayer& layer : layers) {
        if (layer.world) longestLeftBehind = std::max(longestLeftBehind, layer.life.high);
    }
    // Must come before any birth is visited, since `PoseAt` needs at least one remembered pose.
    if (longestLeftBehind > 0) Remember(time, pose, longestLeftBehind);

    std::uint32_t layerSeed = m_seed;
    for (const ParticleLayer& layer : layers) {
        layerSeed = Scramble(layerSeed + 1);
        ForEachBirth(layer, layerSeed, time, [&](std::uint32_t seed, float birth) {
            Dice dice(seed);
            const float life = dice.Roll(layer.life);
            const float age = std::max(time - birth, 0.0f);
            // A looping particle's age is folded into one life: age 5 with life 2 counts as 1,
            // half way through.
            const float lived = layer.loop && time < m_stopTime ? std::fmod(age, life) : age;
            if (lived >= life) return;
            quads.push_back(
                MakeParticle(layer, dice, age, lived / life, layer.world ? PoseAt(birth) : pose, tint, view));
        });
    }
}

// Keeps one pose older than `keepFor`, so that the oldest births still have a pose on either side.
// A time that is not later than the last one is ignored, which keeps the list strictly ascending
// for the search in `PoseAt`.
void ParticleRun::Remember(float time, const glm::mat4& pose, float keepFor) {
    if (m_poses.empty() || m_poses.back().time < time) m_poses.push_back({time, pose});
    while (m_poses.size() > 1 && m_poses[1].time < time - keepFor) m_poses.pop_front();
}

glm::mat4 ParticleRun::PoseAt(float time) const {
    const auto after = std::ranges::lower_bound(m_poses, time, {}, &PastPose::time);
    if (after == m_poses.begin()) return after->pose;
    if (after == m_poses.end()) return m_poses.back().pose;
    const PastPose& before = *std::prev(after);
    glm::mat4 pose = before.pose;
    // Only the place is blended; turn and scale come from the earlier pose. A birth at 1.05
    // between poses at 1 and 1.2 lies a quarter of the way along.
    pose[3] = glm::mix(before.pose[3], after->pose[3], (time - before.time) / (after->time - before.time));
    return pose;
}

}  // namespace engine
