#pragma once

#include "client/script/EventNotifier.h"

// Notifiers of contacts, joints, particles and the mouse.

namespace qz {

class CollisionNotifier : public EventNotifier {
    QZ_TYPE(CollisionNotifier, EventNotifier, "QZClient.CollisionNotifier")

public:
    void OnCollisionEnter(const engine::Collision& collision) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleCollisionEnter(collision); });
    }
    void OnCollisionStay(const engine::Collision& collision) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleCollisionStay(collision); });
    }
    void OnCollisionExit(const engine::Collision& collision) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleCollisionExit(collision); });
    }
};

class Collision2DNotifier : public EventNotifier {
    QZ_TYPE(Collision2DNotifier, EventNotifier, "QZClient.Collision2DNotifier")

public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleCollisionEnter2D(collision); });
    }
    void OnCollisionStay2D(const engine::Collision2D& collision) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleCollisionStay2D(collision); });
    }
    void OnCollisionExit2D(const engine::Collision2D& collision) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleCollisionExit2D(collision); });
    }
};

class TriggerNotifier : public EventNotifier {
    QZ_TYPE(TriggerNotifier, EventNotifier, "QZClient.TriggerNotifier")

public:
    void OnTriggerEnter(const Ref<engine::Collider>& other) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleTriggerEnter(other); });
    }
    void OnTriggerStay(const Ref<engine::Collider>& other) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleTriggerStay(other); });
    }
    void OnTriggerExit(const Ref<engine::Collider>& other) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleTriggerExit(other); });
    }
};

class Trigger2DNotifier : public EventNotifier {
    QZ_TYPE(Trigger2DNotifier, EventNotifier, "QZClient.Trigger2DNotifier")

public:
    void OnTriggerEnter2D(const Ref<engine::Collider2D>& other) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleTriggerEnter2D(other); });
    }
    void OnTriggerStay2D(const Ref<engine::Collider2D>& other) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleTriggerStay2D(other); });
    }
    void OnTriggerExit2D(const Ref<engine::Collider2D>& other) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleTriggerExit2D(other); });
    }
};

class ControllerColliderNotifier : public EventNotifier {
    QZ_TYPE(ControllerColliderNotifier, EventNotifier, "QZClient.ControllerColliderNotifier")

public:
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleControllerColliderHit(hit); });
    }
};

class JointBreakNotifier : public EventNotifier {
    QZ_TYPE(JointBreakNotifier, EventNotifier, "QZClient.JointBreakNotifier")

public:
    void OnJointBreak(float breakForce) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleJointBreak(breakForce); });
    }
};

class ParticleCollisionNotifier : public EventNotifier {
    QZ_TYPE(ParticleCollisionNotifier, EventNotifier, "QZClient.ParticleCollisionNotifier")

public:
    void OnParticleCollision(const Ref<engine::GameObject>& other) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleParticleCollision(other); });
    }
};

/// The name keeps its established spelling.
class MouseNotifiler : public EventNotifier {
    QZ_TYPE(MouseNotifiler, EventNotifier, "QZClient.MouseNotifiler")

public:
    void OnMouseDown() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleMouseDown(); });
    }
    void OnMouseDrag() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleMouseDrag(); });
    }
    void OnMouseEnter() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleMouseEnter(); });
    }
    void OnMouseExit() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleMouseExit(); });
    }
    void OnMouseOver() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleMouseOver(); });
    }
    void OnMouseUp() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleMouseUp(); });
    }
    void OnMouseUpAsButton() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleMouseUpAsButton(); });
    }
};

}  // namespace qz
