#pragma once

#include "engine/ui/layout/ContentSizeFitter.h"

namespace qz {

/// A content size fitter whose fitted width and height can have a lower and an upper bound. A bound counts only when
/// it is above 0; the lower one wins when both apply, and a minimum above the maximum is left as it is.
class ContentSizeFitterWithMax : public engine::ContentSizeFitter {
    QZ_TYPE(ContentSizeFitterWithMax, engine::ContentSizeFitter, "QZFrame.ContentSizeFitterWithMax")

public:
    static void Describe(TypeBuilder<ContentSizeFitterWithMax>& type);

    float maxWidth() const { return m_MaxWidth; }
    void SetMaxWidth(float value) { Change(m_MaxWidth, value); }
    float minWidth() const { return m_MinWidth; }
    void SetMinWidth(float value) { Change(m_MinWidth, value); }
    float maxHeight() const { return m_MaxHeight; }
    void SetMaxHeight(float value) { Change(m_MaxHeight, value); }
    float minHeight() const { return m_MinHeight; }
    void SetMinHeight(float value) { Change(m_MinHeight, value); }

    /// Its own rectangle.
    const Ref<engine::RectTransform>& rectTransform();

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void Bound(int axis, engine::FitMode mode, float min, float max);

    Ref<engine::RectTransform> m_Rect;
    float m_MaxWidth = -1;
    float m_MinWidth = -1;
    float m_MaxHeight = -1;
    float m_MinHeight = -1;
};

}  // namespace qz
