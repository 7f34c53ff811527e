/*
 * Simulates and draws simple particles on the CPU. Play resets the cycle, Update advances it
 * through Simulate, which moves and removes particles and then emits new ones through Emit and
 * Spawn, and Draw turns the survivors into sprite quads. Particles live in the emitter's local
 * space, so moving, turning or scaling the object carries the live ones along, gravity direction
 * included.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/render_settings.h"
#include "platform/render/sprite_atlas.h"

namespace platform {

// Fades in a straight line: at age 0.5 of a lifetime of 2, a quarter of the alpha is gone. The
// lifetime test also keeps the division away from zero.
Color Particle::CurrentColor(bool fadeOut) const {
    if (!fadeOut || lifetime <= 0)
        return color;
    float t = std::clamp(age / lifetime, 0.0f, 1.0f);
    return color.WithAlpha(color.a * (1 - t));
}

ParticleSystem::ParticleSystem() : sprite_(SpriteAtlas::Shared().Find("circle")) {}

void ParticleSystem::Awake() {
    if (settings_.playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    // A stopped system keeps stepping while particles remain, so they can finish their lives.
    if (!playing_ && particles_.empty())
        return;
    Simulate(settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Returns a value from 0 up to but not including 1. The top 24 bits are divided by 2^24, which a
// float represents exactly. The state must not be 0, since xorshift would then stay at 0.
float ParticleSystem::NextFloat() {
    // xorshift32: cheap, and separate from the game's shared generator.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

// Restarts the emission cycle but leaves particles from an earlier run alive.
void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    nextBurst_ = 0;
    // Simulate walks the bursts with one index and stops at the first that is not yet due, so they
    // must be in time order. The stable sort keeps bursts with equal times in their given order.
    std::stable_sort(
        settings_.bursts.begin(), settings_.bursts.end(),
        [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    Simulate(0);  // bursts at time 0 leave at once
}

// Without clear, the particles already out live on until their lifetime ends.
void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    playing_ = false;
    if (clear)
        particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Spawn() {
    float budget = 1;
    if (World* w = World::TryCurrent())
        budget = w->Service<RenderSettings>().currentPipeline().particleBudget;
    // The budget scales the limit, but at least one particle is allowed: 100 * 0.25 gives 25, and
    // 2 * 0.25 gives 1. At the limit a spawn is dropped, not postponed.
    int cap = std::max(1, static_cast<int>(settings_.maxParticles * budget));
    if (static_cast<int>(particles_.size()) >= cap)
        return;
    Particle p;
    // Centred on straight up (90 degrees): a spread of 60 gives directions from 60 to 120 degrees.
    float angle = (90 + (NextFloat() - 0.5f) * settings_.spreadAngle) * kDeg2Rad;
    Vector3 dir{std::cos(angle), std::sin(angle), 0};
    p.position = dir * settings_.shapeRadius;
    p.velocity = dir * settings_.startSpeed;
    // A startSizeRandom of 0.2 gives sizes from 0.8 to 1.2 times startSize.
    p.size = settings_.startSize * (1 + (2 * NextFloat() - 1) * settings_.startSizeRandom);
    p.rotation = NextFloat() * 360;
    p.lifetime = std::max(settings_.startLifetime, 1e-3f);
    p.color = settings_.startColor;
    particles_.push_back(p);
}

// Old particles move and expire before new ones are emitted, so expired ones free room under the
// limit and new ones start at age 0, unmoved until the next step.
void ParticleSystem::Simulate(float dt) {
    if (dt < 0)
        dt = 0;
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so the move uses the new speed: with modifier 1 and dt
        // 0.1, y velocity drops by 0.981 first.
        p.velocity.y -= settings_.gravityModifier * 9.81f * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        cycleTime_ += dt;
        // Loops because one long step may cover several cycles. With looping, a duration of 1 and
        // a burst at 0.5, a cycle time of 2.7 fires the burst at 2.7, 1.7 and 0.7 before leaving.
        while (true) {
            while (nextBurst_ < settings_.bursts.size() &&
                   settings_.bursts[nextBurst_].time <= cycleTime_) {
                Emit(settings_.bursts[nextBurst_].count);
                ++nextBurst_;
            }
            if (cycleTime_ < settings_.duration)
                break;
            if (!settings_.loop) {
                emitting_ = false;
                break;
            }
            // The lower bound makes the time shrink even when the duration is 0; otherwise this
            // loop would not end.
            cycleTime_ -= std::max(settings_.duration, 1e-3f);
            nextBurst_ = 0;
        }
        if (emitting_ && settings_.rateOverTime > 0) {
            // Carries the fraction over between steps: 25 per second at dt 0.016 adds 0.4, so
            // three steps emit 0, 0 and 1 and leave 0.2.
            rateCarry_ += settings_.rateOverTime * dt;
            int n = static_cast<int>(rateCarry_);
            rateCarry_ -= static_cast<float>(n);
            Emit(n);
        }
    }
    // Playing ends only when emission is over and the last particle has gone.
    if (!emitting_ && particles_.empty())
        playing_ = false;
}

Bounds ParticleSystem::bounds() const {
    Transform* t = transform();
    Vector3 pos = t->position();
    if (particles_.empty())
        return {pos, {}};
    Affine2D m = Affine2D::TRS(pos, t->rotation(), t->lossyScale());
    // Starts at the emitter, so the box contains the object's position even when the particles
    // have moved away.
    Bounds b(pos, {});
    float scale = std::fabs(t->lossyScale().x);
    for (const auto& p : particles_) {
        Vector2 w = m.Apply(p.position);
        // The exact factor is about 0.707, so 0.75 leaves a small margin: size 2 at scale 1
        // reaches 1.5 each way instead of 1.414.
        float h = p.size * scale * 0.75f;  // half the diagonal of a turned quad, about
        b.Encapsulate(Vector3{w.x - h, w.y - h, pos.z});
        b.Encapsulate(Vector3{w.x + h, w.y + h, pos.z});
    }
    return b;
}

void ParticleSystem::Draw(RenderList& list, const RenderContext& ctx) {
    if (!sprite_ || particles_.empty())
        return;
    Transform* t = transform();
    Vector3 pos = t->position();
    float rot = t->rotation();
    Affine2D m = Affine2D::TRS(pos, rot, t->lossyScale());
    for (const auto& p : particles_) {
        Color c = p.CurrentColor(settings_.fadeOut);
        if (c.a <= 0)
            continue;
        // The particle's own size, turn and offset apply first, then the emitter's transform.
        Affine2D quad = m.Then(Affine2D::TRS(p.position, p.rotation, {p.size, p.size}));
        Vector2 corners[4];
        // A unit square around the centre, so the particle size is the side length of the quad in
        // local units.
        const Vector2 local[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        for (int i = 0; i < 4; ++i) {
            Vector2 w = quad.Apply(local[i]);
            corners[i] = ctx.WorldToScreen({w.x, w.y, pos.z});
        }
        list.AddSprite(*sprite_, corners, c, sharedMaterial().get());
    }
}

}  // namespace platform
