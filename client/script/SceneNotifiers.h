#pragma once

#include "client/script/EventNotifier.h"

// Notifiers of the hierarchy, the interface layout, visibility and a camera's drawing.

namespace qz {

class VisibleNotifier : public EventNotifier {
    QZ_TYPE(VisibleNotifier, EventNotifier, "QZClient.VisibleNotifier")

public:
    void OnBecameInvisible() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleBecameInvisible(); });
    }
    void OnBecameVisible() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleBecameVisible(); });
    }
};

class TransformChangedNotifier : public EventNotifier {
    QZ_TYPE(TransformChangedNotifier, EventNotifier, "QZClient.TransformChangedNotifier")

public:
    void OnTransformChildrenChanged() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleChildrenChanged(); });
    }
    void OnTransformParentChanged() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleParentChanged(); });
    }
    void OnBeforeTransformParentChanged() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleBeforeParentChanged(); });
    }
};

class UIComponentNotifier : public EventNotifier {
    QZ_TYPE(UIComponentNotifier, EventNotifier, "QZClient.UIComponentNotifier")

public:
    void OnCanvasGroupChanged() override {
        EventNotifier::OnCanvasGroupChanged();
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleCanvasGroupChanged(); });
    }
    void OnCanvasHierarchyChanged() override {
        EventNotifier::OnCanvasHierarchyChanged();
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleCanvasHierarchyChanged(); });
    }
    void OnDidApplyAnimationProperties() override {
        EventNotifier::OnDidApplyAnimationProperties();
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleDidApplyAnimationProperties(); });
    }
    void OnRectTransformDimensionsChange() override {
        EventNotifier::OnRectTransformDimensionsChange();
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleRectDimensionsChange(); });
    }
};

/// On a camera's object, and on a renderer's object for the will-render notification. The after-objects
/// notification comes from every camera that draws while the notifier is enabled.
class RenderNotifier : public EventNotifier {
    QZ_TYPE(RenderNotifier, EventNotifier, "QZClient.RenderNotifier")

public:
    void OnPreCull() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandlePreCull(); });
    }
    void OnPreRender() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandlePreRender(); });
    }
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override {
        Forward([&](IScriptBehaviourProxy& proxy) { proxy.HandleRenderImage(source, destination); });
    }
    void OnWillRenderObject() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleWillRenderObject(); });
    }
    void OnPostRender() override {
        Forward([](IScriptBehaviourProxy& proxy) { proxy.HandlePostRender(); });
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRenderObject(engine::Camera& camera);
};

/// Forwards nothing: drawing aids exist only in an editor.
class EditorDrawNotifier : public EventNotifier {
    QZ_TYPE(EditorDrawNotifier, EventNotifier, "QZClient.EditorDrawNotifier")
};

}  // namespace qz
